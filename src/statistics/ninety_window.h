#pragma once
// What the delay window and the frequency window share: the 90 rows in five blocks
// side by side, the wheel combo, the span end with its one-draw steps, the chart
// button, the print of the window and the panel of the exports.
#include <QColor>
#include <QFont>
#include <array>

#include "platform/widgets.h"
#include "shared/main_choices.h"
#include "statistics/ninety_numbers.h"

struct EsportazioneSistema;

class QFrame;
class TForm72;

// A font of the application's family in a size given in pixels.
QFont pixelFont(int pixels, bool bold);
// The same, narrower: the family's condensed face, or the regular face drawn narrower
// where the system has no condensed face.
QFont condensedFont(int pixels, bool bold);

// The two picture buttons that move a span end one draw back and forward, side by
// side at `at`, 49 by 25 pixels each.
struct StepButtons {
  qv::Button* back;     // SpeedButton2, "Spostati alla Estrazione Precedente"
  qv::Button* forward;  // SpeedButton1, "Spostati alla Estrazione Successiva"
};
StepButtons stepButtons(QWidget* parent, const QPoint& at, bool flat);

class NinetyWindow : public qv::Window {
  Q_OBJECT
 public:
  // Row k (1..90) is numeri[k-1] (Label<k>), valori[k-1] (the delay or the outings:
  // a<k> up to row 40, Edit<k> after) and secondi[k-1] (the longest delay or the
  // frequency: Edit<k> up to row 40, Edit<k+50> after).
  std::array<qv::Label*, qv::kNumbers> numeri{};
  std::array<qv::EditBox*, qv::kNumbers> valori{};
  std::array<qv::EditBox*, qv::kNumbers> secondi{};
  qv::ComboBox* ComboBox1;  // the wheel of the rows
  qv::Label* Label113;      // the span end of the rows (white) ...
  qv::Label* Label114;      // ... over its blue shadow
  qv::Button* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  qv::Button* BitBtn6;       // "Stampa Schermata"
  qv::Button* BitBtn13;      // export to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn8;       // export to "Sistemi Ridotti"

  // Writes the span end into Label113, then Label114.
  void scriviEstrazione(const QString& text);
  // The wheel of the rows: the wheel of the last computation. A text typed into
  // ComboBox1 that is none of its items is never used, and goes when the user leaves the combo.
  const QString& ruota() const { return ruota_; }

  void SpeedButton2Click();  // "Spostati alla Estrazione Precedente"
  void SpeedButton1Click();  // "Spostati alla Estrazione Successiva"
  void BitBtn6Click();   // "Stampa Schermata"
  void BitBtn13Click();  // "Esporta i Primi 10 Numeri in "Crea il Tuo Sistema Ridotto""
  void BitBtn8Click();   // "Esporta i Primi 10 Numeri in "Sistemi Ridotti""

 protected:
  // The longest count a column shows: four digits, a delay or the outings of a number over
  // an archive of up to 10,000 draws.
  static constexpr const char* kLongestCount = "8888";
  struct Design {
    QString formName, caption;
    QString numberTitle, valueTitle, secondTitle;  // column headers
    QColor valueColour, secondColour;
    // The longest text the second column can show, and its font: by default a count, as
    // the value column shows.
    QString longestSecond = kLongestCount;
    QFont secondFont = pixelFont(12, true);
    QString searchCaption;   // beside the wheel combo
    QString chartButton;     // object name of "Mostra i Numeri in un Grafico"
    QString memorandumButton;  // object name of the export to the Memorandum
    QString systemTitle;       // the title its numbers carry into the system windows
    // The computation of the main window, and its button in the national wheel's window.
    qv::MainCalc mainCompute;
    qv::Button* TForm72::*nationalCompute;
    // The buttons under the rows of the fifth block, top to bottom (name, caption);
    // "Stampa Schermata" follows them.
    QList<QPair<QString, QString>> blockButtons;
  };
  explicit NinetyWindow(const Design& design);

  // The buttons of the fifth block, in the order of the design.
  const QList<qv::Button*>& blockButtons() const { return blockButtons_; }
  // A button that is never visible; other handlers press it.
  qv::Button* addHiddenButton(const QString& name, const QString& caption);
  qv::Button* chartButton() const { return chartButton_; }
  qv::Button* memorandumButton() const { return memorandumButton_; }

  // True while the rows are the national wheel's: the window follows the rows it shows,
  // whatever the national window does afterwards.
  bool nazionale() const { return nazionali_; }
  // The last draw of the rows' wheel: the archive's, or the national wheel's.
  int ultimaDelModo() const;
  // Writes a column of values (from row 1 to row 90) into boxes or labels.
  static void scrivi(const std::array<qv::EditBox*, qv::kNumbers>& boxes, const qv::NumberColumn& values);
  void scriviNumeri(const qv::NumberColumn& numbers);
  // The wheel of the rows a computation is about to write: the window's wheel combo
  // enabled with the main wheel's text, or disabled with the national wheel's.
  void scriviRuota(const QString& wheel, bool national);

  // The span end of the computation that owns the rows: the main window's, or the
  // national wheel's window's for national rows.
  QString fineProprietario() const;
  // Runs the computation that owns the rows; with `fine`, first writes it as the span
  // end, which gets its previous text back when the computation fails.
  void calcolaProprietario(const QString& fine = {});
  // Hands the wheel of ComboBox1 to the main window's computation and runs it; when
  // the computation fails, both combos get their wheels back.
  void cambiaRuota();
  // One draw back (-1) or forward (+1): moves the span end of the computation
  // that owns the rows, runs it, shows the new span end and re-applies the sort.
  void passo(int delta);
  virtual void riapplicaOrdinamento() = 0;
  // Sends the numbers of the first ten rows to the Memorandum, with the source
  // `title` followed by the wheel of the rows.
  void esportaNelMemorandum(const QString& title);

 private:
  // The first ten rows as "Crea il Tuo Sistema Ridotto" takes them, with the title,
  // draw and wheel of the rows; also for the relay to "Sistemi Ridotti".
  EsportazioneSistema esportazioneSistema() const;
  // The five blocks of rows, and the buttons of the fifth; returns the right edge of the last block.
  int buildBlocks(const Design& design);
  // The wheel, the chart button, the exports and the span end with its steps.
  void buildControls(const Design& design);

  QFrame* block_ = nullptr;  // the fifth block, which holds the buttons
  QList<qv::Button*> blockButtons_;
  qv::Button* chartButton_ = nullptr;
  qv::Button* memorandumButton_ = nullptr;
  qv::MainCalc mainCompute_;
  qv::Button* TForm72::*nationalCompute_;
  QString ruota_;
  bool nazionali_ = false;
  QString systemTitle_;
};
