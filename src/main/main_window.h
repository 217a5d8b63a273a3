#pragma once
// The main window: the draw viewer, the choices and buttons of the program's own
// computations, the openers of every feature window and the menu bar.
#include <QMainWindow>
#include <array>
#include <string>

#include "platform/widgets.h"
#include "statistics/ninety_numbers.h"

class QTabWidget;
class QMenuBar;
class QFrame;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1();

  // Creation step: loads the draws file, the date list and the date of the last draw.
  void FormCreate();

  // The shown draw: caselle[p-1] shows archive position p (Edit1..Edit5, e6..e10,
  // Edit13..Edit52); rn[i-1] the national extract i.
  std::array<qv::EditBox*, 50> caselle{};
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;
  std::array<qv::Label*, 11> nomiRuote{};  // Label3 .. Label35, Bari to "R. Naz."

  // Viewer controls.
  qv::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn6, *BitBtn7;
  qv::Button *SpeedButton1, *SpeedButton3, *BitBtn27, *BitBtn28, *BitBtn35;
  qv::EditBox *Edit7, *Edit8;
  qv::Label *Image2, *Image6, *Label19, *Label21;

  // Buttons of the pages.
  qv::Button *BitBtn5, *BitBtn8, *BitBtn12, *BitBtn20, *BitBtn21, *BitBtn26, *BitBtn29;
  // Choices of the computations.
  qv::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7,
      *ComboBox8, *ComboBox9, *ComboBox10;

  QTabWidget* PageControl1;

  // Shows draw `estrazionecorrente` in the viewer.
  void mostraestrazione();
  // Writes the weekday and date of the draw whose number `tot` holds.
  void data();
  // Reloads the draws file and shows the last draw with its date.
  void carica();
  // Loads the date list into `dateestrazioni` and `quantedate`.
  void caricaData();
  // caricaData, then the date labels of the shown draw.
  void ricaricaData();
  // Loads the national wheel and shows the national draw of the shown draw.
  void caricarn();
  // Writes the national cells of the draw whose number `tot` holds: its national
  // draw, "0" where there is none, empty while no national file is loaded.
  void mostraNazionale();

  // Viewer handlers.
  void BitBtn1Click();  // "Indietro"
  void BitBtn2Click();  // "Avanti"
  void BitBtn3Click();  // "1° Estrazione"
  void BitBtn4Click();  // "Ultima Estraz."
  void Edit7Change();   // "Cerca Estrazione N:"
  void SpeedButton3Click();  // "Aggiorna"
  void BitBtn6Click();  // back by the count
  void BitBtn7Click();  // forward by the count

  // Print of the shown draw.
  void SpeedButton1Click();

  // Openers of the feature windows: each hands the shown draw (or its number) to
  // its window and shows it.
  void BitBtn9Click();
  void BitBtn10Click();
  void BitBtn11Click();
  void BitBtn13Click();
  void BitBtn14Click();
  void BitBtn15Click();
  void BitBtn16Click();
  void BitBtn17Click();
  void BitBtn18Click();
  void eClick();
  void BitBtn19Click();
  void BitBtn22Click();
  void BitBtn23Click();
  void BitBtn24Click();
  void BitBtn25Click();
  void BitBtn30Click();
  void BitBtn31Click();
  void BitBtn32Click();
  void BitBtn34Click();
  void BitBtn38Click();
  void BitBtn40Click();
  void BitBtn47Click();
  void BitBtn48Click();
  void BitBtn49Click();
  void BitBtn50Click();
  void BitBtn51Click();
  void BitBtn52Click();
  void BitBtn59Click();
  void BitBtn60Click();
  void BitBtn63Click();
  void BitBtn64Click();
  void BitBtn65Click();
  void BitBtn66Click();
  void BitBtn68Click();
  void BitBtn70Click();
  void BitBtn71Click();
  void BitBtn74Click();  // "Ruota Nazionale"
  // Steps the viewer back from the shown draw to the latest draw that has a national
  // draw; when there is none, says so and returns false.
  bool indietroFinoANazionale();
  void BitBtn75Click();

  // Help buttons, help window and web links.
  void BitBtn27Click();
  void BitBtn28Click();
  void Aiuto1Click();
  void Regolamento1Click();
  void Memorandum1Click();
  void AggiornamentoRapidoRuotaNazionale1Click();
  void AggiungiEstrtazioniRuotaNazManualmente1Click();
  // Opens the product's web site (the logos of the feature windows call it too).
  void lanciabrowser();
  // Opens the maker's web site.
  void Image1Click();

  // The archive's writers and the openers of their windows (archive/draw_writers.cpp).
  void scrivi();                       // appends the draw typed in "Aggiungi Estrazione"
  void pulisciTabelloneInserimento();  // empties the 53 boxes of "Aggiungi Estrazione"
  void modificaData();                 // writes the date typed in "Modifica Data"
  void BitBtn26Click();                // "Modifica Estrazione": stores the shown boxes
  void BitBtn12Click();                // "Aggiungi Estrazione"
  void BitBtn35Click();                // "Modifica Data Estr."
  void BitBtn73Click();                // "Aggiornamento Rapido"
  void AggiornamentoRapido1Click();    // menu "Aggiornamento Rapido Lotto"
  void AggiungiEstrazione1Click();     // menu "Aggiungi Estrazioni Lotto Manualmente"
  // At start, before the load: a draws file longer than its date list (a change cut
  // short between the two files) is put back to the last pair that agrees, telling
  // the user.
  void allineaArchivio();

  // "Ritardi dei 90 numeri" and "Frequenze dei 90 numeri" on the wheel of ComboBox1
  // or ComboBox2 over the span of ComboBox3..ComboBox4; they fill the delay window
  // and the frequency window. Other windows borrow them by setting the combos and
  // pressing the buttons.
  void BitBtn5Click();
  void BitBtn8Click();

  // The button with this object name (every control of the window is reachable by name).
  qv::Button* button(const QString& name) const;

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Loads the draws file into the archive and shows the last draw's numbers.
  void leggiArchivio();
  void connectArchiveWriters();
  void buildViewerPage(QWidget* page);
  void buildAnalysisPage(QWidget* page);
  void buildDelaysPage(QWidget* page);
  void buildMenus();
  void wireOpeners();
  QFrame* buildDrawPanel();
  qv::Button* makeButton(const QString& name, const QString& caption, QWidget* parent);
  // The wheel of `wheelCombo` and the span of the page "Ritardi e Frequenze", checked
  // before anything changes (a span text that is no number throws the conversion
  // error, a wheel that is none of the items is refused); the span combos then
  // hold the resolved draw numbers.
  struct NinetyChoice {
    int wheel;
    qv::Span span;
  };
  NinetyChoice sceltaNovanta(const qv::ComboBox* wheelCombo);

  std::string walkWeekday_;  // the early-draw calendar's weekday, kept between calls
  bool centred_ = false;     // centred on the screen at the first show
};

extern TForm1* Form1;
