#pragma once
// What the fuzz targets share: the input as text, and a check that stops the run
// (libFuzzer then keeps the input as a crash) when a property of a parser fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "archive/stored_files.h"

namespace qvfuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

// The change writes `name` with these bytes.
inline bool writes(const qv::FileWrites& files, const char* name, std::string_view bytes) {
  for (const qv::FileWrite& file : files)
    if (file.name == name && !file.movedFrom) return file.bytes == bytes;
  return false;
}
// The bytes a change writes to `name` (empty when it writes none).
inline std::string written(const qv::FileWrites& files, const char* name) {
  for (const qv::FileWrite& file : files)
    if (file.name == name && !file.movedFrom) return file.bytes;
  return {};
}
// The change keeps the file `from` as it is under the name `name`.
inline bool moves(const qv::FileWrites& files, const char* from, const char* name) {
  for (const qv::FileWrite& file : files)
    if (file.name == name && file.movedFrom == from) return true;
  return false;
}

}  // namespace qvfuzz
