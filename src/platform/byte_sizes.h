#pragma once
// Sizes of files and downloads as the program's messages name them, with the
// thousands grouped as an Italian reader writes them ("104.857.600 byte").
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A count with its thousands grouped by points: "160.000".
std::string groupedNumber(std::int64_t n);

// A size named as it is: in whole megabytes or kilobytes when it is one ("1 MB",
// "512 KB"), else in bytes ("160.000 byte").
std::string sizeText(std::int64_t bytes);

// The refusal of the file `name` of `size` bytes, larger than the `limit` its kind of
// file can be: it was not read.
std::string oversizeRefusal(std::string_view name, std::int64_t size, std::int64_t limit);

}  // namespace qv
