/*
 * Writes and reads the sealed text of a change journal: a first line, an optional "cosa" line
 * naming the change, then one tab-separated line per step, "sposta" for a file moved to a new name
 * and "scrivi" for a new file, each with the file's size and hash when they are known. journalText
 * builds the marks, letting a moved file and the new file that takes its name share the hashing of
 * their common beginning. parseJournal reads the text back and refuses it whole at the first line
 * that does not fit. holdsFile compares bytes with one step's recorded mark.
 */
#include "archive/change_journal.h"

#include <algorithm>
#include <cstring>

#include "archive/sealed_text.h"

namespace qv {
namespace {

constexpr std::string_view kFirstLine = "Quadrivento: modifica dell'archivio\n";

// The length of the beginning the two share, compared a block at a time.
size_t sharedLength(std::string_view a, std::string_view b) {
  // Whole blocks are compared with memcmp first, then the rest byte by byte: for 10000 identical
  // bytes against 9000, the blocks reach 8192 and the bytes reach 9000.
  constexpr size_t kBlock = 4096;
  const size_t most = std::min(a.size(), b.size());
  size_t shared = 0;
  while (shared + kBlock <= most && std::memcmp(a.data() + shared, b.data() + shared, kBlock) == 0) shared += kBlock;
  while (shared < most && a[shared] == b[shared]) ++shared;
  return shared;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) { return hashOn(kHashStart, bytes); }

std::string journalText(const FileWrites& files, std::string_view what, const MovedBytes& moved) {
  // Each step's file by size and hash. A file moved and the new file that takes its name
  // (the draws file before an add and after it) have their beginning hashed once.
  std::vector<std::optional<std::pair<std::uint64_t, std::uint64_t>>> marks(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    // A move gets a mark only when `moved` gives the bytes of the file it moves.
    if (!files[i].movedFrom || !moved) continue;
    const std::optional<std::string> before = moved(*files[i].movedFrom);
    if (!before) continue;
    const auto next = std::find_if(files.begin(), files.end(), [&](const FileWrite& file) {
      return !file.movedFrom && file.name == *files[i].movedFrom;
    });
    // No new file takes the moved name: the moved bytes are hashed whole.
    if (next == files.end()) {
      marks[i] = {{before->size(), contentHash(*before)}};
      continue;
    }
    const std::string_view after = next->bytes;
    const size_t shared = sharedLength(after, *before);
    // Both marks continue from this hash of the shared beginning, so that beginning is hashed once
    // for the two files.
    const std::uint64_t start = hashOn(kHashStart, after.substr(0, shared));
    marks[i] = {{before->size(), hashOn(start, std::string_view(*before).substr(shared))}};
    marks[next - files.begin()] = {{after.size(), hashOn(start, after.substr(shared))}};
  }
  std::string text(kFirstLine);
  if (!what.empty()) text += "cosa\t" + oneLine(what) + "\n";
  for (size_t i = 0; i < files.size(); ++i) {
    const FileWrite& file = files[i];
    auto mark = marks[i];
    // A new file not marked through a move is hashed here; a move left unmarked is written with
    // three fields and no size or hash.
    if (!file.movedFrom && !mark) mark = {{file.bytes.size(), contentHash(file.bytes)}};
    const std::string recorded = mark ? "\t" + std::to_string(mark->first) + "\t" + hexText(mark->second) : "";
    if (file.movedFrom) text += "sposta\t" + *file.movedFrom + "\t" + file.name + recorded + "\n";
    else text += "scrivi\t" + file.name + recorded + "\n";
  }
  return sealText(std::move(text));
}

std::optional<Journal> parseJournal(std::string_view text) {
  const std::optional<std::string_view> sealedLines = sealedBody(text, kFirstLine, kMaxJournalBytes);
  if (!sealedLines) return std::nullopt;
  const std::string_view body = *sealedLines;

  Journal journal;
  // The body still holds the first line, so the steps start right after it.
  for (size_t start = kFirstLine.size(); start < body.size();) {
    const size_t newline = body.find('\n', start);
    const std::vector<std::string_view> line = textFields(body.substr(start, newline - start));
    const bool first = start == kFirstLine.size();
    start = newline + 1;
    // "cosa" is taken only as the first line after the header; anywhere else it is refused as a
    // step.
    if (first && line.size() == 2 && line[0] == "cosa") {
      journal.what = std::string(line[1]);
      continue;
    }
    // A move that records its file (5 fields) or not (3: the journals of earlier versions),
    // a new file (4).
    JournalStep step;
    const bool move = line[0] == "sposta" && (line.size() == 3 || line.size() == 5);
    if (!(move || (line[0] == "scrivi" && line.size() == 4)) || !plainName(line[1])) return std::nullopt;
    if (move && !plainName(line[2])) return std::nullopt;
    step.movedFrom = move ? std::optional(std::string(line[1])) : std::nullopt;
    step.name = std::string(line[move ? 2 : 1]);
    // With four or five fields, the size is always the next to last field (decimal) and the hash
    // the last (hexadecimal).
    step.recorded = line.size() >= 4;
    if (step.recorded) {
      const std::optional<std::uint64_t> size = wholeNumber(line[line.size() - 2], 10);
      const std::optional<std::uint64_t> hash = wholeNumber(line.back(), 16);
      if (!size || *size > kMaxNewFileBytes || !hash) return std::nullopt;
      step.size = *size;
      step.hash = *hash;
    }
    journal.steps.push_back(std::move(step));
  }
  return journal;
}

bool holdsFile(const JournalStep& step, std::string_view bytes) {
  // A step with no recorded size and hash never matches any bytes.
  return step.recorded && bytes.size() == step.size && contentHash(bytes) == step.hash;
}

}  // namespace qv
