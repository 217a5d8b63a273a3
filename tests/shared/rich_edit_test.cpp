// The rich edits of the result lists: their lines, and the colour, weight and size each
// piece is drawn with, through every new layout of the text.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <map>
#include <set>

#include "shared/rich_edit.h"

namespace {

using qv::Ink;

// A heading, the empty line under it, two lines of a list (an empty piece, a letter
// beyond ASCII, two pieces of one format side by side) and a line with a character
// of two UTF-16 units.
const std::vector<qv::Paragraph> kList = {
    {{"Decine Naturali", Ink::Green, true, true}},
    {},
    {{"1", Ink::Black, true},
     {"- Ambo ", Ink::Black},
     {"", Ink::Red, true},
     {"RO 16 42", Ink::Blue, true},
     {" non è mai uscito!", Ink::Black},
     {" - Ritardo: ", Ink::Black},
     {"-5", Ink::Green, true}},
    {{"Frequenza: ", Ink::Black}, {"12", Ink::Red, true}},
    {{"2", Ink::Black, true}, {" - \U0001D11E Volte: ", Ink::Black}, {"7", Ink::Red, true}},
};

const QStringList kLines = {"Decine Naturali", "", "1- Ambo RO 16 42 non è mai uscito! - Ritardo: -5",
                            "Frequenza: 12", "2 - \U0001D11E Volte: 7"};

// The lists' colours as drawn.
const std::map<Ink, QString> kColours = {
    {Ink::Black, "#000000"}, {Ink::Red, "#ff0000"}, {Ink::Blue, "#0000ff"}, {Ink::Green, "#008000"}};

// The format a character is drawn with: its own in the text, and over it the one its
// line's layout gives it.
QTextCharFormat drawnFormat(const QTextBlock& block, int offset) {
  QTextCharFormat format;
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().contains(block.position() + offset)) format = it.fragment().charFormat();
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (range.start <= offset && offset < range.start + range.length) format.merge(range.format);
  return format;
}

// Every character of every piece as drawn: colour, weight, and the heading's face and
// size; the list written as `copies` copies of kList one after the other.
void expectDrawnAsWritten(const QTextEdit* edit, const char* when, int copies = 1) {
  SCOPED_TRACE(when);
  QStringList lines;
  for (int k = 0; k < copies; ++k) lines += kLines;
  EXPECT_EQ(qv::righe(edit), lines);
  QTextBlock block = edit->document()->begin();
  for (int k = 0; k < copies * std::ssize(kList); ++k) {
    const qv::Paragraph& paragraph = kList[static_cast<size_t>(k) % kList.size()];
    int offset = 0;
    for (const qv::Piece& piece : paragraph) {
      for (const int end = offset + static_cast<int>(QString::fromStdString(piece.text).size()); offset < end;
           ++offset) {
        const QTextCharFormat format = drawnFormat(block, offset);
        SCOPED_TRACE(block.text().left(offset + 1).toStdString());
        EXPECT_EQ(format.foreground().color().name(), kColours.at(piece.ink));
        EXPECT_EQ(format.fontWeight(), piece.bold ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(format.fontPointSize(), piece.large ? 16 : 0);
        EXPECT_EQ(format.fontFamilies().toStringList(),
                  piece.large ? QStringList{"Arial Rounded MT Bold"} : QStringList{});
      }
    }
    block = block.next();
  }
}

// The colour drawn most strongly in a box of the edit: the hue of its most saturated pixel.
int strongestHue(const QImage& image, const QRect& box) {
  QColor strongest = Qt::white;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.hsvSaturation() > strongest.hsvSaturation()) strongest = pixel;
    }
  return strongest.hsvSaturation() < 60 ? -1 : strongest.hsvHue();  // -1: greys only
}

