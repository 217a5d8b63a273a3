#include "archive/pair_repair.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <set>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/national.h"
#include "platform/errors.h"
#include "shared/text.h"

namespace qv {
namespace {

constexpr const char* kArchiveKept = "arcena.riparazione";
constexpr const char* kDatesKept = "datelista.riparazione";
constexpr const char* kGenerationKept = "arcena2.riparazione";
constexpr const char* kNationalKept = "ruotanazionale.riparazione";
constexpr const char* kNationalGenerationKept = "ruotanazionale2.riparazione";

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
std::string draws(int n) { return counted(n, "estrazione", "estrazioni"); }
std::string dates(int n) { return counted(n, "data", "date"); }

// The word for one or for many: "mancava" or "mancavano".
const char* agreed(size_t n, const char* one, const char* many) { return n == 1 ? one : many; }

// A sentence's start: its first letter in capitals (the texts start in ASCII).
std::string capitalized(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// Numbers as a sentence reads them: "n° 5", "dalla n° 101 alla n° 140", "n° 5 e dalla
// n° 101 alla n° 140", with `unit` in front of each ("riga 5").
std::string numbersText(const std::vector<int>& numbers, const std::string& unit) {
  std::vector<std::string> parts;
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    parts.push_back(j == i ? unit + " " + std::to_string(numbers[i])
                           : "dalla " + unit + " " + std::to_string(numbers[i]) + " alla " + unit + " " +
                                 std::to_string(numbers[j]));
    i = j + 1;
  }
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : i + 1 == parts.size() ? " e " : ", ") + parts[i];
  return text;
}

// A file of the archive as a sequence of items that each read or not: the records of
// the draws file, the lines of the date list or of the national file that the load
// parses. The items are views of the files as found, which outlive every plan.
struct Items {
  std::string name;
  bool present = false;
  std::optional<std::string> unreadable;  // the file is there but cannot be read: why
  std::string_view header;                // the draws file's two bytes
  std::vector<std::string_view> items;
  std::vector<bool> reads;
  // The lines after the items in the file as found, empty ones too: a date list's lines
  // that an empty line inserted among them pushed past the items.
  std::vector<std::string_view> rest;

  int count() const { return static_cast<int>(items.size()); }
  bool itemReads(int i) const { return i < count() && reads[i]; }
  // The items from the first up to the first that does not read.
  int readable() const {
    return static_cast<int>(std::find(reads.begin(), reads.end(), false) - reads.begin());
  }
  bool whole() const { return !unreadable && readable() == count(); }
  // 1-based number of the first item that does not read.
  int firstUnread() const { return readable() + 1; }
};

// A file's items before any is read: `present` when the file is there.
Items itemsOf(std::string name, bool present = false) {
  Items file;
  file.name = std::move(name);
  file.present = present;
  return file;
}

Items drawsItems(const char* name, const std::optional<std::string>& bytes) {
  Items file = itemsOf(name, bytes.has_value());
  if (!bytes) return file;
  file.header = std::string_view(*bytes).substr(0, bytes->size() >= kHeaderSize ? kHeaderSize : 0);
  for (int d = 1; d <= wholeRecords(*bytes); ++d) {
    const std::string_view record = recordBytes(*bytes, d);
    file.items.push_back(record);
    file.reads.push_back(d <= kMaxDraws && std::all_of(record.begin(), record.end(), [](char c) {
                           return static_cast<unsigned char>(c) <= 90;
                         }));
  }
  return file;
}

// The lines the load parses: as many from the first as the first `limit` lines hold
// non-empty ones.
template <class Reader>
Items lineItems(const char* name, std::optional<std::string_view> text, size_t limit, Reader reads) {
  Items file = itemsOf(name, text.has_value());
  if (!text) return file;
  std::vector<std::string_view> lines = leadingLines(*text, limit);
  const auto count = std::count_if(lines.begin(), lines.end(), [](std::string_view line) { return !line.empty(); });
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  file.rest.assign(lines.begin() + count, lines.end());
  lines.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < lines.size(); ++i) file.reads.push_back(count <= kMaxDraws && reads(lines[i], i + 1));
  file.items = std::move(lines);
  return file;
}

// A line of the date list dates the draw of its place when it reads and carries that
// draw's number: a line of another number is another draw's date, out of its place.
bool datesDraw(std::string_view line, size_t place) {
  const auto row = readDateLine(line);
  return row && row->number == static_cast<int>(place);
}
Items dateItems(const char* name, std::optional<std::string_view> text) {
  return lineItems(name, text, kMaxDraws + 1, datesDraw);
}
Items nationalItems(const char* name, std::optional<std::string_view> text) {
  return lineItems(name, text, 2 * kMaxDraws + 1,
                   [](std::string_view line, size_t) { return readNationalLine(line).has_value(); });
}
// Lines a repair puts in a date list, as the items of the file `name`.
Items dateItemsOf(const char* name, std::vector<std::string_view> lines) {
  Items file = itemsOf(name, true);
  for (size_t i = 0; i < lines.size(); ++i) file.reads.push_back(datesDraw(lines[i], i + 1));
  file.items = std::move(lines);
  return file;
}

std::string drawsBytes(const Items& file) {
  std::string out = file.header.empty() ? std::string(kHeaderSize, '\0') : std::string(file.header);
  out.reserve(out.size() + file.items.size() * kRecordSize);
  for (const std::string_view record : file.items) out += record;
  return out;
}
std::string linesText(const Items& file) {
  std::string out;
  for (const std::string_view line : file.items) (out += line) += "\r\n";
  return out;
}

Items first(Items file, int n) {
  file.items.resize(static_cast<size_t>(std::min(n, file.count())));
  file.reads.resize(file.items.size());
  file.rest.clear();
  return file;
}

// The items both read that differ.
int disagreements(const Items& a, const Items& b) {
  int differ = 0;
  for (int i = 0; i < std::min(a.count(), b.count()); ++i)
    if (a.reads[i] && b.reads[i] && a.items[i] != b.items[i]) ++differ;
  return differ;
}

// `found` with what it lacks or cannot read taken from `kept` where that reads: every
// item of `found` that reads stays. It ends before the first item neither reads, unless
// `keepUnread` (a date list, whose line that does not read costs its own draw's date
// alone): then that item of `found` stays as it is.
struct Mend {
  Items file;
  std::vector<int> filled;   // numbers of the items taken from `kept`
  std::vector<int> dropped;  // numbers of items of `found` that read but come after the end
};
Mend mended(const Items& found, const Items& kept, bool keepUnread = false) {
  Mend mend{found, {}, {}};
  mend.file.present = true;
  mend.file.unreadable.reset();
  mend.file.items.clear();
  mend.file.reads.clear();
  mend.file.rest.clear();
  if (mend.file.header.empty()) mend.file.header = kept.header;
  const int longest = std::max(found.count(), kept.count());
  for (int i = 0; i < longest; ++i) {
    const bool own = found.itemReads(i);
    if (!own && !kept.itemReads(i) && keepUnread && i < found.count()) {
      mend.file.items.push_back(found.items[i]);
      mend.file.reads.push_back(false);
      continue;
    }
    if (!own && !kept.itemReads(i)) {
      for (int j = i; j < found.count(); ++j)
        if (found.reads[j]) mend.dropped.push_back(j + 1);
      break;
    }
    if (!own) mend.filled.push_back(i + 1);
    mend.file.items.push_back(own ? found.items[i] : kept.items[i]);
    mend.file.reads.push_back(true);
  }
  return mend;
}

bool sameItems(const Items& a, const Items& b) { return a.present == b.present && a.items == b.items && !a.unreadable && !b.unreadable; }

// The line a repair gives a draw past the calendar whose date no file holds, so that the
// lines after it keep their places: its number alone, which dates nothing.
std::string undatedLine(int n) { return formatDateLine(n, 0, 0, 0, 0).substr(0, 4); }

