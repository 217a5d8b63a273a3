#pragma once
// "Sistemi in Sestine": the 77 built-in systems in lines of six, on three pages by the
// class they guarantee. A system chosen on a page opens its number slots; "Elabora"
// develops it over the numbers into its bet lines, at once or three seconds after the
// slots are complete. The window prices the stakes of a slip and of the system,
// prints the system, saves and reopens it as a ".SIS" document, checks its trend over
// past draws, hands its lines to the win checkers and its numbers to "Crea il Tuo
// Sistema Ridotto", takes numbers from the Memorandum and from "Crea il Tuo Sistema
// Ridotto" and leads back to the window that filled it.
#include <QStringList>
#include <array>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "systems/reduced_systems.h"
#include "systems/sestine_systems.h"
#include "systems/catalogue_window.h"

class QTabWidget;

// What a window that fills "Sistemi in Sestine" hands over.
struct EsportazioneSestine {
  QStringList numeri;  // the numbers, in the exporter's order, into e1 on
  int sistema = 0;     // the system button to press, bN
  QString titolo;      // the exporting window's title between double quotes, for the back-link
  QString estrazione;  // the draw number the numbers belong to
  QString ruota;       // the wheel to play, one of the window's wheel items
  int pagina = -1;     // the page of systems to show with its picture, -1 to leave it
  bool elabora = false;   // "Elabora" after the show (the Memorandum)
  bool ripremi = false;   // the system button again after the show ("Crea il Tuo Sistema Ridotto")
  bool nazionale = false; // national-wheel numbers: the two exports of the lines stay disabled
  qv::Window* chiude = nullptr;  // the exporting window, closed before this window is shown
};

// "I Sistemi in Sestine di Quadrivento: Nuovo Sistema"
class TForm60 : public qv::systemwindow::CatalogueWindow {
  Q_OBJECT
 public:
  TForm60();

  QAction* Cruciverba1;
  // The systems: b[K-1] is the button bK of system K, on the page of its class.
  QTabWidget* PageControl1;
  std::array<QWidget*, qv::kSestinePages> TabSheet{};  // TabSheet1 .. TabSheet3
  std::array<qv::Button*, qv::kSestine> b{};
  std::array<qv::Label*, 18> titoli{};  // Label14 .. Label31: each group's title, red under white
  qv::Label *garterno, *garquaterna, *garcinquina;  // the guarantee of the page

  // Another window's numbers: the reset, the system button, the numbers into e1 on, the
  // source with its caption and back-link, the draw number and the wheel, the page,
  // the show and what the exporter asks after it.
  void esportainsestine(const EsportazioneSestine& esportazione);
  // The shared reset, which here also drops a pending random fill.
  void pulisci() override;
  // At least seven slots hold text (`sestinepiene`).
  void containseriti();

  // The choice of a system
  void bClick(int k);  // b1Click .. b77Click
  // The shared counts of the slots; here they also keep the export to "Crea il Tuo
  // Sistema Ridotto" and `sestinepiene` up to date.
  void containseriti2() override;
  std::optional<bool> containseriti3() override;

  void BitBtn10Click() override;  // "Numeri in "Crea il Tuo Sistema Ridotto""
  void ImportaNumeridaCreailTuoSistemaRidotto1Click();
  void ImportaNumeridaMemoranduM1Click();
  void VaiaSistemiinSestine1Click();  // "Vai a "Sistemi Ridotti""
  void Cruciverba1Click();

 protected:
  bool settePiene() override;
  std::vector<std::string> rapporto() const override;
  // "Aggiorna Spese" unless a document is opened, then the picture, the class and the
  // default stakes of the active page.
  void garanzia(const qv::CatalogueSystem& system, bool apertura) override;
  std::vector<std::string> documento() const override;

 private:
  QWidget* buildSystems();
  void mostraPagina(int page);  // the page made active with its picture
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name) override;
};

extern TForm60* Form60;
