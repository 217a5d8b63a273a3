#pragma once
// The main window loads the archive files into memory and onto its viewer, and writes a
// typed draw or date; the archive's own windows (add, edit, date edit, the updates) ask
// it through this interface, which it implements and registers when it is created.
#include "shared/registered.h"

namespace qv {

class MainArchive {
 public:
  static constexpr const char* kWindow = "la finestra principale";
  virtual ~MainArchive() = default;
  // Reads the draws file again and shows its last draw.
  virtual void carica() = 0;
  // Reads the date list again and dates the shown draw.
  virtual void ricaricaData() = 0;
  // Reads the national wheel's file into the archive and shows its numbers.
  virtual void caricarn() = 0;
  // These at once, under one lock of the archive: the draws file, its last draw shown and
  // dated, and with `national` the national wheel.
  virtual void reloadArchive(bool national) = 0;
  // Appends the draw typed in "Aggiungi Estrazione".
  virtual void scrivi() = 0;
  // Checks the date typed in "Modifica Data" as the change will, then asks, showing the
  // old date and the new one, and writes it.
  virtual void modificaData() = 0;
};

inline MainArchive& mainArchive() { return Registered<MainArchive>::get(); }

}  // namespace qv
