#pragma once
// The lamp method: the three numbers that came out most often beside the chosen extract
// of the shown draw on one wheel, with its back-tests: the simulation over the five
// extracts, the ambo and terno search logged in the notepad, and the deep analysis of
// every wheel and extract.
#include <QProgressBar>
#include <array>
#include <vector>

#include "methods/companion_method_window.h"
#include "platform/widgets.h"

// "Il metodo del genio della lampada"
class TForm27 : public qv::CompanionMethodWindow {
  Q_OBJECT
 public:
  TForm27();

  qv::ComboBox* ComboBox1;  // the extract, "1" .. "5"
  qv::Label* migliore;      // the best extract of the last simulation
  qv::Button *SpeedButton1, *SpeedButton4;  // "Consulta il Genio della Lampada", "Apri Il Cerca Risultati"
  QFrame *Panel6, *Panel7, *Panel8;         // simulation, picture, search
  qv::Label* Image2;
  qv::Button *SpeedButton6, *SpeedButton3, *BitBtn11, *BitBtn27;  // prints, export, help
  // Simulation.
  qv::ComboBox *ComboBox6, *ComboBox7, *ComboBox4;  // from, to, colpi
  qv::Button *BitBtn5, *BitBtn6;                    // "Esegui Simulazione", help
  std::array<qv::Label*, 5> uscit{};                // uscit, uscit2 .. uscit5
  // Search.
  qv::ComboBox *ComboBox8, *ComboBox9, *ComboBox10, *ComboBox11, *ComboBox12, *ComboBox13;
  qv::CheckBox* CheckBox1;  // "Su Tutti gli Estratti"
  qv::Button *BitBtn8, *BitBtn9, *BitBtn10, *SpeedButton5;  // "Cerca!", "Analisi Approfondita", help, "Risultati"
  qv::Label *ambi, *terni;
  QProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3;

  // The table of the deep analysis that the results window re-sorts.
  std::vector<qv::LampCombination> combinazionigenio;

  void button1Click();  // "Cerca"
  void SpeedButton1Click();
  void SpeedButton4Click();
  void ComboBox5Change();
  void ComboBox1Change();
  void ComboBox10Change();
  void ComboBox13Change();
  void CheckBox1Click();
  void BitBtn5Click();   // "Esegui Simulazione"
  void BitBtn6Click();   // help of the simulation
  void BitBtn8Click();   // "Cerca!"
  void BitBtn9Click();   // "Analisi Approfondita"
  void BitBtn10Click();  // help of the search
  void SpeedButton5555Click();  // "Risultati"
  void BitBtn7Click();   // help of the method
  void SpeedButton6Click() { stampaMetodo(); }
  void SpeedButton3Click() { stampaSistemaCarta(); }
  void BitBtn11Click() { esportaMemorandum(); }
  void Image6Click() { apriSito(); }
  // The results window's re-sorts.
  void ordinasort();
  void ordinarit();

 protected:
  QString impostazioni() const override;
  QString provenienza() const override;

 private:
  // The last turn of a walking back-test, made again through the window: the forecast
  // on draw d, then "Avanti" onto d + 1 (only "Avanti" when no forecast can be made; no
  // "Avanti" on the last draw, which no draw follows).
  void ultimoTurno(int wheel, int extract, int methodStart, int d);
};

extern TForm27* Form27;
