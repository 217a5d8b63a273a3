// The rule of a shared folder's late views: which file read under the lock is read again
// for a moment, for how long, and what the next record keeps.
#include "archive/change_record.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr long long kNs = 1'000'000'000LL;
constexpr long long kNow = 1'800'000'000LL * kNs;  // the wall clock of this copy

const qv::FileMark kOld{100, 1}, kNew{150, 2};

// The last add replaced the draws file of 100 bytes, last written at 5 s, by one of 150.
qv::ChangeRecord lastAdd(long long replacedAt) {
  return {7, {{"arcena.sl1", kNew}}, {{"arcena.sl1", kOld, 5 * kNs, replacedAt}}};
}

}  // namespace

TEST(LateViews, OnlyOnAShareAndOnlyAReplacedVersionWaitsAMinuteAtMostFromItsFirstSight) {
  const Clock::time_point start = Clock::now();
  struct Case {
    const char* what;
    long long replacedAt;
    qv::ReadMark read;
    bool onShare;
    qv::ReadStanding standing;
  };
  const Case cases[] = {
      {"as the record says", kNow, {kNew, 9 * kNs}, true, qv::ReadStanding::Taken},
      {"the replaced version on a local disk", kNow, {kOld, 5 * kNs}, false, qv::ReadStanding::Taken},
      {"the replaced version, its time changed since", kNow, {kOld, 6 * kNs}, true, qv::ReadStanding::Taken},
      {"another file", kNow, {qv::FileMark{120, 3}, 5 * kNs}, true, qv::ReadStanding::Taken},
      {"the replaced version, replaced just now", kNow, {kOld, 5 * kNs}, true, qv::ReadStanding::Late},
      {"the replaced version, replaced two minutes ago", kNow - 120 * kNs, {kOld, 5 * kNs}, true,
       qv::ReadStanding::TakenLate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qv::LateViews views;
    const qv::ChangeRecord record = lastAdd(c.replacedAt);
    EXPECT_EQ(views.judge(&record, "arcena.sl1", c.read, c.onShare, kNow, start), c.standing);
  }
  qv::LateViews views;
  EXPECT_EQ(views.judge(nullptr, "arcena.sl1", {kOld, 5 * kNs}, true, kNow, start), qv::ReadStanding::Taken)
      << "no record";
  // A replacement a minute ahead of this copy's clock, or a day ahead, counts as now: the
  // version is late for a minute from its first sight on this copy's own clock, no longer.
  for (const long long ahead : {60 * kNs, 86400 * kNs}) {
    const qv::ChangeRecord record = lastAdd(kNow + ahead);
    const qv::ReadMark read{kOld, 5 * kNs};
    qv::LateViews seen;
    EXPECT_EQ(seen.judge(&record, "arcena.sl1", read, true, kNow, start), qv::ReadStanding::Late);
    EXPECT_EQ(seen.judge(&record, "arcena.sl1", read, true, kNow + 59 * kNs, start + seconds(59)),
              qv::ReadStanding::Late);
    EXPECT_EQ(seen.judge(&record, "arcena.sl1", read, true, kNow + 60 * kNs, start + seconds(60)),
              qv::ReadStanding::TakenLate);
  }
}

// The next record keeps the versions of the last minute, a time ahead counted as now, so that
// no version outlives its minute on the clock of the copy that writes the record.
TEST(LateViews, TheNextRecordKeepsAVersionReplacedAheadForAMinuteOnly) {
  const std::map<std::string, qv::ReadMark> read = {{"datelista.txt", {qv::FileMark{10, 4}, 3 * kNs}}};
  const std::vector<std::string> order = {"arcena.sl1", "datelista.txt"};
  const qv::ChangeRecord ahead = lastAdd(kNow + 86400 * kNs);
  const qv::ChangeRecord next = qv::nextRecord(ahead, read, std::nullopt, kNow, order);
  EXPECT_EQ(next.changes, 8u);
  ASSERT_EQ(next.replaced.size(), 1u);
  EXPECT_EQ(next.replaced[0].replacedAt, kNow);
  EXPECT_TRUE(qv::nextRecord(next, read, std::nullopt, kNow + 61 * kNs, order).replaced.empty());
  EXPECT_TRUE(qv::nextRecord(lastAdd(kNow - 61 * kNs), read, std::nullopt, kNow, order).replaced.empty());
}
