#include "archive/change_journal.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

constexpr std::string_view kFirstLine = "Quadrivento: modifica dell'archivio\n";

std::string hex(std::uint64_t value) {
  char buffer[17];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  return std::string(buffer, end);
}

std::optional<std::uint64_t> number(std::string_view text, int base) {
  std::uint64_t value = 0;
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

// What a change was, on one line.
std::string oneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return line;
}

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string journalText(const FileWrites& files, std::string_view what) {
  std::string text(kFirstLine);
  if (!what.empty()) text += "cosa\t" + oneLine(what) + "\n";
  for (const FileWrite& file : files) {
    if (file.movedFrom) text += "sposta\t" + *file.movedFrom + "\t" + file.name + "\n";
    else text += "scrivi\t" + file.name + "\t" + std::to_string(file.bytes.size()) + "\t" + hex(contentHash(file.bytes)) + "\n";
  }
  return text + "fine\t" + hex(contentHash(text)) + "\n";
}

std::optional<Journal> parseJournal(std::string_view text) {
  if (text.size() > kMaxJournalBytes || !text.starts_with(kFirstLine) || !text.ends_with('\n')) return std::nullopt;
  const size_t last = text.rfind('\n', text.size() - 2);
  const std::string_view body = text.substr(0, last + 1);
  const std::vector<std::string_view> end = fields(text.substr(last + 1, text.size() - last - 2));
  if (end.size() != 2 || end[0] != "fine" || number(end[1], 16) != contentHash(body)) return std::nullopt;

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
    JournalStep step;
    if (line.size() == 3 && line[0] == "sposta" && plainName(line[1]) && plainName(line[2])) {
      step.movedFrom = std::string(line[1]);
      step.name = std::string(line[2]);
    } else if (line.size() == 4 && line[0] == "scrivi" && plainName(line[1]) &&
               number(line[2], 10).value_or(kMaxNewFileBytes + 1) <= kMaxNewFileBytes && number(line[3], 16)) {
      step.name = std::string(line[1]);
      step.size = *number(line[2], 10);
      step.hash = *number(line[3], 16);
    } else {
      return std::nullopt;
    }
    journal.steps.push_back(std::move(step));
  }
  return journal;
}

bool holdsNewFile(const JournalStep& step, std::string_view bytes) {
  return !step.movedFrom && bytes.size() == step.size && contentHash(bytes) == step.hash;
}

}  // namespace qv
