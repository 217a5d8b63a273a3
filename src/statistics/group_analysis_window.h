#pragma once
// What the decade window and the cadence window share: one decade or cadence for a
// class on one wheel or all ten over a span (its delay, outings, draws, frequency and
// expected next outing), the report, the help, the draw panel that marks the group of
// the last run, the run of all the groups into their result window, the exports of the
// group to the system windows and the Memorandum, and the entry methods by which the
// result windows run it again.
#include <QStringList>
#include <optional>

#include "shared/panel_window.h"
#include "shared/receivers.h"
#include "statistics/decades.h"

class QProgressBar;
class QVBoxLayout;
class AllGroupsWindow;

class GroupAnalysisWindow : public qv::PanelWindow {
  Q_OBJECT
 public:
  enum class Kind { Decade, Cadence };

  // The result window's choices that re-run all the groups.
  enum class Campo { Classe, Ruota, Ordine };

  // One decade or cadence
  qv::ComboBox* ComboBox1;  // class
  qv::ComboBox* ComboBox2;  // the decade or the cadence
  qv::Button* BitBtn5;      // "Calcola la decina 90-09" / "Calcola la Cadenza 0"
  QProgressBar* ProgressBar1;
  qv::ComboBox* ComboBox5;  // wheel
  qv::ComboBox* ComboBox7;  // span start
  qv::ComboBox* ComboBox8;  // span end
  qv::Button* BitBtn7;      // help
  // Results
  qv::Label *risultato, *decina, *qualeRuota, *Label4, *volte, *risultato2, *freq, *prossima;
  qv::Label *Label7, *Label8, *Label9, *Label40, *Label10, *Label11, *Label12, *Label13, *Label15;
  qv::ComboBox* ComboBox3;  // the draws
  // All the groups
  qv::ComboBox* ComboBox4;  // class
  qv::ComboBox* ComboBox6;  // order
  qv::Button* BitBtn6;      // "Calcola Tutte le Decine" / "Calcola Tutte le Cadenze"
  // Exports and print
  qv::Button* BitBtn13;  // to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn10;  // to "MemoranduM"
  qv::EditBox* Edit1;    // hidden: the group read from the export caption
  qv::Button* SpeedButton1;  // "Stampa"
  qv::Label *Label34, *Label35;
  qv::Label* Image6;  // the logo

  void BitBtn5Click();      // the one-group run
  void ComboBox2Change();   // the run button's caption
  void ComboBox3Change();   // shows the picked draw
  void BitBtn6Click();      // all the groups
  void BitBtn13Click();     // to "Crea il Tuo Sistema Ridotto"
  void BitBtn10Click();     // to "MemoranduM"
  void SpeedButton1Click(); // the report
  void BitBtn7Click();      // help
  void Image6Click();       // the logo
  // The panel's marks: the cells holding a number of the group of the last run.
  void segnala();

  // Entry methods of the result window: a choice written into its combo, then all the
  // groups again (the combo gets its text back when the run refuses); the span end one
  // draw back or forward, then all the groups again.
  void rilancia(Campo campo, const QString& text);
  void passo(int delta);
  // The span end an export hands over, resolved into the end combo (refused with a
  // message past the archive's capacity); the wheel item of the wheel combo (refused
  // with a message when it is none).
  std::optional<QString> fineEsportazione();
  std::optional<QString> ruotaEsportazione() const;

  // The title of the window for the back-links, without quotes.
  QString titolo() const;
  // The texts an export sends of group g.
  QStringList testiSistema(int g) const;
  QStringList testiMemorandum(int g) const;

 protected:
  GroupAnalysisWindow(Kind kind, const QString& form, const QString& caption, const QString& ridottiName);
  // The export to "Sistemi Ridotti" (its button's handler in each window).
  void esportaRidotti();
  qv::Button* ridotti_;   // the button of that export
  QVBoxLayout* sinistra_;  // the left column, for the window's own panels

  // Refuses an unknown group with a message.
  std::optional<int> gruppoEsportato();
  // What the exports to the system windows send; none when the group or the wheel is refused.
  std::optional<EsportazioneSistema> esportazione();

 private:
  virtual AllGroupsWindow* risultati() const = 0;
  QString parola() const;  // "Decina" / "Cadenza"
  void scriviDidascalie(const QString& group);

  Kind kind_;
  qv::CellSet marcati_{0};  // the numbers the panel marks (none run yet: the 0 of undrawn wheels)
};
