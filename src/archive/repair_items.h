#pragma once
// Internal to the repair of the archive's files (pair_repair.cpp, date_list_repair.cpp,
// national_repair.cpp): a file of the archive as items that each read or not, and the plan
// of the files a repair puts in place.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "archive/pair_repair.h"
#include "archive/stored_files.h"
#include "shared/text.h"

namespace qv::repair {

// The names the repairs keep the files they set aside under.

inline constexpr const char* kArchiveKept = "arcena.riparazione";
inline constexpr const char* kDatesKept = "datelista.riparazione";
inline constexpr const char* kGenerationKept = "arcena2.riparazione";
inline constexpr const char* kNationalKept = "ruotanazionale.riparazione";
inline constexpr const char* kNationalGenerationKept = "ruotanazionale2.riparazione";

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
  // The draws file: the bytes of a last record cut short, which the load leaves out.
  int partialBytes = 0;
  // The draws file: a record is read wheel by wheel (qv::wheelReads), and one that does not
  // read may be mended from another's wheels (qv::repair::mended).
  bool wheels = false;
  // The records a repair makes of two, which the items are views of.
  std::shared_ptr<std::deque<std::string>> made;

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
Items itemsOf(std::string name, bool present = false);
Items drawsItems(const char* name, const std::optional<std::string>& bytes);
// A line of the date list dates the draw of its place when it reads and carries that
// draw's number: a line of another number is another draw's date, out of its place.
bool datesDraw(std::string_view line, size_t place);
// The lines the load parses of a date list and of a national file.
Items dateItems(const char* name, std::optional<std::string_view> text);
Items nationalItems(const char* name, std::optional<std::string_view> text);
// Lines a repair puts in a date list, as the items of the file `name`.
Items dateItemsOf(const char* name, std::vector<std::string_view> lines);

// The bytes of a draws file and the text of a list of lines, from their items.
std::string drawsBytes(const Items& file);
std::string linesText(const Items& file);

// The first `n` items of a file.
Items first(Items file, int n);

// The items both read that differ.
int disagreements(const Items& a, const Items& b);

// Of two records of a draw: the wheels (1..10) that read in `from` and not in `in`, and
// the wheels that read in both and differ.
std::vector<int> wheelsOnlyIn(std::string_view from, std::string_view in);
std::vector<int> wheelsApart(std::string_view a, std::string_view b);
// The draws (by number) that do not read in `found`, where `kept` reads wheels that `found`
// does not and the two differ on a wheel both read: which is right only the user knows.
std::vector<int> conflicts(const Items& found, const Items& kept);

// `found` with what it lacks or cannot read taken from `kept` where that reads: every
// item of `found` that reads stays. A record of a draws file that does not read takes,
// wheel by wheel, the wheels that read in `kept` and not in it; where both read and
// differ it keeps its own, or, `keptFirst`, takes kept's. It ends before the first item
// neither reads (nor mends), unless `keepUnread` (a date list, whose line that does not
// read costs its own draw's date alone): then that item of `found` stays as it is.
struct Mend {
  Items file;
  std::vector<int> filled;   // numbers of the items taken from `kept`
  std::vector<int> dropped;  // numbers of items of `found` that read but come after the end
  // Records of `found` mended with wheels of `kept`: the draw and the wheels taken.
  std::vector<std::pair<int, std::vector<int>>> wheelsTaken;
};
Mend mended(const Items& found, const Items& kept, bool keepUnread = false, bool keptFirst = false);

bool sameItems(const Items& a, const Items& b);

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
    return kept.empty() ? std::string() : listedInText(kept) + " nella cartella " + path_;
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

// The items of `was` from number `from` + 1 on that read and that none of `now` holds
// under their number, by number; with `unreadToo`, also those that do not read and whose
// number none of `now` reaches (a draw the file holds, readable or not, is the archive's).
// A record of a draws file that does not read is held where the wheels of it that read are.
std::vector<int> lostItems(const Items& was, std::initializer_list<const Items*> now, int from = 0,
                           bool unreadToo = false);

// Whether a file that cannot be read is set aside: what it holds is unknown, so it is lost.
bool setsAsideUnread(std::initializer_list<std::pair<const Items*, const Items*>> files);

}  // namespace qv::repair