TEST(RichEdit, PiecesDrawnWithTheirColoursWeightsAndSizesThroughEveryLayout) {
  QWidget window;
  QTextEdit* edit = qv::richEdit("RichEdit1", &window);
  edit->resize(560, 300);
  qv::scriviParagrafi(edit, kList);
  EXPECT_TRUE(edit->isReadOnly());
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter) << b.text().toStdString();
  expectDrawnAsWritten(edit, "written, not yet shown");

  window.show();
  QApplication::processEvents();
  expectDrawnAsWritten(edit, "shown");
  // The empty line under the heading is as high as the heading, above a line of the list.
  const QTextDocument* document = edit->document();
  const auto height = [document](int k) {
    return document->documentLayout()->blockBoundingRect(document->findBlockByNumber(k)).height();
  };
  EXPECT_EQ(height(1), height(0));
  EXPECT_GT(height(0), height(3));

  // As drawn on screen: each piece in its own colour (hue), black ones in greys.
  const QImage image = edit->viewport()->grab().toImage();
  const std::map<Ink, int> hues = {{Ink::Black, -1}, {Ink::Red, 0}, {Ink::Green, 120}, {Ink::Blue, 240}};
  for (int k : {2, 3}) {
    const QTextBlock block = document->findBlockByNumber(k);
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF place = document->documentLayout()->blockBoundingRect(block);
    int offset = 0;
    for (const qv::Piece& piece : kList[static_cast<size_t>(k)]) {
      const int end = offset + static_cast<int>(QString::fromStdString(piece.text).size());
      if (end == offset) continue;
      const QRect box = QRectF(place.left() + line.cursorToX(offset), place.top() + line.y(),
                               line.cursorToX(end) - line.cursorToX(offset), line.height())
                            .toAlignedRect()
                            .adjusted(1, 1, -1, -1);
      EXPECT_EQ(strongestHue(image, box), hues.at(piece.ink)) << piece.text;
      offset = end;
    }
  }

  // New layouts: a narrow edit that wraps the long line, another font, and the report
  // windows' own left alignment.
  edit->resize(180, 300);
  QApplication::processEvents();
  EXPECT_GT(document->findBlockByNumber(2).layout()->lineCount(), 1);
  expectDrawnAsWritten(edit, "wrapped");
  edit->setFont(QFont(edit->font().family(), 14));
  QApplication::processEvents();
  expectDrawnAsWritten(edit, "another font");
  QTextCursor all(edit->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat left;
  left.setAlignment(Qt::AlignLeft);
  all.mergeBlockFormat(left);
  QApplication::processEvents();
  expectDrawnAsWritten(edit, "aligned left");
}

TEST(RichEdit, ANewListReplacesThePreviousOneWhole) {
  QWidget window;
  QTextEdit* edit = qv::richEdit("RichEdit1", &window);
  window.show();
  std::vector<qv::Paragraph> longer(200, {{"3", Ink::Red, true}, {" - Ambo ", Ink::Black}});
  qv::scriviParagrafi(edit, longer);
  QApplication::processEvents();
  const QPointer<QTextDocument> previous = edit->document();
  qv::scriviParagrafi(edit, kList);
  QApplication::processEvents();
  expectDrawnAsWritten(edit, "after a longer list");
  EXPECT_TRUE(previous.isNull()) << "the previous list is let go";

  qv::scriviParagrafi(edit, {});
  EXPECT_TRUE(qv::righe(edit).isEmpty());
  qv::scriviParagrafi(edit, std::vector<qv::Paragraph>(2));
  EXPECT_EQ(qv::righe(edit), QStringList({"", ""}));
}

// A long list goes into its document apart from the window, and the long list before
// it is let go meanwhile: the same lines and colours as a short one.
TEST(RichEdit, ALongListWrittenOverAnotherAsAShortOne) {
  QWidget window;
  QTextEdit* edit = qv::richEdit("RichEdit1", &window);
  window.show();
  constexpr int kCopies = 500;
  std::vector<qv::Paragraph> list;
  for (int k = 0; k < kCopies; ++k) list.insert(list.end(), kList.begin(), kList.end());
  qv::scriviParagrafi(edit, list);
  QApplication::processEvents();
  const QPointer<QTextDocument> previous = edit->document();
  qv::scriviParagrafi(edit, list);
  EXPECT_TRUE(previous.isNull()) << "the previous list is let go";
  expectDrawnAsWritten(edit, "written over a long list", kCopies);
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
    ASSERT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter) << b.blockNumber();
  QApplication::processEvents();
  expectDrawnAsWritten(edit, "shown", kCopies);
}

// A list in the fixed-pitch face: every line from the left, each rank right-aligned under the
// widest, so that what follows the ranks starts in one column; a heading has no rank.
TEST(RichEdit, AListStartsWhatFollowsItsRanksInOneColumn) {
  QWidget window;
  QTextEdit* edit = qv::richList("Memo1", &window);
  edit->resize(560, 300);
  std::vector<qv::Paragraph> list = {{{"Decine Naturali", Ink::Green, true, true}}, {}};
  for (const int rank : {1, 9, 10, 12, 100})
    list.push_back({{std::to_string(rank), Ink::Black, true}, {" - Ambo ", Ink::Black}, {"7 14", Ink::Blue, true}});
  list.push_back({{"7", Ink::Red, true}});  // a figure alone is no rank
  qv::scriviParagrafi(edit, list);
  window.show();
  QApplication::processEvents();
  EXPECT_TRUE(QFontInfo(edit->document()->defaultFont()).fixedPitch());
  std::set<qreal> columns;
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
    EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignLeft) << b.text().toStdString();
    const qsizetype rank = b.text().indexOf(' ');
    if (rank > 0 && b.text().left(rank).toInt() > 0)
      columns.insert(b.layout()->position().x() + b.layout()->lineAt(0).cursorToX(static_cast<int>(rank)));
  }
  EXPECT_EQ(columns.size(), 1u);
  const QTextBlock heading = edit->document()->begin();
  const QTextBlock single = edit->document()->lastBlock();
  EXPECT_EQ(heading.blockFormat().leftMargin(), 0);
  EXPECT_EQ(single.blockFormat().leftMargin(), 0);
}

}  // namespace
