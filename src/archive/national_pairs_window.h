#pragma once
// The most frequent or most delayed pairs of the national wheel. Still to be built: for
// now it has its caption. Building it gives it its own national_pairs_window.cpp.
#include "platform/widgets.h"

// "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento"
class TForm75 : public qv::Window {
 public:
  TForm75() : qv::Window("Form75", "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento") {}
};

inline TForm75* Form75 = nullptr;
