/*
 * Finds the crossed results by driving other analysis windows through their own controls and
 * reading their result labels. It drives the distance (Form33) and lamp (Form27) windows, then
 * best of the week (Form20), and last the delay (Form2) and frequency (Form3) windows on all
 * wheels. While each is driven, `CrossedBoxWatch` counts the dialogs that appear, and any dialog
 * counts as a refusal. The 30 picks are crossed by `crossPicks` and kept in `risultato_`, which
 * printing, export and the yellow marking of the viewer's cells all read. The viewer panel reports
 * its moves through `segnala`, so the target draw and the marks follow it.
 */
#include "methods/crossed_results_window.h"

#include "methods/best_of_week_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "methods/best_of_week_window.h"
#include "methods/companion_methods.h"
#include "methods/distance_method_window.h"
#include "methods/lamp_method_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"

TForm54* Form54 = nullptr;

namespace {

const QColor kAqua(0, 255, 255);
const QColor kFuchsia(255, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 255);
const char* kNessuno = "Nessun Numero Incrociato";
// Written into the delay and frequency windows' combo so that they compute over every wheel.
const char* kTutteLeRuote = "Su Tutte le Ruote";

const char* kAiuto =
    "Scegli una ruota e clicca il pulsante \"Trova i Risultati Incrociati\". Ti verranno mostrati i numeri suggeriti "
    "dal Metodo delle Distanze dal Metodo del Genio e da I Migliori della Settimana, inoltre ti verranno mostrati i 6 "
    "maggiori ritardatari e i 6 più frequenti su Tutte le Ruote. I numeri che risulteranno doppi (cioè presenti in "
    "più sezioni) verranno inseriti tra i Numeri Incrociati e visto che sono stati segnalati in più sezioni "
    "potrebbero avere maggiori possibilità di sortita. Una volta calcolati i Risultati Incrociati potrai stampare i "
    "risultati e anche esportarli in Memorandum.";

// Counts the boxes shown while it lives, passing each on to the boxes in use. The
// driven analyses show no box when they compute, so a box means that one refused.
class CrossedBoxWatch : public qv::Dialogs {
 public:
  // Installs itself as the current dialogs and restores the ones it found on destruction, so
  // nested watches unwind in reverse order. Copying is deleted because a copy would restore
  // `inner_` a second time.
  CrossedBoxWatch() : inner_(qv::dialogs()) { qv::setDialogs(this); }
  ~CrossedBoxWatch() override { qv::setDialogs(&inner_); }
  CrossedBoxWatch(const CrossedBoxWatch&) = delete;
  CrossedBoxWatch& operator=(const CrossedBoxWatch&) = delete;
  // True once any message, confirmation or error has passed through; file, font and modal requests
  // are forwarded without being counted.
  bool refused() const { return boxes_ > 0; }

  void message(const QString& text, qv::BoxIcon icon) override {
    ++boxes_;
    inner_.message(text, icon);
  }
  bool confirm(const QString& text, qv::DefaultAnswer answer) override {
    ++boxes_;
    // The wrapped dialogs' answer is returned unchanged, so the driven window behaves as it would
    // without the watch.
    return inner_.confirm(text, answer);
  }
  void error(const QString& text, qv::BoxIcon icon) override {
    ++boxes_;
    inner_.error(text, icon);
  }
  QString openFile(const qv::FileRequest& request) override { return inner_.openFile(request); }
  QString saveFile(const qv::FileRequest& request) override { return inner_.saveFile(request); }
  std::optional<QFont> chooseFont(const QFont& current) override { return inner_.chooseFont(current); }
  void showModal(QWidget* window) override { inner_.showModal(window); }

