#pragma once
// "Cruciverba Quadrivento": a square grid of 4, 5 or 6 rows of as many numbers, filled
// by its 90-key pad, at random, from the Memorandum or from a saved document; "Calcola"
// develops its rows, columns and two diagonals into 2N + 2 bet lines with their cost.
// The lines are saved, opened, printed and handed to the two win checkers.
#include <QAction>
#include <array>
#include <optional>
#include <random>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "shared/number_board.h"
#include "systems/crossword.h"

struct MemoExport;
namespace qv {
struct CrosswordFill;
struct SystemHandOver;
}  // namespace qv

// "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba"
class TForm55 : public qv::Window {
  Q_OBJECT
 public:
  TForm55();

  // The cells a1..a6, c1..c6, d1..d6, e1..e6, f1..f6, g1..g6 at [row][column].
  std::array<std::array<qv::EditBox*, qv::kCrosswordSide>, qv::kCrosswordSide> celle{};
  std::array<qv::CheckBox*, qv::kCrosswordSide> selettori{};  // the row selectors a1d..a6d
  std::array<qv::Label*, qv::kCrosswordSide> righe{};         // the row labels Label12..Label17
  qv::NumberBoard tasti{};                                    // the keys b1..b90
  qv::ComboBox* ComboBox2;   // "Colonne Orizzontali:", the rows
  qv::ComboBox* ComboBox1;   // "Colonne Verticali:", the columns
  qv::ComboBox* ComboBox10;  // the wheel to play
  qv::Memo* Memo1;           // "Sviluppo Sistema": the developed lines
  qv::Label *spesa, *colonne, *numeri;     // top strip: cost, lines, numbers in play
  qv::Label *spesai, *riduzione, *Label5;  // counters panel: the same
  qv::EditBox *Edit15, *Edit21, *Edit19, *Edit20;  // stakes: Ambo, Terno, Quat., Cinq.
  qv::Label *Label41, *Label42;  // "Spesa x 1 Scheda: € ..." and its shadow
  qv::Label *Label39, *Label40;  // "Spesa Totale: € ..." and its shadow
  qv::Label* Label46;            // "Sistema: Nuovo Cruciverba"
  qv::Label* Label50;            // "Numeri Calcolati all'Estrazione Numero:"
  qv::Button* BitBtn2;       // "Calcola"
  qv::Button* BitBtn1;       // "Genera Numeri Casuali"
  qv::Button* BitBtn4;       // "Pulisci Tutto"
  qv::Button* BitBtn5;       // "Aggiorna Spese"
  qv::Button* BitBtn6;       // "Salva il Tuo Sistema"
  qv::Button* BitBtn8;       // "Apri Sistemi Salvati"
  qv::Button* SpeedButton3;  // "Stampa su Carta"
  qv::Button* BitBtn7;       // help
  qv::Button* BitBtn9;       // "in Controllo Vincite Sistema"
  qv::Button* BitBtn11;      // "in Controllo Vincite Schede"
  QAction *Salva1, *SalvaConNome1, *Apri1, *Stampa1, *GeneraNumeriRandom1, *Pulisci1, *Chiudi1;
  QAction *VaiaCreailTuoSistemaRidotto1, *VaiaSistemiRidotti1, *VaiaCruciverba1, *ApriMemoranduM1;
  QAction *EsportaSchedeinControlloVinciteSistema1, *EsportainControlloVinciteSchede1;

  // 1: the crossword was developed since it was last saved or opened.
  int cruciverbanonsalvato = 0;

  // The main window's opener: the shown draw's number into Label50, then the show.
  void apri(const QString& estrazione);

  void ComboBox1Change();  // "Colonne Verticali:": the rows follow
  void ComboBox2Change();  // "Colonne Orizzontali:": the columns follow
  void adClick(int row);   // a1dClick .. a6dClick: the row selector of row 1..6
  void bClick(int number);  // b1Click .. b90Click: the key of the number
  void BitBtn1Click();     // "Genera Numeri Casuali"
  void BitBtn4Click();     // "Pulisci Tutto"
  void BitBtn2Click();     // "Calcola"
  void BitBtn5Click();     // "Aggiorna Spese"
  void EditChange();       // Edit15Change, Edit21Change, Edit19Change, Edit20Change: a stake changed
  void Memo1Change();      // the list changed: the save controls follow
  void BitBtn6Click();     // "Salva il Tuo Sistema"
  void SalvaConNome1Click();  // "SalvaConNome"
  void BitBtn8Click();     // "Apri Sistemi Salvati"
  void SpeedButton3Click();  // "Stampa su Carta"
  void BitBtn7Click();     // help
  void BitBtn9Click();     // "in Controllo Vincite Sistema"
  void BitBtn11Click();    // "in Controllo Vincite Schede"
  void VaiaCreailTuoSistemaRidotto1Click();  // "Vai a "Crea il Tuo Sistema Ridotto""
  void VaiaSistemiRidotti1Click();           // "Vai a "Sistemi Ridotti""
  void VaiaCruciverba1Click();               // "Vai a "Sistemi in Sestine""
  void ApriMemoranduM1Click();               // "Apri "MemoranduM""

 private:
  qv::CrosswordCells griglia() const;
  void scriviGriglia(const qv::CrosswordCells& cells);
  int dimensione() const;  // the grid size of the size combos
  int rigaScelta() const;  // the ticked row 1..6, 0 for none
  qv::CrosswordStakes puntate() const;
  void segnaTasti(int row);  // the keys of row 1..6's numbers lime, every other key white
  void colora(int row, int column, const QColor& colour);
  // The size step: cells out of the grid disabled and silver (emptied when `svuota`),
  // the other cells of rows and columns 5 and 6 enabled on the window colour, their
  // placeholders "0" removed; the selectors of rows 5 and 6 follow.
  void applicaDimensione(int size, bool svuota);
  void cambiaDimensione();
  void svuotaLista();  // empties the list from code: the save controls keep their state
  void scriviCosti(qv::Cents slip, const QString& cost);
  void nomeDocumento(const QString& name);
  void salva(bool conNome);
  QStringList lineeSviluppate() const;  // the first `riduzione` lines of the list
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);
  std::optional<qv::SystemHandOver> consegna(const QString& emptyMessage) const;
  void daMemorandum(const MemoExport& selection, const qv::CrosswordFill& fill);

  bool cambioriga_ = false;  // a full row was met: the next put into rows 2 to 6 writes nothing
  std::mt19937 rng_;
};

extern TForm55* Form55;
