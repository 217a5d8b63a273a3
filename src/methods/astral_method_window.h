#pragma once
// The astral method: the three numbers that came out most often beside the three
// numbers of a date on one wheel; the numerology of a date or a name; the back-test of
// a date over a span ("Parti") and over every day of a month, with a notepad preview.
#include <array>

#include "methods/companion_method_window.h"

// "Il Metodo Astrale"
class TForm35 : public qv::CompanionMethodWindow {
  Q_OBJECT
 public:
  TForm35();

  qv::EditBox *Edit2, *Edit3, *Edit4;          // the date: "gg", "mm", "aa"
  qv::Button *SpeedButton2, *SpeedButton3, *BitBtn17, *BitBtn7;  // prints, export, help
  // Numerology.
  qv::EditBox *Edit5, *Edit6, *Edit7, *Edit10, *Edit12;
  qv::Button *BitBtn5, *BitBtn6, *BitBtn8, *BitBtn9, *BitBtn10;
  qv::Label *data, *Label35, *Label39, *Label41;
  // Simulations.
  qv::ComboBox *ComboBox1, *ComboBox4, *ComboBox7, *ComboBox6;  // from, to, class, colpi
  qv::Button *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn14;        // "Parti", exports, preview, help
  qv::Label *dat, *uscit, *quant, *Label47, *Label51;
  qv::Button* SpeedButton4;  // "Esegui la Simulazione sul Mese di:"
  qv::ComboBox* ComboBox8;   // the month
  qv::EditBox* Edit9;        // the two-digit year of the month run
  qv::Button *BitBtn16, *BitBtn15;  // month "Stampa", help
  qv::Memo* Memo2;                  // the month ranking

  int meseincorso = 0;
  int risultatimese = 0;
  int esportazionesilenziosa = 0;
  int totalesimulazione = 0;
  std::array<int, 31> punteggigiorni{};  // the total recorded for day 1..31

  void button1Click();  // "Cerca"
  void BitBtn7Click();  // help of the method
  void SpeedButton2Click() { stampaMetodo(); }
  void SpeedButton3Click() { stampaSistemaCarta(); }
  void BitBtn17Click() { esportaMemorandum(); }
  void Image22Click() { apriSito(); }
  // Numerology.
  void BitBtn5Click();  // "Calcola" of the date
  void BitBtn6Click();  // "Calcola" of the name
  void BitBtn9Click();  // today's number
  void BitBtn10Click();  // the date's number into the preview
  void Label35Click();
  void Label39Click();
  void BitBtn8Click();
  // Simulations.
  void BitBtn11Click();      // "Parti"
  void SpeedButton4Click();  // the month run
  void BitBtn12Click();      // "Esporta in Blocco Notes"
  void BitBtn13Click();      // "Apri Blocco Notes"
  void BitBtn16Click();      // month "Stampa"
  void ComboBox6Change();
  void BitBtn14Click();
  void BitBtn15Click();

 protected:
  void FormShow() override;
  QString provenienza() const override;
  QStringList righeExtra() const override;

 private:
  // What "Parti" and the month run read, checked.
  struct Simulazione {
    int wheel, methodStart, from, to, colpi, cls;
  };
  std::optional<Simulazione> leggiSimulazione();
  // The estimate's percentage for the colpi box.
  int percentuale();
  // The window as a run of the date leaves it: results, the last forecast in blue.
  void fineParti(const Simulazione& s, int total);
  // The single export's line of the present result into the preview.
  void esportaGiorno();
  void aggiornaCaption();
  int percentuale_ = 0;
};

extern TForm35* Form35;