// The dates the files give the draws, as the messages name them: the built-in calendar's
// up to its last draw, then the line of the draw in the first of `lists` where it reads.
// National draw k is draw k + `offset`.
struct DrawDates {
  std::vector<Items> lists;
  int offset = 0;
  // The lists' dates before the calendar's: naming the dates a repair writes from a list.
  bool listsFirst = false;

  // " del 21/08/2026"; " (data mancante)" when its line is there but gives no date;
  // nothing when no file lists the draw.
  std::string of(int number) const {
    const int n = number + offset;
    std::optional<DateRow> row;
    for (const Items& list : lists)
      if (!row && n >= 1 && list.itemReads(n - 1) && (listsFirst || n > kLastCalendarDraw))
        row = readDateLine(list.items[n - 1]);
    if (!row && n >= 1 && n <= kLastCalendarDraw) row = calendarRow(n);
    const bool listed = std::any_of(lists.begin(), lists.end(), [&](const Items& list) { return n <= list.count(); });
    if (!row) return listed ? " (data mancante)" : "";
    return " " + formatDate("del", row->day, row->month, row->year);
  }
};

// Draws, or the dates of draws (`datesOf`), by number and date; of many, the first and
// the last: "l'estrazione n° 7384 del 21/08/2026", "le date delle estrazioni dalla n° 101
// del ... alla n° 140 del ...", "12 estrazioni tra la n° 5 del ... e la n° 140 del ...".
std::string named(const std::vector<int>& numbers, const DrawDates& dates, bool datesOf) {
  const auto one = [&](int n) { return "n° " + std::to_string(n) + dates.of(n); };
  const int first = numbers.front(), last = numbers.back();
  if (numbers.size() == 1) return std::string(datesOf ? "la data dell'estrazione " : "l'estrazione ") + one(first);
  if (last - first + 1 == static_cast<int>(numbers.size()))
    return std::string(datesOf ? "le date delle estrazioni dalla " : "le estrazioni dalla ") + one(first) + " alla " +
           one(last);
  return std::string(datesOf ? "le date di " : "") + draws(static_cast<int>(numbers.size())) + " tra la " +
         one(first) + " e la " + one(last);
}

// The files a plan puts in place, and the names it keeps the found files under.
class Plan {
 public:
  explicit Plan(const RepairFolder& folder) : taken_(folder.taken), path_(folder.path) {}

  // Puts `bytes` in place of the file `name`, the file found there first set aside
  // (once a plan) under the first free name from `keptBase`; the name it is kept under
  // when this call set it aside, else empty.
  std::string replace(const Items& found, const char* keptBase, std::string bytes) {
    const auto written = [&] {
      return std::find_if(files.begin(), files.end(),
                          [&](const FileWrite& f) { return f.name == found.name && !f.movedFrom; });
    };
    // A file this plan wrote is not in the folder yet: there is nothing of it to keep.
    std::string kept;
    if (found.present && written() == files.end() && !keptAs_.contains(found.name))
      kept = setAside(found.name, keptBase);
    if (const auto same = written(); same != files.end()) same->bytes = std::move(bytes);
    else files.push_back({found.name, std::move(bytes), std::nullopt});
    return kept;
  }
  std::string setAside(const std::string& name, const char* keptBase) {
    const std::string kept = repairFileName(keptBase, [&](const std::string& n) { return taken_(n) || given_.contains(n); });
    given_.insert(kept);
    keptAs_[name] = kept;
    files.push_back({kept, {}, name});
    return kept;
  }
  // The folder once this plan is made: the names it gives are taken too.
  RepairFolder folderAfter() const {
    return {path_, [taken = taken_, given = given_](const std::string& n) { return taken(n) || given.contains(n); }};
  }
  // The files it sets aside and where: "arcena.sl1 come arcena.riparazione e datelista.txt
  // come datelista.riparazione nella cartella C:\Quadrivento"; empty when it sets none aside.
  std::string keptWhere() const {
    std::vector<std::string> kept;
    for (const FileWrite& file : files)
      if (file.movedFrom) kept.push_back(*file.movedFrom + " come " + file.name);
    std::string text;
    for (size_t i = 0; i < kept.size(); ++i) text += (i == 0 ? "" : i + 1 == kept.size() ? " e " : ", ") + kept[i];
    return kept.empty() ? text : text + " nella cartella " + path_;
  }
  // Where the files it keeps are, for the user to find them.
  std::string keptFolder() const {
    const auto kept =
        std::count_if(files.begin(), files.end(), [](const FileWrite& f) { return f.movedFrom.has_value(); });
    if (kept == 0) return "";
    return kept == 1 ? " Il file conservato è nella cartella " + path_ + "."
                     : " I file conservati sono nella cartella " + path_ + ".";
  }

  FileWrites files;
  std::vector<std::string> said;

 private:
  TakenName taken_;
  std::string path_;
  std::set<std::string> given_;
  std::map<std::string, std::string> keptAs_;
};

// What a file holds that holds less than another, after its name: `holds` ("solo 100
// estrazioni"), or that it is empty or missing.
std::string lessIn(const Items& file, const std::string& holds) {
  return !file.present ? "manca" : file.count() == 0 ? "è vuoto" : holds;
}

// The file found, with `what` it held, kept under the name `kept` (when not empty).
std::string keptSentence(const std::string& kept, const Items& found, const std::string& what) {
  if (kept.empty()) return "";
  return " Il file " + found.name + " trovato, " + (found.count() == 0 ? std::string("che è vuoto") : "con " + what) +
         ", è stato conservato come " + kept + ".";
}

// ---------------------------------------------------------------- the draws' pair

struct Pair {
  Items archive, dates, generation, backup;
  // The lines a repair writes anew, which the items of the lists it makes are views of.
  std::shared_ptr<std::deque<std::string>> made = std::make_shared<std::deque<std::string>>();

  std::string_view madeLine(std::string line) { return made->emplace_back(std::move(line)); }
};

// The files as the repair sees them; `withBackup` false leaves datelista.bak aside,
// which only the repair reads (the checks of the writers need the other three).
Pair pairOf(const StoredPair& files, bool withBackup = true) {
  static const std::optional<std::string> none;
  // The items are views of the files: of `files`' own strings, never of a copy.
  Pair pair{drawsItems(kArchiveName, files.archive), dateItems(kDateListName, files.dateList),
            drawsItems(kArchiveBackupName, files.backupArchive),
            dateItems(kDateListBackupName, withBackup ? files.backupDateList : none)};
  for (Items* file : {&pair.archive, &pair.dates, &pair.generation, &pair.backup}) {
    if (const auto why = files.unreadable.find(file->name); why != files.unreadable.end()) {
      file->present = true;
      file->unreadable = why->second;
    }
  }
  return pair;
}

// The draws that take their date from the list: those past the calendar.
int datedDraws(const Pair& p) { return std::min(p.archive.count(), std::max(p.dates.count(), kLastCalendarDraw)); }

// What keeps line n of the date list from dating draw n.
std::string lineFault(std::string_view text, int n) {
  const std::string line = "la riga " + std::to_string(n) + " del file datelista.txt";
  if (text.empty()) return line + " è vuota";
  if (text == undatedLine(n)) return "l'estrazione n° " + std::to_string(n) + " non ha una data";
  if (const auto row = readDateLine(text))
    return line + " porta il numero " + std::to_string(row->number) + ": è la riga di un'altra estrazione, fuori posto";
  return line + " non si legge (\"" + cp1252ToUtf8(text.substr(0, 30)) + (text.size() > 30 ? "..." : "") + "\")";
}

// The draw number a line of the date list carries in its first four columns, read as the
// load reads it.
std::optional<int> lineNumber(std::string_view line) {
  return line.size() < 4 ? std::nullopt : tryStrToInt(line.substr(0, 4));
}

