#pragma once
// The choices and computations of the main window's page "Ritardi e Frequenze", which
// other windows borrow (`chiediritardi`) or run again with one choice changed. The main
// window implements them and registers itself when it is created.
#include <QString>

#include "shared/registered.h"

namespace qv {

// The computations of the page that other windows run.
enum class MainCalc {
  Ritardi,    // "Ritardi dei 90 numeri" (BitBtn5), on the wheel of ComboBox1
  Frequenze,  // "Frequenze dei 90 numeri" (BitBtn8), on the wheel of ComboBox2
  Decine,     // "Calcola le Decine che Hanno Maggiore" (BitBtn29)
};

// The choices of the page; an empty text leaves that choice as it is.
struct SceltaCalcolo {
  QString ruotaRitardi{};    // ComboBox1
  QString ruotaFrequenze{};  // ComboBox2
  QString dalla{}, alla{};   // ComboBox3, ComboBox4
  QString classeDecine{};    // ComboBox9
  QString ordineDecine{};    // ComboBox10
};

class MainChoices {
 public:
  static constexpr const char* kWindow = "la finestra principale";
  virtual ~MainChoices() = default;
  // Writes the choices as code writes a combo: nothing runs. A borrower then runs the
  // computation, reads the rows of the delay or frequency window, and writes the
  // choices back.
  virtual void scegliCalcolo(const SceltaCalcolo& scelta) = 0;
  // The text of "alla estrazione" (ComboBox4).
  virtual QString allaEstrazione() const = 0;
  // Runs the computation as its button does.
  virtual void calcola(MainCalc calcolo) = 0;
  // Writes the choices and runs the computation; when it fails, the choices get their
  // previous texts back and the error goes on.
  virtual void ricalcola(MainCalc calcolo, const SceltaCalcolo& scelta) = 0;
  // The pair window's change of wheel or count: the text goes into the wheel or count
  // combo of the button of the mode (an empty text leaves it as it is) and the button
  // runs; when the press fails the combo gets its previous text back.
  virtual void ricalcolaAmbi(bool frequenti, const QString& ruota, const QString& quanti) = 0;
};

inline MainChoices& mainChoices() { return Registered<MainChoices>::get(); }

}  // namespace qv
