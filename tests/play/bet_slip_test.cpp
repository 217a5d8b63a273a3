// The slip as "Stampa Schedina" sees it: its checks and messages, its total, the cases
// it marks; the stake rules of the combos and of the feeding windows; the saved slip
// and the calibration file.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "play/bet_slip.h"

namespace {

using Mark = qv::SlipVerdict::Mark;
using qv::SlipSection;
namespace box = qv::slipbox;

// The boxes right after the estratto are the ambo and the terno. Tests reach the quaterna and the
// cinquina as kTerno + 1 and kTerno + 2.
constexpr int kAmbo = box::kEstratto + 1, kTerno = box::kEstratto + 2;

// A slip of these Lotto numbers, with these boxes ticked and these combos (1..11) written.
qv::Slip slipOf(std::vector<std::string> numbers, std::initializer_list<int> ticked,
                std::initializer_list<std::pair<int, std::string>> stakes = {}) {
  qv::Slip slip;
  // Numbers fill the first Lotto boxes in order, and count is set to how many were given. Tests
  // that need a different count overwrite it afterwards.
  for (size_t i = 0; i < numbers.size(); ++i) slip.lotto[i] = numbers[i];
  slip.count = static_cast<int>(numbers.size());
  for (int n : ticked) slip.ticked[n] = true;
  // Combo n is stored at stakes[n - 1]. Combos 1 to 5 are the first stake of estratto through
  // cinquina, 6 to 10 are the second stake of the same kinds, and 11 is the estratto determinato.
  for (const auto& [combo, text] : stakes) slip.stakes[combo - 1] = text;
  return slip;
}

// Ten distinct numbers inside 1..90, a complete 10eLotto entry.
std::array<std::string, 10> tenNumbers() { return {"1", "12", "23", "34", "45", "56", "67", "78", "89", "90"}; }

// Shared because the amount check can emit these two texts together, and several refusals below
// expect them.
const std::string kMinMax =
    "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.";
const std::string kHalf = "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro";

}  // namespace

