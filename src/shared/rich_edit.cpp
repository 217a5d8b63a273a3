#include "shared/rich_edit.h"

#include <QStringList>
#include <map>
#include <tuple>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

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
  QTextCursor cursor(document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  // The few formats of the lists, made once: by colour, weight and size.
  std::map<std::tuple<Ink, bool, bool>, QTextCharFormat> formats;
  // One edit block: the cursor works out no positions on screen while it writes.
  cursor.beginEditBlock();
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    // An empty paragraph is an empty line of its own.
    if (k == 0)
      cursor.setBlockFormat(centred);
    else
      cursor.insertBlock(centred);
    for (const Piece& piece : paragraphs[k]) {
      const auto [at, added] = formats.try_emplace({piece.ink, piece.bold, piece.large});
      if (added) at->second = formatOf(piece);
      cursor.insertText(QString::fromStdString(piece.text), at->second);
    }
  }
  cursor.endEditBlock();
  // The previous text, a child of the edit, goes with the change.
  edit->setDocument(document);
}

QStringList righe(const QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split('\n');
}

}  // namespace qv
