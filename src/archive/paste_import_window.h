#pragma once
// The never-shown import window: the add windows press its buttons to fill their
// number boxes from draws pasted as text (a results table or one value a line).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "archive/paste_import.h"
#include "platform/widgets.h"

namespace qv {

// Writes pasted texts into number boxes in order; a box without a text keeps its own.
template <size_t N>
void writePasted(const std::vector<std::optional<std::string>>& texts, const std::array<EditBox*, N>& boxes) {
  for (size_t k = 0; k < N && k < texts.size(); ++k)
    if (texts[k]) boxes[k]->setText(QString::fromStdString(*texts[k]));
}

}  // namespace qv

// "Quadrivento": never shown.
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

  void BitBtn3Click();  // "Carica Lottomatica"
  void BitBtn4Click();  // "Carica Nazionale Lottomatica"
  void BitBtn5Click();  // "LottoDaPulsante"
  void BitBtn6Click();  // "Nazionale da Pulsante"
  // The one-value-a-line import into "Aggiungi Estrazione".
  void nuovaProceduraCopiaEstr();

 private:
  // Pastes the clipboard into the buffer and reads it in `layout`: the texts of the
  // boxes, or nothing after showing the refusal.
  std::optional<std::vector<std::optional<std::string>>> incolla(qv::PasteLayout layout, qv::PasteWheels wheels);
};

extern TForm28* Form28;
