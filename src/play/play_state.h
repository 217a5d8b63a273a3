#pragma once
// The hand-over state of the prizes and win checks, and the system windows that the
// result window "Calcolo Vincite" asks to price their line again.
#include <QString>
#include <functional>
#include <map>

struct PlayState {
  QString esitocalcolo;          // "si" after a computation of the prize calculator, "no" after a refusal
  int chiamantevincite = 0;      // the system window that last filled "Calcolo Vincite": 67 or 71
  int calcoloprogressioni = 0;   // 1 while the progression planner drives the calculator
  int sistemadacontrollare = 0;  // the system window that last filled the system checker: 1 to 4
};
extern PlayState playState;

// What a system window does when "Calcolo Vincite" asks for its line with another scope
// ("Ruota", "Tutte") or class ("Ambo" .. "Cinquina"): it writes the text into its own
// combo and presses its "Calcola Vincita". Each system window sets its entry, under its
// caller code (67 reduced systems, 71 sestine), when it is created; the entries are
// cleared when the windows are destroyed.
struct Repricing {
  std::function<void(const QString& scope)> scope;
  std::function<void(const QString& prizeClass)> prizeClass;
};
extern std::map<int, Repricing> repricingSenders;
