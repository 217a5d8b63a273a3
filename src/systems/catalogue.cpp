/*
 * Reads a catalogue system's packed position codes and turns them into position lists, bit masks
 * and developed text lines; sestineSystemFor searches the sestine catalogue. Every accessor goes
 * through position, so each line is assumed to be lineSize characters and one blank.
 */
#include "systems/catalogue.h"

namespace qv {

int CatalogueSystem::position(int line, int index) const {
  const char c = code[static_cast<size_t>(line * (lineSize + 1) + index)];
  return c <= '9' ? c - '0' : c - 'A' + 10;
}

std::vector<int> CatalogueSystem::line(int line) const {
  std::vector<int> out;
  for (int i = 0; i < lineSize; ++i) out.push_back(position(line, i));
  return out;
}

PositionMask CatalogueSystem::mask(int line) const {
  PositionMask m = 0;
  // Position p sets bit p - 1, so positions 1, 3 and 5 give 0b10101 = 21.
  for (int i = 0; i < lineSize; ++i) m |= PositionMask{1} << (position(line, i) - 1);
  return m;
}

std::vector<PositionMask> CatalogueSystem::masks() const {
  std::vector<PositionMask> out;
  for (int l = 0; l < lines; ++l) out.push_back(mask(l));
  return out;
}

int sestineSystemFor(int hits, int count) {
  int best = 0;
  for (int k = 1; k <= kSestine; ++k) {
    const CatalogueSystem& s = *catalogosestine(k);
    // The comparison is strict, so among systems with equally few drawn numbers the lowest k is
    // kept.
    if (s.hits == hits && s.numbers == count && (best == 0 || s.drawn < catalogosestine(best)->drawn)) best = k;
  }
  return best;
}

std::vector<std::string> developSystem(const CatalogueSystem& system, std::span<const std::string> slots) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(system.lines));
  for (int l = 0; l < system.lines; ++l) {
    std::string text;
    for (int i = 0; i < system.lineSize; ++i) {
      const auto p = static_cast<size_t>(system.position(l, i));
      if (i > 0) text += ' ';
      if (p <= slots.size()) text += slots[p - 1];
    }
    out.push_back(std::move(text));
  }
  return out;
}

}  // namespace qv
