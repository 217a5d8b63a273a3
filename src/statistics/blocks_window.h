#pragma once
// The analysis of the number blocks 1-30, 31-60, 61-90 and of a block of the user's
// choice. Still to be built: for now it has its caption. Building it gives it its own
// blocks_window.cpp.
#include "platform/widgets.h"

// "Analisi andamento blocchi di numeri"
class TForm10 : public qv::Window {
 public:
  TForm10() : qv::Window("Form10", "Analisi andamento blocchi di numeri") {}
};

inline TForm10* Form10 = nullptr;
