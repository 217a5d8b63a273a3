#pragma once
// The two windows of catalogued groups (cinquine and sestine, terzine and quartine) and
// their report windows. A family ("GRUPPO:") lists its intervals ("INTERVALLO:"), each
// interval one group; "Cerca" searches the group over a span on one wheel or on all,
// "Vai" ranks every interval of the family, "Il Migliore" the best interval of every
// family; the draw panel mirrors the main viewer and marks the group in the shown draw.
#include <QColor>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "shared/panel_window.h"
#include "statistics/small_groups.h"

class QProgressBar;
class QSpinBox;
class QTextEdit;

namespace qv {

class SmallGroupReport;

// What sets the two group windows apart.
struct SmallGroupWindowKind {
  SmallGroupCatalogue catalogue;
  int labels;   // group labels i1.. and hidden edits Edit9.. (6 or 4)
  int classes;  // result rows from ambo (4: to cinquina, 3: to quaterna)
  std::array<const char*, 2> subtitle;  // the interval-and-wheel line under the results heading
  const char* groups;                   // "Cinquine e Sestine"
  std::array<const char*, 2> groupWords;  // the print's group line: shorter group, longer group
  const char* help;
  // The panels' colours: the group choice, the print, "Vai", "Il Migliore", the export.
  struct {
    QColor choice, print, ranking, best, exports;
  } panels;
  bool spinnerSearches;  // the span spinner presses "Cerca" at each click
  int (*rankingSeconds)(int draws, std::string_view family);
  int (*bestSeconds)(int draws, bool allWheels);
};

class SmallGroupWindow : public PanelWindow {
  Q_OBJECT
 public:
  SmallGroupWindow(const QString& formName, const QString& caption, const SmallGroupWindowKind& kind);

  ComboBox* ComboBox12;  // "GRUPPO:", the family
  ComboBox* ComboBox8;   // "INTERVALLO:", the interval of the family
  std::vector<Label*> i;          // i1.., the group's numbers
  std::vector<EditBox*> gruppo;   // Edit9.., their hidden copy that the search and the marks read
  Button* button1;                // "Cerca"
  QProgressBar* ProgressBar2;
  ComboBox* ComboBox5;  // the wheel
  ComboBox* ComboBox6;  // span start
  ComboBox* ComboBox7;  // span end
  QSpinBox* UpDown1;    // steps the span end
  // The result rows, ambo first: draw list, count, delay, frequency (the cinquina row
  // only where the groups reach five numbers; null otherwise).
  ComboBox *ComboBox4, *ComboBox1, *ComboBox2, *ComboBox3 = nullptr;
  Label *seia, *trea, *quattroa, *cinquea = nullptr;
  Label *rit4, *rit, *rit2, *rit3 = nullptr;
  Label *freq4, *freq, *freq2, *freq3 = nullptr;
  Label *Label34, *Label2;         // results heading: the family of the results
  std::array<Label*, 2> sottotitolo{};  // " interval wheel" of the results
  // The print panel: what "Stampa" prints.
  Label *Label13, *Label15, *Label19, *Label21, *Label23;
  Button* SpeedButton3;  // "Stampa"
  // The export panel.
  Label *Label54, *Label58;
  Button* BitBtn9;
  // The family ranking.
  Label* Label50;
  ComboBox* ComboBox10;  // "Ritardo", "Sortite"
  ComboBox* ComboBox11;  // "Ambo", "Terno"
  Button* BitBtn6;       // "Vai"
  QProgressBar* ProgressBar1;
  Button* BitBtn8;  // "Il Migliore"
  Button* BitBtn5;  // help
  Label* Image15;   // the logo

  // The window's state.
  int quantiintervalli = 0;  // the intervals of the family loaded, the items of ComboBox8
  int cercaeseguita = 0;
  int vaiincorso = 0;
  int miglioreincorso = 0;
  int secondistimati = 0;
  int quanteestrazioni = 0;

  // The opener's hand-over: the shown draw (not marked), the spinner's maximum, the show.
  void apri();

  void cambiadecina();  // the family of ComboBox12 into the interval list, its first group shown
  void cambianumeri();  // the group of the interval of ComboBox8 shown
  void pulisci();       // the marks of the shown draw removed
  void scrivi();        // the group labels into the hidden edits
  void stampin();       // the print panel from the current choices
  void segnala();       // the group marked in the shown draw

  void ComboBox12Change();
  void ComboBox8Change();
  void button1Click();    // "Cerca"
  void UpDown1Click();    // the span spinner
  void ComboBox4Change();  // the draw lists: the picked draw shown
  void ComboBox1Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void SpeedButton3Click();  // "Stampa"
  void BitBtn9Click();       // export to the Memorandum
  void BitBtn6Click();       // "Vai"
  void BitBtn8Click();       // "Il Migliore"
  void BitBtn5Click();       // help
  void Image15Click();       // the logo

 protected:
  void FormShow() override;
  // The report windows of "Vai" and "Il Migliore".
  virtual SmallGroupReport* rapportoFamiglia() const = 0;
  virtual SmallGroupReport* rapportoMigliori() const = 0;

 private:
  // The last search that the user started, as the print panel names it.
  struct Ricerca {
    QString famiglia, intervallo, dalla, alla, ruota;
    QStringList numeri;
    bool grande = false;  // the longer group of the window (i's last label shown)
    GroupResult risultato;
  };

  std::vector<int> numeriGruppo() const;
  void mostraGruppo(const SmallGroupInterval& interval);
  void mostraRisultati(const GroupResult& result, const QString& interval);
  void mostraEstrazione(ComboBox* list);
  // The checks shared by the batches: the wheel, the order and class, the span.
  struct Scelte {
    int wheel;
    SmallGroupKey key;
    Span span;
  };
  std::optional<Scelte> scelteBatch();
  // "Vai" once the question is past: the viewer on the span's end, the ranking, its report.
  void eseguiVai(const Scelte& s);
  void scriviRapportoFamiglia(const SmallGroupRanking& ranking, const Scelte& s);
  void scriviEtichetteRapporto(SmallGroupReport* report, const QString& caption);

  SmallGroupWindowKind kind_;
  const SmallGroupFamily* famiglia_;  // the family whose intervals ComboBox8 lists
  std::optional<Ricerca> ultimaRicerca_;
};

// The report window of "Vai" (with a family combo) or of "Il Migliore" (without).
class SmallGroupReport : public Window {
  Q_OBJECT
 public:
  // `families`: the family combo's items; empty for the window of "Il Migliore". `widest`:
  // the widest lines its list can hold.
  SmallGroupReport(const QString& formName, const QString& heading, const QStringList& families, const QString& footer,
                   const std::vector<Paragraph>& widest);

  QTextEdit* Memo1;
  ComboBox* ComboBox10;  // order
  ComboBox* ComboBox11;  // class
  ComboBox* ComboBox12 = nullptr;  // family
  ComboBox* ComboBox5;   // wheel
  QProgressBar* ProgressBar1;
  Label* Label2;   // the span
  Button* BitBtn6;  // "Stampa"
  Button* BitBtn1;  // "Chiudi"

  void ComboBox12Change();
  void ComboBox10Change();
  void ComboBox11Change();
  void ComboBox5Change();
  void BitBtn6Click();
  void BitBtn1Click();

 protected:
  // The group window that runs the batch, and the batch's button in it.
  virtual SmallGroupWindow* gruppi() const = 0;
  Button* batch() const;

 private:
  QString footer_;
};

}  // namespace qv
