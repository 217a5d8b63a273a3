#pragma once
// What the two decade tables, the national wheel's and the ten best decade-and-wheel
// pairs, share: the header row, the rows (export box, row number, decade, bar, value
// and longest delay), the measure and class choice, the export panel with its
// captions, and the printed rows.
#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QGridLayout;
class QWidget;

namespace qv {

// The head of the export captions, before the decade.
inline const QString kDecadeExportLead = "Esporta i Numeri della Decina ";

class Button;
class CheckBox;
class ComboBox;
class EditBox;
class Label;

// "ESPORTA", `decadeHeader`, "GRAFICA RITARDO", "RITARDO" and "MAX RIT ST.", red over
// a black shadow, `width` wide, on row 0 of `table`.
struct DecadeHeaders {
  Label *Label10, *Label16;  // heading of the bars
  Label *Label12, *Label18;  // heading of the values
};
DecadeHeaders decadeHeaders(QGridLayout* table, QWidget* parent, const char* decadeHeader, const QFont& font, int width);
// The bar and value headings of the measure (0 delay, 1 outings, 2 frequency).
void mostraMisura(Label* Label10, Label* Label16, Label* Label12, Label* Label18, int measure);

// Row `n` of `table`: CheckBoxN, the number n in blue, risN showing `decade`, the bar
// `gauge`, rrN and mrN at "0".
struct DecadeRow {
  CheckBox* check;
  Label *ris, *rr, *mr;
};
DecadeRow decadeRow(QGridLayout* table, QWidget* parent, int n, const QString& decade, QWidget* gauge);
// The printed line of row `n`: its decade, the value named by `valueHeading` and the
// longest delay.
QString rigaStampa(int n, const Label* ris, const Label* valueHeading, const Label* rr, const Label* mr);

// Panel1: "Cerca X" the measure (ComboBox10) "di" the class (ComboBox9).
struct DecadeSearch {
  QFrame* frame;
  ComboBox *ComboBox10, *ComboBox9;
};
DecadeSearch decadeSearch(QWidget* parent);

// Panel3: the export title (Label26 over Label27), the exports to "Crea il Tuo
// Sistema Ridotto" (BitBtn13), "Sistemi Ridotti" (BitBtn2) and "MemoranduM" (BitBtn3),
// and the hidden Edit1. The windows that show the panel hold these controls as their own.
struct DecadeExports {
  Label *Label26 = nullptr, *Label27 = nullptr;  // the export title
  Button* BitBtn13 = nullptr;                    // to "Crea il Tuo Sistema Ridotto"
  Button* BitBtn2 = nullptr;                     // to "Sistemi Ridotti"
  Button* BitBtn3 = nullptr;                     // to "MemoranduM"
  EditBox* Edit1 = nullptr;                      // hidden: what the exports read
};
// Builds the panel into `controls` and returns its frame.
QFrame* decadeExports(QWidget* parent, DecadeExports& controls, const QColor& background, const QString& decade,
                      const QFont& font, int width);
// The export title and the three export captions name `decade`.
void esportaDecina(const QString& decade, const DecadeExports& controls);

}  // namespace qv
