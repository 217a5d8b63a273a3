#pragma once
// The bet-slip printer: one official Lotto or 10eLotto play slip composed on a 90-key
// pad, option boxes and stake combos, checked and printed onto the operator's
// pre-printed paper slip as small filled squares, shifted by the user's calibration.
// The slip is saved and reopened as an ".SSC" document through the notepad, and the
// calibration is kept in "files/calibrazione.stp". Other windows feed it bet by bet
// through its entry methods (inviaschedina, stampaNumeri) and read schedinavalida.
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "play/bet_slip.h"
#include "shared/look.h"
#include "shared/number_board.h"

class QBoxLayout;
class QGridLayout;

// "Stampa Schedine - Quadrivento: Nuova Schedina"
class TForm69 : public qv::Window {
  Q_OBJECT
 public:
  TForm69();

  qv::NumberBoard b;                        // b1..b90
  std::array<qv::EditBox*, 10> caselle{};   // the Lotto numbers: Edit18, Edit2 .. Edit10
  qv::Label *numeri, *numeri2;              // "Numeri Inseriti:"
  // CheckBox1 .. CheckBox56 at [0..55]; CheckBox56 is the printer set-up option.
  std::array<qv::CheckBox*, 56> CheckBox{};
  // The clickable caption of CheckBox1 .. CheckBox55 at [0..54] (ris1, StaticText1 ...).
  std::array<qv::Label*, qv::slipbox::kLast> didascalie{};
  std::array<qv::ComboBox*, 11> ComboBox{};      // ComboBox1 .. ComboBox11 at [0..10]
  qv::Label *Label19, *Label18;                  // "Importo Totale della Schedina €:"
  std::array<qv::EditBox*, 10> caselleDieci{};   // the 10eLotto numbers: Edit13 .. Edit17, Edit19 .. Edit23
  qv::Label *Label44, *Label42;                  // the count of 10eLotto numbers
  qv::Button* BitBtn2;       // "Clicca Qui per Scegliere i Numeri"
  qv::Button* SpeedButton3;  // "Stampa Schedina"
  qv::Button* SpeedButton6;  // "Ricomincia"
  qv::Button* SpeedButton1;  // "Aggiorna Importo Totale"
  qv::Button* SpeedButton4;  // help of the stakes
  qv::Label *Label50, *Label51;  // "Imposta Stampante", "Prima di Stampare"
  qv::Label *Label25, *Label26;  // "Schedina Visualizzata:"
  qv::Button *BitBtn6, *BitBtn1, *BitBtn8, *BitBtn7;  // "Salva Schedina", "Salva con Nome", "Apri Schedina", help
  qv::EditBox *Edit11, *Edit1;            // "Calibrazione Orizzontale:", "Calibrazione Verticale:"
  qv::Label *StaticText58, *StaticText59;  // their captions
  std::array<qv::Button*, 2> UpDown1{}, UpDown2{};  // the spinners of Edit11 and Edit1: up, down
  qv::Button* Image27;       // "Salva Impostazioni"
  qv::Button* SpeedButton2;  // help of the calibration

  // [0]: 1 when the last press of "Stampa Schedina" printed the slip, 0 when a check
  // refused it or it was not printed; [1..4]: ambo .. cinquina ticked, as the count
  // check saw them.
  std::array<int, 5> schedinavalida{};
  int numeriperschedina = 0;   // the count of Lotto numbers
  int numeroschedina = 0;      // the pad key being handled
  int schedinanonsalvata = 0;  // 1: "Salva Schedina" asks for a name

  // The pad.
  void bClick(int n);  // key n, "1" .. "90"
  void metti();        // adds `numeroschedina` to the Lotto numbers
  void togli();        // removes it
  // Marks number n as chosen on the pad (the notepad's `coloranumeri2`).
  void segnaScelto(int n);

