#pragma once
// The decades with the largest delay, outings or frequency, filled by the main window's
// "Calcola le Decine che Hanno Maggiore"; its caption is set when it is filled. Still to
// be built: for now it has its caption. Building it gives it its own
// decade_ranking_window.cpp.
#include "platform/widgets.h"

// "Form30"
class TForm30 : public qv::Window {
 public:
  TForm30() : qv::Window("Form30", "Form30") {}
};

inline TForm30* Form30 = nullptr;
