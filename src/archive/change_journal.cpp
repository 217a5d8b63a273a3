#include "archive/change_journal.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace qv {
namespace {

constexpr std::string_view kFirstLine = "Quadrivento: modifica dell'archivio\n";

// FNV-1a, 64 bits, from `hash` on: the hash of a text goes on from the hash of its beginning.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hex(std::uint64_t value) {
  char buffer[17];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  return std::string(buffer, end);
}

// The whole text as a number of type T, or nothing.
template <class T = std::uint64_t>
std::optional<T> number(std::string_view text, int base) {
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A name of the program folder as a journal holds it: a bare name, on one line.
bool plainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\n\r") == std::string_view::npos;
}

// The fields of a line, split at its tabs.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

// The length of the beginning the two share, compared a block at a time.
size_t sharedLength(std::string_view a, std::string_view b) {
  constexpr size_t kBlock = 4096;
  const size_t most = std::min(a.size(), b.size());
  size_t shared = 0;
  while (shared + kBlock <= most && std::memcmp(a.data() + shared, b.data() + shared, kBlock) == 0) shared += kBlock;
  while (shared < most && a[shared] == b[shared]) ++shared;
  return shared;
}

// What a change was, on one line.
std::string oneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return line;
}

// The text closed by its last line, "fine" and the hash of the lines before it, by which a
// reader tells a whole text from one cut or damaged.
std::string sealed(std::string text) { return text + "fine\t" + hex(hashOn(kHashStart, text)) + "\n"; }

// The lines before the last of a sealed text that begins with `firstLine` and is at most
// `limit` bytes long; nullopt when it is not whole.
std::optional<std::string_view> sealedBody(std::string_view text, std::string_view firstLine, std::size_t limit) {
  if (text.size() > limit || !text.starts_with(firstLine) || !text.ends_with('\n')) return std::nullopt;
  const size_t last = text.rfind('\n', text.size() - 2);
  const std::string_view body = text.substr(0, last + 1);
  const std::vector<std::string_view> end = fields(text.substr(last + 1, text.size() - last - 2));
  if (end.size() != 2 || end[0] != "fine" || number(end[1], 16) != hashOn(kHashStart, body)) return std::nullopt;
  return body;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) { return hashOn(kHashStart, bytes); }

std::string journalText(const FileWrites& files, std::string_view what, const MovedBytes& moved) {
  // Each step's file by size and hash. A file moved and the new file that takes its name
  // (the draws file before an add and after it) have their beginning hashed once.
  std::vector<std::optional<std::pair<std::uint64_t, std::uint64_t>>> marks(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    if (!files[i].movedFrom || !moved) continue;
    const std::optional<std::string> before = moved(*files[i].movedFrom);
    if (!before) continue;
    const auto next = std::find_if(files.begin(), files.end(), [&](const FileWrite& file) {
      return !file.movedFrom && file.name == *files[i].movedFrom;
    });
    if (next == files.end()) {
      marks[i] = {{before->size(), contentHash(*before)}};
      continue;
    }
    const std::string_view after = next->bytes;
    const size_t shared = sharedLength(after, *before);
    const std::uint64_t start = hashOn(kHashStart, after.substr(0, shared));
    marks[i] = {{before->size(), hashOn(start, std::string_view(*before).substr(shared))}};
    marks[next - files.begin()] = {{after.size(), hashOn(start, after.substr(shared))}};
  }
  std::string text(kFirstLine);
  if (!what.empty()) text += "cosa\t" + oneLine(what) + "\n";
  for (size_t i = 0; i < files.size(); ++i) {
    const FileWrite& file = files[i];
    auto mark = marks[i];
    if (!file.movedFrom && !mark) mark = {{file.bytes.size(), contentHash(file.bytes)}};
    const std::string recorded = mark ? "\t" + std::to_string(mark->first) + "\t" + hex(mark->second) : "";
    if (file.movedFrom) text += "sposta\t" + *file.movedFrom + "\t" + file.name + recorded + "\n";
    else text += "scrivi\t" + file.name + recorded + "\n";
  }
  return sealed(std::move(text));
}

std::optional<Journal> parseJournal(std::string_view text) {
  const std::optional<std::string_view> sealedLines = sealedBody(text, kFirstLine, kMaxJournalBytes);
  if (!sealedLines) return std::nullopt;
  const std::string_view body = *sealedLines;

  Journal journal;
  for (size_t start = kFirstLine.size(); start < body.size();) {
    const size_t newline = body.find('\n', start);
    const std::vector<std::string_view> line = fields(body.substr(start, newline - start));
    const bool first = start == kFirstLine.size();
    start = newline + 1;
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
    step.recorded = line.size() >= 4;
    if (step.recorded) {
      const std::optional<std::uint64_t> size = number(line[line.size() - 2], 10), hash = number(line.back(), 16);
      if (!size || *size > kMaxNewFileBytes || !hash) return std::nullopt;
      step.size = *size;
      step.hash = *hash;
    }
    journal.steps.push_back(std::move(step));
  }
  return journal;
}

