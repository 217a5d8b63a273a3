#pragma once
// Writes rich-text paragraphs (shared/rich_text.h) into a rich edit of a window.
#include <QTextEdit>
#include <vector>

#include "shared/rich_text.h"

namespace qv {

// A rich edit of the result lists: read-only to the user, paragraphs centred.
QTextEdit* richEdit(const QString& name, QWidget* parent);
// A rich edit of a list whose lines line up their values: the same, in the fixed-pitch
// face (look::fixedPitch), so that its columns stand in line.
QTextEdit* richList(const QString& name, QWidget* parent);
// Makes a list wide enough for the widest of `lines` (the widest lines it can write, their
// figures wider than any it shows), each piece in the face, weight and size the list draws
// it with, beside its scroll bar.
void larghezzaRighe(QTextEdit* edit, const std::vector<Paragraph>& lines);
// Replaces the text with the paragraphs, each piece with its colour and weight. The
// colours are drawn by the lines' layouts, not kept in the text: a copy of the text
// carries none. In the fixed-pitch face the lines stand from the left, and the rank
// that begins a line (a first piece of digits) stands right-aligned under the widest
// rank, so that what follows it starts in one column.
void scriviParagrafi(QTextEdit* edit, const std::vector<Paragraph>& paragraphs);
// The text without colours, one line a paragraph.
QStringList righe(const QTextEdit* edit);

}  // namespace qv