  void CheckBoxClick(int n);       // option box n changed: its caption's colour
  void didascaliaClick(int n);     // the caption of option box n: toggles the box
  void ComboBoxChange(int n);      // stake combo n (1 .. 10)
  void SpeedButton1Click();        // "Aggiorna Importo Totale"
  void SpeedButton4Click();        // "Help"
  void BitBtn2Click();             // "Clicca Qui per Scegliere i Numeri"
  void Label50Click();             // "Imposta Stampante" / "Prima di Stampare"
  void SpeedButton3Click();        // "Stampa Schedina"
  void SpeedButton6Click();        // "Ricomincia"
  void BitBtn6Click();             // "Salva Schedina"
  void BitBtn1Click();             // "Salva con Nome"
  void BitBtn8Click();             // "Apri Schedina"
  void BitBtn7Click();             // "Help"
  void Image27Click();             // "Salva Impostazioni"
  void SpeedButton2Click();        // "Help"
  void Edit11Change();
  void Edit1Change();
  void UpDown1Click(int step);
  void UpDown2Click(int step);

  // The total of the slip into Label19 and Label18, with the messages of its checks;
  // a refused total sets schedinavalida[0] to 0.
  void controllaimporto();

  // --- Feeds (`inviaschedina`) ---------------------------------------------------------
  // One bet of another window: the numbers into the Lotto boxes from Edit18 on (empty
  // texts included, at most ten), each bet kind with a stake (ambo, terno, quaterna,
  // cinquina; empty or "0" for none) ticked with the stake written by the feeds' split,
  // the wheel box of `ruota` ("Su Bari" .. "Su Venezia", "Su Tutte le Ruote", "sulla
  // Ruota Nazionale") ticked, then "Stampa Schedina" pressed. True when it printed
  // (schedinavalida[0] is 1). It does not press "Ricomincia": a feed presses
  // SpeedButton6Click() before its first bet and after its last.
  bool inviaschedina(const QStringList& numeri, const std::array<QString, 4>& puntate, const QString& ruota);
  // Ticks bet kind `tipo` (0 estratto, 1 ambo, 2 terno, 3 quaterna, 4 cinquina) and
  // writes its stake combos.
  void mettiPuntata(int tipo, const qv::StakeSplit& puntata);
  // Ticks the wheel box of a wheel text (any other text ticks none).
  void mettiRuota(const QString& ruota);
  // The numbers into the Lotto boxes from Edit18 on, the count of the filled boxes,
  // "Stampa Schedina" enabled and pressed; true when it printed.
  bool stampaNumeri(const QStringList& numeri);

  // --- The 10eLotto picker ----------------------------------------------------------------
  QStringList numeriDieciLotto() const;  // Edit13 .. Edit17, Edit19 .. Edit23
  QString contoDieciLotto() const;       // Label44
  void riceviDieciLotto(const QStringList& numeri, const QString& conto);
  void abilitaStampa(bool enabled);      // "Stampa Schedina"

  // The slip as the controls hold it.
  qv::Slip schedina() const;

 protected:
  void FormShow() override;

 private:
  void mostraConto();
  void stampa(const qv::SlipVerdict& verdict);
  void salva(bool conNome);
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);
  // The pad in step with the Lotto boxes: the keys of their numbers lime, the others white.
  void ricoloraTastiera();
  void mostraNome(const QString& nome);
  void colora(qv::Label* didascalia, bool ticked);
};

extern TForm69* Form69;

// The pieces the slip printer and its 10eLotto picker share.
namespace schedina {
// The 90-key pad on `holder`: bold white captions on flat keys.
qv::NumberBoard tastiera(QWidget* holder);
// Ten read-only number boxes named "Edit" + names[i], in two rows of five from `firstRow`.
std::array<qv::EditBox*, 10> caselle(QWidget* parent, const std::array<int, 10>& names, QGridLayout* grid,
                                     int firstRow);
// A white count over its red shadow, in a box wide enough for `longest`, added to `into`.
qv::look::ShadowedLabel coppia(QWidget* parent, const QString& white, const QString& red, const QString& longest,
                               QBoxLayout* into);
}  // namespace schedina
