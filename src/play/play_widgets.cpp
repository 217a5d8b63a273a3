/*
 * Builds pieces the prize and check windows share: shadowed captions, bold radio buttons, cell
 * backgrounds and coloured result text. Helpers also read a checker's wheel choice, a draw panel's
 * cells and a handed-over system. When an input is refused they show a message, or also move the
 * focus, and return nothing.
 */
#include "play/play_widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "statistics/ninety_numbers.h"

namespace play {

void Shadowed::write(const QString& text) const {
  // Both labels take the same text so the white copy always matches; text() reads only the
  // coloured one.
  coloured->setText(text);
  white->setText(text);
}

QString Shadowed::text() const { return coloured->text(); }

Shadowed shadowed(QWidget* parent, const QString& colouredName, const QString& whiteName, const QString& text,
                  const QColor& colour, int pointSize, const QString& widest, Qt::Alignment alignment) {
  auto* box = new QWidget(parent);
  QFont font = box->font();
  font.setBold(true);
  font.setPointSize(pointSize);
  const QFontMetrics metrics(font);
  // The caption's place is sized from the widest text it will show, plus 4 pixels across and 2
  // down. The box is one pixel larger each way to leave room for the copy drawn one pixel off.
  const QRect place(0, 0, metrics.horizontalAdvance(widest) + 4, metrics.height() + 2);
  const qv::look::ShadowedLabel pair =
      qv::look::shadowedLabel(box, colouredName, whiteName, text, colour, font, place, alignment);
  box->setFixedSize(place.size() + QSize(1, 1));
  return {pair.coloured, pair.white, box};
}

QRadioButton* radio(const QString& name, const QString& text, QWidget* parent, QButtonGroup* group) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(name);
  QFont bold = button->font();
  bold.setBold(true);
  button->setFont(bold);
  qv::look::setChoiceColour(button, Qt::white);
  group->addButton(button);
  return button;
}

void mark(QLineEdit* cell, qv::Mark mark) {
  // Static, so the palette's base colour is read once on the first call and later palette changes
  // are not seen.
  static const QColor window = QApplication::palette().color(QPalette::Base);
  // Indexed by the Mark's underlying value: 0 restores the window colour, then red, yellow and
  // lime; a Mark outside 0..3 would index past the array.
  const QColor colours[] = {window, kRed, kYellow, kLime};
  qv::look::setColour(cell, QPalette::Base, colours[static_cast<int>(mark)]);
}

QTextEdit* resultBox(const QString& name, QWidget* parent) {
  auto* box = new QTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

void append(QTextCursor& cursor, const QString& text, const QColor& colour, int pointSize, bool bold) {
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontPointSize(pointSize);
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  cursor.insertText(text, format);
}

std::optional<int> ruotaScelta(qv::ComboBox* combo) {
  // The combo's text is matched against the wheel items; on a miss the combo takes the focus
  // before the message, and nothing is returned.
  const auto wheel = qv::wheelOfItem(combo->text().toStdString());
  if (!wheel) {
    combo->setFocus();
    qv::showMessage("Attenzione: scegli la ruota da controllare tra quelle dell'elenco.");
  }
  return wheel;
}

qv::DrawCells estrazioneDi(const qv::DrawPanel& panel) {
  qv::DrawCellTexts texts;
  for (int i = 0; i < qv::kDrawCells; ++i) texts[i] = panel.caselle[i]->text().toStdString();
  return qv::drawCellsFromTexts(texts);
}

std::optional<qv::ValidHandOver> consegnaValida(const qv::SystemHandOver& handOver, QStringList& lines) {
  // The archive's last draw bounds the handed-over draw label.
  auto valid = qv::validateHandOver(handOver, archiveState.ultimaestrazione);
  if (const auto* refusal = std::get_if<std::string>(&valid)) {
    qv::showMessage(QString::fromStdString(*refusal));
    return std::nullopt;
  }
  // `lines` is replaced only after a successful check; on a refusal it keeps its earlier contents.
  lines.clear();
  for (const auto& line : handOver.lines) lines << QString::fromStdString(line).trimmed();
  return std::get<qv::ValidHandOver>(std::move(valid));
}

}  // namespace play
