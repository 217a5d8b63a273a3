#pragma once
// What "Sistemi Ridotti" and "Sistemi in Sestine" share: the window below the list of
// systems (the source and chosen-system captions, the number slots, stakes and costs,
// the developed lines, the export band), its menus, the handlers that read and write
// those controls the same way in both, and the steps they take alike (the choice of a
// system, the random fill, the reset, the print). Each window adds its list of
// systems, the guarantee of a choice, its intake from other windows, the lines of its
// report and its document.
#include <QAction>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "play/hand_over.h"
#include "systems/catalogue_document.h"
#include "systems/reduced_systems.h"
#include "systems/system_window_parts.h"

class QTimer;
class TForm49;

namespace qv::systemwindow {

// The window's own fields of `systemsState`.
struct CatalogueState {
  int& sistemascelto;    // the chosen system K; 0 until the first choice
  int& righe;            // the lines of the chosen system
  int& nonsalvato;       // 1: the developed system was not saved since
  int& elaborainattesa;  // 1: the slots became complete; the timer's next tick develops them
  QString& provenienza;  // the title of the window that last filled this one, between double quotes
  AcceptedCosts costs;   // the last accepted costs and stakes
  QString& nomesistema;  // the caption of the system button last pressed; "0" after a reset or a show
  int& pulizia;          // 1 while the window is reset
  int& apertura;         // 1 while a document is read into the window
  int& quantinumeri;     // the count of numbers of the marked system
  int& casualiinattesa;  // 1: random numbers were asked for before a system was marked
  QString& titolo;       // the caption of the chosen system, for the print
};

// What tells the two windows apart in the shared part.
struct CatalogueSetup {
  const char* formName;
  const char* caption;      // the title bar before "Nuovo Sistema"
  const char* fileCaption;  // the title bar before an opened document's name
  int kind;                 // the document kind, the trend window's and the prize calculator's caller
  const CatalogueSystem* (*catalogue)(int k);
  int slotCount;    // e1 .. eN
  int slotColumns;  // slots a row
  int fewestNumbers;        // the numbers of the smallest system: the later slots stay closed until a choice
  QColor marked, unmarked;  // the caption of the marked system and of the others
  SystemSender sender;
  CostMessages costMessages;
  BackLinkReader labelReader;      // the back-link of a click on the source caption
  const char* otherCatalogueItem;  // the caption of the menu item to the other catalogue
  const char* crosswordItem;       // the object name of "Vai a "Cruciverba""
};

class CatalogueWindow : public Window {
 public:
  // Menus
  QAction *Salva1, *SalvaconNome1, *Apri1, *Stampa1, *GeneraNumeriCasuali1, *Pulisci1, *Chiudi1;
  QAction *ImportaNumeridaCreailTuoSistemaRidotto1, *ImportaNumeridaMemoranduM1;
  QAction *EsportaSchedeinControlloVincite1, *EsportaSchedeinControlloVinciteSchede1,
      *EsportaNumeriinCreailTuoSistemaRidotto1;
  QAction *VaiaCreailTuoSistemaRidotto1, *VaiaSistemiinSestine1, *VaiaMemoranduM1;

  Label *Label5, *Label11;  // where the numbers came from (white over blue)
  Label *quale, *quale2;    // "Sistema Selezionato: "
  std::vector<EditBox*> e;  // e1 .. eN
  Button* SpeedButton55;    // "Genera Numeri Casuali"
  Button* BitBtn28;         // help

  // Stakes and costs
  EditBox *Edit1, *Edit2, *Edit3, *Edit4;  // Ambo, Terno, Quat., Cinq.
  Label *Label32, *spesatot;               // "Spesa per bolletta:", "Spesa Totale:"
  Button* BitBtn5;                         // "Aggiorna Spese"
  ComboBox* ComboBox3;  // "Ruota", "Tutte"
  ComboBox* ComboBox2;  // "Ambo" .. "Cinquina"
  Button* BitBtn1;      // "Calcola Vincita"

