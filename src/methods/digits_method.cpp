#include "methods/digits_method.h"

#include "platform/errors.h"

namespace qv {

namespace {

DigitGroups makeDigitGroups() {
  DigitGroups groups{};
  for (int d = 1; d <= kDigitGroups; ++d) {
    auto& row = groups[static_cast<size_t>(d - 1)];
    size_t k = 0;
    for (int tens = 0; tens <= 8; ++tens) row[k++] = 10 * tens + d;
    if (d == 9) {
      row[k++] = 90;
      for (int n = 1; n <= 8; ++n) row[k++] = n;
    } else {
      for (int units = 0; units <= 9; ++units)
        if (units != d) row[k++] = 10 * d + units;
    }
  }
  return groups;
}

// The digit sum of a number 0..90, taken once more when it is above 9.
int figure(int n) {
  int sum = n / 10 + n % 10;
  if (sum > 9) sum = sum / 10 + sum % 10;
  return sum;
}

// Above 90 a number comes round once: 94 is 4.
int roundOnce(int n) { return n > 90 ? n - 90 : n; }

}  // namespace

const DigitGroups& digitGroups() {
  static const DigitGroups groups = makeDigitGroups();
  return groups;
}

std::string digitGroupText(int digit) {
  std::string text;
  for (int n : digitGroups().at(static_cast<size_t>(digit - 1))) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

AmboInCifra findAmboInCifra(const std::array<int, 5>& numbers) {
  const DigitGroups& groups = digitGroups();
  std::array<int, kDigitGroups> counts{};
  for (int n : numbers)
    for (size_t d = 0; d < groups.size(); ++d)
      for (int entry : groups[d])
        if (n == entry) ++counts[d];
  // The lowest digit whose group holds exactly two: its first number in group order, then
  // the other one. A later digit finds the pair taken and changes nothing.
  AmboInCifra found;
  for (size_t d = 0; d < groups.size(); ++d) {
    if (counts[d] != 2) continue;
    for (int entry : groups[d])
      for (int n : numbers)
        if (n == entry && found.first == 0) {
          found.first = entry;
          found.digit = static_cast<int>(d) + 1;
        }
    for (int entry : groups[d])
      for (int n : numbers)
        if (n == entry && found.second == 0 && n != found.first) found.second = entry;
  }
  return found;
}

std::array<AmboInCifra, kWheels> searchAmbiInCifra(const Archive& archive, int draw) {
  std::array<AmboInCifra, kWheels> wheels{};
  for (int w = 1; w <= kWheels; ++w) {
    std::array<int, 5> numbers{};
    for (int e = 1; e <= 5; ++e) numbers[static_cast<size_t>(e - 1)] = archive.number(draw, w, e);
    wheels[static_cast<size_t>(w - 1)] = findAmboInCifra(numbers);
  }
  return wheels;
}

DigitsNumbers digitsMethodNumbers(int first, int second) {
  DigitsNumbers out;
  out.p1 = std::to_string(figure(first)) + std::to_string(figure(second));
  if (std::stoi(out.p1) > 90) out.p1 = std::to_string(std::stoi(out.p1) - 90);
  // The reversed number; a single digit takes a 0 ("4" gives "40").
  out.p2 = out.p1.size() == 2 ? std::string{out.p1[1], out.p1[0]} : out.p1 + "0";
  if (std::stoi(out.p2) > 90) out.p2 = std::to_string(std::stoi(out.p2) - 90);
  // Two equal digits reverse into themselves: the second number ends in 9 instead.
  if (out.p2 == out.p1) out.p2 = std::string{out.p2[0], '9'};
  out.p3 = std::to_string(roundOnce(std::stoi(out.p2) + 1));
  return out;
}

bool saveDigitsNumber(DigitsSavedList& list, std::string_view text) {
  if (text.empty()) return true;
  for (std::string& slot : list)
    if (slot.empty()) {
      slot = text;
      return true;
    }
  return false;
}

std::array<int, kDigitsSavedSlots> gatherDigitsSaved(const DigitsSavedList& list) {
  std::array<int, kDigitsSavedSlots> gathered{};
  for (const std::string& slot : list) {
    if (slot.empty()) continue;
    const int value = strToInt(slot);
    for (int& entry : gathered)
      if (entry == 0) {
        entry = value;
        break;
      }
  }
  return gathered;
}

}  // namespace qv
