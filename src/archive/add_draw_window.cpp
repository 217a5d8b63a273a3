/*
 * Builds and runs the "Aggiungi Estrazione" window: ten wheel rows of five number boxes, a weekday
 * combo with day, month and year boxes, and buttons that add, clear, close, or hand over to the
 * paste and update windows. Box Edit[k - 1] is archive position k, and that is how numeriDigitati
 * hands over the 50 texts. On "Aggiungi" the window itself only checks that all 53 boxes have text
 * and that the year passes refuseShortYear; writing the draw is left to the main archive's scrivi.
 * When the window is shown, and after ricomincia, the date boxes get the calendar date of the next
 * draw.
 */
#include "archive/add_draw_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "archive/archive_state.h"
#include "archive/date_boxes.h"
#include "archive/main_archive.h"
#include "archive/paste_import_window.h"
#include "archive/update_window.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shared/look.h"
#include "shared/web.h"

// This stays null until a window is assigned to it; the benchmarks and the other windows call this
// window through it.
TForm7* Form7 = nullptr;

TForm7::TForm7() : qv::Window("Form7", "Aggiungi Estrazione") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);

  auto* menu = new QMenuBar(this);
  menu->setObjectName("MainMenu1");
  QMenu* file = menu->addMenu("File");
  Pulisci1 = qv::addMenuItem(file, "Pulisci1", "Pulisci");
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  ImportaEstrazione1 = qv::addMenuItem(menu, "ImportaEstrazione1", "Aggiornamento Automatico");
  layout->setMenuBar(menu);

  auto* intro = new QVBoxLayout;
  intro->addWidget(new qv::Label("Label1", this, "Scrivi i numeri dell'estrazione da aggiungere"));
  intro->addWidget(new qv::Label("Label2", this, "e premi il pulsante 'Aggiungi'."));
  layout->addLayout(intro);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  QWidget* previous = nullptr;
  for (int w = 1; w <= qv::kWheels; ++w) {
    // The object names run from Panel2 to Panel11 (w + 1), while Panel[w - 1] holds wheel w.
    auto* name = new qv::Label(QString("Panel%1").arg(w + 1), this, QString::fromStdString(qv::wheelName(w)));
    name->setFrameStyle(QFrame::Panel | QFrame::Raised);
    name->setAlignment(Qt::AlignCenter);
    name->setMinimumWidth(80);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    qv::look::setColour(name, QPalette::WindowText, qv::look::kNavy);
    Panel[w - 1] = name;
    grid->addWidget(name, w - 1, 0);
    for (int i = 1; i <= 5; ++i) {
      // k runs from 1 to 50 row by row: wheel 3, box 2 is k = 12, named Edit12 and stored in
      // Edit[11], which is archive position 12.
      const int k = 5 * (w - 1) + i;
      auto* box = new qv::EditBox(QString("Edit%1").arg(k), this);
      box->setFixedWidth(40);
      box->setAlignment(Qt::AlignCenter);
      // Entering any box of a row marks that row's wheel through entra(w).
      box->onEnter = qv::handler(this, &TForm7::entra, w);
      Edit[k - 1] = box;
      grid->addWidget(box, w - 1, i);
      // This chains the tab order box by box, wheel after wheel, and previous ends on Edit50.
      if (previous) setTabOrder(previous, box);
      previous = box;
    }
  }
  layout->addLayout(grid);

  auto* date = new QHBoxLayout;
  date->addWidget(new qv::Label("Label4", this, "Giorno:"));
  ComboBox1 = qv::makeWeekdayCombo(this);
  date->addWidget(ComboBox1);
  date->addWidget(new qv::Label("Label3", this, "Inserisci la data"));
  auto dateBox = [&](const char* label, const char* caption, const char* name, int length) {
    date->addWidget(new qv::Label(label, this, caption));
    auto* box = qv::makeDateBox(name, this, length);
    date->addWidget(box);
    return box;
  };
  Edit51 = dateBox("Label5", "GG", "Edit51", 2);
  Edit52 = dateBox("Label6", "MM", "Edit52", 2);
  Edit53 = dateBox("Label7", "AAAA", "Edit53", 4);
  date->addStretch();
  layout->addLayout(date);

  auto* buttons = new QHBoxLayout;
  BitBtn1 = new qv::Button("BitBtn1", this, "Aggiungi");
  BitBtn6 = new qv::Button("BitBtn6", this, "Pulisci");
  BitBtn2 = new qv::Button("BitBtn2", this, "Annulla");
  for (auto* b : {BitBtn1, BitBtn6, BitBtn2}) buttons->addWidget(b);
  layout->addLayout(buttons);

  auto* paste = new QHBoxLayout;
  BitBtn3 = new qv::Button("BitBtn3", this, " Incolla Estrazioni");
  BitBtn4 = new qv::Button("BitBtn4", this);
  BitBtn4->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  BitBtn4->setFixedWidth(30);
  BitBtn5 = new qv::Button("BitBtn5", this, "Funzione Incolla");
  BitBtn5->setIcon(qv::look::helpIcon());
  BitBtn7 = new qv::Button("BitBtn7", this, "Link x Copiare");
  for (auto* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn7}) paste->addWidget(b);
  layout->addLayout(paste);

  for (QWidget* next : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Edit51),
                        static_cast<QWidget*>(Edit52), static_cast<QWidget*>(Edit53),
                        static_cast<QWidget*>(BitBtn1)}) {
    // The tab chain goes on from Edit50 through the weekday and date boxes to "Aggiungi".
    setTabOrder(previous, next);
    previous = next;
  }

  setDefaultButton(BitBtn1);
  qv::bind(BitBtn1, this, &TForm7::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm7::BitBtn2Click);
  qv::bind(BitBtn6, this, &TForm7::BitBtn6Click);
  qv::bind(BitBtn3, this, &TForm7::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm7::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm7::BitBtn5Click);
  qv::bind(BitBtn7, this, &TForm7::BitBtn7Click);
  // The menu items share the button handlers, so "Pulisci" in the menu also clears only the number
  // boxes.
  qv::bind(Pulisci1, this, &TForm7::BitBtn6Click);
  qv::bind(Chiudi1, this, &TForm7::BitBtn2Click);
  qv::bind(ImportaEstrazione1, this, &TForm7::ImportaEstrazione1Click);
}

