#pragma once
// "Frequenze su più numeri": the companions of one to six chosen numbers over a span of
// draws, on one wheel or all ten. "Calcola" ranks the 90 numbers by how often each came
// out beside a chosen number, shows the best in ten boxes, in a list and as bars, and
// the details of one number (count, pair frequency, pair delay, their difference and
// the draw of its last outing, shown in the window's copy of the viewer). The
// selection mode picks numbers of the boxes for the three exports.
#include <QProgressBar>
#include <array>
#include <optional>

#include "shared/panel_window.h"
#include "statistics/companion_widgets.h"
#include "statistics/companions.h"

// "Frequenze su più numeri"
class TForm8 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm8();

  std::array<qv::EditBox*, qv::kEntryBoxes> Edit{};  // Edit7..Edit12 at [0..5]
  qv::ComboBox *ComboBox1, *ComboBox4;  // span: "Il calcolo verra' effettuato dalla estrazione" .. "alla estrazione"
  qv::ComboBox* ComboBox5;              // the wheel
  qv::ComboBox* ComboBox2;              // "Visualizza i " N "Migliori"
  qv::Button* BitBtn5;                  // "Calcola"
  qv::Button* SpeedButton2;             // help
  QProgressBar* ProgressBar1;
  std::array<qv::Label*, 10> ris{};  // ris1..ris10
  qv::ComboBox* ComboBox3;           // the ranked numbers
  qv::Label *dalla, *alla;           // "Risultati dalla estrazione" .. "alla estrazione"
  RankChart* Chart2;                 // "I Numeri con maggiore frequenza"
  qv::Label *numero, *volte, *quantii, *frequenza, *ritardo, *Label30;  // the details
  qv::Button* SpeedButton1;  // the details of ris1, pressed by "Calcola"
  qv::Button* SpeedButton4;  // print of the details
  qv::Label* Image6;         // the logo
  qv::Button* BitBtn13;      // "Seleziona i Numeri"
  qv::Label* Label46;        // "Esporta n Numeri"
  qv::Button *BitBtn6, *BitBtn8, *BitBtn17;  // exports: build-your-own, reduced systems, Memorandum

  // The opener's hand-over: the shown draw, the show, then the focus on Edit7.
  void apri();

  void BitBtn5Click();       // "Calcola"
  void ComboBox3Change();    // a number picked in the list
  void risClick(int k);      // result box k (1..10)
  void EditClick(int k);     // number box k (1..6, Edit7..Edit12)
  void EditKeyDown();        // Enter in a number box
  void SpeedButton1Click();  // details of ris1
  void SpeedButton2Click();  // help
  void SpeedButton4Click();  // print of the details
  void Image6Click();        // the product's web site
  void BitBtn13Click();      // "Seleziona i Numeri"
  void BitBtn6Click();       // "Esporta a Crea Tuo Sistema"
  void BitBtn8Click();       // "Esporta a Sistemi Ridotti"
  void BitBtn17Click();      // "Esporta a MemoranduM"

  // Every cell of the panel plain; then the cells holding a number of the boxes or of ComboBox3 red.
  void pulisci();
  void segnala();
  void pulisciRis();
  void controllopulsanti();
  void rapporto();
  void cercaestrazione();

  bool modoSelezione() const { return selezione_; }
  int quantidaesportare() const { return static_cast<int>(qv::pickedNumbers(numeridaesportare_).size()); }
  // What the exports to the system windows hand over, checked; nothing after a refusal.
  std::optional<CompanionHandOver> consegna(int minimum, const char* tooFew);

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Stato { Normale, Dettaglio, Selezionabile, Selezionato };
  void colora(qv::Label* box, Stato stato);
  void coloraNumero(int k, Stato stato);
  // Picks or unpicks the number of a box in the selection mode.
  void scegli(QWidget* box, Stato& stato, const QString& text);
  void scriviConteggio();
  void dettagli(int n, const QString& text, bool dallaCasella);
  qv::EntryTexts testi() const;
  void esciSelezione();

  std::array<Stato, 10> statoRis_{};
  std::array<Stato, qv::kEntryBoxes> statoNumeri_{};
  bool selezione_ = false;
  // The last run: the count and delay of every number, its span and its ranking.
  qv::CompanionTable tabella_;
  qv::Span span_;
  qv::Picks numeridaesportare_{};
  int risultatomostrato_ = 0;
};

extern TForm8* Form8;
