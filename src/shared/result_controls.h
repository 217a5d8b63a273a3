#pragma once
// What the result windows that step their span end share: bold captions, the help
// button, the panel of the span end with its one-draw steps, and the step itself.
#include <QFont>
#include <QString>
#include <optional>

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
