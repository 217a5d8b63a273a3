/*
 * Builds the help window: a fixed text that tells the user of the help button on each page, with a
 * flat help button laid over the blank stretch the text leaves in its fourth line. The constructor
 * creates the button inside a frame, and FormShow moves that frame onto the gap each time the
 * window is shown, because the line's place is known only once the text is laid out.
 */
#include "main/help_window.h"

#include <QHBoxLayout>
#include <QTextBlock>
#include <QVBoxLayout>

#include "shared/look.h"

// Set by crea when the windows are created, and back to null when distruggiFinestre deletes them.
TForm29* Form29 = nullptr;

TForm29::TForm29() : qv::Window("Form29", "Quadrivento - Aiuto") {
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  QFont font = Memo1->font();
  font.setPointSize(10);
  Memo1->setFont(font);
  Memo1->setLines({"L'utilizzo di Quadrivento e' molto semplice e intuitivo, per renderlo ancora ",
                   "piu' semplice abbiamo inserito un pulsante di aiuto in ogni pagina.", "",
                   "Cliccando questo pulsante              ti verra' spiegata nel dettaglio la ",
                   "pagina in cui ti trovi."});
  Memo1->setMinimumSize(560, 130);
  layout->addWidget(Memo1);
  // A child of the text's viewport, so the viewport coordinates that cursorRect gives place it
  // directly over the text.
  Panel1 = new QFrame(Memo1->viewport());
  Panel1->setObjectName("Panel1");
  auto* panelLayout = new QHBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  BitBtn27 = new qv::Button("BitBtn27", Panel1);
  BitBtn27->setFlat(true);
  BitBtn27->setIcon(qv::look::helpIcon());
  BitBtn27->setToolTip("Help");
  BitBtn27->setCursor(Qt::WhatsThisCursor);
  BitBtn27->setFixedSize(26, 22);
  panelLayout->addWidget(BitBtn27);
}

void TForm29::FormShow() {
  // Over the blank stretch of the fourth line.
  QTextCursor cursor(Memo1->document()->findBlockByNumber(3));
  // Moving 27 characters lands two characters into the blanks after "Cliccando questo pulsante",
  // which is 25 characters long.
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 27);
  const QRect at = Memo1->cursorRect(cursor);
  // The frame's top sits 3 pixels above the cursor's top, and its 28 by 22 size holds the 26 by 22
  // button.
  Panel1->setGeometry(at.x(), at.y() - 3, 28, 22);
}
