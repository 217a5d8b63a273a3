#pragma once
// What the two windows of the built-in systems, "Sistemi Ridotti" and "Sistemi in
// Sestine", have in common: their texts, the panels they are built of (stakes and
// costs, the developed lines, the export band), "Aggiorna Spese" and the messages of
// their refusals.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "systems/reduced_systems.h"

class QLabel;
class QVBoxLayout;

namespace qv::systemwindow {

inline constexpr const char* kManuale = "Numeri Inseriti Manualmente";
inline constexpr const char* kImportati = "Numeri Importati da: ";
inline constexpr const char* kTornaA = "Clicca per tornare a ";
inline constexpr const char* kSelezionato = "Sistema Selezionato: ";
inline constexpr const char* kTutteLeRuote = "Su Tutte le Ruote";
inline constexpr const char* kSelezionaSistema =
    "Attenzione: devi prima selezionare un sistema da elaborare ed inserire i numeri nelle apposite caselle";
inline constexpr const char* kNumeroNonValido =
    "Attenzione: \"%1\" non è un numero valido: i numeri del sistema vanno da 1 a 90.";
inline constexpr const char* kNumeroRipetuto =
    "Attenzione: il numero %1 è inserito due volte: i numeri del sistema devono essere tutti diversi.";
inline constexpr const char* kPuntataNonValida =
    "Attenzione: la puntata \"%1\" non è valida: scrivi un importo in euro con la virgola e al massimo due "
    "decimali (per esempio 0,8).";
inline constexpr const char* kNonElaborato = "Attenzione, prima devi 'Elaborare' il sistema prescelto";
inline constexpr const char* kNoSalva =
    "Attenzione: Prima di salvare devi sviluppare il sistema tramite il pulsante 'Elabora'.";
inline constexpr const char* kNoStampa = "Attenzione: Per poter stampare devi prima sviluppare un sistema.";
inline constexpr const char* kAprendo =
    "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?";
extern const char* const kAiuto;
extern const QStringList kWheels;
inline const QColor kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF), kGreen(0x00, 0x80, 0x00);

QString qs(const std::string& text);
QStringList toQt(const std::vector<std::string>& lines);
std::vector<std::string> fromQt(const QStringList& lines);
Cents amountOf(const QString& text);  // 0 for a text that is no amount
QFont boldFont(int pixels);
// A shadowed caption: the white face over its coloured shadow.
QWidget* shadowed(QWidget* parent, Label*& face, Label*& shadow, const QString& faceName, const QString& shadowName,
                  const QString& text, int width, Qt::Alignment alignment, const QColor& colour = kBlue);
QLabel* caption(const QString& text, QWidget* parent, const QColor& colour = Qt::white);

// The buttons of a catalogue's systems: flat, the caption at the left, all as wide as
// `width` or as the widest caption in bold, the marked system's font.
void fitSystemButtons(std::span<Button* const> buttons, int width);
// Marks the button of system `k` (1-based, 0 for none) in bold `marked`, the others in `colour`.
void markSystem(std::span<Button* const> buttons, int k, const QColor& marked, const QColor& colour);

// --- Panels -----------------------------------------------------------------------------------

// The stakes, the costs, "Aggiorna Spese", the guarantee pictures and "Calcola Vincita"
// with its scope and class.
struct CostsPanel {
  QWidget* box = nullptr;
  EditBox *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  Label *Label32 = nullptr, *spesatot = nullptr;
  Button* BitBtn5 = nullptr;
  std::array<Label*, 3> pictures{};
  ComboBox *ComboBox3 = nullptr, *ComboBox2 = nullptr;
  Button* BitBtn1 = nullptr;
  QWidget* badges = nullptr;  // the row of the pictures, for the window to place
};
// The pictures by object name and caption, hidden; the class combo starts at `prizeClass`.
CostsPanel buildCostsPanel(QWidget* parent, const std::array<std::pair<const char*, const char*>, 3>& pictures,
                           const QString& prizeClass);

// The developed lines with "Elabora", "AutoElabora", the print and the trend, then the
// draw number and the wheel; `layout` takes the heading at its top.
struct LinesPanel {
  QWidget* box = nullptr;
  QVBoxLayout* layout = nullptr;
  Memo* Memo1 = nullptr;
  Button* SpeedButton49 = nullptr;
  CheckBox* CheckBox1 = nullptr;
  Button *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  Label *Label10 = nullptr, *Label7 = nullptr, *Label13 = nullptr, *Label12 = nullptr;
  ComboBox* ComboBox10 = nullptr;
};
LinesPanel buildLinesPanel(QWidget* parent);

// The band "Esporta": the lines to the two win checkers, the numbers to "Crea il Tuo Sistema Ridotto".
struct ExportsBand {
  QWidget* band = nullptr;
  Button *BitBtn9 = nullptr, *BitBtn4 = nullptr, *BitBtn10 = nullptr;
};
ExportsBand buildExportsBand(QWidget* parent);

// --- Steps and refusals -------------------------------------------------------------------------

// The last accepted costs and stakes, put back when "Aggiorna Spese" refuses.
struct AcceptedCosts {
  Cents& total;
  Cents& slip;
  std::array<Cents, 4>& stakes;
};
// The two messages of the slip's limits, as each window words them.
struct CostMessages {
  const char* range;
  const char* halfSteps;
};
// "Aggiorna Spese" on the panel's stakes for a system of `lines` lines (0: none chosen).
void aggiornaSpese(const CostsPanel& panel, int lines, const AcceptedCosts& accepted, const CostMessages& messages);
// The costs and stakes on the panel become the last accepted ones.
void ricordaSpese(const CostsPanel& panel, const AcceptedCosts& accepted);

// "Elabora"'s check of the slots: true when they hold the system's numbers, else false after the message.
bool slotsAccepted(const ReducedSlotsReading& reading);
// The refusals of "Calcola Vincita", with the focus on the stake at fault; true when there is none.
bool pricingAccepted(PricingProblem problem, const CostsPanel& panel);
// The refusals of the exports to the win checkers; true when there is none.
bool checkerAccepted(CheckerProblem problem, const std::string& text);

}  // namespace qv::systemwindow
