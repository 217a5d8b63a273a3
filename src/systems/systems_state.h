#pragma once
// The hand-over state of the system windows.
#include <QString>
#include <array>

#include "shared/money.h"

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
  // "Sistemi Ridotti" and its trend window.
  int sistemasceltoridotti = 0;    // the chosen system K, 1..53; 0 until the first choice
  int righeridotti = 0;            // the lines of the chosen system
  QString titolosistemaridotti;    // the caption of the chosen system
  QString nomesistemaridotti = "0";  // the caption of the system button last pressed; "0" after a reset or a show
  int garanziaridotti = 0;         // the class of the marked system: 1 Ambo, 2 Terno, 3 Quaterna
  int quantinumeriridotti = 0;     // the count of numbers of the marked system
  int casualiallasceltaridotti = 0;  // 1: random numbers were asked for before a system was marked
  int elaborainattesaridotti = 0;  // 1: the slots became complete; the timer's next tick develops them
  int puliziaridotti = 0;          // 1 while the window is reset
  int aperturaridotti = 0;         // 1 while a document is read into the window
  int ridottinonsalvati = 0;       // 1: the developed system was not saved since
  // The last accepted costs and stakes (Ambo, Terno, Quaterna, Cinquina), put back when
  // "Aggiorna Spese" refuses new stakes.
  qv::Cents spesatotaleridotti = 0;
  qv::Cents spesabollettaridotti = 100;
  std::array<qv::Cents, 4> puntateridotti = {80, 20, 0, 0};
  // The title of the window that last filled "Sistemi Ridotti", between double quotes;
  // empty until the first import.
  QString provenienzaridotti;
  // "Sistemi in Sestine".
  int sistemasceltosestine = 0;      // the chosen system K, 1..77; 0 until the first choice
  int righesestine = 0;              // the lines of the chosen system
  QString nomesestine;               // the caption of the chosen system
  QString titolosestine;             // the caption of the system button last pressed; "0" after a reset or a show
  int quantinumerisestine = 0;       // the count of numbers of the marked system
  int casualiinattesa = 0;           // 1: random numbers were asked for before a system was marked
  int elaborainattesa = 0;           // 1: the slots became complete; the timer's next tick develops them
  int puliziaincorso = 0;            // 1 while the window is reset
  int sestinepiene = 0;              // the verdict of the last count of the filled slots
  int aperturasestine = 0;           // 1 while a document is read into the window
  int sestinenonsalvate = 0;         // 1: the developed system was not saved since
  // The last accepted costs and stakes, put back when "Aggiorna Spese" refuses new stakes.
  qv::Cents spesatotalesestine = 0;
  qv::Cents spesabollettasestine = 100;
  std::array<qv::Cents, 4> puntatesestine = {80, 20, 0, 0};
  // The title of the window that last filled "Sistemi in Sestine", between double
  // quotes; empty until the first import.
  QString provenienzasestine;
  int chiamanteandamento = 0;  // the window that opened the trend window: 67 reduced, 71 sestine systems
};
extern SystemsState systemsState;

