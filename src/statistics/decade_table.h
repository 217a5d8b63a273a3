#pragma once
// What the two decade tables, the national wheel's and the ten best decade-and-wheel
// pairs, share: the header row, the rows (export box, row number, decade, bar, value
// and longest delay) and the choice of a row, the measure and class choice, the export
// panel with its captions, and the printed rows.
#include <QColor>
#include <QFont>
#include <QString>
#include <array>

#include "platform/widgets.h"

class QFrame;
class QGridLayout;
class QWidget;

namespace qv {

// The head of the export captions, before the decade.
inline const QString kDecadeExportLead = "Esporta i Numeri della Decina ";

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
// The colours of a row's decade: white and bold on olive, on red for the chosen row;
// `framed` in a black frame.
void coloraDecina(Label* label, bool chosen, bool framed);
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

// The N rows of a table, row n at [n - 1], with their bars of type `Bar`. The windows
// that show the table hold these controls as their own.
template <class Bar, size_t N>
class DecadeRows {
 public:
  std::array<qv::CheckBox*, N> CheckBox{};  // "ESPORTA": the row to export
  std::array<Label*, N> ris{};              // the decade
  std::array<Bar*, N> ProgressBar{};
  std::array<Label*, N> rr{};  // the value of the measure
  std::array<Label*, N> mr{};  // "MAX RIT ST."

  void risClick(int row) { CheckBox[row - 1]->write(true); }  // ris1Click ..

 protected:
  // `framed`: the decades are drawn in a black frame (`coloraDecina`).
  explicit DecadeRows(bool framed) : framed_(framed) {}

  // Row `n` of `table` (`decadeRow`) with the bar `bar`, its decade in the colours of a
  // row not chosen; its box runs the window's CheckBoxClick(n), its decade risClick(n).
  template <class Window>
  void riga(Window* window, QGridLayout* table, int n, const QString& decade, Bar* bar) {
    const size_t r = static_cast<size_t>(n - 1);
    ProgressBar[r] = bar;
    const DecadeRow row = decadeRow(table, window, n, decade, bar);
    CheckBox[r] = row.check, ris[r] = row.ris, rr[r] = row.rr, mr[r] = row.mr;
    coloraDecina(ris[r], false, framed_);
    qv::bind(CheckBox[r], window, &Window::CheckBoxClick, n);
    qv::bind(ris[r], window, &DecadeRows::risClick, n);
  }
  // A tick on the box of `row` chooses the row: the other boxes cleared, the export
  // captions naming its decade, its decade in red. Whether the box is ticked.
  bool scegli(int row, const DecadeExports& exports) {
    if (!CheckBox[row - 1]->isChecked()) return false;
    for (int r = 0; r < static_cast<int>(N); ++r)
      if (r != row - 1) CheckBox[r]->write(false);
    esportaDecina(ris[row - 1]->text(), exports);
    for (int r = 0; r < static_cast<int>(N); ++r) coloraDecina(ris[r], r == row - 1, framed_);
    return true;
  }

 private:
  bool framed_;
};

}  // namespace qv
