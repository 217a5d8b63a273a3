// Print of the shown draw through the report buffer.
#include <gtest/gtest.h>

#include "archive/dates.h"
#include "main/main_window.h"
#include "shared/preview_window.h"
#include "shared/web.h"
#include "support/program_folder.h"

namespace {

class Report : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // 7000 identical records; only the last one is changed below.
    std::vector<qv::DrawRecord> draws(7000, qvtest::sampleRecord(3));
    // Record positions 15 to 19 are Genova's five numbers; set to zero, they print as "0 0 0 0 0".
    for (int p = 15; p < 20; ++p) draws.back()[p] = 0;  // Genova not drawn
    folder.write("arcena.sl1", qvtest::archiveBytes(draws));
    std::string dates = qvtest::dateListText(6999);
    // Draw 7000 gets its own date line, which the print header shows as 14/3/2019.
    dates += qv::formatDateLine(7000, 4, 14, 3, 2019) + "\r\n";
    folder.write("datelista.txt", dates);
    // An empty national file: the "R. Naz." line of the print carries no numbers.
    folder.write("ruotanazionale.dat", "");
    startProgram();
  }
};

}  // namespace

TEST_F(Report, PrintsTheShownDrawAsTheViewerShowsIt) {
  Form1->SpeedButton1->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  const QString rule(180, '-');
  const QString address = qv::web::kProductAddress;
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], QString(24, ' ') + "Estrazione N° 7000 del 14/3/2019      ~ Quadrivento ~ by " + address);
  EXPECT_EQ(lines[2], rule);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Bari          4 5 6 7 8");
  EXPECT_EQ(lines[7], "Genova    0 0 0 0 0");
  EXPECT_EQ(lines[14], "R. Naz.        ") << "the national file holds no draw: none shown, none printed as zeros";
  EXPECT_EQ(lines.mid(15), (QStringList{"", "", "Estrazioni del Lotto by " + address, "", ""}))
      << "the buffer's lines, then one more line end";
  Form1->SpeedButton1->click();
  ASSERT_EQ(platform.printedTexts.size(), 2);
  // A second print gives the same text, so the buffer does not carry over the first print.
  EXPECT_EQ(platform.printedTexts[1], platform.printedTexts[0]);
  // 18 lines after two prints: each print replaces the buffer's content rather than adding to it.
  EXPECT_EQ(Form21->Memo1->lineCount(), 18);
}
