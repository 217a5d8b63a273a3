#pragma once
// The record of the last change of the archive, which a change writes into the lock file it
// held, and the rule by which a copy reading the files under the lock tells a shared
// folder's late view of a file from a change by hand. A share's cache may show for a while
// a file as it was before another computer's change: the record says what the last changes
// left and what they replaced, so that such a file is read again for a moment rather than
// taken for the archive. The record can delay a change, never keep it out: only on a share,
// only a version a recent change replaced, for a minute at most by the reading copy's own
// clock; any other difference is a change by hand, taken as it is.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "archive/change_journal.h"
#include "platform/files.h"

namespace qv {

// A file by its size and hash.
struct FileMark {
  std::uint64_t size = 0, hash = 0;
  bool operator==(const FileMark&) const = default;
};
FileMark markOf(std::string_view bytes);
// A version of an archive file that a change replaced, as the change read it: what a
// share's cache may go on showing in the file's place for a while (a minute at most).
struct ReplacedVersion {
  std::string name;
  std::optional<FileMark> mark;  // nullopt: no file was there
  long long modified = 0;        // the version's last write (nanoseconds), as it was read
  long long replacedAt = 0;      // when it was replaced, on the clock of the computer that did it
  bool operator==(const ReplacedVersion&) const = default;
};
// What the last change left, as it writes it into the lock file it held: how many changes
// the record has seen, each archive file the change read or wrote as it left it (nullopt:
// none there), and the versions the last changes replaced, newest first.
struct ChangeRecord {
  std::uint64_t changes = 0;
  std::vector<std::pair<std::string, std::optional<FileMark>>> files;
  std::vector<ReplacedVersion> replaced;
  bool operator==(const ChangeRecord&) const = default;
};
// The record's text is always this long: the lock file keeps its size from one record to
// the next. The oldest replaced versions that do not fit are left out.
inline constexpr std::size_t kRecordBytes = 4096;
std::string recordText(const ChangeRecord& record);
// The record, or nullopt when the bytes are not a whole one (none written yet, garbled).
// A record of an earlier version (512 bytes, no replaced versions) reads as one.
std::optional<ChangeRecord> parseRecord(std::string_view text);

// An archive file as a copy read it under the lock: its mark (nullopt: no file there) and
// its last write (nanoseconds).
struct ReadMark {
  std::optional<FileMark> mark;
  long long modified = 0;
};

// How long a share's cache may show a file as it was before a change: an NFS client keeps
// what it fetched 60 s at most.
inline constexpr std::chrono::seconds kShareCacheTime{60};

// How a file read under the lock stands with the record of the last change.
enum class ReadStanding {
  Taken,      // as the record says, or changed by hand: taken as it is
  Late,       // a version one of the last changes replaced, which a share may still show: read again
  TakenLate,  // such a version past the time a share may show it: taken as it is, and the user told
};

// The rule of late views, with the moments this copy first saw each late version.
class LateViews {
 public:
  // How the file `name`, read as `read`, stands with `record` (none: no record). On a local
  // file system (`onShare` false) no file is late. On a share a file is late when it differs
  // from the record and is a version that one of the last changes replaced, its time
  // unchanged, replaced less than a minute before `wallNow` (a time ahead counts as now),
  // and at most a minute after this copy first saw it (`now`, its steady clock).
  ReadStanding judge(const ChangeRecord* record, const std::string& name, const ReadMark& read, bool onShare,
                     long long wallNow, std::chrono::steady_clock::time_point now);

 private:
  std::map<std::string, std::chrono::steady_clock::time_point> firstSeen_;
};

// The record a change leaves after `last` (none: the first): its count one more; each archive
// file it read (`read`) or that `change` put in place or moved (none: nothing changed, the
// files read recorded again) as it left them, in the order of `order`; and the versions it
// replaced as it read them, replaced `now`, followed by those `last` kept of the last minute
// (a time ahead counted as now), each once and none that a file holds again.
ChangeRecord nextRecord(const std::optional<ChangeRecord>& last, const std::map<std::string, ReadMark>& read,
                        const std::optional<Journal>& change, long long now, const std::vector<std::string>& order);

// The record as a holder of the archive's lock compares with it the files it reads, and
// writes it again after its change.
class RecordedFiles {
 public:
  // Begins a holding of the lock `lock`: the record its file holds, and whether the program
  // folder is on a share.
  void begin(const SystemLock& lock);
  // Begins a reading of the files: what the last one found late is forgotten.
  void newReading();
  // Notes the archive file `name` as read (nullopt: not there), and whether a share may still
  // be showing it late.
  void noteRead(const QString& name, const std::optional<std::string>& bytes);
  // Tells whether the reading found a file a share may still show late.
  bool late() const { return !late_.empty(); }
  // The refusal of a change that found such a file, in the program folder `folder`.
  std::string lateRefusal(const std::string& folder) const;
  // What the user is told, the first time, when the reading took as it is a version a share
  // may have shown late; empty otherwise. The record is then to be written again.
  std::string takenLate(const std::string& folder);
  bool recordAgain() const { return recordAgain_; }
  // Writes into the held lock file `lock` the record the change `journal` leaves (empty: no
  // change, the files read recorded again), its files in the order of `order`. Where the lock
  // file cannot be written, the next change takes the files as they are.
  void write(const SystemLock& lock, const std::string& journal, const std::vector<std::string>& order);

 private:
  std::optional<ChangeRecord> record_;
  std::map<std::string, ReadMark> read_;  // the archive's files as read under the lock
  bool onShare_ = false, recordAgain_ = false;
  // The files of the reading that are a version a change replaced: ones a share may still
  // show late, and ones taken as they are.
  std::vector<std::string> late_, takenLate_;
};

}  // namespace qv
