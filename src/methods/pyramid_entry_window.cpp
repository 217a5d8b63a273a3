/*
 * Small always-on-top dialog for typing three pyramid numbers. apri empties the boxes and shows
 * it, and each box passes the focus on after two characters. OK checks all three and hands them to
 * Form58's numeriDigitati before closing.
 */
#include "methods/pyramid_entry_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "methods/pyramid.h"
#include "methods/pyramids_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"

TForm59* Form59 = nullptr;

TForm59::TForm59() : qv::Window("Form59", "Quadrivento") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* outer = new QVBoxLayout(this);
  auto* panel = qv::look::panel("Panel1", this, qv::look::kTeal);
  auto* grid = new QGridLayout(panel);
  QFont bold = font();
  bold.setBold(true);
  const qv::look::ShadowedBox title =
      qv::look::shadowedBox(panel, "Label1", "Label2", "Inserisci 3 Numeri", qv::look::kNavy, bold, 180, Qt::AlignCenter);
  grid->addWidget(title.box, 0, 0, 1, 2);
  const char* captions[] = {"Primo Numero:", "Secondo Numero:", "Terzo Numero:"};
  std::array<qv::EditBox*, 3> boxes{};
  for (int i = 0; i < 3; ++i) {
    // Each caption is a shadowed pair of labels named LabelN and LabelN+1. The first row uses
    // Label3 and Label4, the third Label7 and Label8.
    const qv::look::ShadowedBox label = qv::look::shadowedBox(panel, QString("Label%1").arg(3 + 2 * i),
                                                              QString("Label%1").arg(4 + 2 * i), captions[i],
                                                              qv::look::kNavy, bold, 130);
    boxes[i] = new qv::EditBox(QString("e%1").arg(i + 1), panel);
    boxes[i]->setFont(bold);
    boxes[i]->setFixedWidth(50);
    grid->addWidget(label.box, i + 1, 0);
    grid->addWidget(boxes[i], i + 1, 1);
    qv::bind(boxes[i], this, &TForm59::eChange, i + 1);
  }
  e1 = boxes[0];
  e2 = boxes[1];
  e3 = boxes[2];
  outer->addWidget(panel);
  BitBtn1 = new qv::Button("BitBtn1", this, "OK");
  outer->addWidget(BitBtn1, 0, Qt::AlignHCenter);
  // As the default button, OK also runs when Enter is pressed.
  setDefaultButton(BitBtn1);
  qv::bind(BitBtn1, this, &TForm59::BitBtn1Click);
}

void TForm59::apri() {
  for (auto* box : {e1, e2, e3}) box->write({});
  showWindow();
}

void TForm59::FormShow() { e1->setFocus(); }

// For example, typing "45" in box 1 moves the focus to box 2; two characters in box 3 move it to
// OK.
void TForm59::eChange(int box) {
  const std::array<qv::EditBox*, 3> boxes = {e1, e2, e3};
  if (boxes[box - 1]->text().size() < 2) return;
  if (box < 3)
    boxes[box]->setFocus();
  else
    BitBtn1->setFocus();
}

// All boxes are checked for emptiness before any is parsed. An empty third box therefore gets the
// "insert 3 numbers" message even when the first holds an invalid text.
void TForm59::BitBtn1Click() {
  const std::array<qv::EditBox*, 3> boxes = {e1, e2, e3};
  for (auto* box : boxes)
    if (box->text().isEmpty()) {
      qv::showMessage("Attenzione: devi inserire 3 numeri nelle caselle bianche.");
      box->setFocus();
      return;
    }
  std::array<int, 3> numbers{};
  for (size_t i = 0; i < boxes.size(); ++i) {
    // pyramidNumber takes only 1 to 90 written with one or two digits, so "0", "91" or "7a" stop
    // here with the focus on that box.
    const std::optional<int> n = qv::pyramidNumber(boxes[i]->text().toStdString());
    if (!n) {
      qv::showMessage("Attenzione: nelle caselle bianche vanno inseriti numeri interi da 1 a 90.");
      boxes[i]->setFocus();
      return;
    }
    numbers[i] = *n;
  }
  // Form58 runs the pyramid itself when its AutoPiramidizza option is checked.
  Form58->numeriDigitati(numbers[0], numbers[1], numbers[2]);
  close();
}