 private:
  qv::Dialogs& inner_;
  int boxes_ = 0;
};

QFont boldFont(int pixels) { return qv::boldPixels(pixels); }

// A heading: the coloured caption under its white shadow.
QWidget* heading(QWidget* parent, const QString& text, const QColor& colour, int pixels = 13) {
  const QFont font = boldFont(pixels);
  // The box is the caption's advance plus 8 pixels wide.
  return qv::look::shadowedBox(parent, {}, {}, text, colour, font, QFontMetrics(font).horizontalAdvance(text) + 8,
                               Qt::AlignCenter)
      .box;
}

// A number label on navy: bold digits in `colour`, centred.
qv::Label* numberLabel(const QString& name, QWidget* parent, const QColor& colour) {
  // `name` becomes the object name, and the label shows "0" until a search writes a pick into it.
  auto* label = new qv::Label(name, parent, "0");
  label->setFont(boldFont(16));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(30, 24);
  qv::look::paint(label, qv::look::kNavy);
  qv::look::setColour(label, QPalette::WindowText, colour);
  return label;
}

template <std::size_t N>
void makeLabels(std::array<qv::Label*, N>& labels, const QString& prefix, QWidget* parent, const QColor& colour) {
  // Names run from prefix + 1, for example "distanze1" to "distanze3".
  for (std::size_t i = 0; i < N; ++i) labels[i] = numberLabel(prefix + QString::number(i + 1), parent, colour);
}

// A row of labels under a heading.
template <std::size_t N>
QWidget* labelRow(QWidget* parent, const QString& title, const std::array<qv::Label*, N>& labels,
                  std::size_t from = 0, std::size_t count = N) {
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(heading(box, title, qv::look::kNavy), 0, Qt::AlignHCenter);
  auto* row = new QHBoxLayout;
  // `from` and `count` let one array be split over two rows, as `settimana` is split into two rows
  // of six.
  for (std::size_t i = from; i < from + count; ++i) row->addWidget(labels[i]);
  column->addLayout(row);
  return box;
}

// The panel for printing: enabled with white captions, or waiting with silver ones.
void statoStampa(qv::Label* first, qv::Label* second, bool ready) {
  first->setText(ready ? "Stampa" : "Stampa non");
  second->setText(ready ? "I Risultati" : "Disponibile al Momento");
  for (qv::Label* label : {first, second})
    qv::look::setColour(label, QPalette::WindowText, ready ? kWhite : qv::look::kSilver);
}

std::string text(const QString& s) { return s.toStdString(); }

}  // namespace

