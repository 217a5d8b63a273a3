#include "archive/change_record.h"

#include <algorithm>

#include "archive/sealed_text.h"

namespace qv {
namespace {

constexpr std::string_view kRecordFirstLine = "Quadrivento: ultima modifica dell'archivio\n";
constexpr long long kShareCacheNs = std::chrono::nanoseconds(kShareCacheTime).count();

// A file's mark on a line: its size and hash, or "-" for no file.
std::string markText(const std::optional<FileMark>& mark) {
  return mark ? std::to_string(mark->size) + "\t" + hexText(mark->hash) : "-";
}

// The mark of the fields (size and hash, or "-"), and how many fields it took; nothing
// when they are no mark.
std::optional<std::pair<std::optional<FileMark>, size_t>> markOfFields(const std::vector<std::string_view>& line,
                                                                       size_t at) {
  if (line.size() > at && line[at] == "-") return std::pair{std::optional<FileMark>(), size_t{1}};
  if (line.size() < at + 2) return std::nullopt;
  const auto size = wholeNumber(line[at], 10), hash = wholeNumber(line[at + 1], 16);
  if (!size || !hash) return std::nullopt;
  return std::pair{std::optional(FileMark{*size, *hash}), size_t{2}};
}

std::string recordBody(const ChangeRecord& record, size_t versions) {
  std::string text(kRecordFirstLine);
  // Appended field by field: a number after a literal tab trips a false alarm of the compiler.
  const auto field = [&text](const std::string& value) { text.append(1, '\t').append(value); };
  text.append("modifiche");
  field(std::to_string(record.changes));
  text.append(1, '\n');
  for (const auto& [name, mark] : record.files) {
    text.append("file");
    field(oneLine(name));
    field(markText(mark));
    text.append(1, '\n');
  }
  for (size_t i = 0; i < versions; ++i) {
    const ReplacedVersion& version = record.replaced[i];
    text.append("prima");
    field(oneLine(version.name));
    field(markText(version.mark));
    if (version.mark) field(std::to_string(version.modified));
    field(std::to_string(version.replacedAt));
    text.append(1, '\n');
  }
  return sealText(std::move(text));
}

// Tells whether the version is the file as read: the same bytes, and where there is a file,
// its time unchanged since.
bool sameVersion(const ReplacedVersion& version, const std::string& name, const ReadMark& read) {
  return version.name == name && version.mark == read.mark && (!read.mark || version.modified == read.modified);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// This computer's clock, in nanoseconds.
long long clockNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The first sights of the late versions, for this copy's whole run.
LateViews lateViews;

// The marks of the archive's files as this process last read or wrote them, by the file's
// identity and change time: a file read again unchanged is not hashed again.
struct KnownMark {
  FileIdentity identity;
  long long changed = 0;
  FileMark mark;
};
std::map<std::string, KnownMark> knownMarks;

const KnownMark& markOfRead(const QString& name, const std::string& bytes) {
  const FileIdentity identity = fileIdentity(name);
  const long long changed = changedAt(name);
  KnownMark& known = knownMarks[name.toStdString()];
  if (known.identity == identity && known.changed == changed && known.mark.size == bytes.size()) return known;
  known = {identity, changed, markOf(bytes)};
  return known;
}

}  // namespace

FileMark markOf(std::string_view bytes) { return {bytes.size(), contentHash(bytes)}; }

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
    const std::vector<std::string_view> line = textFields(body.substr(start, newline - start));
    start = newline + 1;
    if (!counted && line.size() == 2 && line[0] == "modifiche" && wholeNumber(line[1], 10)) {
      record.changes = *wholeNumber(line[1], 10);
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
    const auto modified = mark->first ? wholeNumber<long long>(line[after], 10) : std::optional(0LL);
    const auto replacedAt = wholeNumber<long long>(line.back(), 10);
    if (!modified || !replacedAt) return std::nullopt;
    record.replaced.push_back({std::string(line[1]), mark->first, *modified, *replacedAt});
  }
  if (!counted) return std::nullopt;
  return record;
}

ReadStanding LateViews::judge(const ChangeRecord* record, const std::string& name, const ReadMark& read, bool onShare,
                              long long wallNow, std::chrono::steady_clock::time_point now) {
  if (!record || !onShare) return ReadStanding::Taken;
  const auto& files = record->files;
  const auto recorded = std::find_if(files.begin(), files.end(), [&](const auto& file) { return file.first == name; });
  if (recorded != files.end() && recorded->second == read.mark) return ReadStanding::Taken;
  const auto version = std::find_if(record->replaced.begin(), record->replaced.end(),
                                    [&](const ReplacedVersion& v) { return sameVersion(v, name, read); });
  if (version == record->replaced.end()) return ReadStanding::Taken;
  if (version->replacedAt < wallNow - kShareCacheNs) return ReadStanding::TakenLate;
  // The minute runs from the first sight of the version, whatever the record's clock said;
  // sights of long ago are forgotten, so a version replaced again later is waited for again.
  std::erase_if(firstSeen_, [&](const auto& seen) { return now - seen.second > 2 * kShareCacheTime; });
  const std::string key = name + "\t" + markText(read.mark) + "\t" + std::to_string(read.modified);
  const auto first = firstSeen_.try_emplace(key, now).first->second;
  return now - first < kShareCacheTime ? ReadStanding::Late : ReadStanding::TakenLate;
}

ChangeRecord nextRecord(const std::optional<ChangeRecord>& last, const std::map<std::string, ReadMark>& read,
                        const std::optional<Journal>& change, long long now, const std::vector<std::string>& order) {
  std::map<std::string, std::optional<FileMark>> left;
  for (const auto& [name, mark] : read) left[name] = mark.mark;
  std::vector<ReplacedVersion> replaced;
  // The version this change read at `name`, replaced now.
  const auto replacing = [&](const std::string& name) {
    if (const auto found = read.find(name); found != read.end())
      replaced.push_back({name, found->second.mark, found->second.modified, now});
  };
  for (const JournalStep& step : change ? change->steps : std::vector<JournalStep>{}) {
    replacing(step.name);
    if (step.movedFrom) {
      replacing(*step.movedFrom);
      left[*step.movedFrom] = std::nullopt;
    }
    if (step.recorded) left[step.name] = FileMark{step.size, step.hash};
    else left.erase(step.name);
  }
  ChangeRecord record{last ? last->changes + 1 : 1, {}, {}};
  for (const std::string& name : order)
    if (const auto found = left.find(name); found != left.end()) record.files.push_back(*found);
  if (last) {
    for (ReplacedVersion version : last->replaced) {
      version.replacedAt = std::min(version.replacedAt, now);
      if (version.replacedAt >= now - kShareCacheNs) replaced.push_back(version);
    }
  }
  // A version is kept once, and not while a file holds it again.
  for (const ReplacedVersion& version : replaced) {
    const auto held = left.find(version.name);
    const auto same = [&](const ReplacedVersion& kept) {
      return kept.name == version.name && kept.mark == version.mark && kept.modified == version.modified;
    };
    if ((held == left.end() || held->second != version.mark) &&
        std::none_of(record.replaced.begin(), record.replaced.end(), same))
      record.replaced.push_back(version);
  }
  return record;
}

void RecordedFiles::begin(const SystemLock& lock) {
  onShare_ = onShare(".");
  record_ = parseRecord(lock.readHeld(kRecordBytes));
}

void RecordedFiles::newReading() {
  late_.clear();
  takenLate_.clear();
}

void RecordedFiles::noteRead(const QString& name, const std::optional<std::string>& bytes) {
  const std::string file = name.toStdString();
  ReadMark& read = read_[file];
  read = {};
  if (bytes) {
    const KnownMark& known = markOfRead(name, *bytes);
    read = {known.mark, known.identity.modified};
  }
  const ChangeRecord* record = record_ ? &*record_ : nullptr;
  switch (lateViews.judge(record, file, read, onShare_, clockNow(), std::chrono::steady_clock::now())) {
    case ReadStanding::Late: late_.push_back(file); break;
    case ReadStanding::TakenLate: takenLate_.push_back(file); break;
    case ReadStanding::Taken: break;
  }
}

std::string RecordedFiles::lateRefusal(const std::string& folder) const {
  return "Attenzione: la cartella condivisa " + quoted(folder) +
         " mostra ancora copie più vecchie dei file dell'archivio di quelle lasciate dall'ultima modifica (tra cui " +
         quoted(late_.front()) + "), forse fatta da un altro computer. Nessun file è stato modificato. Riprova tra "
         "qualche istante: entro un minuto Quadrivento prenderà i file come la cartella li mostra.";
}

std::string RecordedFiles::takenLate(const std::string& folder) {
  if (takenLate_.empty() || recordAgain_) return {};
  recordAgain_ = true;
  return "Attenzione: nella cartella condivisa " + quoted(folder) + " alcuni file dell'archivio (tra cui " +
         quoted(takenLate_.front()) + ") sono ancora quelli che una delle ultime modifiche aveva sostituito, "
         "mostrati così dalla cartella o rimessi al loro posto a mano: Quadrivento li ha presi così come sono.";
}

void RecordedFiles::write(const SystemLock& lock, const std::string& journal, const std::vector<std::string>& order) {
  const ChangeRecord record = nextRecord(record_, read_, parseJournal(journal), clockNow(), order);
  if (!lock.writeHeld(recordText(record))) return;
  for (const auto& [name, mark] : record.files) {
    const QString file = QString::fromStdString(name);
    const FileIdentity identity = fileIdentity(file);
    if (mark) knownMarks[name] = {identity, changedAt(file), *mark};
    read_[name] = {mark, identity.modified};
  }
  record_ = record;
  recordAgain_ = false;
}

}  // namespace qv