qv::DrawTexts TForm7::numeriDigitati() const {
  qv::DrawTexts texts;
  for (int k = 0; k < qv::kPositions; ++k) texts[k] = Edit[k]->text().toStdString();
  return texts;
}

qv::Checked<qv::DateRow> TForm7::dataDigitata() const { return qv::readDateBoxes(ComboBox1, Edit51, Edit52, Edit53); }

void TForm7::svuota() {
  for (auto* box : Edit) box->clear();
  for (auto* box : {Edit51, Edit52, Edit53}) box->clear();
}

void TForm7::ricomincia() {
  // The date goes in before the focus moves back to the first number box.
  writeCalendarDate();
  Edit[0]->setFocus();
}

void TForm7::FormShow() { writeCalendarDate(); }

void TForm7::writeCalendarDate() {
  // Example: with last draw N, the boxes get calendar row N + 1. If the archive was not read
  // whole, or N + 1 is past kLastCalendarDraw, the boxes keep what they hold.
  const int next = archiveState.ultimaestrazione + 1;
  if (archiveState.readWhole && next <= qv::kLastCalendarDraw)
    qv::writeDateBoxes(qv::calendarRow(next), ComboBox1, Edit51, Edit52, Edit53);
}

void TForm7::incolla(const std::vector<std::optional<std::string>>& texts) { qv::writePasted(texts, Edit); }

void TForm7::BitBtn2Click() { close(); }
// Both paste buttons only forward to Form28: this one to its BitBtn5Click, the next one to its
// BitBtn3Click.
void TForm7::BitBtn3Click() { Form28->BitBtn5Click(); }
void TForm7::BitBtn4Click() { Form28->BitBtn3Click(); }
void TForm7::BitBtn5Click() { qv::openUrl(qv::web::kPastePage); }
void TForm7::BitBtn7Click() { qv::openUrl(qv::web::kResultsPage); }

void TForm7::ImportaEstrazione1Click() {
  // The update window is shown before this one closes.
  Form70->showWindow();
  close();
}

void TForm7::BitBtn1Click() {
  std::vector<qv::EditBox*> boxes(Edit.begin(), Edit.end());
  boxes.insert(boxes.end(), {Edit51, Edit52, Edit53});
  // The 50 number boxes come first, then day, month and year. The first empty box stops the press
  // with a refusal, and nothing is written.
  for (auto* box : boxes)
    if (box->text().isEmpty()) {
      qv::showRefusal(
          "Una o piu' celle sono vuote, devi scrivere tutti i 50 numeri e la data dell'estrazione da aggiungere");
      return;
    }
  // A true result means the year was refused, so nothing is padded or written.
  if (qv::refuseShortYear(Edit53)) return;
  // padDayAndMonth acts on the boxes before scrivi runs, so the writer reads the day and month as
  // that step leaves them.
  qv::padDayAndMonth(Edit51, Edit52);
  qv::mainArchive().scrivi();
}

void TForm7::BitBtn6Click() {
  // Unlike svuota, this leaves the date boxes filled.
  for (auto* box : Edit) box->clear();
}

void TForm7::entra(int w) {
  // A w outside 1..10 leaves every name navy.
  for (int i = 1; i <= qv::kWheels; ++i)
    qv::look::setColour(Panel[i - 1], QPalette::WindowText, i == w ? QColor(Qt::red) : qv::look::kNavy);
}
