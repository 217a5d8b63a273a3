// Every caption of every window is whole in the program's own look: each button's
// caption fits its face, each label's text its box. The suite runs a second time
// with the condensed faces of the fonts hidden, as on a system that lacks them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTextDocument>

#include "main/main_window.h"
#include "shared/look.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "support/program_folder.h"

namespace {

// The caption as drawn: without the mark of its shortcut letter.
QString shown(const QString& caption) { return QString(caption).remove('&'); }

// "Form2/BitBtn3 "caption" 117x13 in 111x25" for a caption that its control cuts, or empty.
QString cut(const QWidget* window, const QWidget* control, const QString& text, QSize needed, const QRect& room) {
  if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
  return QString("%1/%2 \"%3\" %4x%5 in %6x%7")
      .arg(window->objectName(), control->objectName(), text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(room.width())
      .arg(room.height());
}

QString cutButton(const QWidget* window, const QAbstractButton* button) {
  const QFontMetrics metrics(button->font());
  const QString text = shown(button->text());
  QSize needed(metrics.horizontalAdvance(text), metrics.height());
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
  const QRect room = button->style()->subElementRect(
      check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
  if (!check && !button->icon().isNull()) needed.rwidth() += button->iconSize().width() + 4;
  return cut(window, button, text, needed, room);
}

QString cutLabel(const QWidget* window, const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  return cut(window, label, label->text(), {metrics.horizontalAdvance(label->text()), metrics.height()}, room);
}

// The captions of a window that its controls cut, laid out as it is shown.
QStringList cutCaptions(QWidget* window) {
  window->grab();  // lays the window out as a show would, without showing it
  QStringList found;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(window) && !button->text().isEmpty()) found << cutButton(window, button);
  for (const QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisibleTo(window) && !label->text().isEmpty() && !label->wordWrap() &&
        !Qt::mightBeRichText(label->text()))
      found << cutLabel(window, label);
  found.removeAll(QString());
  return found;
}

class Captions : public qvtest::SampleProgramTest {
 protected:
  void SetUp() override {
    qv::look::applyApplicationLook();
    SampleProgramTest::SetUp();
  }
  void TearDown() override {
    SampleProgramTest::TearDown();
    QApplication::setFont(font_);
    QApplication::setStyle(QStyleFactory::create(style_));
  }

 private:
  QFont font_ = QApplication::font();
  QString style_ = QApplication::style()->name();
};

}  // namespace

TEST_F(Captions, EveryCaptionOfEveryWindowIsWhole) {
  QStringList found;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isWindow() && !window->objectName().isEmpty()) found << cutCaptions(window);
  EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST_F(Captions, TheResultWindowsStayWholeWithTheirRows) {
  Form1->ComboBox1->write("Su Tutte le Ruote");
  Form1->BitBtn5->press();
  Form1->BitBtn8->press();
  Form2->BitBtn5->press();
  QStringList found = cutCaptions(Form2) + cutCaptions(Form3);
  EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}
