#pragma once
// "Crea il Tuo Sistema Ridotto": seven to ten numbers chosen on a 90-number board or
// sent by another window are developed into every six-number line of them; the lines
// are narrowed one condition at a time with a log and running costs, saved, reopened,
// printed and handed to the win checkers; the numbers go on to the reduced and
// sestine systems. The window leads back to the window its numbers came from.
#include <QAction>
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "shared/number_board.h"
#include "shared/receivers.h"
#include "systems/build_your_own_document.h"

class QMenuBar;

// What "Esporta Numeri in Sistemi Ridotti" and "... in Sistemi in Sestine" hand over.
struct NumeriPerSistemi {
  QStringList numeri;  // the filled slots in slot order, without gaps
  int sistema = 0;     // the button of the target's system: SpeedButtonN or bN
  QString titolo;      // "\"Crea il Tuo Sistema Ridotto\""
  QString estrazione;  // Label50
  QString ruota;       // ComboBox10
  bool nazionale = false;  // the target's slip exports are disabled
};

// "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema"
class Tsistem : public qv::Window, public qv::BuildYourOwnReceiver {
  Q_OBJECT
 public:
  Tsistem();

  // Menus
  QAction *Salva1, *SalvaConNome1, *Apri1, *Stampa1, *GeneraNumeriCasuali1, *Pulisci1, *Chiudi1;
  QAction *VaiaSistemiRidotti1, *VaiaSistemiinSestine1, *VaiaCruciverba1, *ApriMemoranduM1;
  QAction *EsportaNumeriinSistemiRidotti1, *EsportaNumeriinSistemiinSestine1;
  QAction *EsportainControlloVinciteSchede1, *EsportainControlloVinciteSistema1;

  // Pad and slots
  qv::NumberBoard b;                        // b1..b90
  std::array<qv::EditBox*, 10> caselle{};   // the slots Edit18, Edit2 .. Edit10, in slot order
  qv::Label* numeri;                        // "Numeri Messi in Gioco: "
  qv::Button* BitBtn1;       // "Calcola"
  qv::Button* SpeedButton1;  // "Genera Numeri Casuali"
  qv::Button* BitBtn27;      // help
  qv::Label* ris1;           // the import label
  qv::Label* Label50;        // "Numeri Calcolati all'Estrazione Numero:"
  qv::ComboBox* ComboBox10;  // the wheel

  // The lists
  qv::Memo *Memo1, *Memo2, *memo3;  // current system, pending lines, "Riduzioni Effettuate"
  qv::EditBox *Edit14, *Edit13;     // their counts ("Totale Schede")
  qv::EditBox* quanterid;           // hidden: the lines of the log

  // Reduction panel
  std::array<qv::CheckBox*, 7> CheckBox{};  // CheckBox1 .. CheckBox7
  qv::ComboBox* edit12;                     // "Non piu' di " .. "Pari"
  qv::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
  qv::ComboBox *ComboBox7, *ComboBox8, *ComboBox9;  // the three blocks
  qv::Button* BitBtn2;  // "Esegui Riduzione"
  qv::Button* BitBtn3;  // "Conferma"
  qv::Button* BitBtn4;  // "Cancella"

  // Costs panel
  qv::EditBox *Edit15, *Edit21, *Edit19, *Edit20;  // stakes of ambo, terno, quaterna, cinquina
  qv::EditBox* Edit16;                             // hidden: the stake of one slip the lines are costed at
  qv::Button* BitBtn5;                             // "Aggiorna Spese"
  qv::Label *Label41, *Label42;                    // "Spesa per 1 Scheda: € " ..
  qv::Label *Label39, *Label40;                    // "Spesa Totale: € " ..
  qv::Label *spesai, *riduzione, *spesa;           // initial spend, saving, final spend

  // Document, print and exports
  qv::Label* Label46;        // "Sistema: " and its name
  qv::Button* BitBtn6;       // "Salva il Tuo Sistema"
  qv::Button* BitBtn7;       // "Salva con Nome"
  qv::Button* BitBtn8;       // "Apri Sistemi Salvati"
  qv::Button* SpeedButton3;  // "Stampa su Carta"
  qv::Button* BitBtn10;      // "Esporta Numeri in Sistemi Ridotti"
  qv::Button* BitBtn63;      // "Esporta Numeri in Sistemi in Sestine"
  qv::Button* BitBtn11;      // "in Controllo Vincite Schede"
  qv::Button* BitBtn9;       // "in Controllo Vincite Sistema"

  // Entry methods
  // The main window's "Crea il Tuo Sistema": the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione);
  // Marks number n as chosen on the board (the notepad's `coloranumeri`).
  void segnaScelto(int n) override;
  // Another window's numbers into the pad (`esportainsistema`): "Pulisci", the numbers
  // in slot order, the source and its back-link; unless the relay to "Sistemi
  // Ridotti" is running, the draw, the wheel and the show.
  void esportainsistema(const EsportazioneSistema& esportazione) override;
  // Another window's numbers to "Sistemi Ridotti" through this window (`esportaridotti`
  // raised while they pass): its own export into this window, then "Esporta Numeri in
  // Sistemi Ridotti", which chooses the system for their count and develops it; this
  // window is emptied again and "Sistemi Ridotti" names the exporting window, its draw and
  // wheel. A refused relay leaves "Sistemi Ridotti" as it was. True when the numbers went
  // through.
  bool staffettaridotti(const EsportazioneSistema& esportazione) override;
  void lasciaNazionale() override;

