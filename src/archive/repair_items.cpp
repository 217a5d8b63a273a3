/*
 * Turns each archive file into Items: the draws file record by record, and the date list and
 * national file line by line. It writes Items back as bytes or as CRLF text, and compares or
 * merges two versions of a file item by item. Every loader starts from itemsOf. mended merges a
 * found file with a kept copy, while conflicts, disagreements, lostItems and setsAsideUnread
 * measure what a choice would change or lose. Items are views into the bytes as found, except
 * records mended from two, which live in the shared deque `made`.
 */
#include "archive/repair_items.h"

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/national.h"
#include "shared/text.h"

namespace qv::repair {
namespace {

// The lines the load parses: as many from the first as the first `limit` lines hold
// non-empty ones.
template <class Reader>
Items lineItems(const char* name, std::optional<std::string_view> text, size_t limit, Reader reads) {
  Items file = itemsOf(name, text.has_value());
  if (!text) return file;
  std::vector<std::string_view> lines = leadingLines(*text, limit);
  const auto count = std::count_if(lines.begin(), lines.end(), [](std::string_view line) { return !line.empty(); });
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The items are the first `count` lines, empty or not, and what follows them (trailing empty
  // lines trimmed) goes to `rest`. Example: lines "a", "", "b", "" give count 2, items "a" and "",
  // and rest "b", pushed past the items by the empty line.
  file.rest.assign(lines.begin() + count, lines.end());
  lines.resize(static_cast<size_t>(count));
  // Once there are more than kMaxDraws non-empty lines, no line reads at all; the reader gets each
  // line's 1-based place.
  for (size_t i = 0; i < lines.size(); ++i) file.reads.push_back(count <= kMaxDraws && reads(lines[i], i + 1));
  file.items = std::move(lines);
  return file;
}

}  // namespace

// A file's items before any is read: `present` when the file is there.
Items itemsOf(std::string name, bool present) {
  Items file;
  file.name = std::move(name);
  file.present = present;
  return file;
}

Items drawsItems(const char* name, const std::optional<std::string>& bytes) {
  Items file = itemsOf(name, bytes.has_value());
  if (!bytes) return file;
  file.wheels = true;
  // A file shorter than the header gets an empty header, which drawsBytes writes back as zero
  // bytes.
  file.header = std::string_view(*bytes).substr(0, bytes->size() >= kHeaderSize ? kHeaderSize : 0);
  // The bytes past the header that do not fill a record; only whole records become items.
  if (bytes->size() > kHeaderSize) file.partialBytes = static_cast<int>((bytes->size() - kHeaderSize) % kRecordSize);
  for (int d = 1; d <= wholeRecords(*bytes); ++d) {
    const std::string_view record = recordBytes(*bytes, d);
    file.items.push_back(record);
    // A record past kMaxDraws never reads, whatever its bytes.
    file.reads.push_back(d <= kMaxDraws && recordReads(record));
  }
  return file;
}

// A line of the date list dates the draw of its place when it reads and carries that
// draw's number: a line of another number is another draw's date, out of its place.
bool datesDraw(std::string_view line, size_t place) {
  const auto row = readDateLine(line);
  // Example: a line that reads with number 12 dates the draw at place 12; at place 11 it counts as
  // not reading.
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
  // Places start at 1, as in dateItems; these lines have no rest.
  for (size_t i = 0; i < lines.size(); ++i) file.reads.push_back(datesDraw(lines[i], i + 1));
  file.items = std::move(lines);
  return file;
}

std::string drawsBytes(const Items& file) {
  // An empty header is written as kHeaderSize zero bytes, so the file keeps its layout.
  std::string out = file.header.empty() ? std::string(kHeaderSize, '\0') : std::string(file.header);
  out.reserve(out.size() + file.items.size() * kRecordSize);
  for (const std::string_view record : file.items) out += record;
  return out;
}
std::string linesText(const Items& file) {
  std::string out;
  // Every item ends with CRLF, the last too; `rest` is not written.
  for (const std::string_view line : file.items) (out += line) += "\r\n";
  return out;
}

Items first(Items file, int n) {
  // An n beyond the count keeps every item; the cut file has no rest and no partial record.
  file.items.resize(static_cast<size_t>(std::min(n, file.count())));
  file.reads.resize(file.items.size());
  file.rest.clear();
  file.partialBytes = 0;
  return file;
}

// The items both read that differ.
int disagreements(const Items& a, const Items& b) {
  int differ = 0;
  // Only the positions both files have are compared.
  for (int i = 0; i < std::min(a.count(), b.count()); ++i)
    if (a.reads[i] && b.reads[i] && a.items[i] != b.items[i]) ++differ;
  return differ;
}

std::vector<int> wheelsOnlyIn(std::string_view from, std::string_view in) {
  std::vector<int> only;
  for (int w = 1; w <= kWheels; ++w)
    if (wheelReads(from, w) && !wheelReads(in, w)) only.push_back(w);
  return only;
}
std::vector<int> wheelsApart(std::string_view a, std::string_view b) {
  std::vector<int> apart;
  for (int w = 1; w <= kWheels; ++w)
    if (wheelReads(a, w) && wheelReads(b, w) && a.substr(5 * (w - 1), 5) != b.substr(5 * (w - 1), 5))
      apart.push_back(w);
  return apart;
}

std::vector<int> conflicts(const Items& found, const Items& kept) {
  std::vector<int> numbers;
  // Only draws files are read wheel by wheel, so other files never conflict.
  if (!found.wheels) return numbers;
  for (int i = 0; i < std::min(found.count(), kept.count()); ++i)
    if (!found.reads[i] && !wheelsOnlyIn(kept.items[i], found.items[i]).empty() &&
        !wheelsApart(found.items[i], kept.items[i]).empty())
      numbers.push_back(i + 1);
  return numbers;
}

Mend mended(const Items& found, const Items& kept, bool keepUnread, bool keptFirst) {
  // The result starts as a copy of found (name, header, wheels), emptied of its items and of what
  // made it unreadable or partial.
  Mend mend{found, {}, {}, {}};
  mend.file.present = true;
  mend.file.unreadable.reset();
  mend.file.items.clear();
  mend.file.reads.clear();
  mend.file.rest.clear();
  mend.file.partialBytes = 0;
  // A found file with no header takes kept's.
  if (mend.file.header.empty()) mend.file.header = kept.header;
  const int longest = std::max(found.count(), kept.count());
  for (int i = 0; i < longest; ++i) {
    const bool own = found.itemReads(i);
    // A draws record that does not read, where kept has that draw, is first mended wheel by wheel.
    if (!own && found.wheels && i < found.count() && i < kept.count()) {
      std::vector<int> taken = wheelsOnlyIn(kept.items[i], found.items[i]);
      if (keptFirst)
        for (const int w : wheelsApart(found.items[i], kept.items[i])) taken.push_back(w);
      if (!taken.empty()) {
        std::string record(found.items[i]);
        for (const int w : taken) record.replace(5 * (w - 1), 5, kept.items[i].substr(5 * (w - 1), 5));
        std::sort(taken.begin(), taken.end());
        if (!mend.file.made) mend.file.made = std::make_shared<std::deque<std::string>>();
        // The mended record may still not read when some wheel reads in neither; past kMaxDraws it
        // never reads.
        mend.file.reads.push_back(i < kMaxDraws && recordReads(record));
        // A deque keeps its elements in place as it grows, so the view pushed here stays valid.
        mend.file.items.push_back(mend.file.made->emplace_back(std::move(record)));
        mend.wheelsTaken.emplace_back(i + 1, std::move(taken));
        continue;
      }
    }
    // A line neither reads stays, unread, so the lines after it keep their places.
    if (!own && !kept.itemReads(i) && keepUnread && i < found.count()) {
      mend.file.items.push_back(found.items[i]);
      mend.file.reads.push_back(false);
      continue;
    }
    // Neither reads and nothing keeps the item: the file ends here, and found's readable items
    // from here on are reported as dropped. Example: found reading yes, no, yes and kept reading
    // yes, no end after item 1, with dropped {3}.
    if (!own && !kept.itemReads(i)) {
      for (int j = i; j < found.count(); ++j)
        if (found.reads[j]) mend.dropped.push_back(j + 1);
      break;
    }
    // Past found's end, or where found's item does not read, kept's readable item is taken and
    // counted as filled.
    if (!own) mend.filled.push_back(i + 1);
    mend.file.items.push_back(own ? found.items[i] : kept.items[i]);
    mend.file.reads.push_back(true);
  }
  return mend;
}

// Items compare by content; whether each reads is not compared.
bool sameItems(const Items& a, const Items& b) { return a.present == b.present && a.items == b.items && !a.unreadable && !b.unreadable; }

std::vector<int> lostItems(const Items& was, std::initializer_list<const Items*> now, int from,
                           bool unreadToo) {
  std::vector<int> numbers;
  // A record that does not read is held where every wheel of it that reads is.
  const auto holds = [&](std::string_view item, int i) {
    // An item that read is held only by identical bytes. One that did not read is also held by any
    // item at its number outside a draws file, and in a draws file by a record with every wheel it
    // reads, carrying the same numbers.
    if (item == was.items[i] || was.reads[i]) return item == was.items[i];
    return !was.wheels || wheelsOnlyIn(was.items[i], item).size() + wheelsApart(was.items[i], item).size() == 0;
  };
  for (int i = from; i < was.count(); ++i) {
    const bool held = std::any_of(now.begin(), now.end(), [&](const Items* file) {
      return i < file->count() && holds(file->items[i], i);
    });
    // Numbers are 1-based; items before `from` are not examined.
    if ((was.reads[i] || unreadToo) && !held) numbers.push_back(i + 1);
  }
  return numbers;
}

bool setsAsideUnread(std::initializer_list<std::pair<const Items*, const Items*>> files) {
  // True when in any pair the first file cannot be read and the second can.
  return std::any_of(files.begin(), files.end(),
                     [](const auto& f) { return f.first->unreadable && !f.second->unreadable; });
}

}  // namespace qv::repair
