// What the group windows read from their controls, and the selection of the twelve numbers.
#include "statistics/group_inputs.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "statistics/twelve_selection.h"

TEST(GroupInputs, WheelAndMixTextsMustBeItemsOfTheirCombos) {
  // Only exact item texts are read: a different case, a missing "Su ", empty text and an unknown
  // wheel all get the same refusal.
  EXPECT_EQ(qv::readWheelChoice("Su Tutte le Ruote").value, qv::kAllWheels);
  EXPECT_EQ(qv::readWheelChoice("Su Venezia").value, 10);
  for (const char* text : {"Su venezia", "Venezia", "", "sulla Ruota Nazionale"})
    EXPECT_EQ(qv::readWheelChoice(text).refusal, "Ruota non valida: scegli una delle ruote dell'elenco") << text;
  EXPECT_EQ(qv::readMixChoice("4 Pari - 1 Dispari").value, 4);
  EXPECT_FALSE(qv::readMixChoice("4 pari").ok());
}

TEST(GroupInputs, SpansStartAtOneAtLeastAndEndPastTheLastDrawByTheRule) {
  using R = qv::PastLastDraw;
  struct Case {
    const char* start;
    const char* end;
    R rule;
    qv::Span span;
    bool refused;
  };
  // The archive holds 7000 draws here, so "Ultima Estrazione" is 7000. AsTyped keeps an end past
  // the last draw up to 10000 and refuses 10001, while Clipped cuts any larger end to 7000. A
  // start past the end stays, giving an empty span such as 8000..7000. Leading spaces and "+" are
  // read, and a start below 1 is refused under either rule.
  const Case cases[] = {
      {"Prima Estrazione", "Ultima Estrazione", R::AsTyped, {1, 7000}, false},
      {"500", "1000", R::AsTyped, {500, 1000}, false},
      {"1", "9000", R::Clipped, {1, 7000}, false},
      {"1", "9000", R::AsTyped, {1, 9000}, false},
      {"6500", "Ultima Estrazione", R::Clipped, {6500, 7000}, false},
      {"100", "50", R::AsTyped, {100, 50}, false},  // an empty span
      {"8000", "9000", R::Clipped, {8000, 7000}, false},
      {"8000", "9000", R::AsTyped, {8000, 9000}, false},
      {"1", "10000", R::AsTyped, {1, 10000}, false},
      {"1", "10001", R::AsTyped, {}, true},  // past the archive's capacity
      {"1", "10001", R::Clipped, {1, 7000}, false},
      {" 7", "+20", R::AsTyped, {7, 20}, false},
      {"0", "100", R::AsTyped, {}, true},
      {"-3", "100", R::Clipped, {}, true},
  };
  for (const Case& c : cases) {
    const auto span = qv::readGroupSpan(c.start, c.end, 7000, c.rule);
    EXPECT_EQ(span.ok(), !c.refused) << c.start << " " << c.end;
    // The span is only checked when accepted, since a refusal leaves no value to compare.
    if (span.ok()) EXPECT_EQ(span.value, c.span) << c.start << " " << c.end;
  }
  EXPECT_EQ(qv::readGroupSpan("0", "1", 10, qv::PastLastDraw::AsTyped).refusal, "Attenzione: l'estrazione di partenza non può essere inferiore a 1");
  // Text that is not an integer throws ConversionError instead of returning a refusal. The partial
  // names "Prima" and "Ultima" count as such text.
  EXPECT_THROW(qv::readGroupSpan("uno", "10", 10, qv::PastLastDraw::AsTyped), qv::ConversionError);
  EXPECT_THROW(qv::readGroupSpan("1", "Ultima", 10, qv::PastLastDraw::AsTyped), qv::ConversionError);
  EXPECT_THROW(qv::readGroupSpan("Prima", "x", 10, qv::PastLastDraw::Clipped), qv::ConversionError);
}

TEST(GroupInputs, TheTwelveBoxesHoldDistinctNumbersFromOneToNinety) {
  struct Case {
    qv::TwelveTexts boxes;
    std::vector<int> numbers;
    std::string refusal;
  };
  // Numbers keep box order and empty boxes are skipped, yet the first two boxes must both hold
  // numbers. A box of spaces is refused, unlike an empty one. Leading zeros and spaces are read,
  // and duplicates are found by value, so 7 and 07 clash.
  const Case cases[] = {
      {{"5", "17"}, {5, 17}, ""},
      {{"5", "17", "", "", "90", "", "", "", "", "", "", "1"}, {5, 17, 90, 1}, ""},
      {{"05", " 6"}, {5, 6}, ""},
      {{"5", "", "17"}, {}, "Attenzione, devi inserire almeno 2 numeri"},
      {{"", "17"}, {}, "Attenzione, devi inserire almeno 2 numeri"},
      {{"5", "17", "0"}, {}, "Attenzione: \"0\" non è un numero da 1 a 90"},
      {{"5", "91"}, {}, "Attenzione: \"91\" non è un numero da 1 a 90"},
      {{"5", "x"}, {}, "Attenzione: \"x\" non è un numero da 1 a 90"},
      {{"5", " "}, {}, "Attenzione: \" \" non è un numero da 1 a 90"},
      {{"12", "3", "", "12"}, {}, "Attenzione: il numero 12 è inserito due volte"},
      {{"7", "07"}, {}, "Attenzione: il numero 7 è inserito due volte"},
  };
  for (const Case& c : cases) {
    const auto group = qv::readTwelveNumbers(c.boxes);
    // An accepted group has an empty refusal, and a refused one an empty number list.
    EXPECT_EQ(group.refusal, c.refusal) << c.boxes[0] << "," << c.boxes[1];
    EXPECT_EQ(group.value, c.numbers) << c.boxes[0] << "," << c.boxes[1];
  }
}