  // Pad
  void bClick(int n);  // b1Click .. b90Click
  void metti(int n);
  void togli(int n);
  void puliscinumeri();
  void toglicheck();
  void Pulisci1Click();         // "Pulisci"
  void SpeedButton1Click();     // "Genera Numeri Casuali"
  void GeneraNumeriCasuali1Click();
  void BitBtn27Click();         // help
  void Chiudi1Click();          // "Chiudi"
  void VaiaSistemiRidotti1Click();
  void VaiaSistemiinSestine1Click();
  void VaiaCruciverba1Click();
  void ApriMemoranduM1Click();  // "Apri "MemoranduM""

  void BitBtn1Click();  // "Calcola"

  // Reduction
  void CheckBoxClick(int box);  // CheckBox1Click .. CheckBox6Click, CheckBox7bClick
  void BitBtn2Click();          // "Esegui Riduzione"
  void BitBtn3Click();          // "Conferma"
  void BitBtn4Click();          // "Cancella"
  void BloccoChange(int block); // ComboBox7Change, ComboBox8Change, ComboBox9Change (block 0..2)

  // Costs
  void BitBtn5Click();     // "Aggiorna Spese"
  void PuntataChange();    // Edit15Change, Edit21Change, Edit19Change, Edit20Change

  // Back-link
  void ris1Click();

  // Document and print
  void BitBtn6Click();    // "Salva il Tuo Sistema"
  void Salva1Click();     // "Salva"
  void SalvaConNome();    // "SalvaConNome"
  void BitBtn7Click();    // "Salva con Nome"
  void BitBtn8Click();    // "Apri Sistemi Salvati"
  void Apri1Click();      // "Apri"
  void SpeedButton3Click();  // "Stampa su Carta"
  void Stampa1Click();       // "Stampa su Carta"

  // Exports
  void BitBtn10Click();  // "Esporta Numeri in Sistemi Ridotti"
  void BitBtn63Click();  // "Esporta Numeri in Sistemi in Sestine"
  void EsportaNumeriinSistemiRidotti1Click();
  void EsportaNumeriinSistemiinSestine1Click();
  void BitBtn11Click();  // "in Controllo Vincite Schede"
  void BitBtn9Click();   // "in Controllo Vincite Sistema"
  void EsportainControlloVinciteSchede1Click();
  void EsportainControlloVinciteSistema1Click();
  // Every line of the current system to the slip printer, one slip a line; no control
  // of the window calls it.
  void SpeedButton2Click();

  // What the exports hand over, checked (each shows its message and gives nothing on a refusal).
  std::optional<NumeriPerSistemi> numeriPerRidotti();
  NumeriPerSistemi numeriPerSestine() const;
  std::optional<qv::CheckerHandOver> schedePerControllo();
  std::optional<std::vector<qv::BetLine>> schedePerStampa();

  const std::vector<qv::BetLine>& sistemaCorrente() const { return corrente_; }
  const std::vector<qv::BetLine>& righeInAttesa() const { return inAttesa_; }

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  // "Esporta Numeri in Sistemi Ridotti": true when "Sistemi Ridotti" took the numbers.
  bool esportaInRidotti();
  QMenuBar* buildMenus();
  QWidget* buildPad();
  QWidget* buildReduction();
  QWidget* buildLists();
  QWidget* buildLog();
  QWidget* buildCosts();
  QWidget* buildDocuments();

  qv::SlotTexts testiCaselle() const;
  void scriviCaselle(const qv::SlotTexts& slotTexts);
  void contaNumeri();  // `quantinumeri` and `numeri` from the filled slots
  void mostraCorrente();
  void mostraInAttesa();
  void scriviSpese();
  void scriviTotale(qv::Cents amount);
  void scriviQuota(qv::Cents slip);
  void mostraOrigine();
  void abilitaSalva(bool enabled);
  // The four stake boxes as they read, and with an empty box read as "0".
  qv::StakeTexts puntate() const;
  qv::StakeTexts puntateLette() const;
  void scriviPuntate(const qv::StakeTexts& stakes);
  // The stake of one slip, or nothing after the message on a stake that is no amount.
  std::optional<qv::Cents> quotaDellePuntate(const qv::StakeTexts& stakes);
  // The value combos of a condition box, in the order the condition reads them.
  std::vector<qv::ComboBox*> valori(int box) const;
  // The refusals shared by save, print and the feed: nothing confirmed, nothing computed.
  bool sistemaPronto(const char* daConfermare, const char* daCalcolare);
  void salva(bool conNome);
  void vaiA(qv::Window* target);
  qv::SystemDocument documento() const;
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);

  std::vector<qv::BetLine> corrente_;    // Memo1
  std::vector<qv::BetLine> inAttesa_;    // Memo2
  std::optional<qv::Condition> ultimaRiduzione_;  // what the last "Esegui Riduzione" ran
  qv::SpendPanel spese_;
  qv::Cents quota_ = 100;     // Edit16
  int sviluppate_ = 0;        // the lines of the last development
  qv::StakeTexts puntateAccettate_ = qv::kDefaultStakes;  // restored after a refused update
  qv::BlockCombos blocchi_;   // the touched marks of the three block combos
  std::mt19937 caso_;
};

extern Tsistem* sistem;
