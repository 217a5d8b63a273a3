#pragma once
// The systems in sestine: the catalogue of fixed six-number systems developed over the
// user's numbers. Still to be built: for now it has its caption and the number of the
// draw it computes at. Building it gives it its own sestine_systems_window.cpp.
#include "platform/widgets.h"
#include "shared/placeholder.h"

// "I Sistemi in Sestine di Quadrivento: Nuovo Sistema"
class TForm60 : public qv::Window {
 public:
  TForm60() : qv::Window("Form60", "I Sistemi in Sestine di Quadrivento: Nuovo Sistema") {
    Label12 = new qv::Label("Label12", this);
    Label13 = new qv::Label("Label13", this);
    qv::addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label12);
    qv::addRow(this, "", Label13);
  }
  qv::Label *Label12, *Label13;  // "Numeri Calcolati all'Estrazione Numero:"

  // The opener's hand-over: the shown draw's number into Label12, then Label13, then the show.
  void apri(const QString& estrazione) {
    Label12->setText(estrazione);
    Label13->setText(estrazione);
    showWindow();
  }
};

inline TForm60* Form60 = nullptr;
