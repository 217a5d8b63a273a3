#pragma once
// The Memorandum: 32 slots of numbers sent by the analysis windows, each with the
// window it came from in its hint, and a wheel to play. The user removes one number,
// all of them or the repeated ones, fills it with random numbers, saves and reopens
// it as a document, and selects numbers to send on to the system windows.
#include <QAction>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "collectors/memorandum.h"
#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "shared/receivers.h"

// The Memorandum's selection as a system window takes it.
struct MemoExport {
  std::vector<int> numbers;  // the selected numbers in entry order
  int count = 0;             // how many are selected
  QString draw;              // the draw the main window shows
  QString wheel;             // the Memorandum's wheel to play
};

// The system windows that take the Memorandum's selection: each sets its receiver when
// it is created, and the receiver fills and shows its window. An export whose receiver
// is not set says that its window is not available yet. The receivers are cleared
// when the windows are destroyed.
struct RiceventiMemorandum {
  std::function<void(const MemoExport&, const std::array<int, 10>& caselle)> tuoSistema;
  std::function<void(const MemoExport&, int systemButton)> ridotti;  // SpeedButtonN
  std::function<void(const MemoExport&, const qv::CrosswordFill&)> cruciverba;
  std::function<void(const MemoExport&, std::optional<qv::Guarantee>, int systemButton)> sestine;  // bN
};
extern RiceventiMemorandum riceventiMemo;

// "Memorandum - Quadrivento: Nuovo MemoranduM"
class TForm49 : public qv::Window, public qv::MemorandumReceiver {
  Q_OBJECT
 public:
  TForm49();

  std::array<qv::EditBox*, qv::kMemoSlots> Edit{};    // Edit1..Edit32 at [0..31]
  std::array<qv::Button*, qv::kMemoSlots> elimina{};  // the "Elimina" button of each slot
  qv::Button *SpeedButton22, *SpeedButton23, *SpeedButton35;  // "Cancella Tutti", "Genera Numeri Random", "Elimina Doppioni"
  qv::ComboBox* ComboBox5;  // "Da Giocare"
  qv::Label* Image2;        // the tip
  qv::Button *BitBtn13, *BitBtn1;  // "Seleziona i Numeri", "Seleziona Tutti i Numeri"
  qv::Label *Label46, *Label7;     // "Numeri Selezionati: n"
  qv::Button *BitBtn2, *BitBtn7, *BitBtn6, *BitBtn4;  // exports: crossword, reduced, build-your-own, sestine
  qv::Button *BitBtn8, *BitBtn3;  // "Apri Numeri Salvati", "Salva Numeri"
  qv::Label* Label6;              // the document's name
  QAction *Salva1, *SalvaConNome1, *Apri1, *GeneraNumeriRandom1, *Pulisci1, *Chiudi1;

  // Services of the exporting windows.
  void contaquanti() override;  // `memopieno`
  bool esportainmemorandum(const QStringList& numeri, const QString& provenienza, const QString& ruota,
                           const QString& successo) override;
  void contacombo();   // `ruotagiapresente`
  // Writes the text into the first empty slot; false when none is empty.
  bool mettiprimolibero(const QString& testo);
  // Sets the wheel to play and adds it to the list when it is not there.
  void impostaruota(const QString& ruota);
  // Shows the window modally (in front, when it is already open).
  void mostraModale();

  // Counts the filled slots and enables the save controls by the count.
  int containseriti2();
  void controllotip();
  void controllopulsanti();
  // Import checks of the reduced-system and sestine windows (`numerisufficienti`).
  void containseriti();
  void containseriti3();

  void EditChange(int k);     // slot k (1..32) changed
  void EditClica(int k);      // slot k clicked
  void eliminaNumero(int k);  // "x" of slot k, hint "Elimina"
  void Image2Click();         // "TIP"
  void SpeedButton22Click();  // "Cancella Tutti"
  void SpeedButton23Click();  // "Genera Numeri Random"
  void SpeedButton35Click();  // "Elimina Doppioni"
  void BitBtn13Click();       // "Seleziona i Numeri"
  void BitBtn1Click();        // "Seleziona Tutti i Numeri"
  void BitBtn6Click();        // "Esporta a Crea Tuo Sistema"
  void BitBtn7Click();        // "Esporta a Sistemi Ridotti"
  void BitBtn2Click();        // "Esporta a Cruciverba"
  void BitBtn4Click();        // "Esporta a Sistemi in Sestine"
  void BitBtn3Click();        // "Salva Numeri"
  void SalvaConNome1Click();  // "SalvaConNome"
  void BitBtn8Click();        // "Apri Numeri Salvati"

  bool modoSelezione() const { return selezione_; }
  // The selection as it goes to a system window.
  MemoExport esportazione() const;

 protected:
  void FormShow() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Aspetto { Normale, Selezionabile, Selezionato };
  // Runs an export's or a save's step, then ends a modal showing of the window.
  void chiudendo(void (TForm49::*step)());
  void colora(int k, Aspetto aspetto);
  // Leaves the selection mode when it is on, as a press of "Seleziona i Numeri" does.
  void esciSelezione();
  // An export whose window is still to come: says so and leaves the selection mode.
  void nonDisponibile(const QString& window);
  void scriviConteggio();
  bool cancellaTutti();
  void salva(bool conNome);
  void verificaImportazione(int minimo);
  qv::MemoDocument documento() const;
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name);

  std::array<Aspetto, qv::kMemoSlots> aspetto_{};
  bool selezione_ = false;
  bool modale_ = false;
};

extern TForm49* Form49;
