#include "archive/archive.h"

#include <algorithm>

#include "platform/errors.h"

namespace qv {

int Archive::cell(int pos, int index) const {
  if (index < 1) return 0;
  if (pos >= 1 && pos <= kPositions) {
    return index <= count() ? draws[index - 1][pos - 1] : 0;
  }
  if (pos > kPositions && pos <= kPositions + 5) {
    return index <= static_cast<int>(national.size()) ? national[index - 1][pos - kPositions - 1] : 0;
  }
  return 0;
}

std::optional<NationalDraw> Archive::nationalOf(int d) const {
  const int k = d - kNationalOffset;
  if (k < 1 || k > static_cast<int>(national.size()) || national[k - 1][0] == 0) return std::nullopt;
  return national[k - 1];
}

std::optional<WheelFault> wheelFault(std::span<const int, 5> numbers) {
  if (std::all_of(numbers.begin(), numbers.end(), [](int n) { return n == 0; })) return std::nullopt;
  for (auto it = numbers.begin(); it != numbers.end(); ++it) {
    if (*it < 1 || *it > 90) return WheelFault{WheelFault::OutOfRange, *it};
    if (std::find(numbers.begin(), it, *it) != it) return WheelFault{WheelFault::Repeated, *it};
  }
  return std::nullopt;
}

std::array<int, 5> recordWheel(const DrawRecord& record, int wheel) {
  std::array<int, 5> five{};
  std::copy_n(record.begin() + 5 * (wheel - 1), 5, five.begin());
  return five;
}

namespace {

ArchiveFile readArchive(std::string_view bytes, std::string_view fileName, bool strict) {
  ArchiveFile file;
  const std::string name(fileName);
  if (bytes.size() < kHeaderSize) return file;
  file.header = {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1])};
  const size_t body = bytes.size() - kHeaderSize;
  const size_t records = body / kRecordSize;
  if (records > kMaxDraws) {
    throw Damage("Attenzione: il file " + name + " contiene " + std::to_string(records) +
                " estrazioni, più delle " + std::to_string(kMaxDraws) +
                " che l'archivio può contenere. Il file non è stato caricato.");
  }
  file.draws.resize(records);
  for (size_t d = 0; d < records; ++d) {
    const char* record = bytes.data() + kHeaderSize + d * kRecordSize;
    for (int k = 0; k < kRecordSize; ++k) {
      const auto value = static_cast<std::uint8_t>(record[k]);
      if (value > 90 && !strict) {
        file.unread.push_back({static_cast<int>(d) + 1, k + 1, value});
        continue;
      }
      if (value > 90) {
        throw Damage("Attenzione: il file " + name + " non è valido: l'estrazione n° " +
                    std::to_string(d + 1) + " contiene il numero " + std::to_string(value) +
                    " (i numeri vanno da 1 a 90). Il file non è stato caricato.");
      }
      file.draws[d][k] = value;
    }
  }
  if (const size_t rest = body % kRecordSize; rest != 0) {
    file.warning = "Attenzione: l'ultima estrazione del file " + name + " (n° " +
                   std::to_string(records + 1) + ") è incompleta (" + std::to_string(rest) +
                   " byte su 50) ed è stata ignorata.";
  }
  return file;
}

}  // namespace

ArchiveFile parseArchiveFile(std::string_view bytes, std::string_view fileName) {
  return readArchive(bytes, fileName, true);
}

ArchiveFile readShownArchive(std::string_view bytes) { return readArchive(bytes, "arcena.sl1", false); }

std::string serializeArchiveFile(const ArchiveFile& file) {
  std::string out;
  out.reserve(kHeaderSize + file.draws.size() * kRecordSize);
  out += static_cast<char>(file.header[0]);
  out += static_cast<char>(file.header[1]);
  for (const auto& record : file.draws)
    for (auto b : record) out += static_cast<char>(b);
  return out;
}

int wholeRecords(std::string_view bytes) {
  return bytes.size() < kHeaderSize ? 0 : static_cast<int>((bytes.size() - kHeaderSize) / kRecordSize);
}

std::string_view recordBytes(std::string_view bytes, int d) {
  return bytes.substr(kHeaderSize + static_cast<size_t>(d - 1) * kRecordSize, kRecordSize);
}

}  // namespace qv