TForm54::TForm54()
    : qv::PanelWindow("Form54", "Risultati Incrociati", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  celleSoloLettura();
  const auto [left, right] = dueColonne();
  left->addWidget(panel);
  left->addStretch();

  Image6 = qv::look::productLogo(panel, 16);
  // The logo is inserted at index 0 of the viewer panel's layout; the cast relies on that layout
  // being a QVBoxLayout.
  static_cast<QVBoxLayout*>(panel->layout())->insertWidget(0, Image6, 0, Qt::AlignHCenter);

  // Title, the draw computed for and the wheel.
  auto* title = qv::look::panel("Shape1", this, qv::look::kCream);
  auto* titleLayout = new QHBoxLayout(title);
  titleLayout->addWidget(heading(title, "Risultati Incrociati", qv::look::kNavy, 22), 0, Qt::AlignCenter);
  right->addWidget(title);
  Label2 = new qv::Label("Label2", this, "xx");
  Label2->setFont(boldFont(19));
  qv::look::setColour(Label2, QPalette::WindowText, kBlue);
  auto* target = new QHBoxLayout;
  target->addWidget(new QLabel("Calcola i numeri per l'estrazione numero:", this));
  target->addWidget(Label2);
  target->addStretch();
  right->addLayout(target);
  // The items are the "Su Bari" .. "Su Venezia" texts that `readMethodWheel` accepts.
  ComboBox5 = new qv::ComboBox("ComboBox5", this, qv::methodWheelItems(), "Su Bari");
  auto* wheel = new QHBoxLayout;
  wheel->addWidget(new QLabel("Il calcolo verra effettuato su", this));
  wheel->addWidget(ComboBox5);
  wheel->addStretch();
  right->addLayout(wheel);

  // The picks of the methods.
  auto* methods = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* methodsLayout = new QGridLayout(methods);
  SpeedButton3 = qv::helpButton("SpeedButton3", methods);
  auto* methodsTitle = new QHBoxLayout;
  methodsTitle->addWidget(heading(methods, "I Numeri Segnalati dai Metodi", qv::look::kNavy, 15));
  methodsTitle->addWidget(SpeedButton3);
  methodsTitle->addStretch();
  methodsLayout->addLayout(methodsTitle, 0, 0, 1, 2);
  makeLabels(distanze, "distanze", methods, kAqua);
  makeLabels(genio, "genio", methods, kAqua);
  makeLabels(settimana, "settimana", methods, kAqua);
  methodsLayout->addWidget(labelRow(methods, "Metodo delle Distanze", distanze), 1, 0);
  methodsLayout->addWidget(labelRow(methods, "Metodo del Genio", genio), 1, 1);
  methodsLayout->addWidget(heading(methods, "I Migliori della Settimana", qv::look::kNavy), 2, 0, 1, 2,
                           Qt::AlignHCenter);
  // The first six `settimana` labels are the decades and the next six are all numbers, which
  // matches picks 6..11 and 12..17.
  methodsLayout->addWidget(labelRow(methods, "Tra le Decine", settimana, 0, 6), 3, 0);
  methodsLayout->addWidget(labelRow(methods, "Su Tutti i Numeri", settimana, 6, 6), 3, 1);
  right->addWidget(methods);

  // The delays and frequencies.
  auto* tables = qv::look::panel("Panel2", this, qv::look::kOlive);
  auto* tablesLayout = new QVBoxLayout(tables);
  tablesLayout->addWidget(heading(tables, "Ritardatari e Frequenti su Tutte le Ruote", qv::look::kNavy, 15), 0,
                          Qt::AlignHCenter);
  makeLabels(rita, "rita", tables, kAqua);
  makeLabels(freque, "freque", tables, kAqua);
  auto* tablesRow = new QHBoxLayout;
  tablesRow->addWidget(labelRow(tables, "I 6 Maggiori Ritardatari", rita));
  tablesRow->addWidget(labelRow(tables, "I 6 Maggiori Frequenti", freque));
  tablesLayout->addLayout(tablesRow);
  right->addWidget(tables);

  // The crossed numbers, with the text that covers them when there are none.
  auto* crossed = qv::look::panel("Panel3", this, kGreen);
  auto* crossedLayout = new QGridLayout(crossed);
  crossedLayout->addWidget(heading(crossed, "I Numeri Incrociati", qv::look::kNavy, 15), 0, 0, Qt::AlignHCenter);
  makeLabels(numeri, "incrociati", crossed, kFuchsia);
  auto* row = new QHBoxLayout;
  for (qv::Label* label : numeri) row->addWidget(label);
  crossedLayout->addLayout(row, 1, 0);
  // Shares grid cell (1, 0) with the number row and covers it when a search crosses nothing; it
  // stays hidden until then.
  incrociati = new qv::Label("incrociati", crossed);
  incrociati->setFont(boldFont(16));
  incrociati->setAlignment(Qt::AlignCenter);
  qv::look::paint(incrociati, qv::look::kNavy);
  qv::look::setColour(incrociati, QPalette::WindowText, kFuchsia);
  incrociati->hide();
  crossedLayout->addWidget(incrociati, 1, 0);
  right->addWidget(crossed);

  BitBtn50 = new qv::Button("BitBtn50", this, "Trova i Risultati Incrociati");
  right->addWidget(BitBtn50);

  // Print and export.
  auto* print = qv::look::panel("Panel4", this, kGreen);
  auto* printLayout = new QHBoxLayout(print);
  auto* printTexts = new QVBoxLayout;
  printTexts->addWidget(heading(print, "Stampa", qv::look::kNavy, 15));
  QFrame* printState = qv::look::well(print, kGreen);
  Label21 = new qv::Label("Label21", printState);
  Label23 = new qv::Label("Label23", printState);
  for (qv::Label* label : {Label21, Label23}) {
    label->setFont(boldFont(13));
    printState->layout()->addWidget(label);
  }
  printTexts->addWidget(printState);
  statoStampa(Label21, Label23, false);
  printLayout->addLayout(printTexts);
  SpeedButton2 = new qv::Button("SpeedButton2", print, "Stampa");
  SpeedButton2->setIcon(qv::look::printerIcon());
  // Printing and export stay disabled until a search finds at least one crossed number.
  SpeedButton2->setEnabled(false);
  printLayout->addWidget(SpeedButton2);
  right->addWidget(print);
  BitBtn7 = new qv::Button("BitBtn7", this, "Esporta i Numeri in \"MemoranduM\"");
  BitBtn7->setEnabled(false);
  right->addWidget(BitBtn7);
  right->addStretch();

  panel->segnala = [this](qv::Move move) { dopoMossa(move); };
  qv::bind(BitBtn50, this, &TForm54::BitBtn50Click);
  qv::bind(SpeedButton2, this, &TForm54::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &TForm54::SpeedButton3Click);
  qv::bind(BitBtn7, this, &TForm54::BitBtn7Click);
  qv::bind(Image6, this, &TForm54::Image6Click);
}

// Collects the labels in pick order: distanze 3, genio 3, settimana 12, rita 6, freque 6, 30 in
// all. Label k therefore shows `report.picks[k]`.
std::array<qv::Label*, qv::kCrossedPicks> TForm54::picks() const {
  std::array<qv::Label*, qv::kCrossedPicks> out{};
  auto next = out.begin();
  for (const auto* list : {distanze.data(), genio.data()}) next = std::copy(list, list + 3, next);
  next = std::copy(settimana.begin(), settimana.end(), next);
  next = std::copy(rita.begin(), rita.end(), next);
  std::copy(freque.begin(), freque.end(), next);
  return out;
}

