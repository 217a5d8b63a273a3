#include "shared/rich_edit.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

#include "shared/look.h"

namespace qv {

namespace {

const char* colourOf(Ink ink) {
  switch (ink) {
    case Ink::Red: return "#ff0000";
    case Ink::Blue: return "#0000ff";
    case Ink::Green: return "#008000";
    case Ink::Black: break;
  }
  return "#000000";
}

QTextCharFormat formatOf(const Piece& piece) {
  QTextCharFormat format;
  format.setForeground(QColor(colourOf(piece.ink)));
  format.setFontWeight(piece.bold ? QFont::Bold : QFont::Normal);
  if (piece.large) {
    format.setFontFamilies({"Arial Rounded MT Bold"});
    // Where that face is missing, a sans serif face stands in, also in a list's fixed-pitch face.
    format.setFontStyleHint(QFont::SansSerif);
    format.setFontPointSize(16);
  }
  return format;
}

// From this many lines on, a list's text goes into its document on a thread of its own.
constexpr size_t kListaLunga = 2000;

// The digits of the rank that begins a line of a list; 0 for a line without one.
int rankDigits(const Paragraph& paragraph) {
  if (paragraph.size() < 2) return 0;
  const std::string& first = paragraph.front().text;
  const bool digits =
      !first.empty() && std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits ? static_cast<int>(first.size()) : 0;
}

// Moves each ranked line right by the digits its rank lacks to the widest rank: the ranks
// right-aligned, what follows them in one column. Lines of one indent side by side take it
// in one edit.
void alignRanks(QTextDocument* document, const std::vector<Paragraph>& paragraphs) {
  int widest = 0;
  for (const Paragraph& paragraph : paragraphs) widest = std::max(widest, rankDigits(paragraph));
  if (widest == 0) return;
  QFont bold = document->defaultFont();
  bold.setBold(true);
  const qreal digit = QFontMetricsF(bold).horizontalAdvance(u'0');
  QTextCursor lines(document);
  for (size_t k = 0, end = 0; k < paragraphs.size(); k = end) {
    const int digits = rankDigits(paragraphs[k]);
    for (end = k + 1; end < paragraphs.size() && rankDigits(paragraphs[end]) == digits;) ++end;
    if (digits == 0 || digits == widest) continue;
    lines.setPosition(document->findBlockByNumber(static_cast<int>(k)).position());
    lines.setPosition(document->findBlockByNumber(static_cast<int>(end - 1)).position(), QTextCursor::KeepAnchor);
    QTextBlockFormat indent;
    indent.setLeftMargin((widest - digits) * digit);
    lines.mergeBlockFormat(indent);
  }
}

}  // namespace

QTextEdit* richEdit(const QString& name, QWidget* parent) {
  auto* edit = new QTextEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return edit;
}

QTextEdit* richList(const QString& name, QWidget* parent) {
  QTextEdit* edit = richEdit(name, parent);
  edit->setFont(look::fixedPitch(edit->font()));
  return edit;
}

void larghezzaRighe(QTextEdit* edit, const std::vector<Paragraph>& lines) {
  // A piece's face depends only on its weight and its size: one set of metrics for each.
  std::map<std::pair<bool, bool>, QFontMetricsF> faces;
  const auto metricsOf = [&](const Piece& piece) -> const QFontMetricsF& {
    const std::pair<bool, bool> face{piece.bold, piece.large};
    auto found = faces.find(face);
    if (found == faces.end())
      found = faces.emplace(face, QFontMetricsF(formatOf(piece).font().resolve(edit->font()))).first;
    return found->second;
  };
  qreal widest = 0;
  for (const Paragraph& paragraph : lines) {
    qreal width = 0;
    for (const Piece& piece : paragraph) width += metricsOf(piece).horizontalAdvance(QString::fromStdString(piece.text));
    widest = std::max(widest, width);
  }
  // The document's margins, the edit's frame and its scroll bar.
  const int around = 2 * qCeil(QTextDocument().documentMargin()) + 2 * edit->frameWidth() +
                     edit->verticalScrollBar()->sizeHint().width();
  edit->setMinimumWidth(std::max(edit->minimumWidth(), qCeil(widest) + around));
}

void scriviParagrafi(QTextEdit* edit, const std::vector<Paragraph>& paragraphs) {
  // Built apart from the edit, so that nothing is laid out until the whole text is in.
  auto* document = new QTextDocument(edit);
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(edit->font());
  const bool columns = edit->font().fixedPitch();
  // The plain text goes in at once, one line a paragraph, centred or (a list in columns)
  // from the left. The colours of each line are then handed to the line's layout, which
  // draws them with its text, as a syntax highlighter does: an edit of the document for
  // each coloured piece costs far more on the long lists.
  // Each piece is decoded straight into its place: no UTF-8 byte makes more than one
  // UTF-16 unit.
  qsizetype bytes = std::ssize(paragraphs);
  for (const Paragraph& paragraph : paragraphs)
    for (const Piece& piece : paragraph) bytes += std::ssize(piece.text);
  QString text(bytes, Qt::Uninitialized);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QChar* out = text.data();
  std::vector<int> ends;  // where each piece ends in its line
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    if (k > 0) *out++ = u'\n';
    const QChar* line = out;
    for (const Piece& piece : paragraphs[k]) {
      out = utf8.appendToBuffer(out, piece.text);
      ends.push_back(static_cast<int>(out - line));
    }
  }
  text.truncate(out - text.constData());
  auto insert = [document, &text, columns] {
    QTextCursor cursor(document);
    QTextBlockFormat aligned;
    aligned.setAlignment(columns ? Qt::AlignLeft : Qt::AlignHCenter);
    cursor.setBlockFormat(aligned);
    cursor.insertText(text);
  };
  // A long list's text goes into the document on a thread of its own while the runs of
  // colour are made here; nothing else sees the document until both are done.
  std::jthread writer;
  if (paragraphs.size() >= kListaLunga)
    writer = std::jthread(insert);
  else
    insert();

