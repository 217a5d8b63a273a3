#pragma once
// "Ambologia": a family of related pairs (twins, complements, symmetrics ...) scanned
// over a span on one wheel or on all ten; the pairs ranked by delay, longest delay or
// outings, the best ten shown, printed, and the first five exported to the system
// windows or the Memorandum.
#include <QProgressBar>
#include <array>
#include <optional>

#include "methods/ambology.h"
#include "shared/panel_window.h"

// "Ambologia - Quadrivento"
class TForm57 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm57();

  // The family
  qv::Label *Label47, *Label12;  // "Scegli il Gruppo di Ambi da Analizzare"
  qv::ComboBox* ComboBox12;      // the family
  std::array<qv::Label*, qv::kAmbologyMaxPairs> i{};  // i1 .. i45, the family's pairs
  qv::Label* Label5;             // the family's number of pairs

  // The search
  qv::ComboBox* ComboBox1;  // "ORDINA I RISULTATI X "
  qv::Button* button1;      // "Cerca"
  QProgressBar* ProgressBar1;
  qv::Button* BitBtn5;      // help
  qv::ComboBox* ComboBox5;  // the wheel
  qv::ComboBox* ComboBox6;  // span start
  qv::ComboBox* ComboBox7;  // span end

  // The results
  qv::Label *Label34, *Label2;  // the title
  std::array<qv::Label*, qv::kAmbologyRows> ambo{}, r{}, mr{}, s{}, f{};

  // Print and exports
  qv::Label *Label53, *Label13, *Label15, *Label19, *Label21, *Label23;
  qv::Button* SpeedButton3;  // "Stampa"
  qv::Button* BitBtn8;       // "Esporta a Crea Tuo Sistema"
  qv::Button* BitBtn9;       // "Esporta a Sistemi Ridotti"
  qv::Button* BitBtn10;      // "Esporta a MemoranduM"
  qv::Label* Image15;        // the logo

  void ComboBox12Change();
  void cambiacomboambi();
  void ripristinacolore();
  void button1Click();   // "Cerca"
  void cambiacolore();
  void SpeedButton3Click();  // "Stampa"
  void BitBtn8Click();   // "Esporta a Crea Tuo Sistema"
  void BitBtn9Click();   // "Esporta a Sistemi Ridotti"
  void BitBtn10Click();  // "Esporta a MemoranduM"
  void BitBtn5Click();   // help
  void Image15Click();   // the logo

 private:
  // The family whose pairs the labels hold.
  int famiglia_ = 0;
  // The last search: what the labels of the results show, for the print and the exports.
  std::optional<qv::AmbologySearch> ricerca_;
};

extern TForm57* Form57;