// Every case must be refused with exactly these messages in this order, no marks and no valid
// flag. Only the first case asks for the number picker to open. One slip can gather several
// messages, as the totals and the too-few-numbers cases show.
TEST(SlipCheck, RefusalsInTheirOrderWithTheirMessages) {
  struct Case {
    const char* what;
    qv::Slip slip;
    std::vector<std::string> messages;
    bool picker = false;
  };
  // A 10eLotto draw and amount are ticked but only one 10eLotto number is entered, which triggers
  // the picker.
  qv::Slip tenLottoDraw = slipOf({}, {box::kLottoDraw, box::kTenLottoAmounts});
  tenLottoDraw.tenLotto[0] = "5";
  // Nine 10eLotto numbers with neither a draw nor an amount ticked.
  qv::Slip tenLottoBare = slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "1"}});
  tenLottoBare.tenLotto = tenNumbers();
  tenLottoBare.tenLotto[9].clear();
  // A draw ticked beside ten numbers but with no amount box.
  qv::Slip drawOnly = slipOf({}, {box::kImmediateDraw});
  drawOnly.tenLotto = tenNumbers();
  const Case cases[] = {
      {"a 10eLotto draw without its ten numbers", tenLottoDraw,
       {"Attenzione: per giocare a \"10 e lotto\" dovete inserire 10 numeri tramite l'apposita pulsantiera. La "
        "pulsantiera verrà aperta per permetterti di inserire i numeri."},
       true},
      {"10eLotto numbers without a draw or an amount", tenLottoBare,
       {"Attenzione: hai impostato i numeri per il \"10 e lotto\" ma non hai indicato \"Il tipo di estrazione\" o "
        "\"L'importo\". Correggi il problema prima di continuare."}},
      {"a 10eLotto amount without a draw", slipOf({"5"}, {box::kBari, box::kTenLottoAmounts}),
       {"Attenzione: hai indicato l'importo per il \"10 e lotto\" ma non \"Il tipo di estrazione\". Correggi il "
        "problema prima di continuare."}},
      {"a 10eLotto draw without an amount", drawOnly,
       {"Attenzione: hai indicato \"Il tipo di estrazione\" per il \"10 e lotto\" ma non \"L'importo\". Correggi il "
        "problema prima di continuare."}},
      {"nothing to play", slipOf({"5", "80"}, {box::kBari}, {{2, "1"}}),
       {"Attenzione: prima di stampare devi impostare tipo di \"Giocata e Importo\" per le giocate classiche come "
        "Ambo, Terno etc. o \"Una Posizione\" per l'Estratto Determinato, tramite le apposite caselle. Se invece stai "
        "giocando per il \"10 e lotto\" devi selezionare la casella con l'importo che vuoi giocare."}},
      {"a bet kind without a stake", slipOf({"5", "80"}, {box::kBari, kAmbo}),
       {"Attenzione: devi impostare una cifra per il tipo di giocata che hai scelto"}},
      {"no wheel", slipOf({"5", "80"}, {kAmbo}, {{2, "1"}}),
       {"Attenzione: Devi indicare su quale ruota vuoi effettuare la giocata, se invece stai giocando il \"10 e lotto\" "
        "devi scegliere il tipo di estrazione."}},
      {"the same stake twice on an unticked kind", slipOf({"5"}, {box::kBari, box::kEstratto}, {{1, "1"}, {2, "0,50"}, {7, "0,50"}}),
       {"Attenzione: hai inserito la stessa cifra due volte sugli importi per l'ambo... correggi il problema"}},
      {"the same stake twice on the cinquina", slipOf({"5"}, {box::kBari, box::kEstratto}, {{1, "1"}, {5, "2"}, {10, "2"}}),
       {"Attenzione: hai inserito la stessa cifra due volte sugli importi per la cinquina... correggi il problema"}},
      {"a total of 0,80", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "0,50"}, {7, "0,30"}}), {kMinMax, kHalf}},
      {"a total of 0,30", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "0,30"}}), {kMinMax, kHalf}},
      {"a total of 1,05", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "1"}, {7, "0,05"}}), {kHalf}},
      {"a total of 200,50", slipOf({"5", "80", "7"}, {box::kBari, kAmbo, kTerno}, {{2, "200"}, {3, "0,50"}}), {kMinMax}},
      {"estratto determinato positions at a stake of 0", slipOf({"5"}, {box::kBari, box::kPositions}), {kMinMax}},
      {"a typed 7", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "7"}}),
       {"Attenzione: \"7\" non è un importo della schedina per l'ambo: scegli uno degli importi dell'elenco e riprova."}},
      {"a typed 1,5", slipOf({"5"}, {box::kBari, box::kEstratto}, {{6, "1,5"}}),
       {"Attenzione: \"1,5\" non è un importo della schedina per l'ambata: scegli uno degli importi dell'elenco e "
        "riprova."}},
      {"a stake of 12 from a split", slipOf({"5", "80", "7"}, {box::kBari, kTerno}, {{3, "12"}}),
       {"Attenzione: \"12\" non è un importo della schedina per il terno: scegli uno degli importi dell'elenco e "
        "riprova."}},
      {"an empty stake", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "1"}, {7, ""}}),
       {"Attenzione: \"\" non è un importo della schedina per l'ambo: scegli uno degli importi dell'elenco e riprova."}},
      {"an estratto determinato stake of 0,25", slipOf({"5"}, {box::kBari, box::kPositions}, {{11, "0,25"}}),
       {"Attenzione: \"0,25\" non è un importo della schedina per l'estratto determinato: scegli uno degli importi "
        "dell'elenco e riprova."}},
      {"an ambo and a terno on two numbers", slipOf({"5", "80"}, {box::kBari, kAmbo, kTerno}, {{2, "1"}, {3, "1"}}),
       {"Attenzione: hai impostato come giocata il \"Terno\" ma hai inserito solo 2 numeri, correggi il problema"}},
      {"an ambo and a terno on one number", slipOf({"5"}, {box::kBari, kAmbo, kTerno}, {{2, "1"}, {3, "1"}}),
       {"Attenzione: hai impostato come giocata l'\"Ambo\" ma hai inserito solo 1 numeri, correggi il problema",
        "Attenzione: hai impostato come giocata il \"Terno\" ma hai inserito solo 1 numeri, correggi il problema"}},
      {"a quaterna, a cinquina and a total of 0,80 on three numbers",
       slipOf({"5", "80", "7"}, {box::kBari, kTerno + 1, kTerno + 2}, {{4, "0,50"}, {5, "0,30"}}),
       {kMinMax, kHalf,
        "Attenzione: hai impostato come giocata la \"Quaterna\" ma hai inserito solo 3 numeri, correggi il problema",
        "Attenzione: hai impostato come giocata la \"Cinquina\" ma hai inserito solo 3 numeri, correggi il problema"}},
      {"a number twice", slipOf({"5", "05"}, {box::kBari, kAmbo}, {{2, "1"}}),
       {"Attenzione: i numeri della schedina devono essere compresi tra 1 e 90 e non possono ripetersi, correggi il "
        "problema."}},
      {"a number outside 1..90", slipOf({"5", "91"}, {box::kBari, kAmbo}, {{2, "1"}}),
       {"Attenzione: i numeri della schedina devono essere compresi tra 1 e 90 e non possono ripetersi, correggi il "
        "problema."}},
  };
  // SCOPED_TRACE names the failing case, since one loop runs all of them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qv::SlipVerdict verdict = qv::checkSlip(c.slip);
    EXPECT_EQ(verdict.messages, c.messages);
    EXPECT_EQ(verdict.openPicker, c.picker);
    EXPECT_FALSE(verdict.valid);
    EXPECT_TRUE(verdict.marks.empty());
  }
}