bool holdsFile(const JournalStep& step, std::string_view bytes) {
  return step.recorded && bytes.size() == step.size && contentHash(bytes) == step.hash;
}

FileMark markOf(std::string_view bytes) { return {bytes.size(), contentHash(bytes)}; }

namespace {

constexpr std::string_view kRecordFirstLine = "Quadrivento: ultima modifica dell'archivio\n";

// A file's mark on a line: its size and hash, or "-" for no file.
std::string markText(const std::optional<FileMark>& mark) {
  return mark ? std::to_string(mark->size) + "\t" + hex(mark->hash) : "-";
}

// The mark of the fields (size and hash, or "-"), and how many fields it took; nothing
// when they are no mark.
std::optional<std::pair<std::optional<FileMark>, size_t>> markOfFields(const std::vector<std::string_view>& line,
                                                                       size_t at) {
  if (line.size() > at && line[at] == "-") return std::pair{std::optional<FileMark>(), size_t{1}};
  if (line.size() < at + 2) return std::nullopt;
  const auto size = number(line[at], 10), hash = number(line[at + 1], 16);
  if (!size || !hash) return std::nullopt;
  return std::pair{std::optional(FileMark{*size, *hash}), size_t{2}};
}

std::string recordBody(const ChangeRecord& record, size_t versions) {
  std::string text(kRecordFirstLine);
  text += "modifiche\t" + std::to_string(record.changes) + "\n";
  for (const auto& [name, mark] : record.files) text += "file\t" + oneLine(name) + "\t" + markText(mark) + "\n";
  for (size_t i = 0; i < versions; ++i) {
    const ReplacedVersion& version = record.replaced[i];
    text += "prima\t" + oneLine(version.name) + "\t" + markText(version.mark) +
            (version.mark ? "\t" + std::to_string(version.modified) : "") + "\t" +
            std::to_string(version.replacedAt) + "\n";
  }
  return sealed(std::move(text));
}

}  // namespace

std::string recordText(const ChangeRecord& record) {
  size_t versions = record.replaced.size();
  std::string text = recordBody(record, versions);
  while (text.size() > kRecordBytes && versions > 0) text = recordBody(record, --versions);
  // Filled up with empty lines; a record that cannot fit (names no change writes) is
  // left incomplete, which its reader ignores.
  text.resize(kRecordBytes, '\n');
  return text;
}

std::optional<ChangeRecord> parseRecord(std::string_view text) {
  // What follows the record (the token of the lock's holder), and the zeros before it after
  // a record of an earlier version, are no part of it.
  text = text.substr(0, std::min(text.find('\0'), kRecordBytes));
  while (text.ends_with("\n\n")) text.remove_suffix(1);
  const std::optional<std::string_view> sealedLines = sealedBody(text, kRecordFirstLine, kRecordBytes);
  if (!sealedLines) return std::nullopt;
  const std::string_view body = *sealedLines;
  ChangeRecord record;
  bool counted = false;
  for (size_t start = kRecordFirstLine.size(); start < body.size();) {
    const size_t newline = body.find('\n', start);
    const std::vector<std::string_view> line = fields(body.substr(start, newline - start));
    start = newline + 1;
    if (!counted && line.size() == 2 && line[0] == "modifiche" && number(line[1], 10)) {
      record.changes = *number(line[1], 10);
      counted = true;
      continue;
    }
    if (!counted || line.size() < 3 || !plainName(line[1])) return std::nullopt;
    const auto mark = markOfFields(line, 2);
    if (!mark) return std::nullopt;
    const size_t after = 2 + mark->second;
    if (line[0] == "file" && line.size() == after) {
      record.files.emplace_back(std::string(line[1]), mark->first);
      continue;
    }
    // A replaced version: its time when there was a file, then when it was replaced.
    const size_t times = mark->first ? 2 : 1;
    if (line[0] != "prima" || line.size() != after + times) return std::nullopt;
    const auto modified = mark->first ? number<long long>(line[after], 10) : std::optional(0LL);
    const auto replacedAt = number<long long>(line.back(), 10);
    if (!modified || !replacedAt) return std::nullopt;
    record.replaced.push_back({std::string(line[1]), mark->first, *modified, *replacedAt});
  }
  if (!counted) return std::nullopt;
  return record;
}

}  // namespace qv