  // The developed lines
  Memo* Memo1;
  Button* SpeedButton49;  // "Elabora"
  CheckBox* CheckBox1;    // "AutoElabora"
  QTimer* Timer1;         // the deferred "Elabora"
  Button* BitBtn2;        // "Stampa su Carta"
  Button* BitBtn3;        // "Controlla Andamento"
  Label *Label10, *Label7;   // "Numeri Calcolati all'Estrazione Numero:"
  Label *Label13, *Label12;  // the draw number
  ComboBox* ComboBox10;      // the wheel to play

  // Exports
  Button* BitBtn9;   // "Schede in "Controllo Sistemi""
  Button* BitBtn4;   // "Schede in "Controllo Schede""
  Button* BitBtn10;  // "Numeri in "Crea il Tuo Sistema Ridotto""

  // The main window's button of the catalogue: the shown draw's number into Label12, then Label13, then the show.
  void apri(const QString& estrazione);
  // The outcome scope follows the wheel to play: "Tutte" for every wheel, "Ruota" otherwise.
  void aggiornacombo();
  // Every slot's text with a leading zero.
  void mettizeri();
  // The reset of the window: the slots emptied and closed, no system marked, the
  // captions, the stakes and the costs as at the start.
  virtual void pulisci();

  void eChange(int slot);  // e1Change .. eNChange (slot 1..N)
  void SpeedButton55Click();  // "Genera Numeri Casuali"
  void Timer1Timer();
  void Memo1Change();
  void PuntataChange();  // Edit1Change .. Edit4Change
  void ComboBox10Change();
  void SpeedButton49Click();  // "Elabora"
  void GeneraNumeriCasuali1Click();
  void Pulisci1Click();  // "Pulisci"
  void Chiudi1Click();   // "Chiudi"
  void BitBtn28Click();  // help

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

  // Links and back-links
  void Label5Click();  // Label5, Label7, Label10, Label12, Label13
  void EsportaNumeriinCreailTuoSistemaRidotto1Click();
  void VaiaCreailTuoSistemaRidotto1Click();
  void VaiaMemoranduM1Click();

  // The lines to the win checkers
  void BitBtn4Click();  // "Schede in "Controllo Schede""
  void BitBtn9Click();  // "Schede in "Controllo Sistemi""
  void EsportaSchedeinControlloVinciteSchede1Click();
  void EsportaSchedeinControlloVincite1Click();

  // What "Calcola Vincita" hands to the prize calculator; nothing after its message.
  std::optional<LinePricingRequest> prezzoDellaRiga();
  // What the exports hand to a win checker; nothing after the message of a refusal.
  std::optional<ReducedCheckerHandOver> schedePerControllo();
  // The numbers "Numeri in "Crea il Tuo Sistema Ridotto"" hands over: the texts of
  // e1 .. e10 in slot order (empty where a slot is empty); nothing after a refusal.
  std::optional<QStringList> numeriPerTuoSistema();

 protected:
  // Registers the window's kind of document and its repricing by the prize calculator.
  CatalogueWindow(const CatalogueSetup& setup, const CatalogueState& state);

  // Lays the window out under the menus: `systems` on top, then the source and
  // chosen-system captions, the slots, the costs with their three guarantee pictures,
  // the lines with `linesHeading` above them, the export band; binds the shared handlers.
  void monta(QWidget* systems, const std::array<std::pair<const char*, const char*>, 3>& pictures,
             const QString& prizeClass, const std::function<QWidget*(QWidget* parent)>& linesHeading);
  // The handlers each window has its own way.
  virtual void BitBtn10Click() = 0;  // "Numeri in "Crea il Tuo Sistema Ridotto""
  // At least seven slots hold text.
  virtual bool settePiene() = 0;
  // The printed report of the developed system, as its lines.
  virtual std::vector<std::string> rapporto() const = 0;
  // The guarantee of the chosen `system` with its class and stakes, as the window shows
  // them; `apertura` while a document is opened, which brings its own stakes and costs.
  virtual void garanzia(const CatalogueSystem& system, bool apertura) = 0;
  // The document of the developed system, as its lines.
  virtual std::vector<std::string> documento() const = 0;
  // An opened document of the window's kind written into the window.
  virtual DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name) = 0;

