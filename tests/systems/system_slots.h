#pragma once
// What the two system windows hold after an export into them.
#include <QStringList>

#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

namespace qvtest {

// The ten slots of "Crea il Tuo Sistema Ridotto", empty ones included.
inline QStringList caselleTuoSistema() {
  QStringList texts;
  for (const auto* slot : sistem->caselle) texts << slot->text();
  return texts;
}

// The numbers in the slots of "Sistemi Ridotti" in plain decimal ("Elabora" writes
// them with a leading zero), the empty slots left out.
inline QStringList numeriRidotti() {
  QStringList numbers;
  for (const auto* slot : Form31->e)
    if (!slot->text().isEmpty()) numbers << QString::number(slot->text().toInt());
  return numbers;
}

}  // namespace qvtest
