#pragma once
// The national wheel's add window: the five numbers of a national draw to append. Still
// to be built: for now it has its caption and its number boxes, which the paste import fills.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets.h"

// "RN Aggiungi Estrazione"
class TForm73 : public qv::Window {
 public:
  TForm73();
  std::array<qv::EditBox*, 5> rn{};

  // The show, then the focus on rn1.
  void apri();
  // The paste import's hand-over: the pasted texts into the boxes (a box without a
  // text keeps its own).
  void incolla(const std::vector<std::optional<std::string>>& texts);
};

extern TForm73* Form73;
