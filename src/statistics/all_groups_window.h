#pragma once
// What the results of all the decades and of all the cadences share: one row a group
// with its delay, outings and frequency and their bars, ranked; the class, wheel and
// order combos and the two span steps, which run the source window again; the check
// boxes that choose the group the export buttons send.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/widgets.h"
#include "statistics/decades.h"
#include "statistics/gauge.h"
#include "statistics/group_analysis_window.h"

class AllGroupsWindow : public qv::Window {
  Q_OBJECT
 public:
  // Row n (0-based) of the table.
  std::vector<qv::Label*> ris;            // the group labels
  std::vector<qv::Label*> ritardo;        // delay values (Label1, Label3 ...)
  std::vector<qv::Label*> sortite;        // outings values (Label2, Label4 ...)
  std::vector<qv::Label*> frequenza;      // frequency values (fre1 ...)
  std::vector<qv::Gauge*> barraRitardo, barraSortite, barraFrequenza;
  std::vector<qv::CheckBox*> CheckBox;    // CheckBox1 ...
  qv::Label *sottotitolo, *sottotitoloOmbra;  // "di Tutte le Decine" and its shadow
  qv::ComboBox* ComboBox4;  // class
  qv::ComboBox* ComboBox5;  // wheel
  qv::ComboBox* ComboBox6;  // order
  qv::Button* SpeedButton2;  // "Spostati alla Estrazione Precedente"
  qv::Button* SpeedButton1;  // "Spostati alla Estrazione Successiva"
  qv::Label *Label113, *Label114;  // the span end of the last run
  qv::Button* BitBtn13;  // to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn1;   // to "Sistemi Ridotti"
  qv::Button* BitBtn2;   // to "MemoranduM"
  qv::EditBox* Edit1;    // hidden: the group read from the export caption

  // The source's run into the window: rows, bars, hints, captions, span end, combos,
  // row 1 chosen, then the show.
  void mostra(const qv::AllGroupsAnalysis& analysis, const QString& classe, const QString& ordine,
              const QString& ruota, const QString& fine);

  void CheckBoxClick(int row);  // CheckBox1Click ... (row 1-based)
  void risClick(int row);       // ris1Click ...
  void ComboBox4Change();
  void ComboBox5Change();
  void ComboBox6Change();
  void SpeedButton2Click();
  void SpeedButton1Click();
  void BitBtn13Click();
  void BitBtn1Click();
  void BitBtn2Click();

 protected:
  // The names of the subtitle and of the heading, each a coloured label and its shadow.
  AllGroupsWindow(GroupAnalysisWindow::Kind kind, const QString& form, const std::array<QString, 2>& subtitle,
                  const std::array<QString, 2>& heading);

 private:
  virtual GroupAnalysisWindow* sorgente() const = 0;
  QString parola() const;  // "Decina" / "Cadenza"
  void didascalie(const QString& lead, const QString& group);
  std::optional<int> gruppoEsportato();
  std::optional<EsportazioneSistema> esportazione();

  GroupAnalysisWindow::Kind kind_;
  int rows_;
};
