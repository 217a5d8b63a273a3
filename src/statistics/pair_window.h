#pragma once
// What "Frequenze di Coppie" and "Ritardi di Coppie" share: one chosen number, the
// companion scan over a span on one wheel or all ten, the ranked companions in boxes,
// a list and a chart, the history of a picked pair (`combocambia`) with the viewer
// moved to the pair's last joint draw, the marking of the two numbers, the exports of
// the chosen number and nine companions, and the printout of the pair.
#include <QProgressBar>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "shared/panel_window.h"
#include "statistics/companion_widgets.h"
#include "statistics/companions.h"

class PairWindow : public qv::PanelWindow {
  Q_OBJECT
 public:
  struct Design {
    QString formName;
    QString caption;
    int boxes = 10;             // ris1..risN
    QString spanEnd;            // the name of the span-end combo
    QString chartTitle;
    QString exportLabel;        // the name of "Esporta il Numero xx e i suoi"
    QString exportTarget;       // the line under it
    bool boxesSkipChosen = false;  // the boxes leave out the chosen number
    QString help;               // the help text of BitBtn7
    QString reportRanking;      // the report's line over the companions
  };

  qv::EditBox* Edit7;     // the chosen number
  qv::Button* button1;    // "Cerca"
  qv::Memo* Memo1;        // the instruction
  qv::ComboBox* ComboBox5;  // the wheel
  qv::ComboBox* ComboBox2;  // span start
  qv::ComboBox* fine;       // span end: ComboBox3 or ComboBox4
  QProgressBar* ProgressBar1;
  std::vector<qv::Label*> ris;  // ris1..ris10 or ris1..ris9
  qv::ComboBox* ComboBox1;      // the ranked companions
  RankChart* Chart2;
  qv::Label *numero, *numerotuo, *quante, *estraz, *tuo2;  // the pair history
  qv::Button* SpeedButton1;  // the pair history of ris1, pressed by the search
  qv::Button* SpeedButton2;  // printout of the pair
  qv::Button* BitBtn7;       // help
  qv::Label* Image6;         // the logo
  qv::Label* esporta;        // Label16 or Label31: "Esporta il Numero xx e i suoi"
  qv::Label* Label46;
  qv::Button *BitBtn13, *BitBtn6, *BitBtn17;  // exports: build-your-own, reduced systems, Memorandum

  void button1Click();      // "Cerca"
  void Edit7KeyDown();      // Enter in Edit7
  void Edit7Change();
  void risClick(int k);     // box k
  void SpeedButton1Click();
  void ComboBox1Change();
  void BitBtn7Click();      // help
  void Image6Click();
  void BitBtn13Click();     // "Esporta a Crea Tuo Sistema"
  void BitBtn6Click();      // "Esporta a Sistemi Ridotti"
  void BitBtn17Click();     // "Esporta a MemoranduM"
  void SpeedButton2Click(); // printout

  void pulisciRis();
  // The pair history of the chosen number and the companion in ComboBox1.
  void combocambia();
  // The panel's cells holding the chosen number or the companion red, the others plain.
  void segnala();
  // What the exports to the system windows hand over, checked; nothing after a refusal.
  std::optional<CompanionHandOver> consegna();

 protected:
  explicit PairWindow(const Design& design);
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The inputs of a pair history, read and checked.
  struct PairInputs {
    int chosen = 0;
    int companion = 0;
    int wheel = 0;
    qv::SpanChoice span;
  };
  // Keeps what the window keeps of a search and returns the keys of its ranking.
  virtual qv::NumberColumn ricerca(const qv::CompanionTable& table) = 0;
  // Writes the window's own labels of a pair history.
  virtual void scriviStoria(const PairInputs& inputs, const qv::PairHistory& history) = 0;
  // The lines of the printout between the line of the last joint outing and the ranking.
  virtual QStringList corpoStampa() const = 0;
  // Steps of a box pick before and after the pair history ("Frequenze di Coppie").
  virtual void primaDellaStoria(int /*companion*/, const QString& /*text*/) {}
  virtual void dopoLaScelta() {}

  // Shows the draw in the main viewer, also when its search box already holds that
  // number, then copies it into the panel and marks it.
  void mostraEstrazione(const QString& draw);

  // The area under the boxes and the area of the pair history.
  QVBoxLayout* sottoRisultati;
  QVBoxLayout* storiaArea;

 private:
  std::optional<PairInputs> leggiCoppia(const QString& companion);
  void storia(const PairInputs& inputs);
  // Picks the companion of box k (0 = ris1 for the search's own pick, which paints nothing).
  void scegli(int k, bool paint);
  // The texts of the nine boxes whose companions the exports send.
  std::vector<std::string> compagni() const;

  Design design_;
};
