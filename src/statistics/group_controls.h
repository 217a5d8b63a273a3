#pragma once
// What the group windows (twelve numbers, blocks, even and odd) share of their
// controls: the wheel and span combos and their reading, the progress bar, the draw
// lists, the reports' choices and print, and the logo.
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/widgets.h"
#include "shared/span_combos.h"
#include "statistics/ninety_numbers.h"

class QFrame;
class QGridLayout;
class QProgressBar;
class QTextEdit;
class QVBoxLayout;

namespace qv {

class PanelWindow;

// The items of the wheel combo (the span combos' are in shared/span_combos.h).
QStringList wheelComboItems();

// The names a catalogued-group window writes into its labels: every family's and every
// interval's of its catalogue.
struct CatalogueNames {
  QStringList families, intervals;
};
template <class Catalogue>
CatalogueNames catalogueNames(const Catalogue& catalogue) {
  CatalogueNames names;
  for (const auto& family : catalogue) {
    names.families << QString::fromUtf8(std::string_view(family.name));
    for (const auto& interval : family.intervals) names.intervals << QString::fromUtf8(std::string_view(interval.name));
  }
  return names;
}

// The label stays wide enough for the widest of `texts` and for the text it shows now, so
// that neither a later text nor the change from the present one resizes its window.
void fitWidest(Label* label, const QStringList& texts);
// The widest figures of a group scan: a count of ambi reaches ten on every wheel of every draw
// the archive can hold; a delay or a frequency stays within the span.
QString widestCount();
QString widestDelay();
// The line under the results' heading, " interval wheel", and a label fitted for every one
// that the catalogue can give.
QString resultsSubtitle(const QString& interval, const QString& wheel);
void fitResultsSubtitle(Label* label, const CatalogueNames& names);

// The wheel of a wheel combo; a text that is none of its items is refused with a message.
std::optional<int> sceltaRuota(const ComboBox* combo);
// The index of a combo's text among `items` (exact match); a text that is none of them
// is refused with `refusal`.
std::optional<int> sceltaVoce(const ComboBox* combo, std::span<const std::string_view> items, const QString& refusal);
// The span of a start and an end combo ("Prima Estrazione" 1, "Ultima Estrazione" the last
// draw, an end past the last draw taken by `rule`), written back into them as numbers; a
// start below 1 and an end past the archive's capacity are refused with a message. A text
// that is not a whole number ends the handler with the conversion error, before anything
// changes.
std::optional<Span> sceltaIntervallo(ComboBox* start, ComboBox* end, PastLastDraw rule);
// The draw number of a span end combo, resolved as above and written back into it: the
// draw that the exports hand over with the numbers; nullopt after a refusal.
std::optional<int> sceltaFine(ComboBox* end, PastLastDraw rule);
// Moves the window's viewer to the draw of a span end combo that holds a number, or to the
// last draw when the span ends past it ("1" first, so that the end is always a change).
void mostraFine(PanelWindow* window, const ComboBox* end);

// The grid of the wheel and the span: "Il calcolo verra effettuato" the wheel
// (ComboBox5) on its first row, "Effettua il calcolo dalla estrazione" the start
// (ComboBox6) "alla estrazione" the end (ComboBox7, showing `end`) on its second.
struct Ambito {
  QGridLayout* grid;
  ComboBox *ComboBox5, *ComboBox6, *ComboBox7;
};
Ambito ambito(QWidget* parent, const QString& end);

// A thin progress bar without text, at 0.
QProgressBar* barra(const QString& name, QWidget* parent);
// A progress bar from 0 to `maximum`, at 0 (a range of 0..0 would show the busy animation).
void azzeraBarra(QProgressBar* bar, int maximum);
// Fills a draw list with the draw numbers in one call; its text reads "Estrazioni" when
// `label` (the list's count) is set, else nothing.
void riempiLista(ComboBox* list, const std::vector<int>& draws, bool label);

// The span label of a group report, "DALLA ESTR.:  x  ALLA ESTR.:  y": its text, and the label
// in the style sheet `style`, showing "XXXX" for both until a run writes it and wide enough for
// the largest draw numbers.
QString spanCaption(const QString& start, const QString& end);
Label* spanLabel(QWidget* parent, const QString& style = {});

// The criterion and the class of a group report's combos: "Ritardo" only for that
// exact text, else "Sortite"; "Ambo" only for that exact text, else "Terno".
QString figuraScelta(const ComboBox* combo);
QString classeScelta(const ComboBox* combo);
// "Stampa" of a group report: its caption between two rules, the span line, its text
// and the footer.
void stampaRapporto(const QString& caption, const QTextEdit* text, const QString& spanLine, const QString& footer);

// The print panel of a group window: "Stampa i Dati Riguradanti:", the five captions of what
// "Stampa" prints, silver until the first search writes them white, and "Stampa", disabled.
// The captions stand on a box of the panel's colour made darker, where silver reads too, each
// wide enough for what a search can write into it from `names`.
struct PannelloStampa {
  QFrame* frame;
  Label *Label13, *Label15, *Label19, *Label21, *Label23;
  Button* SpeedButton3;
};
PannelloStampa pannelloStampa(const QString& name, QWidget* parent, const QColor& colour, const CatalogueNames& names);

// The two columns of a group window with a draw panel (`dueColonne`): on the left its
// heading, with the help button `help` at its right, above the window's own controls;
// on the right the draw panel.
struct Colonne {
  QVBoxLayout* left;
  QVBoxLayout* right;
};
Colonne colonne(PanelWindow* window, const QString& heading, Button* help);

}  // namespace qv
