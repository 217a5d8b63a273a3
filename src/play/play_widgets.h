#pragma once
// Pieces that the windows of the prizes and win checks share: captions drawn with a
// white shadow, the marks of the number cells and the coloured result texts.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/widgets.h"
#include "play/hand_over.h"
#include "play/win_check.h"
#include "shared/draw_panel.h"

class QButtonGroup;
class QRadioButton;
class QTextCursor;
class QTextEdit;
class QLineEdit;

namespace play {

// A caption drawn in colour over its white copy one pixel off; both labels always
// take the same text.
struct Shadowed {
  qv::Label* coloured = nullptr;
  qv::Label* white = nullptr;
  QWidget* box = nullptr;  // the widget holding the pair, for the layouts
  void write(const QString& text) const;
  QString text() const;
};
// `width` is the widest text the caption takes.
Shadowed shadowed(QWidget* parent, const QString& colouredName, const QString& whiteName, const QString& text,
                  const QColor& colour, int pointSize, const QString& widest,
                  Qt::Alignment alignment = Qt::AlignCenter);

// A radio button of `group` on an olive panel: a bold white caption beside a black dot.
QRadioButton* radio(const QString& name, const QString& text, QWidget* parent, QButtonGroup* group);

// The background of a number cell after a check.
void mark(QLineEdit* cell, qv::Mark mark);

// A read-only rich text box of the results.
QTextEdit* resultBox(const QString& name, QWidget* parent);
// Appends text in a colour, bold, at a point size, at the cursor.
void append(QTextCursor& cursor, const QString& text, const QColor& colour, int pointSize = 8, bool bold = true);

// The wheel chosen in a checker's wheel combo (0 all wheels, 1..10 one wheel); a text
// that is no item of the combo focuses it and says so.
std::optional<int> ruotaScelta(qv::ComboBox* combo);
// The numbers of the 50 cells of a draw panel.
qv::DrawCells estrazioneDi(const qv::DrawPanel& panel);
// A system handed to a checker, checked whole: its slips, wheel and start draw, with its
// lines as handed over in `lines`; or nothing after the refusal's message.
std::optional<qv::ValidHandOver> consegnaValida(const qv::SystemHandOver& handOver, QStringList& lines);

inline const QColor kBlack(0, 0, 0), kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 128, 0), kYellow(255, 255, 0),
    kLime(0, 255, 0), kAqua(0, 255, 255), kFuchsia(255, 0, 255);

}  // namespace play
