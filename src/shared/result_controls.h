#pragma once
// What the result windows that step their span end share: bold captions, the help
// button, the exports of the first numbers, the panel of the span end with its
// one-draw steps, and the step itself.
#include <QFont>
#include <QString>
#include <array>
#include <optional>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace qv {

class Button;
class Label;

// The application's font, bold, `pixels` high.
QFont boldPixels(int pixels);
// The "Help" button with the help picture, in one of its looks: narrow (28 pixels
// wide), flat with the what's-this cursor, or plain as the layout sizes it.
enum class HelpLook { Narrow, Flat, Plain };
Button* helpButton(const QString& name, QWidget* parent, HelpLook style = HelpLook::Narrow);

// "Stampa" (with the printer picture, named `printName`) and "Chiudi" (`closeName`)
// after a stretch at the end of `row`.
struct StampaChiudi {
  Button *stampa, *chiudi;
};
StampaChiudi stampaChiudi(QHBoxLayout* row, QWidget* parent, const QString& printName, const QString& closeName);

// The collecting windows a result exports into, in the order of their buttons.
inline constexpr std::array<const char*, 3> kExportTargets = {"Crea il Tuo Sistema Ridotto", "Sistemi Ridotti",
                                                              "MemoranduM"};
// The exports of a result's first numbers, one a target of `kExportTargets` in that
// order, each captioned `lead` and its target in double quotes and named as `names`
// says; `column`, when given, takes them one under the other.
std::array<Button*, 3> exportButtons(QWidget* parent, QBoxLayout* column, const QString& lead,
                                     const std::array<QString, 3>& names);
// The exports of the first ten numbers on the windows laid out at fixed places: the
// olive panel "Panel7", 420 by 106 pixels, "Esporta i primi 10 nei Sistemi" in red
// over the three buttons.
struct TenExports {
  QFrame* frame;
  std::array<Button*, 3> buttons;
};
TenExports tenExports(QWidget* parent, const std::array<QString, 3>& names);

// The olive panel "Estrazione Attuale": the span end (Label113, white over its blue
// shadow Label114), the steps back (SpeedButton2) and forward (SpeedButton1), and
// "Cambia Estrazione"; `layout` takes more rows above them.
struct SpanEndPanel {
  QFrame* frame;
  QVBoxLayout* layout;
  Label *Label113, *Label114;
  Button *SpeedButton2, *SpeedButton1;
};
SpanEndPanel spanEndPanel(const QString& name, QWidget* parent);

// The span end one draw back (-1) or forward (+1) from the text of the computation's
// span-end combo. Forward from a shown end at `lastDraw` says "Nessuna estrazione
// successiva", back below draw 1 "Nessuna estrazione precedente": nullopt then. A text
// that is not a whole number throws the conversion error.
std::optional<int> passoFine(int delta, const QString& shownEnd, const QString& spanEnd, int lastDraw);

}  // namespace qv
