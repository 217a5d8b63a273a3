#pragma once
// The hand-over state of the system windows.
#include <QString>

struct SystemsState {
  // "Crea il Tuo Sistema Ridotto": the title of the window its numbers came from,
  // between double quotes (empty for numbers picked by hand), and whether they came
  // from another window.
  QString provenienzatuosistema;
  int numeriimportati = 0;
  int esportaridotti = 0;        // 1 while an export to "Sistemi Ridotti" passes through it
  int quantinumeri = 0;          // the numbers on its pad: always its filled slots
  int tuosistemanonsalvato = 0;  // 1: its system was developed anew and not saved since
  int speseaggiornate = 0;       // 1: its stakes were accepted and no stake box changed since
};
extern SystemsState systemsState;
