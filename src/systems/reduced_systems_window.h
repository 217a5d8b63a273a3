#pragma once
// "Sistemi Ridotti": the 53 built-in reduced systems. A system chosen from the list
// opens its number slots; "Elabora" develops it over the numbers into its bet lines,
// at once or three seconds after the slots are complete. The window prices the
// stakes of a slip and of the system, prints the system, saves and reopens it as a
// ".SIR" document, checks its trend over past draws, hands its lines to the win
// checkers and its numbers to "Crea il Tuo Sistema Ridotto", takes numbers from other
// windows (`esportainridotti`) and leads back to the window that filled it.
#include <QStringList>
#include <array>

#include "collectors/notepad_window.h"
#include "platform/widgets.h"
#include "shared/receivers.h"
#include "systems/catalogue_window.h"
#include "systems/reduced_systems.h"

// "I Sistemi Ridotti di Quadrivento: Nuovo Sistema"
class TForm31 : public qv::systemwindow::CatalogueWindow, public qv::ReducedReceiver {
  Q_OBJECT
 public:
  TForm31();

  QAction* VaiaCruciverba1;
  // The systems: sistemi[K-1] is the button of system K (SpeedButton1 .. SpeedButton48,
  // SpeedButton50 .. SpeedButton54).
  std::array<qv::Button*, qv::kRidotti> sistemi{};
  qv::Label *garambo, *garterno, *garquaterna;  // the guarantee of the chosen system
  qv::Label *Label44, *Label45;                 // "Sviluppo Sistema"

  // Another window's numbers (`esportainridotti`): the numbers are checked first (5 to
  // the exporter's largest count, or the fixed system's count; numbers of 1 to 90, none
  // twice; a wheel of the window); on a refusal the message is shown and nothing
  // changes. Then the reset, the system for the count, the numbers into e1 on, the
  // source with its caption and back-link, the draw number and the wheel, the show and
  // "Elabora". False on a refusal.
  bool esportainridotti(const EsportazioneRidotti& esportazione) override;
  void lasciaNazionale() override;
  // Where the numbers came from: the source title (without quotes) on the import
  // caption with its back-link, the draw number, the wheel with its outcome scope; for
  // national-wheel numbers the two exports of the lines are disabled.
  void scriviProvenienza(const QString& titolo, const QString& estrazione, const QString& ruota, bool nazionale);
  // At least seven slots hold text.
  bool containseriti() const;

  // The choice of a system
  void SpeedButtonClick(int k);  // SpeedButton1Click .. SpeedButton48Click, SpeedButton50Click .. SpeedButton54Click

  void BitBtn10Click() override;  // "Numeri in "Crea il Tuo Sistema Ridotto""
  void ImportaNumeridaCreailTuoSistemaRidotto1Click();
  void ImportaNumeridaMemoranduM1Click();
  void VaiaSistemiinSestine1Click();
  void VaiaCruciverba1Click();

 protected:
  void FormClose() override;
  bool settePiene() override { return containseriti(); }
  std::vector<std::string> rapporto() const override;
  // "Aggiorna Spese", the picture and the class of the system's guarantee, and its
  // class's default stakes.
  void garanzia(const qv::CatalogueSystem& system, bool apertura) override;
  std::vector<std::string> documento() const override;

 private:
  QWidget* buildSystems();
  DocumentOwner::Opened apriDocumento(const std::vector<std::string>& lines, const QString& name) override;
};

extern TForm31* Form31;