// --- Show and viewer ---------------------------------------------------------------------------

void TForm54::apri() {
  panel->copiaestrazione();
  scriviLabel2();
  showWindow();
}

void TForm54::FormShow() { scriviLabel2(); }

// Shows the viewer's draw plus one, so a total of "1500" shows 1501; this matches `targetDraw` in
// the search.
void TForm54::scriviLabel2() { Label2->setText(QString::number(qv::toInt(panel->tot->text()) + 1)); }

void TForm54::dopoMossa(qv::Move move) {
  scriviLabel2();
  // "1° Estrazione" and "Ultima Estraz." leave the marks where they are.
  if (move == qv::Move::Back || move == qv::Move::Forward || move == qv::Move::Search) segnala();
}

// --- Marking -----------------------------------------------------------------------------------

void TForm54::puliscigiallo() {
  // Resets every viewer cell to the default palette and turns the crossed labels back to fuchsia
  // before any new marks are set.
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
  for (qv::Label* label : numeri) qv::look::setColour(label, QPalette::WindowText, kFuchsia);
}

void TForm54::segnala() {
  puliscigiallo();
  // The wheel comes from the combo as it stands now, which can differ from `risultato_->wheel` if
  // the combo was changed after the search.
  const qv::Checked<int> wheel = qv::readMethodWheel(text(ComboBox5->text()));
  // Nothing is marked before a search has succeeded.
  if (!risultato_ || !wheel.ok()) return;
  std::array<std::string, 5> cells;
  // Each wheel holds five consecutive cells, so wheel 3 uses cells 10..14.
  for (int c = 0; c < 5; ++c) cells[c] = text(panel->caselle[5 * (wheel.value - 1) + c]->text());
  const qv::CrossedHits hits = qv::crossedHits(risultato_->crossed, cells);
  // Bounded by both sizes, so crossed numbers beyond the labels get no mark.
  for (std::size_t i = 0; i < numeri.size() && i < hits.numbers.size(); ++i)
    if (hits.numbers[i]) qv::look::setColour(numeri[i], QPalette::WindowText, kWhite);
  for (int c = 0; c < 5; ++c)
    if (hits.cells[c]) qv::look::setColour(panel->caselle[5 * (wheel.value - 1) + c], QPalette::Base, kYellow);
}

// --- The search --------------------------------------------------------------------------------

std::optional<std::array<QString, 3>> TForm54::metodo(qv::CompanionMethodWindow* window, const QString& draw,
                                                      const QString& wheel) {
  // The watch covers the whole drive; a box shown at any step ends the drive with no result.
  CrossedBoxWatch watch;
  // The draw is written into the driven window's search box and refreshed so that it stands on the
  // same draw. The wheel is set next, and only then is the computation pressed; the result is read
  // from `best1`..`best3`.
  window->panel->cerca->write(draw);
  window->panel->aggiorna->press();
  window->ComboBox5->write(wheel);
  window->button1->press();
  if (watch.refused()) return std::nullopt;
  return std::array<QString, 3>{window->best1->text(), window->best2->text(), window->best3->text()};
}

std::optional<std::array<QString, 12>> TForm54::migliori(const QString& draw, const QString& wheel) {
  CrossedBoxWatch watch;
  Form20->panel->cerca->write(draw);
  Form20->panel->aggiorna->press();
  Form20->ComboBox5->write(wheel);
  // Each of the two presses is checked separately, so a refusal at the first stops the second from
  // running.
  Form20->BitBtn1->press();
  if (watch.refused()) return std::nullopt;
  Form20->BitBtn2->press();
  if (watch.refused()) return std::nullopt;
  std::array<QString, 12> out;
  for (int k = 0; k < 6; ++k) {
    // The decades' six labels fill out[0..5] and all numbers' six labels fill out[6..11].
    out[k] = Form20->i[k]->text();
    out[6 + k] = Form20->c[k]->text();
  }
  return out;
}