// The first line of the list (from 1) that is not in the place of its draw: empty, of
// another number, or of a number that does not read; 0 when every line is in its place.
// A line in its place that gives no date costs its draw's date alone: it is no fault.
int firstOutOfPlace(const Items& list) {
  for (int i = 0; i < list.count(); ++i)
    if (lineNumber(list.items[i]) != i + 1) return i + 1;
  return 0;
}
// Every line of the list is in its place (each may give its date or not).
bool linesInPlace(const Items& list) { return !list.unreadable && !firstOutOfPlace(list); }
// The lines of a list from the first up to one out of its place: none of a list that does
// not read.
int placedLines(const Items& list) {
  if (list.unreadable) return 0;
  const int line = firstOutOfPlace(list);
  return line ? line - 1 : list.count();
}

// The numbers of a record that do not read, as the messages name them: "il numero 200 su
// Bari, che non si legge (i numeri vanno da 1 a 90)".
std::string unreadNumbers(std::string_view record) {
  std::vector<std::string> found;
  for (int k = 0; k < kRecordSize; ++k)
    if (const auto value = static_cast<unsigned char>(record[static_cast<size_t>(k)]); value > 90)
      found.push_back("il " + std::to_string(value) + " su " + wheelName(k / 5 + 1));
  std::string text = found.size() == 1 ? "il numero " : "i numeri ";
  for (size_t i = 0; i < found.size(); ++i)
    text += (i == 0 ? "" : i + 1 == found.size() ? " e " : ", ") + found[i].substr(3);
  return text + (found.size() == 1 ? ", che non si legge" : ", che non si leggono") + " (i numeri vanno da 1 a 90)";
}

std::optional<std::string> faultOf(const Pair& p) {
  const Items& a = p.archive;
  const Items& l = p.dates;
  for (const Items* file : {&a, &l})
    if (file->unreadable) return "Attenzione: il file " + file->name + " non si può leggere. " + *file->unreadable;
  if (!a.whole()) {
    if (a.firstUnread() > kMaxDraws)
      return "Attenzione: il file arcena.sl1 contiene più di " + std::to_string(kMaxDraws) + " estrazioni";
    return "Attenzione: l'estrazione n° " + std::to_string(a.firstUnread()) + " del file arcena.sl1 ha " +
           unreadNumbers(a.items[a.firstUnread() - 1]);
  }
  if (l.present && l.count() > kMaxDraws)
    return "Attenzione: il file datelista.txt contiene più di " + std::to_string(kMaxDraws) + " righe";
  if (const int line = firstOutOfPlace(l)) return "Attenzione: " + lineFault(l.items[line - 1], line);
  if (l.count() > a.count()) {
    return "Attenzione: il file datelista.txt contiene " + dates(l.count()) + " ma il file arcena.sl1 " +
           lessIn(a, "solo " + draws(a.count())) +
           (p.generation.count() > a.count()
                ? ", e il file arcena2.sl1 ne contiene " + std::to_string(p.generation.count())
                : std::string());
  }
  if (p.generation.count() > a.count()) {
    return "Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene " +
           draws(p.generation.count()) + ", più del file arcena.sl1, che " +
           lessIn(a, "ne contiene " + std::to_string(a.count())) +
           ": la prossima modifica sostituirebbe il file arcena2.sl1, e con esso le estrazioni che il file "
           "arcena.sl1 non contiene";
  }
  return std::nullopt;
}

std::string shortList(const Pair& p) {
  return "Attenzione: il file arcena.sl1 contiene " + draws(p.archive.count()) + " ma il file datelista.txt " +
         lessIn(p.dates, "solo " + dates(p.dates.count()));
}

// What the files lack that an update brings: the dates of draws past the calendar, and
// (`linesToo`, after a repair) the lines of calendar draws, without which the add cannot
// number its line. Not damage that keeps the writers from the archive, but the user is told.
std::optional<std::string> noticeOf(const Pair& p, bool linesToo) {
  const int dated = datedDraws(p), drawn = p.archive.count();
  if (dated >= drawn && !(linesToo && p.dates.count() < drawn)) return std::nullopt;
  std::string text = shortList(p);
  if (dated < drawn) {
    std::vector<int> undated(static_cast<size_t>(drawn - dated));
    for (int d = dated + 1; d <= drawn; ++d) undated[d - dated - 1] = d;
    text += undated.size() == 1 ? ": l'estrazione " + numbersText(undated, "n°") + " non ha una data"
                                : ": le estrazioni " + numbersText(undated, "n°") + " non hanno una data";
  }
  return text + ". Usa \"Aggiornamento Rapido\", che porta le date che mancano: finché mancano, le estrazioni non "
                "si possono aggiungere a mano.";
}

// An action the repair proposes, made on a copy of the files as the repair sees them.
template <class State>
struct Candidate {
  RepairOption::Kind kind;
  std::string action, done;
  std::function<void(State&, Plan&)> make;
  // Whether the action still does what it says once the repair has done what it does
  // alone after it (`before`: the files as found); none: it always does.
  std::function<bool(const State& before, const State& after)> holds = {};
};

// The dates of the pair's draws: the list's, or those of its copy datelista.bak.
DrawDates datesOf(const Pair& p) { return {{p.dates, p.backup}}; }

// A live file and its generation, as the actions name and change them.
template <class State>
struct WithGeneration {
  Items State::*live;
  Items State::*generation;
  const char* liveKept;        // where the live file is kept when replaced
  const char* generationKept;  // where the generation is kept when set aside
  std::string (*bytes)(const Items&);
  const char* items;            // what the files hold: "le estrazioni", "le date"
  bool ofDates;                 // the items are the dates of the draws of their numbers
  std::string (*counted)(int);  // so many of them: "6740 estrazioni", "6740 date"
  const char* generationIs;  // "la copia di prima dell'ultima modifica"
  const char* keptAsItIs;    // what stays as it is when the generation is set aside
  RepairOption::Kind mend, putBack;
};

// Mends a live file from its generation, as the repair does alone or as an action.
template <class State>
void mendFromGeneration(State& s, const WithGeneration<State>& w, Plan& plan, const Mend& mend) {
  Items& live = s.*w.live;
  const Items found = live;
  const DrawDates dated = datesOf(s);
  const std::string kept = plan.replace(found, w.liveKept, w.bytes(mend.file));
  live = mend.file;
  const std::string copy = "copia " + (s.*w.generation).name + " (" + w.generationIs + ")";
  const size_t filled = mend.filled.size(), dropped = mend.dropped.size();
  std::string done = !found.present ? "Il file " + found.name + " mancava: è stato rimesso dalla " + copy
                     : filled == 0  ? "Il file " + found.name + " è stato riportato alla parte che si legge"
                                    : "Il file " + found.name + " è stato completato con la " + copy +
                                         ", prendendo da essa " + named(mend.filled, dated, w.ofDates) + ", che " +
                                         agreed(filled, "mancava o non si leggeva", "mancavano o non si leggevano");
  done += ": ora contiene " + w.counted(mend.file.count()) + ".";
  if (dropped > 0)
    done += " Del file trovato non " + std::string(agreed(dropped, "è", "sono")) + " più nell'archivio " +
            named(mend.dropped, dated, w.ofDates) + ", che " + agreed(dropped, "viene", "vengono") +
            " dopo una che non si legge.";
  plan.said.push_back(done + keptSentence(kept, found, "le sue " + w.counted(found.count())));
}

// The draws file, the date list and the national file with their generations.
const WithGeneration<Pair> kDrawsPair{&Pair::archive, &Pair::generation, kArchiveKept, kGenerationKept, drawsBytes,
                                      "le estrazioni", false, draws,
                                      "la copia dell'archivio di prima dell'ultima modifica", "l'archivio",
                                      RepairOption::MendDraws, RepairOption::PutBackDraws};
const WithGeneration<Pair> kDatesPair{&Pair::dates, &Pair::backup, kDatesKept, "", linesText, "le date", true, dates,
                                      "la copia di prima dell'ultima modifica delle date", "",
                                      RepairOption::MendDates, RepairOption::PutBackDates};

