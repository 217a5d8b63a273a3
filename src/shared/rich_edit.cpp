#include "shared/rich_edit.h"

#include <QStringList>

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
  QString html;
  html.reserve(static_cast<qsizetype>(paragraphs.size()) * 400);
  for (const Paragraph& paragraph : paragraphs) {
    html += "<p align=\"center\" style=\"margin:0\">";
    for (const Piece& piece : paragraph) {
      html += QString("<span style=\"color:%1;font-weight:%2%3\">")
                  .arg(colourOf(piece.ink), piece.bold ? "bold" : "normal",
                       piece.large ? ";font-family:'Arial Rounded MT Bold';font-size:16pt" : "");
      html += QString::fromStdString(piece.text).toHtmlEscaped();
      html += "</span>";
    }
    html += "</p>";
  }
  edit->setHtml(html);
}

QStringList righe(const QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split('\n');
}

}  // namespace qv