TEST(SlipCheck, TheCountCheckAndTheTotal) {
  // Without a wheel the slip is refused before the amount check, so kinds and total stay unset.
  const qv::SlipVerdict early = qv::checkSlip(slipOf({"5", "80"}, {kAmbo}, {{2, "1"}}));
  EXPECT_FALSE(early.kinds) << "a refusal before the amount check leaves the flags alone";
  EXPECT_FALSE(early.total);

  // The ambo and terno are ticked at 1 euro each, which gives kinds {1, 1, 0, 0} and a total of
  // 100 + 100 = 200 cents. The terno is still refused for having two numbers.
  const qv::SlipVerdict terno = qv::checkSlip(slipOf({"5", "80"}, {box::kBari, kAmbo, kTerno}, {{2, "1"}, {3, "1"}}));
  EXPECT_EQ(terno.kinds, (std::array<int, 4>{1, 1, 0, 0}));
  EXPECT_EQ(terno.total, 200);

  // 200 is accepted; the stakes of an unticked kind and unticked 10eLotto amounts count nothing.
  qv::Slip slip = slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "100"}, {7, "100"}});
  EXPECT_FALSE(qv::checkSlip(slip).valid) << "the same stake twice";
  // 200 euros on the ambo and "0" on its second combo give 20000 cents. The 50 on combo 3 is
  // ignored because the terno box is unticked.
  slip.stakes[1] = "200";
  slip.stakes[6] = "0";
  slip.stakes[2] = "50";
  EXPECT_TRUE(qv::checkSlip(slip).valid);
  EXPECT_EQ(qv::checkSlip(slip).total, 20000);
  // Ticking one 10eLotto amount box adds 50 cents, giving 20050. That is over the maximum but
  // still a multiple of 50, so slipTotal returns only the min/max message.
  slip.ticked[box::kTenLottoAmounts + 6] = true;
  EXPECT_EQ(qv::slipTotal(slip).total, 20050);
  EXPECT_EQ(qv::slipTotal(slip).messages, std::vector<std::string>{kMinMax});

  // Each ticked position plays the estratto determinato's stake once.
  const qv::Slip positions = slipOf({"5"}, {box::kBari, box::kPositions, box::kPositions + 2}, {{11, "1"}});
  // Positions 1 and 3 at 1 euro each give 2 × 100 = 200 cents, which is inside the limits, so
  // there is no message.
  EXPECT_EQ(qv::slipTotal(positions).total, 200);
  EXPECT_TRUE(qv::slipTotal(positions).messages.empty());
}

