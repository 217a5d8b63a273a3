#pragma once
// Errors that end the handler that met them. The handler guard at the event-loop
// boundary shows their text in the standard error box; nothing else catches them.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The standard integer conversion failed: "'x' is not a valid integer value".
class ConversionError : public Error {
 public:
  explicit ConversionError(std::string_view text);
};

// A change the program declines to make now, nothing having failed: the files disagree,
// another copy is changing them. The guard shows it with the warning icon.
class Refusal : public Error {
 public:
  using Error::Error;
};

// What a file of the archive holds that does not read: damage from outside, told as it
// is. Nothing failed: the guard shows it with the warning icon.
class Damage : public Error {
 public:
  using Error::Error;
};

// A file could not be opened, read, written, renamed or removed.
class FileError : public Error {
 public:
  explicit FileError(const std::string& message, int code = 0) : Error(message), code_(code) {}
  // The system's error number of the cause (ENOSPC...), 0 when the program found the fault.
  int code() const { return code_; }

 private:
  int code_ = 0;
};

// The standard integer conversion: optional leading blanks, an optional sign and
// decimal digits, within the range of a 32-bit integer. Anything else throws.
int strToInt(std::string_view text);
std::optional<int> tryStrToInt(std::string_view text);

// Sums and products of typed numbers are taken whole (in 64 bits) and held at the ends of
// the range of a 32-bit integer in place of wrapping round: a draw past every draw stays
// past them, one before the first before it.
int saturated(long long value);
inline int addSaturated(int value, int step) { return saturated(static_cast<long long>(value) + step); }

// Typed input once read: the value, or the refusal to show the user.
template <class T>
struct Checked {
  T value{};
  std::string refusal;  // "Attenzione: ..."; empty when the input is accepted
  bool ok() const { return refusal.empty(); }
};

}  // namespace qv
