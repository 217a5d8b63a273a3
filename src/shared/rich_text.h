#pragma once
// Rich text as the result lists write it: paragraphs of pieces, each piece with its
// own colour and weight, appended one after the other. A piece holds no line break.
#include <string>
#include <vector>

namespace qv {

// The toolkit's colours of the lists: black, red 255 0 0, blue 0 0 255, green 0 128 0.
enum class Ink { Black, Red, Blue, Green };

struct Piece {
  std::string text;
  Ink ink = Ink::Black;
  bool bold = false;
  bool large = false;  // the heading size of a pad's memo
  bool operator==(const Piece&) const = default;
};

using Paragraph = std::vector<Piece>;

// The text of a paragraph without its colours.
inline std::string plainText(const Paragraph& paragraph) {
  std::string text;
  for (const Piece& piece : paragraph) text += piece.text;
  return text;
}

// A figure of a list: red bold.
inline Piece figurePiece(int value) { return {std::to_string(value), Ink::Red, true}; }
// A difference of a list: red bold above 0, green bold at 0 and below.
inline Piece differencePiece(int value) { return {std::to_string(value), value > 0 ? Ink::Red : Ink::Green, true}; }
// Words of a list: black regular.
inline Piece wordsPiece(std::string text) { return {std::move(text), Ink::Black, false}; }

}  // namespace qv