// Draws after the last that has a date, of one change cut short.
void cutDrawsWithoutDates(Pair& p, Plan& plan, int dated) {
  const Items found = p.archive;
  const Items& g = p.generation;
  const bool one = found.count() - dated == 1;
  const std::string out =
      one ? "l'estrazione n° " + std::to_string(found.count()) + ", che non ha una data, è stata tolta dall'archivio."
          : "le estrazioni dalla n° " + std::to_string(dated + 1) + " alla n° " + std::to_string(found.count()) +
                ", che non hanno una data, sono state tolte dall'archivio.";
  const std::string done = g.whole() && sameItems(first(found, dated), g)
                               ? "È stata rimessa la copia precedente dell'archivio (arcena2.sl1, " + draws(dated) +
                                     "), che ha un'estrazione per ogni data: " + out
                               : capitalized(out);
  p.archive = first(found, dated);
  const std::string kept = plan.replace(found, kArchiveKept, drawsBytes(p.archive));
  plan.said.push_back(
      done + keptSentence(kept, found, "tutte le sue " + draws(found.count())) +
      (one ? " Aggiungi di nuovo l'estrazione che manca" : " Aggiungi di nuovo le estrazioni che mancano") +
      " o usa \"Aggiornamento Rapido\".");
}

// Dates of draws the draws file does not hold.
void cutDatesWithoutDraws(Pair& p, Plan& plan) {
  const Items found = p.dates;
  const int drawn = p.archive.count();
  std::vector<int> cut;
  for (int n = drawn + 1; n <= found.count(); ++n) cut.push_back(n);
  const DrawDates dated = datesOf(p);
  p.dates = first(found, drawn);
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const bool one = cut.size() == 1;
  plan.said.push_back(
      capitalized(named(cut, dated, true)) + ", che il file arcena.sl1 non contiene, " +
      (one ? "è stata tolta" : "sono state tolte") + " dal file datelista.txt." +
      keptSentence(kept, found, "tutte le sue " + dates(found.count())) +
      (one ? " Aggiungi di nuovo l'estrazione di quella data" : " Aggiungi di nuovo le estrazioni di quelle date") +
      " o usa \"Aggiornamento Rapido\".");
}

// Where the lines of a date list a repair writes come from: datelista.bak, when it agrees
// with the list on the dates both hold (but for one, a date edit), else up to the
// calendar's last draw the calendar.
class LineSource {
 public:
  LineSource(Pair& p, const Items& list) : p_(p), copyAgrees_(disagreements(list, p.backup) <= 1) {}

  // The line of datelista.bak that dates draw d.
  std::optional<std::string_view> copied(int d) {
    if (!copyAgrees_ || !p_.backup.itemReads(d - 1)) return std::nullopt;
    fromCopy.push_back(d);
    return p_.backup.items[d - 1];
  }
  // The line of draw d up to the calendar's last: datelista.bak's, or the calendar's date.
  std::string_view dating(int d) {
    if (const auto kept = copied(d)) return *kept;
    fromCalendar.push_back(d);
    const DateRow row = calendarRow(d);
    return p_.madeLine(formatDateLine(d, row.weekday, row.day, row.month, row.year));
  }
  // What was written and where from: "la data dell'estrazione n° 3693 del 12/03/1994, che
  // mancava o non si leggeva, è stata scritta dal calendario del programma" (`why` after the
  // dates named).
  std::vector<std::string> told(const DrawDates& dated, const char* whyOne, const char* whyMany) const {
    std::vector<std::string> parts;
    const auto part = [&](const std::vector<int>& numbers, const DrawDates& dating, const char* one, const char* many) {
      if (!numbers.empty())
        parts.push_back(named(numbers, dating, true) + (numbers.size() == 1 ? whyOne : whyMany) +
                        (numbers.size() == 1 ? one : many));
    };
    part(fromCalendar, dated, " è stata scritta dal calendario del programma",
         " sono state scritte dal calendario del programma");
    // The date named is the one written: the copy's.
    part(fromCopy, DrawDates{{p_.backup}, 0, true}, " è stata presa dalla copia datelista.bak",
         " sono state prese dalla copia datelista.bak");
    return parts;
  }

  std::vector<int> fromCopy, fromCalendar;

 private:
  Pair& p_;
  bool copyAgrees_;
};

std::string sentences(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : between) + parts[i];
  return text;
}

// Puts every line of the date list at the place its draw number says, for a list whose
// lines were moved (an empty line inserted, lines swapped, a line lost): no draw takes
// another draw's date, and no line that dates its draw is lost or changed. A place that no
// line of the list dates takes the line of datelista.bak; up to the calendar's last draw,
// else the calendar's date; past it, the draw's number alone, which dates nothing, so that
// the lines after it keep their places. Lines that date no draw (a number no draw has, a
// second line of a draw with another date where neither is in its place) stay in the file
// set aside. Nothing changes for a list whose lines are all in their places.
void placeDateLines(Pair& p, Plan& plan) {
  const Items& list = p.dates;
  if (list.unreadable || !list.present || list.count() > kMaxDraws) return;
  // The usual list: every line where its number says, the calendar's draws dated.
  const int calendarDrawn = std::min(p.archive.count(), kLastCalendarDraw);
  bool inPlace = list.rest.empty();
  for (int i = 0; inPlace && i < list.count(); ++i)
    inPlace = lineNumber(list.items[i]) == i + 1 && (i >= calendarDrawn || list.reads[i]);
  if (inPlace) return;
  const Items found = list;
  std::vector<std::string_view> lines = found.items;
  lines.insert(lines.end(), found.rest.begin(), found.rest.end());
  const int filled = static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](std::string_view line) { return !line.empty(); }));
  const int most = std::min(kMaxDraws, filled + kMostDrawsOfOneChange);
  // The places (from 0) of the lines of each draw number.
  std::vector<std::vector<size_t>> placesOf(static_cast<size_t>(most) + 1);
  for (size_t i = 0; i < lines.size(); ++i)
    if (const auto n = lineNumber(lines[i]); n && *n >= 1 && *n <= most) placesOf[static_cast<size_t>(*n)].push_back(i);
  // The line of each draw: the one of its number; of several, the one in its place, or
  // the first of copies alike.
  std::vector<std::optional<size_t>> own(static_cast<size_t>(most) + 1);
  int last = 0, taken = 0, repeated = 0;
  for (int d = 1; d <= most; ++d) {
    const std::vector<size_t>& at = placesOf[static_cast<size_t>(d)];
    if (at.empty()) continue;
    const bool alike = std::all_of(at.begin(), at.end(), [&](size_t i) { return lines[i] == lines[at[0]]; });
    const auto home = std::find(at.begin(), at.end(), static_cast<size_t>(d - 1));
    if (home != at.end() || alike) {
      own[static_cast<size_t>(d)] = home != at.end() ? *home : at[0];
      last = d;
      ++taken;
      if (alike) repeated += static_cast<int>(at.size()) - 1;
    }
  }
  Items ownItems = itemsOf(kDateListName, true);
  for (int d = 1; d <= last; ++d) {
    const auto i = own[static_cast<size_t>(d)];
    ownItems.items.push_back(i ? lines[*i] : std::string_view());
    ownItems.reads.push_back(i && datesDraw(lines[*i], static_cast<size_t>(d)));
  }
  LineSource source(p, ownItems);
  std::vector<std::string_view> placed;
  std::vector<int> moved, undated;
  for (int d = 1; d <= last; ++d) {
    const auto i = own[static_cast<size_t>(d)];
    if (i && (ownItems.reads[static_cast<size_t>(d) - 1] || d > calendarDrawn)) {
      placed.push_back(lines[*i]);
      if (*i != static_cast<size_t>(d - 1)) moved.push_back(d);
    } else if (d <= kLastCalendarDraw) {
      placed.push_back(source.dating(d));
    } else if (const auto kept = source.copied(d)) {
      placed.push_back(*kept);
    } else {
      placed.push_back(p.madeLine(undatedLine(d)));
      undated.push_back(d);
    }
  }
  if (placed == found.items) return;
  // An empty line where the lines after it are the draws' own, one place on: one too many.
  int inserted = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty() && i + 1 < own.size() && own[i + 1] && *own[i + 1] != i) ++inserted;
  const int strays = filled - taken - repeated;

  p.dates = dateItemsOf(kDateListName, std::move(placed));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const DrawDates dated{{p.dates}};
  std::vector<std::string> parts;
  if (inserted > 0)
    parts.push_back(inserted == 1 ? "una riga vuota in più è stata tolta"
                                  : std::to_string(inserted) + " righe vuote in più sono state tolte");
  if (!moved.empty())
    parts.push_back(named(moved, dated, true) +
                    (moved.size() == 1 ? " era fuori posto ed è stata rimessa sulla riga della sua estrazione"
                                       : " erano fuori posto e sono state rimesse ognuna sulla riga della sua estrazione"));
  for (const std::string& part : source.told(dated, ", che mancava o non si leggeva,", ", che mancavano o non si leggevano,"))
    parts.push_back(part);
  if (!undated.empty())
    parts.push_back(undated.size() == 1
                        ? "nessun file ha la data dell'estrazione " + numbersText(undated, "n°") +
                              ": la sua riga ha ora solo il numero"
                        : "nessun file ha le date delle estrazioni " + numbersText(undated, "n°") +
                              ": le loro righe hanno ora solo il numero");
  if (repeated > 0)
    parts.push_back(repeated == 1 ? "una riga ripetuta è stata tolta"
                                  : std::to_string(repeated) + " righe ripetute sono state tolte");
  if (strays > 0)
    parts.push_back(strays == 1 ? "una riga che non è la data di nessuna estrazione è stata tolta"
                                : std::to_string(strays) + " righe che non sono la data di nessuna estrazione sono state tolte");
  std::string done = capitalized(sentences(parts, "; ")) +
                     ". Ora ogni data è sulla riga della sua estrazione, e nessuna estrazione ha preso la data di "
                     "un'altra.";
  if (!undated.empty())
    done += std::string(undated.size() == 1 ? " La finestra principale mostra \"data mancante\" su quell'estrazione"
                                            : " La finestra principale mostra \"data mancante\" su quelle estrazioni") +
            ": se conosci la data, scrivila con \"Modifica Data Estr.\".";
  plan.said.push_back(done + keptSentence(kept, found, "le sue " + dates(found.count())));
}

