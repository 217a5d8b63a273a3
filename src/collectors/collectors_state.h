#pragma once
// The hand-over state of the notepad service and of the Memorandum.
#include <QString>

#include "collectors/memorandum.h"

struct CollectorsState {
  int tipofile = 0;          // kind of the document being saved or opened, 65 to 72
  int memononsalvato = 0;    // 1: the Memorandum changed since it was last saved or opened
  QString provenienzamemo;   // description of the numbers being written into the Memorandum
  int memopieno = 0;         // 1: all 32 Memorandum slots are filled
  int ruotagiapresente = 0;  // 1: the wheel is among the items of the Memorandum's wheel combo
  int numerisufficienti = 0; // 1: the Memorandum holds enough numbers for an import
  // The Memorandum's selection for export: entry i holds a selected number, 0 = free.
  qv::SelectionEntries numeriselezionati{};
  int quantiselezionati = 0;
  int numerodacolorare = 0;  // the number to mark on a 90-number board
};
extern CollectorsState collectorsState;
