#pragma once
// "Sistemi Ridotti": the 53 built-in reduced systems. A system chosen from the list
// opens its number slots; "Elabora" develops it over the numbers into its bet lines,
// at once or three seconds after the slots are complete. The window prices the
// stakes of a slip and of the system, prints the system, saves and reopens it as a
// ".SIR" document, checks its trend over past draws, hands its lines to the win
// checkers and its numbers to "Crea il Tuo Sistema Ridotto", takes numbers from other
// windows (`esportainridotti`) and leads back to the window that filled it.
#include <QAction>
#include <QStringList>
#include <array>
#include <random>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "systems/reduced_systems.h"

class QTimer;

// The largest count that goes through "Crea il Tuo Sistema Ridotto" (its own export and
// the windows that relay through it).
inline constexpr int kMassimoStaffetta = 10;

// What an exporting window hands to "Sistemi Ridotti" with `esportainridotti`.
struct EsportazioneRidotti {
  QStringList numeri;  // in the exporter's order; an empty text or "0" is skipped
  QString titolo;      // the exporting window's title, without quotes ("Analisi Decine")
  QString estrazione;  // the draw number the numbers belong to
  QString ruota;       // the wheel to play, one of the window's wheel items
  // The largest count of the exporter's part of the count table: kMassimoStaffetta for
  // the exports through "Crea il Tuo Sistema Ridotto" and for that window's own, 12, 16
  // or 21 for the windows that fill "Sistemi Ridotti" directly.
  int massimo = qv::kReducedSlots;
  int sistema = 0;         // a fixed system K for every count (it must be that system's), 0: by count
  bool nazionale = false;  // national-wheel numbers: the two exports of the lines stay disabled
  qv::Window* chiude = nullptr;  // the exporting window, closed before this window is shown
};

// "I Sistemi Ridotti di Quadrivento: Nuovo Sistema"
class TForm31 : public qv::Window {
  Q_OBJECT
 public:
  TForm31();

  // Menus
  QAction *Salva1, *SalvaconNome1, *Apri1, *Stampa1, *GeneraNumeriCasuali1, *Pulisci1, *Chiudi1;
  QAction *ImportaNumeridaCreailTuoSistemaRidotto1, *ImportaNumeridaMemoranduM1;
  QAction *EsportaSchedeinControlloVincite1, *EsportaSchedeinControlloVinciteSchede1,
      *EsportaNumeriinCreailTuoSistemaRidotto1;
  QAction *VaiaCreailTuoSistemaRidotto1, *VaiaSistemiinSestine1, *VaiaCruciverba1, *VaiaMemoranduM1;

  // The systems: sistemi[K-1] is the button of system K (SpeedButton1 .. SpeedButton48,
  // SpeedButton50 .. SpeedButton54).
  std::array<qv::Button*, qv::kRidotti> sistemi{};
  std::array<qv::EditBox*, qv::kReducedSlots> e{};  // e1 .. e21
  qv::Label *Label5, *Label11;   // where the numbers came from (white over blue)
  qv::Label *quale, *quale2;     // "Sistema Selezionato: "
  qv::Button* SpeedButton55;     // "Genera Numeri Casuali"
  qv::Button* BitBtn28;          // help

  // Stakes and costs
  qv::EditBox *Edit1, *Edit2, *Edit3, *Edit4;  // Ambo, Terno, Quat., Cinq.
  qv::Label *Label32, *spesatot;               // "Spesa per bolletta:", "Spesa Totale:"
  qv::Button* BitBtn5;                         // "Aggiorna Spese"
  qv::Label *garambo, *garterno, *garquaterna;  // the guarantee of the chosen system
  qv::ComboBox* ComboBox3;  // "Ruota", "Tutte"
  qv::ComboBox* ComboBox2;  // "Ambo" .. "Cinquina"
  qv::Button* BitBtn1;      // "Calcola Vincita"

  // The developed lines
  qv::Label *Label44, *Label45;  // "Sviluppo Sistema"
  qv::Memo* Memo1;
  qv::Button* SpeedButton49;  // "Elabora"
  qv::CheckBox* CheckBox1;    // "AutoElabora"
  QTimer* Timer1;             // the deferred "Elabora"
  qv::Button* BitBtn2;        // "Stampa su Carta"
  qv::Button* BitBtn3;        // "Controlla Andamento"
  qv::Label *Label10, *Label7;   // "Numeri Calcolati all'Estrazione Numero:"
  qv::Label *Label13, *Label12;  // the draw number
  qv::ComboBox* ComboBox10;      // the wheel to play

  // Exports
  qv::Button* BitBtn9;   // "Schede in "Controllo Sistemi""
  qv::Button* BitBtn4;   // "Schede in "Controllo Schede""
  qv::Button* BitBtn10;  // "Numeri in "Crea il Tuo Sistema Ridotto""