// The lines past the calendar (by number, from 1) that date their draw with a weekday that
// is not their date's own.
std::vector<int> wrongWeekdays(const Items& list) {
  std::vector<int> wrong;
  for (int i = kLastCalendarDraw; i < list.count(); ++i) {
    const auto row = list.reads[i] ? readDateLine(list.items[i]) : std::nullopt;
    if (!row) continue;
    const std::chrono::year_month_day date{std::chrono::year{row->year},
                                           std::chrono::month{static_cast<unsigned>(row->month)},
                                           std::chrono::day{static_cast<unsigned>(row->day)}};
    if (date.ok() && row->weekday != weekdayOf(row->day, row->month, row->year)) wrong.push_back(i + 1);
  }
  return wrong;
}

// Gives every line whose weekday is not its date's own the date's weekday: the date stays.
void mendWeekdays(Pair& p, Plan& plan) {
  const std::vector<int> wrong = wrongWeekdays(p.dates);
  if (wrong.empty() || !p.dates.present || p.dates.unreadable) return;
  const Items found = p.dates;
  std::vector<std::string_view> lines = found.items;
  for (const int n : wrong) {
    const DateRow row = *readDateLine(lines[n - 1]);
    lines[n - 1] = p.madeLine(formatDateLine(n, weekdayOf(row.day, row.month, row.year), row.day, row.month, row.year));
  }
  p.dates = dateItemsOf(kDateListName, std::move(lines));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const auto day = [&](const Items& list, int n) {
    const DateRow row = *readDateLine(list.items[n - 1]);
    return row.weekday >= 1 && row.weekday <= 7 ? weekdayNames()[row.weekday - 1] : "un giorno che non esiste";
  };
  const int n = wrong.front();
  const DateRow row = *readDateLine(found.items[n - 1]);
  const std::string text =
      wrong.size() == 1
          ? "Nel file datelista.txt la data dell'estrazione n° " + std::to_string(n) + ", " +
                formatDate("il", row.day, row.month, row.year) + ", aveva come giorno della settimana " + day(found, n) +
                ", ma è " + day(p.dates, n) + ": il giorno è stato corretto, la data è rimasta la stessa."
          : "Nel file datelista.txt " + dates(static_cast<int>(wrong.size())) + " tra quella dell'estrazione " +
                "n° " + std::to_string(n) + " e quella della n° " + std::to_string(wrong.back()) +
                " avevano un giorno della settimana che non è il loro: il giorno è stato corretto, le date sono "
                "rimaste le stesse.";
  plan.said.push_back(text + keptSentence(kept, found, "le sue " + dates(found.count())));
}

// Writes the lines that the list lacks at its end (a list missing, emptied or cut short)
// of an archive whose draws all take their dates from the calendar: from datelista.bak
// when it has them, else the calendar's dates. The draw's date is the calendar's in either
// case; the add needs them. (Draws past the calendar without a date are the update's to
// date: a list filled up to the calendar's last would look like an add cut short.)
void fillCalendarLines(Pair& p, Plan& plan) {
  const Items found = p.dates;
  const int upTo = p.archive.count();
  if (!linesInPlace(found) || found.count() >= upTo || upTo > kLastCalendarDraw || !p.archive.whole())
    return;
  LineSource source(p, found);
  std::vector<std::string_view> lines = found.items;
  for (int d = found.count() + 1; d <= upTo; ++d) lines.push_back(source.dating(d));
  p.dates = dateItemsOf(kDateListName, std::move(lines));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  // What the list lacked, the finding has said.
  plan.said.push_back(capitalized(sentences(source.told(DrawDates{{p.dates}}, "", ""), " e ")) +
                      ". Sono le date che il programma mostra per quelle estrazioni." +
                      keptSentence(kept, found, "le sue " + dates(found.count())));
}

// What the repair does alone: it mends from the generations, losing nothing the files
// read (but the items after one that does not read, of one change at most), and takes
// out what one change cut short leaves.
void repairAlone(Pair& p, Plan& plan) {
  if (p.archive.unreadable || p.dates.unreadable) return;
  const bool datesAhead = p.dates.count() > p.archive.count();
  if ((!p.archive.whole() || datesAhead || p.archive.count() == 0) && p.generation.count() > 0 &&
      disagreements(p.archive, p.generation) <= 1) {
    const Mend mend = mended(p.archive, p.generation);
    // Alone it only adds: a draw the file holds, readable or not, goes only at the user's word.
    if (!sameItems(mend.file, p.archive) && mend.file.count() >= p.archive.count())
      mendFromGeneration(p, kDrawsPair, plan, mend);
  }
  placeDateLines(p, plan);
  if (linesInPlace(p.dates)) mendWeekdays(p, plan);
  const bool undated = datedDraws(p) < p.archive.count();
  if ((!p.dates.whole() || undated) && p.backup.count() > 0 && p.dates.count() <= kMaxDraws &&
      disagreements(p.dates, p.backup) <= 1) {
    const Mend mend = mended(p.dates, p.backup, true);
    if (!sameItems(mend.file, p.dates) && static_cast<int>(mend.dropped.size()) <= kMostDrawsOfOneChange)
      mendFromGeneration(p, kDatesPair, plan, mend);
  }
  if (p.archive.whole() && linesInPlace(p.dates) && p.dates.present) {
    const int dated = datedDraws(p);
    const int drawn = p.archive.count(), listed = p.dates.count();
    if (dated < drawn && drawn - listed <= kMostDrawsOfOneChange) {
      cutDrawsWithoutDates(p, plan, dated);
    } else if (listed > drawn) {
      const Items& b = p.backup;
      const bool backupAgrees = b.whole() && b.count() == drawn && sameItems(first(p.dates, drawn), first(b, drawn));
      if (listed - drawn <= kMostDrawsOfOneChange || backupAgrees) cutDatesWithoutDraws(p, plan);
    }
  }
  fillCalendarLines(p, plan);
}

