#pragma once
// Writes rich-text paragraphs (shared/rich_text.h) into a rich edit of a window.
#include <QTextEdit>
#include <vector>

#include "shared/rich_text.h"

namespace qv {

// A rich edit of the result lists: read-only to the user, paragraphs centred.
QTextEdit* richEdit(const QString& name, QWidget* parent);
// Replaces the text with the paragraphs, each piece with its colour and weight. The
// colours are drawn by the lines' layouts, not kept in the text: a copy of the text
// carries none.
void scriviParagrafi(QTextEdit* edit, const std::vector<Paragraph>& paragraphs);
// The text without colours, one line a paragraph.
QStringList righe(const QTextEdit* edit);
// Widens the edit to show this paragraph, its longest line, whole on one line beside the
// scroll bar.
void fitLongestLine(QTextEdit* edit, const Paragraph& longest);

}  // namespace qv