TEST(SlipCheck, SomethingToUpdate) {
  // Combo 11 and empty texts do not count as a kind stake. A filled second-column combo such as 7
  // does.
  EXPECT_FALSE(qv::hasKindStake(slipOf({}, {})));
  EXPECT_FALSE(qv::hasKindStake(slipOf({}, {box::kPositions}, {{11, "1"}, {2, ""}})));
  EXPECT_TRUE(qv::hasKindStake(slipOf({}, {}, {{7, "0,50"}})));
}

TEST(SlipCheck, AValidSlipMarksItsCasesInOrder) {
  struct Case {
    const char* what;
    qv::Slip slip;
    qv::Cents total;
    std::vector<Mark> marks;
  };
  // The Lotto draw box marks option 1 and the first amount box marks option 3. Ten euros make 1000
  // cents.
  qv::Slip tenLotto = slipOf({}, {box::kLottoDraw, box::kTenLottoAmounts});
  tenLotto.tenLotto = tenNumbers();
  std::vector<Mark> tenLottoMarks = {{SlipSection::TenLottoOptions, 1}, {SlipSection::TenLottoOptions, 3}};
  for (const std::string& n : tenNumbers()) tenLottoMarks.push_back({SlipSection::TenLottoNumbers, std::stoi(n)});

  // On one sheet the marks run as wheels, 10eLotto options, kind stakes, 10eLotto numbers and then
  // Lotto numbers. The total is the ambo's 100 plus the 100 of this amount box.
  qv::Slip both = slipOf({"5", "80"}, {box::kBari, kAmbo, box::kImmediateDraw, box::kTenLottoAmounts + 5}, {{2, "1"}});
  both.tenLotto = tenNumbers();
  std::vector<Mark> bothMarks = {{SlipSection::Wheels, 1}, {SlipSection::TenLottoOptions, 2},
                                 {SlipSection::TenLottoOptions, 8}, {SlipSection::KindStakes, 12}};
  for (const std::string& n : tenNumbers()) bothMarks.push_back({SlipSection::TenLottoNumbers, std::stoi(n)});
  bothMarks.push_back({SlipSection::LottoNumbers, 5});
  bothMarks.push_back({SlipSection::LottoNumbers, 80});

  // Kind stakes are marked in combo order as code × 10 + kind digit. In the last case combo 1 at
  // "0,50" becomes 511, ahead of combo 6 at "1", which becomes 11.
  const Case cases[] = {
      {"the ambo 5-80 on Bari", slipOf({"5", "80"}, {box::kBari, kAmbo}, {{2, "1"}}), 100,
       {{SlipSection::Wheels, 1}, {SlipSection::KindStakes, 12}, {SlipSection::LottoNumbers, 5},
        {SlipSection::LottoNumbers, 80}}},
      {"an estratto of 1 and 0,50 on all wheels", slipOf({"7"}, {box::kAllWheels, box::kEstratto}, {{1, "1"}, {6, "0,50"}}),
       150,
       {{SlipSection::Wheels, 12}, {SlipSection::KindStakes, 11}, {SlipSection::KindStakes, 511},
        {SlipSection::LottoNumbers, 7}}},
      {"estratto determinato positions 1 and 3",
       slipOf({"33"}, {box::kNational, box::kPositions, box::kPositions + 2}, {{11, "1"}}), 200,
       {{SlipSection::Wheels, 11}, {SlipSection::DeterminedStake, 11}, {SlipSection::DeterminedPositions, 1},
        {SlipSection::DeterminedPositions, 3}, {SlipSection::LottoNumbers, 33}}},
      {"positions at a stake of 0 beside an ambo",
       slipOf({"5", "80"}, {box::kBari, kAmbo, box::kPositions + 4}, {{7, "2"}}), 200,
       {{SlipSection::Wheels, 1}, {SlipSection::KindStakes, 22}, {SlipSection::LottoNumbers, 5},
        {SlipSection::LottoNumbers, 80}}},
      {"a 10eLotto slip alone", tenLotto, 1000, tenLottoMarks},
      {"a Lotto and a 10eLotto slip on one sheet", both, 200, bothMarks},
      {"every kind of option box, in the order of the marks",
       slipOf({"90", "1"}, {box::kBari + 9, box::kNational, box::kAllWheels, box::kSubscription + 4, box::kSystems,
                            box::kSystems + 8, box::kMultiple + 9, box::kEstratto},
              {{1, "0,50"}, {6, "1"}}),
       150,
       {{SlipSection::Wheels, 10}, {SlipSection::Wheels, 11}, {SlipSection::Wheels, 12},
        {SlipSection::Subscription, 5}, {SlipSection::Systems, 1}, {SlipSection::Systems, 9},
        {SlipSection::MultiplePlays, 10}, {SlipSection::KindStakes, 511}, {SlipSection::KindStakes, 11},
        {SlipSection::LottoNumbers, 90}, {SlipSection::LottoNumbers, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qv::SlipVerdict verdict = qv::checkSlip(c.slip);
    EXPECT_TRUE(verdict.messages.empty());
    EXPECT_TRUE(verdict.valid);
    EXPECT_EQ(verdict.total, c.total);
    EXPECT_EQ(verdict.marks, c.marks);
  }
}

TEST(SlipCheck, AnUnreadableNumberIsTheStandardConversionError) {
  // An unreadable Lotto number throws the platform's conversion error instead of producing a
  // refusal message.
  EXPECT_THROW(qv::checkSlip(slipOf({"5", "x"}, {box::kBari, kAmbo}, {{2, "1"}})), qv::ConversionError);
}

TEST(SlipStakes, TheCombosTidyAndTick) {
  // After "0," a single decimal digit is padded to two, and an empty text becomes "0". Anything
  // else is kept exactly as typed, even stakes the slip cannot print.
  const std::pair<std::string, std::string> tidy[] = {{"0,1", "0,10"}, {"0,5", "0,50"}, {"0,9", "0,90"}, {"", "0"},
                                                      {"0,50", "0,50"}, {"7", "7"},       {"1,5", "1,5"}, {"0,", "0,"}};
  for (const auto& [typed, kept] : tidy) EXPECT_EQ(qv::tidyStakeText(typed), kept) << typed;
  // When the first text is anything but "0", the box is ticked. A "0" paired with "0" unticks it,
  // and a "0" paired with any other value leaves it alone.
  EXPECT_EQ(qv::kindBoxAfterChange("5", "0"), qv::KindBox::Tick);
  EXPECT_EQ(qv::kindBoxAfterChange("", "0"), qv::KindBox::Tick);
  EXPECT_EQ(qv::kindBoxAfterChange("0", "0"), qv::KindBox::Untick);
  EXPECT_EQ(qv::kindBoxAfterChange("0", "0,50"), qv::KindBox::Keep);
}

TEST(SlipStakes, TheFeedsSplitAStakeOnTwoCombos) {
  using Split = std::optional<qv::StakeSplit>;
  // Amounts strictly between 0,50 and 1 split into 0,50 plus the rest, for example 0,8 into 0,50
  // and 0,30. Amounts of 0,50 or less, and whole euros, stay on one combo. An empty text and "0"
  // give nothing.
  const std::pair<std::string, Split> cases[] = {
      {"", std::nullopt},
      {"0", std::nullopt},
      {"0,3", qv::StakeSplit{"0,30", std::nullopt}},
      {"0,5", qv::StakeSplit{"0,50", std::nullopt}},
      {"0,6", qv::StakeSplit{"0,50", "0,10"}},
      {"0,8", qv::StakeSplit{"0,50", "0,30"}},
      {"0,9", qv::StakeSplit{"0,50", "0,40"}},
      {"1", qv::StakeSplit{"1", std::nullopt}},
      {"0,25", qv::StakeSplit{"0,25", std::nullopt}},
  };
  for (const auto& [stake, split] : cases) EXPECT_EQ(qv::splitFeedStake(stake), split) << stake;
}

TEST(SlipStakes, TheStakeDialogsSplit) {
  struct Case {
    std::string stake;
    bool refused;
    std::optional<qv::StakeSplit> split;
  };
  // A fraction of exactly half a euro splits into the whole euros and "0,50", so 10,5 becomes 10
  // and 0,50. Other decimals such as 1,2 are refused, and whole amounts such as 12 are kept whole.
  const Case cases[] = {
      {"", false, std::nullopt},
      {"0", false, std::nullopt},
      {"0,8", false, qv::StakeSplit{"0,50", "0,30"}},
      {"1,5", false, qv::StakeSplit{"1", "0,50"}},
      {"10,5", false, qv::StakeSplit{"10", "0,50"}},
      {"1,2", true, std::nullopt},
      {"12,3", true, std::nullopt},
      {"5", false, qv::StakeSplit{"5", std::nullopt}},
      {"12", false, qv::StakeSplit{"12", std::nullopt}},
  };
  for (const Case& c : cases) {
    const qv::DialogStake d = qv::splitDialogStake(c.stake);
    EXPECT_EQ(d.refused, c.refused) << c.stake;
    EXPECT_EQ(d.split, c.split) << c.stake;
  }
  // The dialog box keeps one decimal digit, so 1,25 becomes 1,2. It caps the amount at 50 and
  // reports when the cap applied. A decimal point is not treated as a comma, so "1.5" passes
  // unchanged.
  const std::tuple<std::string, std::string, bool> boxes[] = {
      {"", "0", false}, {"1,25", "1,2", false}, {"60", "50", true}, {"50", "50", false}, {"1.5", "1.5", false}};
  for (const auto& [typed, kept, over] : boxes) {
    EXPECT_EQ(qv::tidyDialogStake(typed).text, kept) << typed;
    EXPECT_EQ(qv::tidyDialogStake(typed).overLimit, over) << typed;
  }
}

TEST(SlipStakes, WheelBoxes) {
  // Labels must carry their "Su " or "sulla " prefix; the bare name "Bari" finds no box.
  EXPECT_EQ(qv::wheelBox("Su Bari"), box::kBari);
  EXPECT_EQ(qv::wheelBox("Su Venezia"), box::kBari + 9);
  EXPECT_EQ(qv::wheelBox("Su Tutte le Ruote"), box::kAllWheels);
  EXPECT_EQ(qv::wheelBox("sulla Ruota Nazionale"), box::kNational);
  EXPECT_FALSE(qv::wheelBox("Bari"));
}

TEST(SlipDocument, LineLayout) {
  const qv::Slip slip = slipOf({"5", "12"}, {box::kBari, kAmbo}, {{2, "1"}});
  const std::vector<std::string> lines = qv::slipDocumentLines(slip);
  ASSERT_EQ(lines.size(), qv::kSlipDocumentLines);
  EXPECT_EQ(lines[0], "tua schedina");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "5");
  EXPECT_EQ(lines[3], "12");
  for (int i = 4; i <= 11; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[12], "1");
  for (int i = 13; i <= 23; ++i) EXPECT_EQ(lines[i], "0") << i;
  EXPECT_EQ(lines[24], "0");
  EXPECT_EQ(lines[45], "1") << "the ambo box, line 46";
  EXPECT_EQ(lines[50], "1") << "the ambo's first stake, line 51";
  EXPECT_EQ(lines[64], "0");
  for (int i = 70; i <= 79; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[88], "0");
}

TEST(SlipDocument, EveryValueComesBack) {
  // The values are unusual on purpose: an empty first box, a count of 2 that matches the two
  // filled boxes, a non-numeric stake "abc", and a 10eLotto entry with one gap and a count of 9.
  // All of them must come back unchanged.
  qv::Slip slip = slipOf({"", "05", "90"}, {}, {{1, "0,50"}, {6, "abc"}, {11, "3"}});
  slip.count = 2;
  // Every third box is ticked except the subscription boxes, which get a single tick, because
  // reading keeps only one subscription.
  for (int n = 1; n <= box::kLast; n += 3) slip.ticked[n] = !(n >= box::kSubscription && n < box::kSubscription + 5);
  slip.ticked[box::kSubscription + 3] = true;
  slip.tenLotto = tenNumbers();
  slip.tenLotto[4].clear();
  slip.tenLottoCount = 9;
  EXPECT_EQ(qv::readSlipDocument(qv::slipDocumentLines(slip)), slip);
}

TEST(SlipDocument, ReadingChecksTheWholeDocument) {
  const std::vector<std::string> good = qv::slipDocumentLines(slipOf({"5", "12"}, {box::kBari, kAmbo}, {{2, "1"}}));
  // Each bad document differs from a valid one in a single line, so each rejection is caused by
  // that one change.
  const auto with = [&](size_t line, const std::string& text) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    return lines;
  };
  std::vector<std::string> twiceTenLotto = with(24, "2");
  twiceTenLotto[70] = "7";
  twiceTenLotto[71] = "7";
  // "05" collides with the existing 5 because numbers are compared by value. A count of 3 fails
  // because only two boxes are filled. The 10eLotto case has a count of 2 but two equal numbers.
  const std::pair<const char*, std::vector<std::string>> bad[] = {
      {"another kind", with(0, "tuo sistema")},
      {"a count that is no number", with(1, "due")},
      {"a count that is not the filled boxes", with(1, "3")},
      {"a number outside 1..90", with(4, "91")},
      {"a number twice", with(4, "05")},
      {"a number that is no number", with(4, "x")},
      {"a 10eLotto count that is not its boxes", with(24, "1")},
      {"a 10eLotto number twice", twiceTenLotto},
      {"an empty file", {}},
      {"only the kind word", {"tua schedina"}},
  };
  for (const auto& [what, lines] : bad) EXPECT_FALSE(qv::readSlipDocument(lines)) << what;
  EXPECT_TRUE(qv::readSlipDocument(good));
}

TEST(SlipDocument, ShortFilesAndSeveralSubscriptions) {
  // A two-line file still reads: missing stake lines come back empty and missing boxes unticked.
  const std::optional<qv::Slip> shortest = qv::readSlipDocument({"tua schedina", "0"});
  ASSERT_TRUE(shortest);
  EXPECT_EQ(shortest->stakes[0], "") << "a missing stake line reads empty";
  EXPECT_FALSE(shortest->ticked[box::kBari]);

  std::vector<std::string> lines = qv::slipDocumentLines(qv::Slip{});
  // A box reads as ticked only when its line is exactly "1". Of the two subscription lines set,
  // only one comes back ticked.
  lines[12] = "1";
  lines[22] = "1";   // "TUTTE"
  lines[23] = " 1";  // not exactly "1"
  lines[65] = "1";   // "Abbonamento" 2
  lines[67] = "1";   // "Abbonamento" 4
  const std::optional<qv::Slip> slip = qv::readSlipDocument(lines);
  ASSERT_TRUE(slip);
  EXPECT_TRUE(slip->ticked[box::kBari]);
  EXPECT_TRUE(slip->ticked[box::kAllWheels]);
  EXPECT_FALSE(slip->ticked[box::kNational]);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(slip->ticked[box::kSubscription + k], k == 2) << k;
}

TEST(SlipCalibration, TheFileIsCheckedWhole) {
  const auto read = [](std::vector<std::string> lines) { return qv::readCalibration(lines); };
  // Two integer lines, with a sign allowed, are kept as text and any further lines are ignored. A
  // missing or empty line, letters, or a decimal comma reject the whole file.
  const std::optional<qv::SlipCalibration> good = read({"-3", "7", "ignored"});
  ASSERT_TRUE(good);
  EXPECT_EQ(good->horizontal, "-3");
  EXPECT_EQ(good->vertical, "7");
  for (const auto& bad : std::vector<std::vector<std::string>>{{}, {"5"}, {"", "5"}, {"5", ""}, {"a", "5"}, {"5", "1,5"}})
    EXPECT_FALSE(read(bad)) << bad.size();
}
