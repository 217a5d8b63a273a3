#include "shared/rich_edit.h"

#include <QStringDecoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <map>
#include <memory>
#include <tuple>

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
    format.setFontPointSize(16);
  }
  return format;
}

}  // namespace

QTextEdit* richEdit(const QString& name, QWidget* parent) {
  auto* edit = new QTextEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return edit;
}

void scriviParagrafi(QTextEdit* edit, const std::vector<Paragraph>& paragraphs) {
  // Built apart from the edit, so that nothing is laid out until the whole text is in.
  auto* document = new QTextDocument(edit);
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(edit->font());
  // The plain text goes in at once, one centred line a paragraph. The colours of each
  // line are then handed to the line's layout, which draws them with its text, as a
  // syntax highlighter does: an edit of the document for each coloured piece costs
  // far more on the long lists.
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
  QTextCursor cursor(document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  cursor.insertText(text);

  // The few formats of the lists, made once: by colour, weight and size.
  std::map<std::tuple<Ink, bool, bool>, QTextCharFormat> formats;
  const QTextCharFormat* last = nullptr;  // the format of the last piece written
  auto end = ends.begin();
  QTextBlock block = document->begin();
  for (const Paragraph& paragraph : paragraphs) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const Piece& piece : paragraph) {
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
    if (!ranges.isEmpty())
      block.layout()->setFormats(ranges);
    else if (last)
      // An empty line is as high as the text before it.
      QTextCursor(block).setBlockCharFormat(*last);
    block = block.next();
  }
  // The edit deletes only the text it was made with: a previous list, written here as
  // a child of the edit, goes once the new one is in.
  const std::unique_ptr<QTextDocument> previous(edit->document()->parent() == edit ? edit->document() : nullptr);
  edit->setDocument(document);
}

QStringList righe(const QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split('\n');
}

}  // namespace qv
