#pragma once
// The most frequent or most delayed pairs of the national wheel. Still to be built: for
// now it has its caption.
#include "platform/widgets.h"

// "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento"
class TForm75 : public qv::Window {
 public:
  TForm75();
};

extern TForm75* Form75;