  // Entry methods
  // The main window's "Sistemi Ridotti": the shown draw's number into Label12, then Label13, then the show.
  void apri(const QString& estrazione);
  // Another window's numbers (`esportainridotti`): the numbers are checked first (5 to
  // the exporter's largest count, or the fixed system's count; numbers of 1 to 90, none
  // twice; a wheel of the window); on a refusal the message is shown and nothing
  // changes. Then the reset, the system for the count, the numbers into e1 on, the
  // source with its caption and back-link, the draw number and the wheel, the show and
  // "Elabora". False on a refusal.
  bool esportainridotti(const EsportazioneRidotti& esportazione);
  // Where the numbers came from: the source title (without quotes) on the import
  // caption with its back-link, the draw number, the wheel with its outcome scope; for
  // national-wheel numbers the two exports of the lines are disabled.
  void scriviProvenienza(const QString& titolo, const QString& estrazione, const QString& ruota, bool nazionale);
  // The reset of the window.
  void pulisci();
  // The outcome scope follows the wheel to play: "Tutte" for every wheel, "Ruota" otherwise.
  void aggiornacombo();
  // At least seven slots hold text.
  bool containseriti() const;

  // The choice of a system and its steps
  void SpeedButtonClick(int k);  // SpeedButton1Click .. SpeedButton48Click, SpeedButton50Click .. SpeedButton54Click
  void grigio();
  void containseriti2();
  void containseriti3();
  void quantinumeristampa();

  void eChange(int slot);  // e1Change .. e21Change (slot 1..21)
  void Timer1Timer();
  void Memo1Change();
  void PuntataChange();    // Edit1Change .. Edit4Change
  void ComboBox10Change();
  void SpeedButton49Click();  // "Elabora"
  void SpeedButton55Click();  // "Genera Numeri Casuali"
  void GeneraNumeriCasuali1Click();
  void Pulisci1Click();       // "Pulisci"
  void Chiudi1Click();        // "Chiudi"
  void BitBtn28Click();       // help

  // Costs and winnings
  void BitBtn5Click();  // "Aggiorna Spese"
  void BitBtn1Click();  // "Calcola Vincita"

  // Print, document, trend
  void BitBtn2Click();  // "Stampa su Carta"
  void Stampa1Click();
  void Salva1Click();         // "Salva"
  void SalvaconNome1Click();  // "SalvaConNome"
  void Apri1Click();          // "Apri"
  void BitBtn3Click();        // "Controlla Andamento"

  // Imports, links and back-links
  void Label5Click();  // Label5, Label7, Label10, Label12, Label13
  void BitBtn10Click();  // "Numeri in "Crea il Tuo Sistema Ridotto""
  void EsportaNumeriinCreailTuoSistemaRidotto1Click();
  void ImportaNumeridaCreailTuoSistemaRidotto1Click();
  void ImportaNumeridaMemoranduM1Click();
  void VaiaCreailTuoSistemaRidotto1Click();
  void VaiaSistemiinSestine1Click();
  void VaiaCruciverba1Click();
  void VaiaMemoranduM1Click();

  // The lines to the win checkers
  void BitBtn4Click();  // "Schede in "Controllo Schede""
  void BitBtn9Click();  // "Schede in "Controllo Sistemi""
  void EsportaSchedeinControlloVinciteSchede1Click();
  void EsportaSchedeinControlloVincite1Click();

  // What "Calcola Vincita" hands to the prize calculator; nothing after its message.
  std::optional<qv::LinePricingRequest> prezzoDellaRiga();
  // What the exports hand to a win checker; nothing after the message of a refusal.
  std::optional<qv::ReducedCheckerHandOver> schedePerControllo();
  // The numbers "Numeri in "Crea il Tuo Sistema Ridotto"" hands over: the texts of
  // e1 .. e10 in slot order (empty where a slot is empty); nothing after a refusal.
  std::optional<QStringList> numeriPerTuoSistema();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void buildSystems(QWidget* panel);
  QWidget* buildSlots(QWidget* parent);
  QWidget* buildCosts(QWidget* parent);
  QWidget* buildLines(QWidget* parent);
  QWidget* buildExports(QWidget* parent);
  void buildMenus();

  // The choice of system K; the opening of a document replays it without the default
  // stakes and without the pending random fill.
  void scegli(int k, bool apertura);
  void segna(int k);  // marks the button of system K, 0 for none
  void mostragar();
  void scriviCaption(qv::Label* face, qv::Label* shadow, const QString& text);
  void scriviEstrazione(const QString& estrazione);
  void scriviImportazione(const QString& titolo);
  void manuale();
  void colora(qv::EditBox* slot, const QColor& colour);
  void coloraVuote();
  qv::ReducedSlotTexts caselle() const;
  std::array<qv::EditBox*, 4> puntateBox() const;  // Edit1 .. Edit4
  qv::StakeTexts puntate() const;
  void scriviPuntate(const std::array<qv::Cents, 4>& stakes);
  std::vector<std::string> righe() const;
  // The developed lines of the chosen system, or nothing.
  std::optional<std::vector<std::vector<int>>> sviluppate() const;
  void salva(bool conNome);
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);
  // The window of the back-link for the stored title, or nullptr.
  QWidget* origine(qv::BackLinkReader reader) const;
  void vaiA(QWidget* target);

  int marcato_ = 0;  // the marked system, 0 for none
  std::mt19937 casuale_;
};

extern TForm31* Form31;
