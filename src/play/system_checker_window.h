#pragma once
// "Controllo Vincite Sistema": every line of a developed system is a slip, checked
// against the draw of its own panel one slip at a time or all at once, with the slips
// that won each class, the totals, the costs and the winnings of the system.
#include <QTextEdit>
#include <array>

#include "play/hand_over.h"
#include "play/play_widgets.h"
#include "play/system_checker.h"
#include "shared/panel_window.h"
#include "shared/receivers.h"

// "Form46" until a system is handed over
class TForm46 : public qv::PanelWindow, public qv::SystemCheckReceiver {
  Q_OBJECT
 public:
  TForm46();

  QTextEdit* richedit1;  // the slips, the shown one bold red
  qv::EditBox* Edit14;   // "Totale Schede"
  qv::EditBox* Edit1;    // "Visualizza Scheda"
  play::Shadowed scheda;     // Label23/Label43 "Scheda n"
  std::array<qv::EditBox*, 6> n{};  // n1 .. n6, the numbers of the shown slip
  qv::Button *SpeedButton1, *SpeedButton2, *BitBtn5;  // next, previous, "Calcola" (never shown)
  play::Shadowed risultati;  // Label3/Label4 "I Risultati Ottenuti dalla Scheda n"
  QTextEdit* memo1;
  qv::ComboBox* ComboBox1;  // the wheel of the check
  qv::Button* BitBtn9;      // "Controlla Tutte le Schede"
  qv::ComboBox *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;  // slips with ambi, terni, quaterne, cinquine
  qv::Label *totambi, *totterni, *totquaterne, *totcinquine;
  qv::Button* BitBtn7;  // help
  qv::Label* Image6;    // the logo
  qv::EditBox *Edit2, *Edit3, *Edit4, *Edit5;  // stakes of one slip: ambo, terno, quaterna, cinquina
  play::Shadowed spesa, spesaSistema, ruota;  // Label47/49, Label51/53, Label37/38
  qv::Button* BitBtn6;                        // "Aggiorna Vincite"
  qv::Label *guadagnoambi, *guadagnoterni, *guadagnoquat, *guadagnocinq, *Label46;

  void muovi();
  void Edit1Change();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox4Change();
  void ComboBox5Change();
  void BitBtn5Click();  // "Calcola"
  void BitBtn9Click();  // "Controlla Tutte le Schede"
  void BitBtn6Click();  // "Aggiorna Vincite"
  void BitBtn7Click();  // help
  void Image6Click();
  void puntataCambiata();
  void aggiornaspese();

  // `esportaincontrollo`: a system window hands its developed system over; false when
  // the hand-over is refused (with its message) and nothing here changed. Otherwise the
  // window keeps its own copy of the lines, shows them on the system's wheel with its
  // stakes against the draw after the one its numbers were taken from (or the last
  // draw), and checks every slip.
  bool esportaincontrollo(const qv::SystemHandOver& handOver) override;

 protected:
  void FormShow() override;

 private:
  void mostraScheda(int index);
  void scriviLista();
  std::array<qv::EditBox*, 4> puntate() const;
  qv::SlipStakeTexts testiPuntate() const;

  QStringList linee_;       // the lines as handed over
  qv::SystemLines sistema_;  // their numbers
  int schedacorrente = 0;
  std::vector<qv::ClassCounts> perScheda_;  // the last check of all slips
};

extern TForm46* Form46;
