#pragma once
// What the two absolute-ranking windows share ("Cerca i numeri più ritardatari o
// frequenti in assoluto" and "Cerca gli ambi più ritardatari o frequenti in
// assoluto"): the choices of the search, the list, the ten result boxes with the
// statistics sentence, the print, the panel of the exports and the draw panel.
#include <QTextEdit>
#include <array>

#include "shared/panel_window.h"
#include "statistics/absolute_rankings.h"
#include "statistics/ranking_exports.h"

class QBoxLayout;
class QFrame;

class AbsoluteRankingWindow : public qv::PanelWindow {
  Q_OBJECT
 public:
  qv::ComboBox* ComboBox1;  // "Il calcolo verra' effettuato dalla estrazione"
  qv::ComboBox* ComboBox4;  // "alla estrazione"
  qv::ComboBox* ComboBox5;  // how many entries are listed
  qv::ComboBox* ComboBox2;  // the mode: "Ritardatari", "Frequenti"
  qv::Button* BitBtn5;      // "Cerca"
  QTextEdit* RichEdit1;     // the list
  qv::Label *Label2, *Label3;         // the heading of the result boxes
  std::array<qv::Label*, 10> ris{};   // ris1..ris10
  qv::Label *Label8, *Label4;         // the statistics sentence
  qv::Label *Label7, *Label9, *Label11, *Label12;  // what the print covers
  qv::Button* SpeedButton3;  // "Stampa"
  qv::Button* SpeedButton1;  // never visible: the statistics of entry 1
  qv::Label* Image6;         // the product's logo

  void BitBtn5Click();          // "Cerca"
  void risClick(int k);         // ris1Click .. ris10Click
  void SpeedButton1Click();     // the statistics of entry 1
  void pulisciRis();            // every result box green
  void ComboBox2Change();       // the mode
  void SpeedButton3Click();     // "Stampa"
  void Image6Click();           // the logo

  // The ranked list of the last search (`classificaassoluti`, `classificaambiassoluti`);
  // empty rows before the first.
  const qv::AbsoluteRanking& classifica() const { return classifica_; }

 protected:
  struct Design {
    QString formName, caption;
    QString entries;          // "Numeri", "Ambi"
    std::size_t size;         // the entries ranked: 900 or 40,050
    QString heading;          // Label2 before the first search
    QString notSearched;      // a result box clicked before the first search
    QString printFooter;      // the print's last line, before the web address
    QColor printPanel;        // the panel of what the print covers
    QString exportHeading;    // the panel of the exports
    QString exportCaption;    // "Esporta i Primi 10 Numeri a ", before the target in double quotes
    QString title;            // the source title of the exports (without the quotes)
    QString importCaption;    // the import caption of "Crea il Tuo Sistema Ridotto"
    QString memoDescription;  // the Memorandum's source, before the mode word
    std::array<QString, 3> exportNames;  // the export buttons: build-your-own, reduced, Memorandum
    QString helpName;         // the help button
    bool hideOtherMode;       // the check boxes of the other mode are hidden too
    qv::PastLastDraw pastLastDraw;  // how a span end typed past the last draw is taken
  };
  explicit AbsoluteRankingWindow(const Design& design);

  // The ranking itself, at least the places of the result boxes and of a list of
  // `count` entries.
  virtual qv::AbsoluteRanking rank(qv::Span span, qv::RankingChoice choice, std::size_t count) const = 0;
  // Steps of the window's own after a search.
  virtual void afterSearch() {}

  // The check boxes of the modes, created by the windows with their own names.
  qv::CheckBox* addModeBox(const QString& name, const QString& caption, bool delays);
  qv::CheckBox* storico_ = nullptr;      // "Ordina per Ritardo Storico"
  qv::CheckBox* probabilita_ = nullptr;  // "Ordina per Probabilità di Sortita"
  qv::CheckBox* escludi_ = nullptr;      // "Escludi Ambi Mai Usciti"

  // Places of the window's own controls.
  QBoxLayout* choicesRow() const { return choices_; }
  QBoxLayout* extraColumn() const { return extra_; }
  // The export buttons (build-your-own, reduced, Memorandum) and the help button.
  std::array<qv::Button*, 3> exportButtons{};
  qv::Button* helpButton = nullptr;

  // The exports of the head of the last ranking.
  void esportaInSistema();
  void esportaInRidotti();
  void esportaInMemorandum();

 private:
  QString modeText() const;
  void buildResults(QBoxLayout* column);
  void buildExports(QBoxLayout* column);
  EsportazioneClassifica esportazione() const;

  Design design_;
  QBoxLayout* choices_ = nullptr;
  QBoxLayout* extra_ = nullptr;
  qv::AbsoluteRanking classifica_;
  QString quanti_;  // the count text of the last search
};