  // The few formats of the lists, made once: by colour, weight and size.
  std::map<std::tuple<Ink, bool, bool>, QTextCharFormat> formats;
  std::vector<QList<QTextLayout::FormatRange>> runs(paragraphs.size());
  const QTextCharFormat* last = nullptr;  // the format of the last piece written
  std::vector<const QTextCharFormat*> before(paragraphs.size());  // the last format before each line
  auto end = ends.begin();
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    QList<QTextLayout::FormatRange>& ranges = runs[k];
    ranges.reserve(std::ssize(paragraphs[k]));
    int start = 0;
    for (const Piece& piece : paragraphs[k]) {
      const int stop = *end++;
      if (stop == start) continue;
      const auto [at, added] = formats.try_emplace({piece.ink, piece.bold, piece.large});
      if (added) at->second = formatOf(piece);
      // Pieces of one format side by side are one run, as in a document.
      if (!ranges.isEmpty() && last == &at->second)
        ranges.back().length += stop - start;
      else
        ranges.push_back({start, stop - start, at->second});
      last = &at->second;
      start = stop;
    }
    before[k] = last;
  }
  // The edit deletes only the text it was made with: a previous list, written here as
  // a child of the edit, goes once the new one is in, or, for a long list, while its
  // text is still going in (freeing a long list takes about as long as laying out the
  // top of the new one).
  std::unique_ptr<QTextDocument> previous(edit->document()->parent() == edit ? edit->document() : nullptr);
  if (previous && writer.joinable()) {
    edit->setDocument(nullptr);
    previous.reset();
  }
  if (writer.joinable()) writer.join();

  QTextBlock block = document->begin();
  for (size_t k = 0; k < paragraphs.size(); ++k, block = block.next()) {
    if (!runs[k].isEmpty())
      block.layout()->setFormats(runs[k]);
    else if (before[k])
      // An empty line is as high as the text before it.
      QTextCursor(block).setBlockCharFormat(*before[k]);
  }
  if (columns) alignRanks(document, paragraphs);
  edit->setDocument(document);
}

QStringList righe(const QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split('\n');
}

}  // namespace qv