// The items of `was` from number `from` + 1 on that read and that none of `now` holds
// under their number, by number; with `unreadToo`, also those that do not read and whose
// number none of `now` reaches (a draw the file holds, readable or not, is the archive's).
std::vector<int> lostItems(const Items& was, std::initializer_list<const Items*> now, int from = 0,
                           bool unreadToo = false) {
  std::vector<int> numbers;
  for (int i = from; i < was.count(); ++i) {
    const bool held = std::any_of(now.begin(), now.end(), [&](const Items* file) {
      return i < file->count() && (file->items[i] == was.items[i] || !was.reads[i]);
    });
    if ((was.reads[i] || unreadToo) && !held) numbers.push_back(i + 1);
  }
  return numbers;
}

// The draws of a live file, and of its generation past its end, that the two no longer
// hold once an action is taken.
template <class State>
std::vector<int> lostDraws(const State& before, const State& after, Items State::*live, Items State::*generation) {
  std::vector<int> lost = lostItems(before.*live, {&(after.*live)}, 0, true);
  for (const int n : lostItems(before.*generation, {&(after.*live), &(after.*generation)}, (before.*live).count()))
    lost.push_back(n);
  return lost;
}

// What an option's question ends with, and whether its Yes loses draws or dates.
struct Loss {
  std::string text;
  bool loses;
};

// What an option leaves: what the file or files will hold (`holds`), what they will no
// longer hold (`lost`), where the plan keeps the files it sets aside, and the update that
// brings back what is missing (`update`, when anything is).
std::string lossText(const std::string& holds, const std::vector<std::string>& lost, const Plan& plan,
                     const std::string& update, bool missing) {
  std::string text = " " + holds + ".";
  if (!lost.empty()) {
    // One draw or one date ("l'estrazione n° 5 del ...", "la data ...") takes the singular.
    const bool one = lost.size() == 1 && (lost[0].starts_with("l'") || lost[0].starts_with("la "));
    text += std::string(one ? " Non ci sarà più " : " Non ci saranno più ") + lost[0];
    for (size_t i = 1; i < lost.size(); ++i) text += " e " + lost[i];
    text += one ? ", che resta nei file che il programma conserva" : ", che restano nei file che il programma conserva";
  }
  const std::string kept = plan.keptWhere();
  if (!kept.empty()) text += (lost.empty() ? " Il programma conserverà " : ": conserverà ") + kept;
  if (!lost.empty() || !kept.empty()) text += ".";
  if (!lost.empty() || missing) text += " Poi usa \"" + update + "\" per riavere quello che manca.";
  return text;
}

// Whether a file that cannot be read is set aside: what it holds is unknown, so it is lost.
bool setsAsideUnread(std::initializer_list<std::pair<const Items*, const Items*>> files) {
  return std::any_of(files.begin(), files.end(),
                     [](const auto& f) { return f.first->unreadable && !f.second->unreadable; });
}

// The dates shown (past the calendar) that an action changes into others, by number.
std::vector<int> changedDates(const Items& before, const Items& after) {
  std::vector<int> changed;
  for (int i = kLastCalendarDraw; i < std::min(before.count(), after.count()); ++i)
    if (before.reads[i] && after.reads[i] && before.items[i] != after.items[i]) changed.push_back(i + 1);
  return changed;
}

// " La data dell'estrazione n° 7000 passerà dal 18/10/2024 al 19/10/2024": each date changed
// before and after; of many, the first and the last.
std::string changedText(const std::vector<int>& changed, const Items& before, const Items& after) {
  if (changed.empty()) return "";
  const auto fromTo = [&](int n) {
    const auto was = readDateLine(before.items[n - 1]), now = readDateLine(after.items[n - 1]);
    return formatDate("dal", was->day, was->month, was->year) + " " + formatDate("al", now->day, now->month, now->year);
  };
  const int first = changed.front(), last = changed.back();
  if (changed.size() == 1)
    return ". La data dell'estrazione n° " + std::to_string(first) + " passerà " + fromTo(first);
  const bool run = last - first + 1 == static_cast<int>(changed.size());
  return ". Cambieranno le date di " + draws(static_cast<int>(changed.size())) + (run ? ", dalla n° " : ", tra la n° ") +
         std::to_string(first) + " (" + fromTo(first) + (run ? ") alla n° " : ") e la n° ") + std::to_string(last) + " (" +
         fromTo(last) + ")";
}

Loss lossOf(const Pair& before, const Pair& after, const Plan& plan) {
  const DrawDates dated = datesOf(before);
  const std::vector<int> drawsLost = lostDraws(before, after, &Pair::archive, &Pair::generation);
  const std::vector<int> changed = changedDates(before.dates, after.dates);
  const std::vector<int> gone = lostItems(before.dates, {&after.dates});
  std::vector<int> datesLost;
  std::set_difference(gone.begin(), gone.end(), changed.begin(), changed.end(), std::back_inserter(datesLost));
  std::vector<std::string> lost;
  if (!drawsLost.empty())
    lost.push_back(named(drawsLost, dated, false) +
                   (drawsLost != datesLost ? "" : drawsLost.size() == 1 ? ", con la sua data" : ", con le loro date"));
  if (!datesLost.empty() && datesLost != drawsLost) lost.push_back(named(datesLost, dated, true));
  const bool unread = setsAsideUnread({{&before.archive, &after.archive}, {&before.dates, &after.dates},
                                       {&before.generation, &after.generation}});
  std::string holds = (after.archive.count() + after.dates.count() == 0
                           ? "L'archivio sarà vuoto"
                           : "L'archivio avrà " + draws(after.archive.count()) + " e " + dates(after.dates.count())) +
                      changedText(changed, before.dates, after.dates);
  for (const int n : drawsLost)
    if (n <= before.archive.count() && !before.archive.reads[n - 1])
      holds += ". L'estrazione n° " + std::to_string(n) + " ha " +
               unreadNumbers(before.archive.items[n - 1]);
  return {lossText(holds, lost, plan, "Aggiornamento Rapido", datedDraws(after) < after.archive.count() || unread),
          !lost.empty() || unread || !changed.empty()};
}

// The actions on a file from its generation: complete it with what it lacks or cannot
// read (when `lacking`), put the generation in its place, set the generation aside
// (when `longer`).
template <class State>
void fromGeneration(const State& s, const WithGeneration<State>& w, bool lacking, bool longer,
                    std::vector<Candidate<State>>& out) {
  const Items& live = s.*w.live;
  const Items& generation = s.*w.generation;
  const std::string file = live.name, copy = generation.name;
  // Completing keeps every item of the file: one that would leave some out is the cut back.
  if (!live.unreadable && generation.count() > 0 && lacking &&
      mended(live, generation, w.ofDates).file.count() >= live.count())
    out.push_back({w.mend,
                   "completi il file " + file + " con " + w.items + " della copia " + copy + " (" + w.generationIs +
                       ") che mancano o non si leggono, tenendo tutte quelle che si leggono",
                   "Il file " + file + " è stato completato con la copia " + copy + ".", [w](State& q, Plan& plan) {
                     mendFromGeneration(q, w, plan, mended(q.*w.live, q.*w.generation, w.ofDates));
                   }});
  if (generation.whole() && generation.count() > 0 && !sameItems(live, generation))
    out.push_back({w.putBack,
                   "rimetta al posto del file " + file + " la copia " + copy + " (" + w.generationIs + ", con " +
                       w.counted(generation.count()) + ")",
                   "Al posto del file " + file + " è stata rimessa la copia " + copy + ".", [w](State& q, Plan& plan) {
                     const std::string name = (q.*w.live).name;
                     plan.replace(q.*w.live, w.liveKept, w.bytes(q.*w.generation));
                     q.*w.live = q.*w.generation;
                     (q.*w.live).name = name;
                   }});
  if (longer || generation.unreadable)
    out.push_back({RepairOption::SetAsideGeneration,
                   "metta da parte la copia " + copy + ", che la prossima modifica sostituirebbe, e tenga " +
                       w.keptAsItIs + " com'è",
                   "La copia " + copy + " è stata messa da parte.", [w](State& q, Plan& plan) {
                     plan.setAside((q.*w.generation).name, w.generationKept);
                     q.*w.generation = itemsOf((q.*w.generation).name);
                   }});
}

