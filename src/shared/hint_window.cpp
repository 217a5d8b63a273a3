/*
 * Shows the hint as a modal window kept in front, with its text always centred. "OK" closes it. If
 * "Non mostrare piu'" is ticked, it first records a never-again value under the notices registry
 * key and clears the shared flag for the running session. Closing puts the default hint back.
 */
#include "shared/hint_window.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/registry.h"
#include "shared/state.h"

TForm48* Form48 = nullptr;

namespace {

const QString kDefaultHint =
    "Clicca sui numeri in rosso per selezionare da 5 a 10 numeri da esportare ai \"Sistemi Ridotti\" o a \"Crea il "
    "Tuo Sistema Ridotto\"";

}  // namespace

TForm48::TForm48() : qv::Window("Form48", "Quadrivento") {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setReadOnly(true);
  RichEdit1->setFrameShape(QFrame::NoFrame);
  RichEdit1->setStyleSheet("background: palette(window); color: #0000c0; font-weight: bold;");
  RichEdit1->setMinimumSize(300, 90);
  // Every text written into the hint is shown centred.
  connect(RichEdit1, &QTextEdit::textChanged, this, [this] {
    // Merging the alignment changes the document and would emit textChanged again, so signals are
    // blocked during the merge.
    const QSignalBlocker blocker(RichEdit1);
    QTextCursor cursor(RichEdit1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(format);
  });
  // The first text carries line breaks, while kDefaultHint, restored on close, is a single
  // paragraph that wraps.
  RichEdit1->setPlainText(
      "Clicca sui numeri in rosso per \nselezionare da 5 a 10 numeri \nda esportare ai \"Sistemi Ridotti\" o \na \"Crea "
      "il Tuo Sistema Ridotto\"");
  layout->addWidget(RichEdit1);
  CheckBox1 = new qv::CheckBox("CheckBox1", this, "Non mostrare piu' questa finestra");
  CheckBox1->setLayoutDirection(Qt::RightToLeft);
  BitBtn1 = new qv::Button("BitBtn1", this, "OK");
  auto* row = new QHBoxLayout;
  row->addWidget(CheckBox1);
  row->addStretch();
  row->addWidget(BitBtn1);
  layout->addLayout(row);
  qv::bind(BitBtn1, this, &TForm48::BitBtn1Click);
}

void TForm48::mostraSuggerimento(const QString& text) {
  RichEdit1->setPlainText(text);
  qv::dialogs().showModal(this);
}

void TForm48::BitBtn1Click() {
  // Nothing is stored unless the box is ticked. The key is created before the value is written
  // into it.
  if (CheckBox1->isChecked()) {
    qv::registry().createKey(qv::kNoticesKey);
    qv::registry().writeInteger(qv::kNoticesKey, "mgsel", qv::kNeverAgain);
    sharedFlags.mostrasuggerimento = 0;
  }
  close();
}

// The next showing that sets no text of its own finds the default hint.
void TForm48::FormClose() { RichEdit1->setPlainText(kDefaultHint); }
