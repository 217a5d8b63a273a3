#pragma once
// What the three grid-method windows share: the draw panel with its re-marking, the
// result labels of the method's numbers, the marking of those numbers in the shown draw
// (red labels, yellow cells, the totals of wheels with two to five hits), the back-test
// panel with its span and results, the prints and the export to the Memorandum.
#include <QString>
#include <array>
#include <vector>

#include "methods/grid_methods.h"
#include "shared/panel_window.h"

class QHBoxLayout;
class QProgressBar;
class QVBoxLayout;

class GridMethodWindow : public qv::PanelWindow {
 public:
  // One row of the back-test panel: its caption label and the fixed labels' names.
  struct RigaAndamento {
    QString caption, captionName;
    std::array<QString, 4> fixedNames;  // "Tot. Ambi:", "Tot.Terni:", "Tot.Quat:", "Tot.Cinq:"
  };

  GridMethodWindow(const QString& formName, const QString& caption, int labels, bool cinquine);

  qv::Label *Label2, *Label3, *Label11;  // target draw, method name, draw computed on
  std::vector<qv::Label*> best;          // the method's numbers
  qv::Label *totaleambi, *totaleterni, *totalequaterne, *totalecinquine = nullptr;
  qv::Label* logo;  // Image8 (Image6 in the user's method window)

  // Back-test panel
  qv::Button* BitBtn12 = nullptr;
  qv::ComboBox *dalla = nullptr, *alla = nullptr;  // first and last draw of the span
  QProgressBar* ProgressBar1 = nullptr;
  qv::Label* Label14 = nullptr;
  std::vector<qv::Label*> rit, amb, ter, qua, cin;

  // The draw on which the numbers shown were computed.
  int estrazionecalcolata = 0;

  // Marks the numbers in the shown draw and writes the totals.
  void segnala();
  // Every cell of the panel in the window colour.
  void puliscigiallo();
  void SpeedButton1Click();  // "Aggiorna" of the panel
  void logoClick();

 protected:
  void FormShow() override;
  // The right-hand column, where each window lays out its own controls.
  QVBoxLayout* colonna;
  QHBoxLayout* titolo(const QString& text, qv::Button* help);
  QWidget* rigaRisultati(qv::Button* print, qv::Button* help);
  QWidget* rigaTotali();
  QWidget* pannelloAndamento(const QString& button, const QString& title, const std::vector<RigaAndamento>& rows,
                             const QString& firstName, const QString& lastName, qv::Button* print);
  // The rows of the seven-method back-test panels, in method order.
  static std::vector<RigaAndamento> righeMetodi(const std::array<qv::GridMethod, 7>& methods);
  // The wheel combo "Esegui il calcolo basandoti", with its help button at its right.
  qv::ComboBox* rigaRuota(qv::Button* help);
  // The seven method buttons in a grid, captioned with the methods' names.
  std::array<qv::Button*, 7> pulsantiMetodi(const std::array<qv::GridMethod, 7>& methods);
  // The help texts the two seven-method windows share.
  static const char* const kAiutoSegreti;
  static const char* const kAiutoRuota;
  static QString aiutoMetodi(const QString& lastSentence);
  static qv::Button* stampante(const QString& name, QWidget* parent, const QString& hint);

  void blu();
  // The numbers shown: each label's number, read with the standard conversion.
  std::vector<int> numeri() const;
  // The panel's cells at these positions, read with the standard conversion (others 0).
  qv::GridCells celle(const std::vector<int>& positions) const;
  void scriviNumeri(const std::vector<int>& numbers);
  // The common steps of a computation: the draw shown, blue labels, no yellow cell.
  void iniziaCalcolo();

  // A back-test over the span of the two combos; false when refused or stopped. At the
  // end the panel shows the span's last draw and the last method, pressed on the draw
  // before, is marked there.
  bool andamento(bool ruleB, const std::vector<qv::GridMethodFunction>& methods, qv::Button* lastMethod);

  // The reports.
  QStringList righeNumeri(bool wheelLine, const QString& wheel, const QString& lead) const;
  QStringList righeAndamento() const;
  // The numbers 1..90 of the labels, in label order, for the exports.
  QStringList numeriValidi() const;
  void esportaMemo(const QString& prefix);

 private:
  void rimarca(qv::Move move);
  void scriviLabel2();
  void mostraEstrazione(int draw);
  std::vector<std::vector<qv::Label*>> righe_;  // per row: caption, rit, label, amb, label, ter, ...
};

// The cabalistic and the fortune windows: seven fixed-cell methods on a wheel choice,
// their back-test, the print of their numbers and results, the export to the Memorandum.
class SevenMethodsWindow : public GridMethodWindow {
 public:
  struct Testi {
    QString caption;         // the window's caption and title
    QString andamento;       // the back-test button
    QString prefissoMemo;    // the source of the numbers in the Memorandum
    QString aiutoFinale;     // the last sentence of the methods' help
  };
  SevenMethodsWindow(const QString& formName, int labels, bool cinquine,
                     const std::array<qv::GridMethod, 7>& methods, const Testi& testi);

  std::array<qv::Button*, 7> metodi{};  // button1, BitBtn5, BitBtn6, BitBtn8, BitBtn9, BitBtn10, BitBtn11
  qv::ComboBox* ComboBox1;               // the wheel, "Esegui il calcolo basandoti"
  qv::ComboBox *ComboBox2, *ComboBox3;   // span of the back-test
  qv::Button *SpeedButton2, *SpeedButton3;  // prints: the numbers, the back-test results
  qv::Button* BitBtn15;                     // export to the Memorandum
  qv::Button *BitBtn7, *SpeedButton4, *SpeedButton5;  // help
  int numericalcolati = 0;

  void metodoClick(int m);   // button1Click, BitBtn5Click .. BitBtn11Click (m = 0..6)
  void BitBtn12Click();      // "Controlla l'Andamento di Tutti i Metodi ..."
  void SpeedButton2Click();  // "Stampa i Numeri del Metodo"
  void SpeedButton3Click();  // "Stampa i Risultati"
  void BitBtn15Click();      // export to the Memorandum
  void BitBtn7Click();
  void SpeedButton4Click();
  void SpeedButton5Click();

 protected:
  QHBoxLayout* esportazioni;  // the row of the export buttons
  // The numbers of method m, one a result label.
  virtual std::vector<int> numeriMetodo(int m, const qv::GridCells& cells, const qv::GridWheelChoice& wheel) const = 0;
  // The export buttons as method m leaves them.
  virtual void pulsantiMetodo(int m) = 0;

 private:
  // The back-test panel's title over its span.
  static QString titoloAndamento(const QString& first, const QString& last);

  const std::array<qv::GridMethod, 7>& methods_;
  Testi testi_;
};