std::array<QString, 12> TForm54::ritardatariFrequenti() {
  // The main window's span was left at the whole archive by the lamp method.
  struct Hidden {
    // `sharedFlags.nonmostrare` is 1 for the length of this call and is reset to 0 on every way
    // out, including an exception.
    Hidden() { sharedFlags.nonmostrare = 1; }
    ~Hidden() { sharedFlags.nonmostrare = 0; }
  } hidden;
  std::array<QString, 12> out;
  Form2->ComboBox1->write(kTutteLeRuote);
  Form2->cambiacombo();
  // Only the first six number labels of each window are read.
  for (int i = 0; i < 6; ++i) out[i] = Form2->numeri[i]->text();
  Form3->ComboBox1->write(kTutteLeRuote);
  Form3->cambiacombo();
  for (int i = 0; i < 6; ++i) out[6 + i] = Form3->numeri[i]->text();
  return out;
}

void TForm54::BitBtn50Click() {
  // Everything is read and checked first; the window changes only once every analysis has run.
  const QString wheel = ComboBox5->text();
  const qv::Checked<int> chosen = qv::readMethodWheel(text(wheel));
  // A refused wheel shows its refusal and changes nothing.
  if (!chosen.ok()) return qv::showMessage(QString::fromStdString(chosen.refusal));
  const int draw = qv::toInt(panel->tot->text());
  const QString drawText = QString::number(draw);

  // Each analysis that refuses ends the search early, leaving the labels, `risultato_` and the
  // buttons as the previous search left them.
  const auto distances = metodo(Form33, drawText, wheel);
  if (!distances) return;
  const auto lamp = metodo(Form27, drawText, wheel);
  if (!lamp) return;
  const auto week = migliori(drawText, wheel);
  if (!week) return;
  // Run last because, as the delay window's note says, it relies on the span the lamp method left.
  const std::array<QString, 12> tables = ritardatariFrequenti();

  // The report targets the draw after the one shown, the same number that Label2 displays.
  qv::CrossedReport report{.wheel = text(wheel), .targetDraw = draw + 1, .picks = {}, .crossed = {}};
  // The four loops fill picks 0..29 exactly (3 + 3 + 12 + 12), in the order of
  // `kCrossedListSizes`.
  std::size_t k = 0;
  for (const QString& pick : *distances) report.picks[k++] = text(pick);
  for (const QString& pick : *lamp) report.picks[k++] = text(pick);
  for (const QString& pick : *week) report.picks[k++] = text(pick);
  for (const QString& pick : tables) report.picks[k++] = text(pick);
  report.crossed = qv::crossPicks(report.picks);
  scriviRisultato(report);
}

void TForm54::scriviRisultato(const qv::CrossedReport& report) {
  const auto labels = picks();
  for (int k = 0; k < qv::kCrossedPicks; ++k) labels[k]->setText(QString::fromStdString(report.picks[k]));
  for (std::size_t i = 0; i < numeri.size(); ++i)
    numeri[i]->setText(i < report.crossed.size() ? QString::fromStdString(report.crossed[i]) : QString());
  risultato_ = report;
  const bool found = !report.crossed.empty();
  // With nothing crossed, the covering label shows `kNessuno`; otherwise it is emptied and hidden.
  incrociati->setText(found ? QString() : kNessuno);
  incrociati->setVisible(!found);
  SpeedButton2->setEnabled(found);
  BitBtn7->setEnabled(found);
  statoStampa(Label21, Label23, found);
  // Clears the old result's marks; the new marks appear only after the next Back, Forward or
  // Search move of the viewer.
  puliscigiallo();
}

// --- Print, export, help, logo -----------------------------------------------------------------

void TForm54::SpeedButton2Click() {
  // Guards the direct call; the button is normally disabled in this state.
  if (!risultato_ || risultato_->crossed.empty())
    return qv::showMessage("Attenzione: non ci sono Risultati Incrociati da stampare");
  QStringList lines;
  // The product address fills the footer's `host`.
  for (const std::string& line : qv::crossedReportLines(*risultato_, qv::web::kProductAddress))
    lines << QString::fromStdString(line);
  qv::stampaanteprima(lines);
}

void TForm54::BitBtn7Click() {
  if (!risultato_ || risultato_->crossed.empty())
    return qv::showMessage("Attenzione: non ci sono Numeri Incrociati da esportare");
  QStringList numbers;
  for (const std::string& n : risultato_->crossed) numbers << QString::fromStdString(n);
  const QString wheel = QString::fromStdString(risultato_->wheel);
  // The button is disabled only when the export reports success, so the same result cannot be
  // exported twice; the next successful search enables it again.
  if (esportainmemorandum(numbers, "Risultati Incrociati " + wheel, wheel)) BitBtn7->setEnabled(false);
}

void TForm54::SpeedButton3Click() { qv::showMessage(kAiuto); }

// Opens the browser when the logo is clicked.
void TForm54::Image6Click() { qv::web::lanciabrowser(); }
