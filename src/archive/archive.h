#pragma once
// The archive of draws in memory and the layout of the draws file "arcena.sl1":
// a 2-byte header that is never interpreted, then one 50-byte record a draw,
// oldest first; byte k of a record is the number at archive position k+1
// (wheel w holds positions 5w-4..5w, Bari to Venezia), 0 for a wheel not drawn.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kMaxDraws = 10000;
inline constexpr int kWheels = 10;
inline constexpr int kPositions = 50;
inline constexpr int kRecordSize = 50;
inline constexpr int kHeaderSize = 2;
// The largest draws file the archive can take: the header, 10000 records and a partial
// last record (which is ignored).
inline constexpr std::size_t kMaxArchiveBytes = kHeaderSize + kMaxDraws * kRecordSize + kRecordSize - 1;
// National draw k belongs to draw k + kNationalOffset ("scartonazionale").
inline constexpr int kNationalOffset = 3892;
// The result classes of a combo, item k the class of k + 2 numbers.
inline constexpr std::array<std::string_view, 4> kClassItems = {"ambo", "terno", "quaterna", "cinquina"};

using DrawRecord = std::array<std::uint8_t, kRecordSize>;
using NationalDraw = std::array<std::uint8_t, 5>;

struct Archive {
  std::vector<DrawRecord> draws;       // draw d is draws[d - 1]
  std::vector<NationalDraw> national;  // national draw k is national[k - 1]
  bool nationalLoaded = false;         // the national file was read (it may hold no draw)

  int count() const { return static_cast<int>(draws.size()); }
  // archivio[pos, index]: positions 1..50 of draw `index`, positions 51..55 of
  // national draw `index`. Anything outside what is loaded reads 0.
  int cell(int pos, int index) const;
  // Extract 1..5 of wheel 1..10 in draw d.
  int number(int d, int wheel, int extract) const { return cell(5 * (wheel - 1) + extract, d); }
  // The national draw of draw d, or nullopt when draw d has none (d <= 3892, or
  // the national file does not reach it, or its first number is 0).
  std::optional<NationalDraw> nationalOf(int d) const;
};

// The check every stored draw passes, whether typed, edited, downloaded or of the
// national wheel: a drawn wheel holds five different numbers from 1 to 90, a wheel
// not drawn five zeros. The fault found first, reading left to right.
struct WheelFault {
  enum Kind { OutOfRange, Repeated };
  Kind kind;
  int number;  // the number at fault
};
std::optional<WheelFault> wheelFault(std::span<const int, 5> numbers);
// The five numbers of wheel 1..10 of a record.
std::array<int, 5> recordWheel(const DrawRecord& record, int wheel);

// The name of wheel 1..10 ("Bari" .. "Venezia").
const std::string& wheelName(int wheel);

// A number of a draws file that does not read: above 90, a 0 among the numbers of a drawn
// wheel (one that holds a number from 1 to 90), or a number found twice or more in one
// wheel (each time). A wheel of five zeros is a wheel not drawn, which reads.
struct UnreadNumber {
  int draw = 0, position = 0;  // draw 1.., archive position 1..50
  int value = 0;               // the byte as found
};
// The numbers of record `record` (50 bytes) of draw `draw` that do not read, by position.
std::vector<UnreadNumber> unreadNumbers(std::string_view record, int draw = 0);
// Whether no number from 1 to 90 stands there (a 0 among drawn numbers, or one above 90):
// the main window shows "?". A number repeated in its wheel is shown as it is.
inline bool unknownNumber(const UnreadNumber& number) { return number.value == 0 || number.value > 90; }
// The numbers of one draw that do not read as the messages name them, each with its wheel,
// then (`why`) why: "il numero 200 su Bari, che non si legge (i numeri vanno da 1 a 90)",
// "il numero 0 su Bari tra i numeri estratti, ...", "il numero 17 su Roma, che è ripetuto
// (...)"; without why, "il numero 17 ripetuto su Roma".
std::string unreadNumbersText(const std::vector<UnreadNumber>& numbers, bool why = true);
// Whether unreadNumbersText names one number (a number repeated in its wheel is one).
bool oneUnreadNumber(const std::vector<UnreadNumber>& numbers);
// Why one number of a record does not read, for the box that shows it: "il numero 200,
// che non si legge (i numeri vanno da 1 a 90)", "il numero 17, che sulla ruota è ripetuto".
std::string unreadNumberText(const UnreadNumber& number);
// How the main window shows numbers that do not read: "è mostrato con "?" e contato come
// non estratto", a number repeated as it is.
std::string unreadShownText(const std::vector<UnreadNumber>& numbers);
// What the user can do about numbers that do not read: "Se conosci il numero giusto,
// scrivilo al posto del "?" e premi "Modifica Estrazione"", one number to write for a "?"
// and one for each repeat of a number; `draws` (when not 0) draws to show first.
std::string correctionText(const std::vector<UnreadNumber>& numbers, int draws = 0);
// Whether every number of a record reads.
bool recordReads(std::string_view record);
// Whether wheel 1..10 of a record reads: five different numbers from 1 to 90, or five
// zeros for a wheel not drawn.
bool wheelReads(std::string_view record, int wheel);
inline std::string_view recordView(const DrawRecord& record) {
  return {reinterpret_cast<const char*>(record.data()), record.size()};
}
// A record as the main window shows it: a number that does not read taken as not drawn (0).
DrawRecord shownRecord(std::string_view record);

struct ArchiveFile {
  std::array<std::uint8_t, kHeaderSize> header{};
  std::vector<DrawRecord> draws;
  std::optional<std::string> warning;  // a partial last record was ignored
  std::vector<UnreadNumber> unread;    // by readShownArchive: numbers taken as not drawn
};

// Reads the draws file. Throws qv::Error, naming the draw, when a number does not read,
// and when the file holds more draws than the archive can take; a partial last record is
// ignored with a warning. `fileName` names the file in the messages.
ArchiveFile parseArchiveFile(std::string_view bytes, std::string_view fileName = "arcena.sl1");
// Reads the draws file as the main window shows it: every draw, a number that does not
// read stored as 0, not drawn, and listed in `unread`. Throws only when the file holds
// more draws than the archive can take.
ArchiveFile readShownArchive(std::string_view bytes);
std::string serializeArchiveFile(const ArchiveFile& file);

// The whole records of a draws file, whatever numbers they hold.
int wholeRecords(std::string_view bytes);
// The 50 bytes of record d (1..wholeRecords) of a draws file.
std::string_view recordBytes(std::string_view bytes, int d);

}  // namespace qv
