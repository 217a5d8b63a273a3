#pragma once
// The results of the lamp method's deep analysis: the ten best combinations of a wheel
// and an extract for ambo (re-sortable by outings or by delay) and for terno, and the
// three best wheels.
#include <QProgressBar>
#include <array>
#include <vector>

#include "methods/companion_methods.h"
#include "platform/widgets.h"

// "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita"
class TForm38 : public qv::Window {
  Q_OBJECT
 public:
  TForm38();

  qv::Label *Label38, *Label33, *Label32, *Label34, *Label35, *Label36;
  std::array<qv::Label*, 20> rn{};              // rn1 .. rn20
  std::array<QProgressBar*, 20> ProgressBar{};  // ProgressBar1 .. ProgressBar20
  std::array<qv::Label*, 30> Label{};           // Label1 .. Label30: ambi, delays, terni
  std::array<qv::Label*, 3> migliore{};         // migliore1 .. migliore3
  qv::Button *BitBtn2, *BitBtn3, *BitBtn5;      // "Ordina per Ritardo", "Ordina per Sortite", "Chiudi"

  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn5Click() { close(); }

  // The upper block from the first ten entries, keyed by ambi or by delay.
  void riempiAmbi(const std::vector<qv::LampCombination>& table, bool perRitardo);
  // The whole result of an analysis.
  void mostraAnalisi(const qv::LampAnalysis& analysis, const QString& dalla, const QString& alla);
};

extern TForm38* Form38;
