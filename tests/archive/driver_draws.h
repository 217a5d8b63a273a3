#pragma once
// The draws the archive driver adds: numbers that tell the tag and the index apart.
#include "archive/archive.h"

namespace qvtest {

// Wheel w holds five numbers from (tag * 7 + index * 3 + w * 11) mod 86 + 1.
inline qv::DrawRecord driverRecord(int tag, int index) {
  qv::DrawRecord record{};
  for (int w = 0; w < qv::kWheels; ++w)
    for (int i = 0; i < 5; ++i)
      record[5 * w + i] = static_cast<std::uint8_t>((tag * 7 + index * 3 + w * 11) % 86 + 1 + i);
  return record;
}

}  // namespace qvtest