// The candidates the user is asked about: those that leave files that agree once the
// repair has done what it does alone (`settle`, false while they disagree), none twice,
// each question saying what it does and what the files will lack (`loss`).
template <class State>
std::vector<RepairOption> proposed(const State& s, std::vector<Candidate<State>> candidates,
                                   const RepairFolder& folder, const std::function<bool(State&, Plan&)>& settle,
                                   const std::function<Loss(const State&, const Plan&)>& loss,
                                   const std::function<std::string(const State&)>& cutBack) {
  std::vector<RepairOption> options;
  for (Candidate<State>& candidate : candidates) {
    State q = s;
    Plan plan(folder);
    candidate.make(q, plan);
    if (!settle(q, plan) || plan.files.empty() || (candidate.holds && !candidate.holds(s, q))) continue;
    if (std::any_of(options.begin(), options.end(), [&](const RepairOption& offered) {
          return std::equal(offered.files.begin(), offered.files.end(), plan.files.begin(), plan.files.end(),
                            [](const FileWrite& x, const FileWrite& y) {
                              return x.bytes == y.bytes && x.movedFrom == y.movedFrom;
                            });
        }))
      continue;
    if (candidate.kind == RepairOption::CutBack) candidate.action = cutBack(q);
    const Loss left = loss(q, plan);
    const std::string kept = plan.keptWhere();
    options.push_back({candidate.kind, "Vuoi che il programma " + candidate.action + "?" + left.text,
                       candidate.done + (kept.empty() ? "" : " Il programma ha conservato " + kept + "."), plan.files,
                       left.loses});
  }
  return options;
}

// The actions the repair takes only when the user agrees.
std::vector<RepairOption> optionsFor(const Pair& p, const RepairFolder& folder) {
  const Items& a = p.archive;
  const Items& l = p.dates;
  std::vector<Candidate<Pair>> candidates;
  fromGeneration(p, kDrawsPair, !a.whole() || l.count() > a.count(), p.generation.count() > a.count(), candidates);
  fromGeneration(p, kDatesPair, !l.whole(), false, candidates);
  // A list cut before a line out of its place (which the repair puts back where it can),
  // never before a date that is only missing.
  if (l.unreadable || firstOutOfPlace(l))
    candidates.push_back({RepairOption::CutDates,
                          l.unreadable ? "metta da parte il file datelista.txt e ne cominci uno nuovo, tenendo le "
                                         "estrazioni"
                                       : "tolga dal file datelista.txt la riga " + std::to_string(firstOutOfPlace(l)) +
                                             " e quelle dopo, tenendo le estrazioni",
                          "Il file datelista.txt è stato riportato alle righe che sono al loro posto.",
                          [](Pair& q, Plan& plan) {
                            const Items dates = first(q.dates, placedLines(q.dates));
                            plan.replace(q.dates, kDatesKept, linesText(dates));
                            q.dates = dates;
                            q.dates.unreadable.reset();
                          },
                          // The draws stay: when the repair would then take out those without a
                          // date, this is the cut of the archive, offered as such.
                          [](const Pair& before, const Pair& after) {
                            return after.archive.count() == before.archive.count();
                          }});
  candidates.push_back(
      {RepairOption::CutBack, "", "L'archivio è stato riportato alla parte in cui i file vanno d'accordo.",
       [](Pair& q, Plan& plan) {
         // The longest start that both files read and agree on.
         const int listed = placedLines(q.dates);
         const int kept = q.archive.unreadable ? 0 : std::min(q.archive.readable(), std::max(listed, kLastCalendarDraw));
         const Items archive = first(q.archive, kept), dates = first(q.dates, std::min(listed, kept));
         if (!sameItems(archive, q.archive)) plan.replace(q.archive, kArchiveKept, drawsBytes(archive));
         if (!sameItems(dates, q.dates)) plan.replace(q.dates, kDatesKept, linesText(dates));
         q.archive = archive;
         q.archive.unreadable.reset();
         q.dates = dates;
         q.dates.unreadable.reset();
         if (q.generation.count() > kept || q.generation.unreadable) {
           plan.setAside(kArchiveBackupName, kGenerationKept);
           q.generation = itemsOf(kArchiveBackupName);
         }
       }});
  return proposed<Pair>(
      p, std::move(candidates), folder,
      [](Pair& q, Plan& plan) {
        repairAlone(q, plan);
        return !faultOf(q);
      },
      [&p](const Pair& q, const Plan& plan) { return lossOf(p, q, plan); },
      [&p](const Pair& q) {
        if (p.archive.unreadable) return std::string("metta da parte il file arcena.sl1 e cominci un archivio vuoto");
        const int last = q.archive.count();
        if (last == 0) return std::string("metta da parte i file dell'archivio e cominci un archivio vuoto");
        return "riporti l'archivio alla parte in cui i file si leggono e vanno d'accordo, fino all'estrazione n° " +
               std::to_string(last) + datesOf(p).of(last);
      });
}

// What the user can do while the files disagree, before the actions offered.
std::string optionsIntro(const std::vector<RepairOption>& options) {
  const std::string text = " Finché i file non vanno d'accordo non si possono aggiungere né modificare estrazioni o "
                           "date, né aggiornare l'archivio";
  if (options.empty()) return text + ".";
  return text + ": il programma ti propone ora " +
         (options.size() == 1 ? "come rimediare." : "i modi di rimediare, uno alla volta.");
}

// A finding told in an information box, without its "Attenzione: ".
std::string informed(const std::string& finding) {
  constexpr std::string_view warning = "Attenzione: ";
  return finding.starts_with(warning) ? capitalized(finding.substr(warning.size())) : finding;
}

std::string joined(const std::vector<std::string>& sentences) {
  std::string text;
  for (const std::string& s : sentences) text += " " + s;
  return text;
}

// ---------------------------------------------------------------- the national pair

struct NationalState {
  Items file, generation;
  Items dateList;  // the draws' date list, which dates the national draws
};

NationalState nationalOf(const StoredNational& files) {
  NationalState state{nationalItems(kNationalFileName, files.file),
                      nationalItems(kNationalGeneration, files.generation), {}};
  for (Items* file : {&state.file, &state.generation}) {
    if (const auto why = files.unreadable.find(file->name); why != files.unreadable.end()) {
      file->present = true;
      file->unreadable = why->second;
    }
  }
  return state;
}

std::optional<std::string> nationalFaultOf(const NationalState& n) {
  const Items& f = n.file;
  if (f.unreadable) return "Attenzione: il file ruotanazionale.dat non si può leggere. " + *f.unreadable;
  if (f.present && f.count() > kMaxDraws)
    return "Attenzione: il file ruotanazionale.dat contiene più di " + std::to_string(kMaxDraws) + " righe";
  if (!f.whole()) {
    return "Attenzione: la riga " + std::to_string(f.firstUnread()) +
           " del file ruotanazionale.dat (l'estrazione n° " + std::to_string(f.firstUnread()) +
           " della Ruota Nazionale) non si legge";
  }
  if (n.generation.count() > f.count()) {
    return "Attenzione: il file ruotanazionale2.dat (la copia della Ruota Nazionale di prima dell'ultima modifica) "
           "contiene " + draws(n.generation.count()) + ", più del file ruotanazionale.dat, che " +
           lessIn(f, "ne contiene " + std::to_string(f.count())) +
           ": la prossima modifica sostituirebbe il file ruotanazionale2.dat, e con esso le estrazioni che il file "
           "ruotanazionale.dat non contiene";
  }
  return std::nullopt;
}

// National draw k is draw k + kNationalOffset: the date list dates it.
DrawDates datesOf(const NationalState& n) { return {{n.dateList}, kNationalOffset}; }

