// The national wheel file "ruotanazionale.dat" as read at start, and the changes of its
// writers. The input is the file, then optionally a form feed and its generation
// "ruotanazionale2.dat", then a form feed and a downloaded file.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "archive/national.h"
#include "fuzz.h"
#include "platform/errors.h"

using qvfuzz::require;

namespace {

using Held = std::map<int, qv::NationalDraw>;

bool holds(const Held& draws, int n, const qv::NationalDraw* draw) {
  const auto found = draws.find(n);
  return found != draws.end() && (!draw || found->second == *draw);
}

// A change loses no draw of the file (but the one an edit replaces, `edited`) nor any
// number of the generation, and the generation never gives way to a file holding fewer
// draws.
void requireKept(std::string_view file, std::optional<std::string_view> generation, const qv::NationalChange& change,
                 int edited = 0) {
  if (!change.refusal.empty()) return;
  const Held before = qv::heldNationalDraws(file), kept = qv::heldNationalDraws(generation.value_or(""));
  const Held after = qv::heldNationalDraws(change.file);
  const Held keptAfter = change.generation ? qv::heldNationalDraws(*change.generation) : kept;
  for (const auto& [n, draw] : before)
    require(holds(after, n, &draw) || holds(keptAfter, n, &draw) || n == edited, "a change keeps every draw of the file");
  for (const auto& entry : kept)
    require(holds(after, entry.first, nullptr) || holds(keptAfter, entry.first, nullptr),
            "a change keeps every number of the generation");
  require(keptAfter.size() >= kept.size(), "the generation never gets shorter");
}

void changes(std::string_view input) {
  const std::size_t first = input.find('\f');
  const std::string_view file = input.substr(0, first);
  std::optional<std::string_view> generation;
  std::string_view download;
  if (first != std::string_view::npos) {
    const std::string_view rest = input.substr(first + 1);
    const std::size_t second = rest.find('\f');
    generation = rest.substr(0, second);
    if (second != std::string_view::npos) download = rest.substr(second + 1);
  }
  const qv::StoredNational files{std::string(file), generation ? std::optional<std::string>(*generation) : std::nullopt,
                                 {}};
  try {
    const qv::NationalChange update = qv::planNationalUpdate(files, download);
    requireKept(file, generation, update);
    if (update.refusal.empty()) {
      require(qv::validNationalLineCount(update.file).has_value(), "an update installs only a sound file");
      const Held installed = qv::heldNationalDraws(update.file);
      for (const auto& [n, draw] : qv::heldNationalDraws(file))
        require(holds(installed, n, &draw), "an update changes no draw the file holds");
    }
    requireKept(file, generation, qv::planNationalAdd(files, {5, 17, 33, 48, 90}));
    const Held held = qv::heldNationalDraws(file);
    for (int n : {1, 2, 40}) {
      const qv::NationalDraw shown = held.contains(n) ? held.at(n) : qv::NationalDraw{};
      requireKept(file, generation, qv::planNationalEdit(files, n, shown, {0, 0, 0, 0, 0}), n);
    }
  } catch (const qv::Error&) {
    // A file larger than the loader reads, or one that disagrees with its generation, is
    // refused whole.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  changes(qvfuzz::text(data, size));
  qv::NationalFile file;
  try {
    file = qv::parseNationalFile(qvfuzz::text(data, size));
  } catch (const qv::Error&) {
    return 0;
  }
  require(file.error ? file.draws.size() < static_cast<size_t>(file.count)
                     : file.draws.size() == static_cast<size_t>(file.count),
          "every counted line is read unless the parse ended early");
  // The draws read, written back as lines, read again the same.
  std::string lines;
  for (const qv::NationalDraw& draw : file.draws) {
    for (auto number : draw) require(number <= 90, "every number is one of the Lotto or 0");
    lines += qv::formatNationalLine(draw) + "\r\n";
  }
  const qv::NationalFile again = qv::parseNationalFile(lines);
  require(!again.error && again.draws == file.draws, "written lines read back the same draws");

  qv::Archive archive;
  archive.national = file.draws;
  const int last = qv::kNationalOffset + static_cast<int>(file.draws.size());
  for (int d : {qv::kNationalOffset, qv::kNationalOffset + 1, last, last + 1})
    if (const auto draw = archive.nationalOf(d)) require((*draw)[0] != 0, "a national draw starts with a number");
  return 0;
}