  // The choice of system K: its caption, its mark and its slots open, the guarantee,
  // the count of the slots, and the random fill asked for before the choice. The opening
  // of a document replays it without the default stakes and without the random fill.
  void scegli(int k, bool apertura);
  // Marks the button of system K among `sistemi_`, 0 for none.
  void segna(int k);
  // No system marked and the slots past the smallest system's closed.
  void grigio();
  void scriviCaption(Label* face, Label* shadow, const QString& text);
  void scriviEstrazione(const QString& estrazione);
  void scriviImportazione(const QString& titolo);
  void manuale();
  void colora(EditBox* slot, const QColor& colour);
  void coloraVuote();
  void coloraGrigie();
  // The slots against the count the chosen system wants: grey when they hold enough,
  // and developed at once under "AutoElabora"; the empty ones red otherwise.
  virtual void containseriti2();
  // After a slot change, except while a document is read in (nothing then): seven to
  // ten filled slots may go to "Crea il Tuo Sistema Ridotto"; slots as full as the
  // chosen system wants turn grey and wait for the timer to develop them under
  // "AutoElabora", the empty ones turn red otherwise. Whether the slots are complete.
  virtual std::optional<bool> containseriti3();
  // The import of the Memorandum's numbers: refused with `pochi` when its count
  // (`conta`) finds too few there, else its selection made and sent on by `invia`,
  // without its hint on the selection.
  void dalMemorandum(void (TForm49::*conta)(), const char* pochi, void (TForm49::*invia)());
  // The count of numbers of the marked system, for the print (kept while none is marked).
  void quantinumeristampa();
  // Nothing waits to be developed, no system caption is pressed and no reset runs.
  void FormShow() override;
  std::vector<std::string> caselle() const;
  template <size_t N>
  std::array<std::string, N> caselle() const {
    std::array<std::string, N> testi;
    for (size_t i = 0; i < N && i < e.size(); ++i) testi[i] = e[i]->text().toStdString();
    return testi;
  }
  // An opened document's slots, draw number, wheel and lines written into the window.
  template <size_t N>
  void scriviDocumento(const CatalogueDocument<N>& document) {
    for (size_t i = 0; i < N; ++i) e[i]->write(qs(document.slotTexts[i]));
    scriviEstrazione(qs(document.drawNumber));
    ComboBox10->write(qs(document.wheel));
    aggiornacombo();
    Memo1->setLines(toQt(document.lines));
    Memo1Change();
  }
  // An opened document's stakes and costs written into the window.
  template <size_t N>
  void scriviSpese(const CatalogueDocument<N>& document) {
    for (size_t i = 0; i < 4; ++i) puntateBox()[i]->write(qs(document.stakes[i]));
    Label32->setText(qs(document.slipCost));
    spesatot->setText(qs(document.totalCost));
  }
  // The values of the window's document, with its N slots.
  template <size_t N>
  CatalogueDocument<N> valoriDocumento() const {
    return {state_.sistemascelto,           caselle<N>(),
            Label32->text().toStdString(),  spesatot->text().toStdString(),
            puntate(),                      Label13->text().toStdString(),
            ComboBox10->text().toStdString(), righe()};
  }
  std::array<EditBox*, 4> puntateBox() const;  // Edit1 .. Edit4
  StakeTexts puntate() const;
  CostsPanel costi() const;
  std::vector<std::string> righe() const;
  // The developed lines of the chosen system, or nothing.
  std::optional<std::vector<std::vector<int>>> sviluppate() const;
  // The window of the back-link for the stored title, or nullptr.
  QWidget* origine(BackLinkReader reader) const;
  void vaiA(QWidget* target);
  // The title bar after an opened document.
  void titoloDocumento(const QString& name);

  QAction* cruciverba_ = nullptr;  // "Vai a "Cruciverba"", named by the setup
  const CatalogueSetup& setup_;
  CatalogueState state_;
  std::array<Label*, 3> garanzie_{};  // the guarantee pictures
  std::span<Button* const> sistemi_;  // the buttons of the systems, system K at [K-1]
  int marcato_ = 0;                   // the marked system, 0 for none
  std::mt19937 casuale_;

 private:
  void buildMenus();
  QWidget* buildSlots(QWidget* parent, QWidget* badges);
  void salva(bool conNome);
};

}  // namespace qv::systemwindow