const WithGeneration<NationalState> kNationalPair{
    &NationalState::file, &NationalState::generation, kNationalKept, kNationalGenerationKept, linesText,
    "le estrazioni", false, draws, "la copia di prima dell'ultima modifica", "la Ruota Nazionale",
    RepairOption::MendDraws, RepairOption::PutBackDraws};

void repairNationalAlone(NationalState& n, Plan& plan) {
  if (n.file.unreadable || n.file.count() > kMaxDraws) return;
  if ((!n.file.whole() || n.generation.count() > n.file.count()) && n.generation.count() > 0 &&
      disagreements(n.file, n.generation) <= 1) {
    const Mend mend = mended(n.file, n.generation);
    if (!sameItems(mend.file, n.file) && mend.file.count() >= n.file.count())
      mendFromGeneration(n, kNationalPair, plan, mend);
  }
}

std::vector<RepairOption> nationalOptionsFor(const NationalState& n, const RepairFolder& folder) {
  const Items& f = n.file;
  std::vector<Candidate<NationalState>> candidates;
  fromGeneration(n, kNationalPair, !f.whole(), n.generation.count() > f.count(), candidates);
  candidates.push_back({RepairOption::CutBack, "", "La Ruota Nazionale è stata riportata alla parte che si legge.",
                        [](NationalState& q, Plan& plan) {
                          const Items kept = first(q.file, q.file.unreadable ? 0 : q.file.readable());
                          if (!sameItems(kept, q.file)) plan.replace(q.file, kNationalKept, linesText(kept));
                          q.file = kept;
                          q.file.unreadable.reset();
                          if (q.generation.count() > kept.count() || q.generation.unreadable) {
                            plan.setAside(kNationalGeneration, kNationalGenerationKept);
                            q.generation = itemsOf(kNationalGeneration);
                          }
                        }});
  return proposed<NationalState>(
      n, std::move(candidates), folder, [](NationalState& q, Plan&) { return !nationalFaultOf(q); },
      [&n](const NationalState& q, const Plan& plan) {
        const std::vector<int> numbers = lostDraws(n, q, &NationalState::file, &NationalState::generation);
        const bool unread = setsAsideUnread({{&n.file, &q.file}, {&n.generation, &q.generation}});
        return Loss{lossText(q.file.count() == 0 ? "La Ruota Nazionale sarà vuota"
                                                 : "La Ruota Nazionale avrà " + draws(q.file.count()),
                             numbers.empty() ? std::vector<std::string>()
                                             : std::vector{named(numbers, datesOf(n), false)},
                             plan, "Aggiornamento Rapido Ruota Nazionale", unread),
                    !numbers.empty() || unread};
      },
      [&f](const NationalState& q) {
        return f.unreadable || q.file.count() == 0
                   ? std::string("metta da parte il file ruotanazionale.dat e ne cominci uno vuoto")
                   : "tenga del file ruotanazionale.dat le prime " + draws(q.file.count()) + ", quelle che si leggono";
      });
}

}  // namespace

// The fault of the files as the writers' refusals tell it.
std::optional<std::string> faultText(const Pair& p) {
  const auto fault = faultOf(p);
  return fault ? std::optional(*fault + ".") : std::nullopt;
}

std::optional<std::string> pairFault(const StoredPair& files) { return faultText(pairOf(files, false)); }

namespace {

// The files disagree only in their dates: the draws file reads whole, holds at least
// as many draws as its generation, and the date list reads (maybe not all of it).
bool onlyDatesAmiss(const Pair& p) {
  return !p.archive.unreadable && !p.dates.unreadable && p.archive.whole() &&
         p.generation.count() <= p.archive.count() && p.dates.count() <= kMaxDraws;
}

}  // namespace

bool onlyDatesAhead(const StoredPair& files) {
  const Pair p = pairOf(files, false);
  return onlyDatesAmiss(p) && linesInPlace(p.dates) && p.dates.count() > p.archive.count();
}

void refuseDisagreement(const StoredPair& files, std::string_view outcome, const std::function<StoredPair()>& mends) {
  const Pair before = pairOf(files, false);
  const auto fault = faultText(before);
  if (!fault) return;
  // A change that leaves the files agreeing may go on where they disagree only in their
  // dates: nothing of the draws or of the generation is at stake.
  if (mends && onlyDatesAmiss(before) && !faultOf(pairOf(mends(), false))) return;
  throw ArchiveDisagreement(*fault + " " + std::string(outcome));
}

std::optional<std::string> nationalFault(const StoredNational& files) {
  const auto fault = nationalFaultOf(nationalOf(files));
  return fault ? std::optional(*fault + ".") : std::nullopt;
}

void refuseNationalDisagreement(const StoredNational& files, std::string_view outcome) {
  if (const auto fault = nationalFaultOf(nationalOf(files))) throw ArchiveDisagreement(*fault + ". " + std::string(outcome));
}

PairRepair planPairRepair(const StoredPair& files, const RepairFolder& folder) {
  PairRepair repair;
  Pair p = pairOf(files);
  const auto fault = faultOf(p);
  const bool undated = datedDraws(p) < p.archive.count();
  const bool shortOnly = !fault && p.dates.count() < p.archive.count();
  Plan plan(folder);
  repairAlone(p, plan);
  repair.files = plan.files;
  if (!fault && !undated && plan.said.empty()) return repair;
  if (!fault && plan.said.empty()) {
    repair.finding = shortList(p);
    repair.message = *noticeOf(p, false);
    return repair;
  }
  const auto left = faultOf(p);
  if (fault || shortOnly) {
    repair.finding = fault.value_or(shortList(pairOf(files)));
    // What was found, then what was done: a warning only while the files still disagree.
    repair.message = (left ? repair.finding : informed(repair.finding)) + ".";
  } else {
    // Nothing kept the writers from the files: what was done says what was found.
    repair.finding = "Attenzione: il file datelista.txt andava corretto";
  }
  repair.message += joined(plan.said) + plan.keptFolder();
  if (repair.message.starts_with(" ")) repair.message.erase(0, 1);
  if (left) {
    repair.options = optionsFor(p, plan.folderAfter());
    if (!plan.said.empty() && *left != fault) repair.message += " " + *left + ".";
    repair.message += optionsIntro(repair.options);
    if (plan.files.empty()) repair.message += " L'archivio non è stato modificato.";
  } else if (const auto notice = noticeOf(p, true)) {
    repair.message += " " + *notice;
  }
  return repair;
}

PairRepair planNationalRepair(const StoredNational& files, const std::function<std::string()>& dateList,
                              const RepairFolder& folder) {
  PairRepair repair;
  NationalState n = nationalOf(files);
  const auto found = nationalFaultOf(n);
  if (!found) return repair;
  const std::string dates = dateList();  // the items below are views of it
  n.dateList = dateItems(kDateListName, dates);
  Plan plan(folder);
  repairNationalAlone(n, plan);
  repair.files = plan.files;
  repair.finding = *found;
  const auto left = nationalFaultOf(n);
  repair.message = (left ? *found : informed(*found)) + "." + joined(plan.said) + plan.keptFolder();
  if (left) {
    repair.options = nationalOptionsFor(n, plan.folderAfter());
    if (!plan.said.empty() && *left != *found) repair.message += " " + *left + ".";
    repair.message += repair.options.empty()
                          ? " Finché i file non vanno d'accordo la Ruota Nazionale non si può modificare né aggiornare."
                          : " Finché i file non vanno d'accordo la Ruota Nazionale non si può modificare né aggiornare: "
                            "il programma ti propone ora come rimediare.";
  }
  return repair;
}

std::string failedRepairMessage(const PairRepair& repair, std::string_view cause) {
  return repair.finding + ": serviva una riparazione, ma non è stato possibile farla. " + std::string(cause) +
         " Risolvi il problema (se il disco è pieno, libera spazio) e riavvia il programma: la riparazione sarà "
         "fatta all'avvio.";
}

std::string repairFileName(std::string_view base, const TakenName& taken) {
  std::string name(base);
  for (int n = 2; taken(name); ++n) name = std::string(base) + std::to_string(n);
  return name;
}

}  // namespace qv
