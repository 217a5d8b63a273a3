#pragma once
// What the fuzz targets share: the input as text, and a check that stops the run
// (libFuzzer then keeps the input as a crash) when a property of a parser fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qvfuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

}  // namespace qvfuzz
