#pragma once
// "Ritardi e Frequenze su Vari Gruppi": the catalogued groups of nine or ten numbers.
// A family and one of its intervals give the group; "Cerca" scans a span on one wheel
// or on all wheels for its ambi, terni, quaterne and cinquine with their delays,
// frequencies and draw lists; "Vai" ranks every interval of the family, "Il Migliore"
// the best interval of every family; the draw panel mirrors the main viewer and marks
// the group; the results print and the group goes to the collecting windows.
#include <QSpinBox>
#include <array>
#include <optional>

#include "shared/panel_window.h"
#include "statistics/group_catalogue.h"
#include "statistics/group_ranking.h"
#include "statistics/group_report_window.h"
#include "statistics/ten_groups.h"

class QProgressBar;
struct EsportazioneSistema;

// A change made in a ranking window: the group window's combos it rewrites before the
// ranking runs again. Unset fields stay as they are.
struct SceltaClassifica {
  std::optional<QString> figura{};    // ComboBox10
  std::optional<QString> classe{};    // ComboBox11
  std::optional<QString> famiglia{};  // ComboBox12 (the family is applied)
  std::optional<QString> ruota{};     // ComboBox5
};

// "Ritardi e Frequenze su Vari Gruppi"
class TForm42 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm42();

  // Selection
  qv::ComboBox* ComboBox12;          // the family
  qv::ComboBox* ComboBox8;           // the interval
  std::array<qv::Label*, 10> i{};    // i1 .. i10: the group as shown
  std::array<qv::EditBox*, 10> Edit{};  // Edit9 .. Edit18, hidden: the group as scanned
  qv::Button* button1;               // "Cerca"
  QProgressBar* ProgressBar2;

  // Scope
  qv::ComboBox* ComboBox5;  // the wheel
  qv::ComboBox* ComboBox6;  // span start
  qv::ComboBox* ComboBox7;  // span end
  QSpinBox* UpDown1;        // steps the span end

  // Results, ambo first: draw list, count, delay, frequency
  qv::ComboBox *ComboBox4, *ComboBox1, *ComboBox2, *ComboBox3;
  qv::Label *seia, *trea, *quattroa, *cinquea;
  qv::Label *rit4, *rit, *rit2, *rit3;
  qv::Label *freq4, *freq, *freq2, *freq3;
  qv::Label *Label34, *Label2;   // the results' title: the family
  qv::Label *Label71, *Label72;  // " interval wheel"

  // Print
  qv::Label *Label13, *Label15, *Label19, *Label21, *Label23;
  qv::Button* SpeedButton3;  // "Stampa"

  // Family ranking and best intervals
  qv::Label* Label50;        // the family
  qv::ComboBox* ComboBox10;  // "Ritardo", "Sortite"
  qv::ComboBox* ComboBox11;  // "Ambo", "Terno"
  qv::Button* BitBtn6;       // "Vai"
  QProgressBar* ProgressBar1;
  qv::Button* BitBtn8;  // "Il Migliore"

  // Exports
  qv::Label *Label54, *Label58;  // the interval and the family exported
  qv::Button* BitBtn13;  // to "Crea il Tuo Sistema Ridotto"
  qv::Button* BitBtn7;   // to "Sistemi Ridotti"
  qv::Button* BitBtn9;   // to "MemoranduM"

  qv::Button* BitBtn5;  // help
  qv::Label* Image15;   // the logo

  // `quantiintervalli`, `ricercaeseguita`, `classificagruppi`, `migliorigruppi`
  int quantiintervalli = 9;
  int ricercaeseguita = 0;
  int classificagruppi = 0;
  int migliorigruppi = 0;

  // The opener's hand-over: the shown draw (not marked), the last draw as the
  // spinner's maximum, then the show.
  void apri();
  // The ranking windows' changes: the combos, then "Vai" or "Il Migliore" again.
  void classificaDa(const SceltaClassifica& scelta);
  void miglioriDa(const SceltaClassifica& scelta);
  // "Dall'Estrazione Numero: x All'Estrazione Numero: y" of the ranking prints.
  QString rigaIntervallo() const;

  void button1Click();  // "Cerca"
  void cambiadecina();
  void cambianumeri();
  void scrivi();
  void ComboBox12Change();
  void ComboBox8Change();  // also ComboBox10 and ComboBox11
  void ComboBox4Change();
  void ComboBox1Change();
  void ComboBox2Change();
  void ComboBox3Change();
  void stampin();
  void SpeedButton3Click();  // "Stampa"
  void segnala();
  void pulisci();
  void BitBtn6Click();   // "Vai"
  void BitBtn8Click();   // "Il Migliore"
  void BitBtn13Click();  // to "Crea il Tuo Sistema Ridotto"
  void BitBtn7Click();   // to "Sistemi Ridotti"
  void BitBtn9Click();   // to "MemoranduM"
  void UpDown1Click(int position);
  void BitBtn5Click();   // help
  void Image15Click();   // the logo

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  struct Ambito {
    int wheel;
    qv::Span span;
  };
  // The wheel and span of a scan or a batch, checked and written back; none on a refusal.
  std::optional<Ambito> ambito();
  // The family whose intervals the interval box lists; none (with a message) when the
  // family box reads something else.
  const qv::GroupFamily* famigliaScelta();
  // "Vai" once the span is resolved and the question answered.
  void classifica(const qv::GroupFamily& family, const Ambito& ambito);
  // Writes a scan's figures, lists and titles into the results panel.
  void mostraRisultati(const qv::GroupResult& result, const QString& interval);
  // The caption, combos and span label the family ranking leaves in its window.
  qv::GroupReportWindow::Stato statoClassifica() const;
  // After a batch: the viewer on the span's last draw, the interval box on the
  // family's first interval as a user's choice leaves it.
  void chiudiBatch();
  void applicaGruppo(const qv::CatalogueInterval& interval);
  std::vector<int> gruppo() const;
  // The group on display for the system windows; none after a refusal.
  std::optional<EsportazioneSistema> esportazioneSistema() const;
  QStringList numeriMostrati() const;

  const qv::GroupFamily* famiglia_;  // the family the interval box lists
  std::optional<qv::TenGroupScan> ultimaRicerca_;  // the last scan started by the user
  std::array<qv::ComboBox*, 4> liste_{};
  std::array<qv::Label*, 4> conteggi_{}, ritardi_{}, frequenze_{};
  bool spinnerWriting_ = false;
};

extern TForm42* Form42;
