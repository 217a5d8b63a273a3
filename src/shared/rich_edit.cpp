#include "shared/rich_edit.h"

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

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

}  // namespace

QTextEdit* richEdit(const QString& name, QWidget* parent) {
  auto* edit = new QTextEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return edit;
}

void scriviParagrafi(QTextEdit* edit, const std::vector<Paragraph>& paragraphs) {
  edit->clear();
  QTextCursor cursor(edit->document());
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.beginEditBlock();
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    // An empty paragraph is an empty line of its own.
    if (k == 0)
      cursor.setBlockFormat(centred);
    else
      cursor.insertBlock(centred);
    for (const Piece& piece : paragraphs[k]) {
      QTextCharFormat format;
      format.setForeground(QColor(colourOf(piece.ink)));
      format.setFontWeight(piece.bold ? QFont::Bold : QFont::Normal);
      if (piece.large) {
        format.setFontFamilies({"Arial Rounded MT Bold"});
        format.setFontPointSize(16);
      }
      cursor.insertText(QString::fromStdString(piece.text), format);
    }
  }
  cursor.endEditBlock();
}

QStringList righe(const QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split('\n');
}

}  // namespace qv
