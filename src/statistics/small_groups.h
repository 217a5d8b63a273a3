#pragma once
// The catalogued groups of three to six numbers (terzine, quartine, cinquine, sestine):
// the two built-in catalogues of fifteen families, the search of one group, the ranking
// of every group of a family by delay or outings of ambo or terno, the best group of
// every family, and the time estimates asked before a long batch.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "shared/rich_text.h"
#include "statistics/group_scan.h"

namespace qv {

// One group of a family: its name (first number, a hyphen, last number) and its
// numbers in slot order; the slots past the family's size hold 0.
struct SmallGroupInterval {
  const char* name;
  std::array<int, 6> numbers;
};

struct SmallGroupFamily {
  const char* name;
  int size;  // 3 to 6 numbers a group
  std::span<const SmallGroupInterval> intervals;
};

// Fifteen families in list order.
using SmallGroupCatalogue = std::span<const SmallGroupFamily>;

// The cinquine and sestine (215 groups) and the terzine and quartine (402 groups).
SmallGroupCatalogue fiveSixGroupCatalogue();
SmallGroupCatalogue threeFourGroupCatalogue();

// The family or interval named exactly so (whole text, case and blanks count); none otherwise.
const SmallGroupFamily* findSmallGroupFamily(SmallGroupCatalogue catalogue, std::string_view name);
const SmallGroupInterval* findSmallGroupInterval(const SmallGroupFamily& family, std::string_view name);

// The numbers of an interval, its family's size of them.
std::vector<int> smallGroupNumbers(const SmallGroupFamily& family, const SmallGroupInterval& interval);

// The search of one group: its class figures over the scope. The delays grow in the
// draws whose first Bari extract is not 0, whatever the wheel.
GroupResult searchSmallGroup(const Archive& archive, std::span<const int> numbers, int wheel, Span span);

// What a ranking orders by: the order combo ("Ritardo", "Sortite") and the class
// combo ("Ambo", "Terno").
struct SmallGroupKey {
  bool byOutings = false;  // "Sortite"
  bool terno = false;      // "Terno"
};
// The key of the two combos' texts; none when either is not one of its items.
std::optional<SmallGroupKey> readSmallGroupKey(std::string_view order, std::string_view kind);

// The words of a ranking line: place, name, label 1, key, label 2, other, tail.
struct SmallGroupLineWords {
  const char* label1;
  const char* label2;
  const char* tail;
};
SmallGroupLineWords smallGroupLineWords(SmallGroupKey key);

// What a family's ranking keeps of each interval's search.
struct SmallGroupFigures {
  int delayAmbo = 0;
  int delayTerno = 0;
  int ambi = 0;
  int terni = 0;
  bool operator==(const SmallGroupFigures&) const = default;
};

// A place of a ranking: the interval (or family and interval) named, the value ranked
// and the second value shown.
struct SmallGroupPlace {
  std::string name;
  int key = 0;
  int other = 0;
  bool operator==(const SmallGroupPlace&) const = default;
};

// "Vai": every interval of the family searched in list order, ranked by the key
// (largest first, ties as the exchange sort leaves them).
struct SmallGroupRanking {
  std::vector<SmallGroupFigures> figures;  // in list order
  std::vector<SmallGroupPlace> places;     // place 1 first
  GroupResult last;                        // the search of the family's last interval
};
SmallGroupRanking rankSmallGroupFamily(const Archive& archive, const SmallGroupFamily& family, int wheel, Span span,
                                       SmallGroupKey key);

// "Il Migliore": the first place of every family's ranking ("family interval"), the
// fifteen ranked again by the same key; with the ranking of the last family.
struct SmallGroupBest {
  std::vector<SmallGroupPlace> places;
  SmallGroupRanking lastFamily;
};
SmallGroupBest bestSmallGroupOfEveryFamily(const Archive& archive, SmallGroupCatalogue catalogue, int wheel,
                                           Span span, SmallGroupKey key);

// The report of "Vai": three empty lines, the title (family and wheel), an empty line,
// then one line a place: place, twelve blanks, name, label 1, key, label 2, other, tail.
std::vector<Paragraph> smallGroupRankingReport(const std::string& title, const std::vector<SmallGroupPlace>& places,
                                               SmallGroupKey key);
// The report of "Il Migliore": three empty lines, "I Migliori Intervalli fra Tutti", the
// line of the order (order, class and wheel), an empty line, then one line a place:
// place, " - ", family and interval, label 1, key, label 2, other, tail. Without a key
// (the combos held no item) only the heading.
std::vector<Paragraph> smallGroupBestReport(const std::string& orderLine, const std::vector<SmallGroupPlace>& places,
                                            std::optional<SmallGroupKey> key);
// The widest lines the two reports of a catalogue can hold, to size their lists: its longest
// names on all wheels, figures of five digits, under each order and class.
std::vector<Paragraph> widestSmallGroupRankingReport(SmallGroupCatalogue catalogue);
std::vector<Paragraph> widestSmallGroupBestReport(SmallGroupCatalogue catalogue);

// The time estimates, in seconds, that the batches state before a long run (16-bit
// arithmetic, as the questions always gave them), from the span's draw count.
int fiveSixRankingSeconds(int draws);
int threeFourRankingSeconds(int draws, std::string_view family);
int fiveSixBestSeconds(int draws, bool allWheels);
int threeFourBestSeconds(int draws, bool allWheels);
// "Vai" asks on all wheels over 10 seconds (never inside "Il Migliore"); "Il Migliore" over 30.
bool smallGroupRankingAsks(int seconds, bool allWheels);
bool smallGroupBestAsks(int seconds);
std::string smallGroupRankingQuestion(int seconds);
std::string smallGroupBestQuestion(int draws, int seconds);

}  // namespace qv
