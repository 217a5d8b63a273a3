#pragma once
// "Controllo Vincite Schede": up to twenty slips of up to six numbers checked against
// the draw of its own panel or every draw of a span, with the hits marked; a developed
// system handed over is shown twenty lines a page; the slips are priced, saved in a
// ".sch" file and printed.
#include <QProgressBar>
#include <QSpinBox>
#include <QTextEdit>
#include <array>
#include <optional>

#include "collectors/notepad_window.h"
#include "play/hand_over.h"
#include "play/play_widgets.h"
#include "play/slip_checker.h"
#include "shared/panel_window.h"
#include "shared/receivers.h"

// "Quadrivento - Controllo Vincite Schede"
class TForm22 : public qv::PanelWindow, public qv::SlipCheckReceiver {
  Q_OBJECT
 public:
  TForm22();
  void FormCreate();

  // The grid: slip k (1..20) is celle[k-1], its cells n(5k-4) .. n(5k) and n(5k)a.
  std::array<std::array<qv::EditBox*, qv::kSlipCells>, qv::kSlips> celle{};
  std::array<qv::Label*, qv::kSlips> etichette{};  // s1a .. s20a, "Sch. 1" .. "Sch. 20"
  play::Shadowed compilate;      // Label1/Label2 "Schede Compilate: n"
  qv::ComboBox* ComboBox1;       // the wheel of the check
  qv::Button *BitBtn7, *BitBtn5, *BitBtn8, *BitBtn14;  // help, "Calcola", "Pulisci Tutto", "Calcola Vincita"
  QTextEdit* memo1;              // the results
  play::Shadowed spesa;          // Label42/Label43 "Spesa x 1 Scheda: 1 €"
  qv::EditBox *Edit5, *Edit6, *Edit8, *Edit9;  // stakes of one slip: ambo, terno, quaterna, cinquina
  qv::Button *BitBtn9, *BitBtn10, *BitBtn6;    // "Apri Schede Salvate", "Salva Schede", "Stampa  su Carta"
  qv::EditBox* Edit2;                          // the name of the file to save
  play::Shadowed stampa;                       // Label52/Label53 "Stampa le n Schede"
  qv::EditBox *Edit1, *Edit3;                  // "dalla Estrazione", "alla Estrazione"
  QSpinBox *UpDown1, *UpDown2;
  qv::Button* BitBtn11;                        // "Vai!"
  QProgressBar* Gauge2;
  qv::ComboBox *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;  // draws with ambi, terni, quaterne, cinquine
  qv::EditBox* Edit14;           // "Tot Schede"
  play::Shadowed visualizzate;   // Label30/Label31 "Schede Visualizzate"
  QTextEdit* richedit1;          // the lines of a system
  qv::Button *BitBtn12, *BitBtn13;  // pages back and forward
  qv::Label* Image6;             // the logo

  void nChange(int slip);        // a cell of the slip changed
  void puliscienne();
  void puliscigiallo();
  void BitBtn5Click();   // "Calcola"
  void BitBtn8Click();   // "Pulisci Tutto"
  void BitBtn7Click();   // help
  void BitBtn14Click();  // "Calcola Vincita"
  void BitBtn13Click();  // next page
  void BitBtn12Click();  // previous page
  void BitBtn11Click();  // "Vai!"
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox4Change();
  void ComboBox5Change();
  void BitBtn10Click();  // "Salva Schede"
  void BitBtn9Click();   // "Apri Schede Salvate"
  void BitBtn6Click();   // "Stampa  su Carta"
  void Image6Click();

  // The print of one slip row on the slip printer, from a cleared slip: SpeedButton27Click
  // prints row 1, SpeedButton1Click row 2, SpeedButton2Click row 3, SpeedButton4Click ..
  // SpeedButton20Click rows 4 to 20. No control runs them.
  void SpeedButton27Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();
  void SpeedButton14Click();
  void SpeedButton15Click();
  void SpeedButton16Click();
  void SpeedButton17Click();
  void SpeedButton18Click();
  void SpeedButton19Click();
  void SpeedButton20Click();
  // The row last chosen by those routines onto the slip printer, with this window's
  // stakes and wheel, and its "Stampa Schedina" pressed once.
  void passadatistampa();

  // `esportaincontrollo`: a system window hands its developed system over; false when
  // the hand-over is refused (with its message) and nothing here changed. Otherwise the
  // slips show its first twenty lines on its wheel with its stakes, checked against the
  // draw after the one its numbers were taken from (or the last draw), and the window shows.
  bool esportaincontrollo(const qv::SystemHandOver& handOver) override;
  // A method window hands over a few lines of numbers to try on the draw after the one
  // the main window shows: the panel copies that draw, slips 1 to 10 take the lines
  // (texts as they stand, at most five a slip; their other cells emptied), the results
  // and marks are cleared, the wheel is set and the window shows; when the shown draw
  // is not the last, "Avanti" moves to the next draw and checks it.
  void controllaSchede(const std::vector<QStringList>& linee, const QString& ruota) override;

 private:
  qv::GridTexts testi() const;
  qv::SlipStakeTexts puntate() const;
  // The grid, the stakes and the wheel read as a check needs them, or nothing after the message.
  struct Letture {
    qv::SlipGrid grid;
    qv::Cents spesa;
    int ruota;
  };
  std::optional<Letture> leggi();
  void scriviGriglia(const qv::GridTexts& texts);
  void mostraRisultati(const qv::ClassCounts& totals);
  void mostraPagina(int page);
  void scriviLista();
  void mostraVisualizzate(const QString& range);
  void banner();
  void cercaLista(qv::ComboBox* list);
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);

  // The system shown in pages: its lines as handed over and their numbers, the page shown.
  QStringList linee_;
  qv::SystemLines sistema_;
  int pagina_ = 0;
  // The last check: per slip combinations and counts of numbers, its wheel and draw.
  struct Controllo {
    std::vector<qv::ClassCounts> perSlip;
    std::vector<int> sizes;
    QString ruota, estrazione;
  };
  Controllo ultimo_;
  int rigaDaStampare_ = 1;  // the slip row the print routines chose, 1..20
  void stampaRiga(int riga);
};

extern TForm22* Form22;
