#pragma once
// The never-shown import window: the add windows press its buttons to fill their
// number boxes from draws pasted as text (a results table or one value a line).
#include <optional>
#include <string>
#include <vector>

#include "archive/paste_import.h"
#include "platform/widgets.h"

class TForm28 : public qv::Window {
  Q_OBJECT
 public:
  TForm28();

  qv::Memo* Memo1;  // the paste buffer
  qv::Button *BitBtn1, *BitBtn2;  // "Carica Nazionale", "Carica Estrazione": no action
  qv::Button* BitBtn3;  // "Carica Lottomatica": results table into "Aggiungi Estrazione"
  qv::Button* BitBtn4;  // "Carica Nazionale Lottomatica": results table, national wheel
  qv::Button* BitBtn5;  // "LottoDaPulsante": one value a line into "Aggiungi Estrazione"
  qv::Button* BitBtn6;  // "Nazionale da Pulsante": one value a line, national wheel

  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn6Click();
  // The one-value-a-line import into "Aggiungi Estrazione".
  void nuovaProceduraCopiaEstr();

 private:
  // Pastes the clipboard into the buffer and reads it in `layout`: the texts of the
  // boxes, or nothing after showing the refusal.
  std::optional<std::vector<std::optional<std::string>>> incolla(qv::PasteLayout layout, qv::PasteWheels wheels);
};

extern TForm28* Form28;
