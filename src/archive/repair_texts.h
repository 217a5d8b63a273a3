#pragma once
// Internal to the repair of the archive's files (pair_repair.cpp, date_list_repair.cpp,
// national_repair.cpp): the sentences the user reads: numbers, draws and dates as the
// messages name them, what a file held and where it is kept, what an action leaves.
#include <string>
#include <string_view>
#include <vector>

#include "archive/repair_items.h"

namespace qv::repair {

// So many of a thing: "1 estrazione", "6740 date".
std::string counted(int n, const char* one, const char* many);
std::string draws(int n);
std::string dates(int n);

// The word for one or for many: "mancava" or "mancavano".
const char* agreed(size_t n, const char* one, const char* many);

// A sentence's start: its first letter in capitals (the texts start in ASCII).
std::string capitalized(std::string text);

// Numbers as a sentence reads them: "n° 5", "n° 7383 e n° 7384", "dalla n° 101 alla n°
// 140", "n° 5 e dalla n° 101 alla n° 140", with `unit` in front of each ("riga 5").
std::string numbersText(const std::vector<int>& numbers, const std::string& unit);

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
  std::string of(int number) const;
};

// Draws, or the dates of draws (`datesOf`), by number and date; of two, both; of many, the
// first and the last: "l'estrazione n° 7384 del 21/08/2026", "le estrazioni n° 7383 del
// 20/08/2026 e n° 7384 del 21/08/2026", "le date delle estrazioni dalla n° 101
// del ... alla n° 140 del ...", "12 estrazioni tra la n° 5 del ... e la n° 140 del ...".
std::string named(const std::vector<int>& numbers, const DrawDates& dates, bool datesOf);

// What a file holds that holds less than another, after its name: `holds` ("solo 100
// estrazioni"), or that it is empty or missing.
std::string lessIn(const Items& file, const std::string& holds);

// The file found, with what it held ("le sue 6740 date", `all`: "tutte le sue ..."; the items
// that do not read told as such), kept under the name `kept` (when not empty).
std::string keptSentence(const std::string& kept, const Items& found, bool all = false);

// The numbers of a record that do not read, as the messages name them: "il numero 200 su
// Bari, che non si legge (i numeri vanno da 1 a 90)".
std::string unreadText(std::string_view record);

// Wheels 1..10 as the messages name them: "di Bari e di Roma".
std::string wheelsNamed(const std::vector<int>& wheels);

// The draws `apart` (qv::repair::conflicts) as the draws file `file` and its copy `copy`
// hold them where both read and differ, both shown: "l'estrazione n° 6735 del 14/07/2023
// ha su Cagliari 1 2 3 4 5 nel file arcena.sl1 e 6 7 8 9 10 nella copia arcena2.sl1"; of
// many, the first and how many more.
std::string bothShown(const Items& file, const Items& copy, const std::vector<int>& apart, const DrawDates& dates);

// The parts joined with `between`.
std::string sentences(const std::vector<std::string>& parts, const char* between);

// What an option's question ends with, and whether its Yes loses draws or dates.
struct Loss {
  std::string text;
  bool loses;
};

// What an option leaves: what the file or files will hold (`holds`), what they will no
// longer hold (`lost`), where the plan keeps the files it sets aside, and the update that
// brings back what is missing (`update`, when anything is).
std::string lossText(const std::string& holds, const std::vector<std::string>& lost, const Plan& plan,
                     const std::string& update, bool missing);

// " La data dell'estrazione n° 7000 passerà dal 18/10/2024 al 19/10/2024": each date changed
// before and after; of many, the first and the last.
std::string changedText(const std::vector<int>& changed, const Items& before, const Items& after);

// A finding told in an information box, without its "Attenzione: ".
std::string informed(const std::string& finding);

// The sentences, each after a blank.
std::string joined(const std::vector<std::string>& sentences);

}  // namespace qv::repair
