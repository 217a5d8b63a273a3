#include <gtest/gtest.h>

#include "archive/dates.h"
#include "archive/pair_repair.h"

namespace {

// An archive of `draws` records, each byte `fill` (so two archives of one length can differ).
std::string archiveOf(int draws, char fill = '\x05') {
  return std::string(2, '\0') + std::string(static_cast<size_t>(draws) * 50, fill);
}

std::string datesOf(int count) {
  std::string text;
  for (int d = 1; d <= count; ++d) text += qv::formatDateLine(d, 6, 1, 1, 2020) + "\r\n";
  return text;
}

}  // namespace

TEST(PairRepair, FilesThatAgreeOrDoNotReadAreLeftToTheLoad) {
  const qv::StoredPair cases[] = {
      {archiveOf(8), datesOf(8), archiveOf(7), std::nullopt},
      {archiveOf(8), datesOf(9), std::nullopt, std::nullopt},  // dates waiting for their draws
      {std::nullopt, datesOf(3), archiveOf(3), std::nullopt},
      {archiveOf(8), std::nullopt, archiveOf(7), std::nullopt},
      {archiveOf(8), "riga rotta\r\n", archiveOf(7), std::nullopt},
      {archiveOf(8) + std::string(1, '\x5b'), datesOf(8), std::nullopt, std::nullopt},  // a partial record
  };
  for (const auto& files : cases) EXPECT_FALSE(qv::planPairRepair(files).needed) << files.archive.value_or("-").size();
}

TEST(PairRepair, AnAddCutShortPutsBackTheKeptGeneration) {
  const qv::PairRepair repair = qv::planPairRepair({archiveOf(9, '\x06'), datesOf(8), archiveOf(8), std::nullopt});
  ASSERT_TRUE(repair.needed);
  EXPECT_EQ(repair.archive, archiveOf(8));
  EXPECT_FALSE(repair.dateList);
  EXPECT_EQ(repair.message,
            "Attenzione: il file arcena.sl1 contiene 9 estrazioni ma il file datelista.txt solo 8 date: l'ultimo "
            "salvataggio non si è concluso. È stata rimessa la copia precedente dell'archivio (arcena2.sl1, 8 "
            "estrazioni). Il file arcena.sl1 trovato è stato conservato come arcena2.sl1. Controlla le ultime "
            "estrazioni e aggiungi quelle che mancano.");
}

TEST(PairRepair, AnUpdateCutShortPutsBackTheKeptArchiveWithItsDates) {
  // The update kept arcena2.sl1 and datelista.bak; the date list on disk is of neither.
  const qv::PairRepair repair =
      qv::planPairRepair({archiveOf(12, '\x06'), datesOf(7), archiveOf(10), datesOf(10)});
  ASSERT_TRUE(repair.needed);
  EXPECT_EQ(repair.archive, archiveOf(10));
  EXPECT_EQ(repair.dateList, datesOf(10));
  EXPECT_NE(repair.message.find("(arcena2.sl1, 10 estrazioni) con le sue date (datelista.bak)."), std::string::npos)
      << repair.message;
}

TEST(PairRepair, WithoutAFittingGenerationTheDrawsWithoutADateAreCutOff) {
  struct Case {
    qv::StoredPair files;
    std::string cut;
  };
  const Case cases[] = {
      {{archiveOf(9), datesOf(8), std::nullopt, std::nullopt},
       "L'estrazione n° 9, che non ha una data, è stata tolta dall'archivio."},
      // The kept generation would lose dated draws, or has more draws than its dates.
      {{archiveOf(9), datesOf(6), archiveOf(5), datesOf(9)},
       "Le estrazioni dalla n° 7 alla n° 9, che non hanno una data, sono state tolte dall'archivio."},
      {{archiveOf(9), datesOf(6), archiveOf(8), datesOf(7)},
       "Le estrazioni dalla n° 7 alla n° 9, che non hanno una data, sono state tolte dall'archivio."},
      {{archiveOf(9), datesOf(6), archiveOf(10), datesOf(10)},
       "Le estrazioni dalla n° 7 alla n° 9, che non hanno una data, sono state tolte dall'archivio."},
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair(c.files);
    ASSERT_TRUE(repair.needed);
    const int dates = qv::parseDateList(*c.files.dateList).count;
    EXPECT_EQ(repair.archive, archiveOf(dates));
    EXPECT_FALSE(repair.dateList);
    EXPECT_NE(repair.message.find(c.cut + " Il file arcena.sl1 trovato è stato conservato come arcena2.sl1."),
              std::string::npos)
        << repair.message;
  }
}