TEST(TwelveSelection, ClicksSelectAndGiveBackAndTheCountEnablesTheExports) {
  qv::TwelveSelection s;
  // Until setActive(true) a click returns an empty text and selects nothing.
  EXPECT_EQ(s.click(0, "3"), "") << "outside the mode a click does nothing";
  EXPECT_EQ(s.count(), 0);
  s.setActive(true);
  const char* boxes[] = {"3", "15", "27", "40", "51", "66", "78", "80", "81", "82", "83", "84"};
  for (int b = 0; b < 12; ++b) {
    ASSERT_EQ(s.click(b, boxes[b]), "");
    const int n = b + 1;
    EXPECT_EQ(s.countLine(), "Esporta " + std::to_string(n) + " Numeri");
    EXPECT_EQ(s.memorandumExport(), true);
    // The memorandum export is on from one number, the reduced one from five, and build-your-own
    // only for seven to ten.
    EXPECT_EQ(s.reducedExport(), n >= 5) << n;
    EXPECT_EQ(s.buildYourOwnExport(), n >= 7 && n <= 10) << n;
  }
  EXPECT_TRUE(s.selected(11));
  s.setActive(false);
  // Leaving the mode drops every selection and zeroes all twelve entries.
  EXPECT_EQ(s.count(), 0);
  EXPECT_FALSE(s.selected(11));
  EXPECT_EQ(s.entries(), (std::array<int, 12>{}));
  EXPECT_EQ(s.countLine(), "Esporta 0 Numeri");
}

TEST(TwelveSelection, AFreedEntryIsTakenFirstAndEveryNumberReachesTheExports) {
  qv::TwelveSelection s;
  s.setActive(true);
  s.click(0, "40");
  s.click(1, "3");
  s.click(2, "17");
  // A second click on a selected box gives its number back and frees its entry. The next number,
  // 8, fills that entry, so numbers() lists 40, 8, 17 by entry.
  s.click(1, "3");  // given back: entry 2 is free
  s.click(3, "8");
  EXPECT_EQ(s.numbers(), (std::vector<int>{40, 8, 17}));
  EXPECT_FALSE(s.selected(1));

  // Eleven selected, one of the first ten given back: the eleventh number takes the free box.
  qv::TwelveSelection t;
  t.setActive(true);
  for (int b = 0; b < 11; ++b) t.click(b, std::to_string(b + 1));
  t.click(2, "3");
  t.click(0, "1");
  t.click(1, "2");
  t.click(3, "4");
  EXPECT_EQ(t.count(), 7);
  EXPECT_TRUE(t.buildYourOwnExport());
  // Entries 0..3 are freed, leaving 5..11 in entries 4..10. Build-your-own has only ten slots, so
  // the number in entry 10 (11) moves to slot 0, the first free one.
  EXPECT_EQ(qv::buildYourOwnSlots(t.entries()), (std::array<int, 10>{11, 0, 0, 0, 5, 6, 7, 8, 9, 10}));
}

TEST(TwelveSelection, BoxesWithoutANewNumberCannotBeSelected) {
  qv::TwelveSelection s;
  s.setActive(true);
  ASSERT_EQ(s.click(0, "12"), "");
  // An empty box, a text outside 1..90 and a number already selected (012 read as 12) are each
  // refused. None changes the count or selects box 1.
  EXPECT_EQ(s.click(1, ""), "Nessun numero da selezionare");
  EXPECT_EQ(s.click(1, "0"), "Attenzione: \"0\" non è un numero da 1 a 90");
  EXPECT_EQ(s.click(1, "abc"), "Attenzione: \"abc\" non è un numero da 1 a 90");
  EXPECT_EQ(s.click(1, "12"), "Attenzione: il numero 12 è già presente nella selezione");
  EXPECT_EQ(s.click(1, "012"), "Attenzione: il numero 12 è già presente nella selezione");
  EXPECT_EQ(s.count(), 1);
  EXPECT_FALSE(s.selected(1));
  EXPECT_EQ(s.numbers(), std::vector<int>{12});
}
