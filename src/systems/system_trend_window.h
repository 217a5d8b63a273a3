#pragma once
// The trend of a developed reduced or sestine system over past draws: for the ambo and
// the terno, the current delay of the system (the smallest of its lines) and the average
// number of draws between two outings of a line, with the delays drawn as bars on twice
// the average. A copy of the main viewer lets the user look at the draws meanwhile.
#include <QProgressBar>
#include <QStringList>
#include <array>

#include "shared/panel_window.h"
#include "systems/system_trend.h"

// Its caption is set when it is filled.
class TForm32 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm32();

  qv::ComboBox* ComboBox6;  // "Effettua il calcolo dalla estrazione"
  qv::ComboBox* ComboBox7;  // "alla estrazione"
  qv::ComboBox* ComboBox5;  // "Il calcolo verra effettuato"
  qv::Button* BitBtn1;      // "Calcola"
  qv::Button* BitBtn5;      // help
  qv::Memo* Memo1;          // "Sviluppo Sistema"
  QProgressBar* Gauge1;     // the ambo bar
  QProgressBar* Gauge3;     // the terno bar
  QProgressBar* Gauge2;     // "Percentuale di estrazioni esaminate"
  qv::Label *Label35, *Label33;  // the ambo's "Ritardo Attuale" and "Uscita Media"
  qv::Label *Label77, *Label75;  // the terno's
  qv::Label *Label10, *Label13, *Label11, *Label15;  // their shadows, in the same order
  std::array<qv::Label*, qv::kMarkers> s{};  // "<---RA", s1 .. s22 from the foot of the ambo bar
  std::array<qv::Label*, qv::kMarkers> m{};  // "<---UM", m1 .. m13, m13b, m14 .. m16, m16b, m17 .. m20
  qv::Button* BitBtn7;  // "Torna Alla Pagina dei Sistemi": "Sistemi Ridotti"
  qv::Button* BitBtn8;  // "Torna Alla Pagina dei Sistemi": "Sistemi in Sestine"
  qv::Label* Image6;    // the logo

  // "Controlla Andamento" of "Sistemi Ridotti" (67) and "Sistemi in Sestine" (71): the
  // developed lines, the caption of the chosen system after "Calcola andamento " and the
  // wheel of the check; then the main viewer's draw into the panel and the show.
  void apri(int chiamante, const QStringList& righe, const QString& sistema, const QString& ruota);

  void BitBtn1Click();  // "Calcola"
  void BitBtn5Click();  // help
  void BitBtn7Click();  // "Torna Alla Pagina dei Sistemi"
  void BitBtn8Click();  // "Torna Alla Pagina dei Sistemi"
  void Image6Click();

 protected:
  void FormShow() override;

 private:
  QWidget* buildBars(QWidget* parent);
  void mostra(const qv::TrendResult& result, int lines);

  int righe_ = 0;  // the lines of the system under check
};

extern TForm32* Form32;
