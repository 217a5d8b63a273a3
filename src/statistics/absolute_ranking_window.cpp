/*
 * Builds a window that ranks entries over all wheels by delay or by frequency across a span of
 * draws, then shows, prints and exports the ranking. The constructor lays out three columns: the
 * choices with the result list, the result boxes with the print and export panels, and the draw
 * panel with the logo. BitBtn5Click checks every choice, ranks, and keeps the ranking in
 * classifica_ and the count text in quanti_. The box clicks, the print and the exports read that
 * stored ranking and stay disabled or return early until a search has filled it. Captions, colours
 * and sizes come from the Design given to the constructor.
 */
#include "statistics/absolute_ranking_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "shared/web.h"
#include "statistics/statistics_state.h"

namespace {

// Green marks a result box that can be clicked, red the one whose sentence is on show.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QString kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
// Indents the two print titles in SpeedButton3Click.
const QString kTwentyFourBlanks(24, ' ');

QStringList spanStartItems() {
  QStringList items{"Prima Estrazione"};
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  return items;
}

QStringList spanEndItems() {
  QStringList items;
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  return items << "Ultima Estrazione";
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

void colourBox(qv::Label* box, const QColor& background) { qv::look::paint(box, background); }

}  // namespace

AbsoluteRankingWindow::AbsoluteRankingWindow(const Design& design)
    : qv::PanelWindow(design.formName, design.caption, qv::BoxNames::Capital,
                      {.searchBox = "Edit1", .refresh = "SpeedButton2"}),
      design_(design) {
  centreAtFirstShow();
  QHBoxLayout* row = riga();

  // The choices and the list.
  auto* left = new QVBoxLayout;
  // Stretch factors 3 and 2 share spare width between the left and middle columns; the right
  // column, added with none, keeps its own size.
  row->addLayout(left, 3);
  auto* phrase = new QHBoxLayout;
  // The last item, 500, also sets the width of the list's lines below.
  const QStringList counts = {"10", "20", "30", "40", "50", "100", "200", "300", "400", "500"};
  ComboBox5 = new qv::ComboBox("ComboBox5", this, counts, "10");
  ComboBox2 = new qv::ComboBox("ComboBox2", this, {"Ritardatari", "Frequenti"}, "Ritardatari");
  phrase->addWidget(new qv::Label("Label26", this, "Cerca i "));
  phrase->addWidget(ComboBox5);
  phrase->addWidget(new qv::Label("Label13", this, design.entries + " Più "));
  phrase->addWidget(ComboBox2);
  phrase->addWidget(new qv::Label("Label5", this, "in Assoluto"));
  phrase->addStretch();
  left->addLayout(phrase);
  auto* span = new QHBoxLayout;
  ComboBox1 = new qv::ComboBox("ComboBox1", this, spanStartItems(), "Prima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", this, spanEndItems(), "Ultima Estrazione");
  for (auto* combo : {ComboBox1, ComboBox4}) combo->setToolTip(kSpanHint);
  span->addWidget(new qv::Label("Label14", this, "Il calcolo verra' effettuato dalla estrazione"));
  span->addWidget(ComboBox1);
  span->addWidget(new qv::Label("Label18", this, "alla estrazione"));
  span->addWidget(ComboBox4);
  span->addStretch();
  left->addLayout(span);
  // Kept as a member so that addModeBox can insert its check boxes into this row ahead of the
  // stretch, Cerca and help.
  choices_ = new QHBoxLayout;
  BitBtn5 = new qv::Button("BitBtn5", this, "Cerca");
  helpButton = qv::helpButton(design.helpName, this, qv::HelpLook::Plain);
  helpButton->setCursor(Qt::WhatsThisCursor);
  choices_->addStretch();
  choices_->addWidget(BitBtn5);
  choices_->addWidget(helpButton);
  left->addLayout(choices_);
  RichEdit1 = qv::richList("RichEdit1", this);
  RichEdit1->setMinimumSize(520, 380);
  // Sets the list's line width for the widest ranking the count combo offers, with the
  // kPairEntries comparison taken from design.size.
  qv::larghezzaRighe(RichEdit1, qv::widestRankingParagraphs(design.size == qv::kPairEntries, counts.last().toUInt()));
  left->addWidget(RichEdit1, 1);

  // The result boxes, the print, the window's own controls and the exports.
  auto* middle = new QVBoxLayout;
  row->addLayout(middle, 2);
  buildResults(middle);
  // An empty layout kept as a member, between the result boxes and the exports.
  extra_ = new QVBoxLayout;
  middle->addLayout(extra_);
  buildExports(middle);
  middle->addStretch();

  // The draw panel and the logo.
  auto* right = new QVBoxLayout;
  row->addLayout(right);
  right->addWidget(panel);
  Image6 = qv::look::productLogo(this);
  right->addWidget(Image6);
  right->addStretch();

  setDefaultButton(BitBtn5);
  qv::bind(BitBtn5, this, &AbsoluteRankingWindow::BitBtn5Click);
  // Each box is bound with its 1-based number, which risClick turns back into ris[k - 1].
  for (int k = 1; k <= 10; ++k) qv::bind(ris[static_cast<size_t>(k - 1)], this, &AbsoluteRankingWindow::risClick, k);
  qv::bind(SpeedButton1, this, &AbsoluteRankingWindow::SpeedButton1Click);
  qv::bind(ComboBox2, this, &AbsoluteRankingWindow::ComboBox2Change);
  qv::bind(SpeedButton3, this, &AbsoluteRankingWindow::SpeedButton3Click);
  qv::bind(Image6, this, &AbsoluteRankingWindow::Image6Click);
}

void AbsoluteRankingWindow::buildResults(QBoxLayout* column) {
  QFont bold = font();
  bold.setBold(true);
  Label2 = new qv::Label("Label2", this, design_.heading);
  Label3 = new qv::Label("Label3", this, "per vedere le loro statistiche:");
  for (auto* label : {Label2, Label3}) {
    label->setFont(bold);
    qv::look::setColour(label, QPalette::WindowText, kBlue);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  auto* boxes = new QGridLayout;
  for (int k = 1; k <= 10; ++k) {
    auto* box = new qv::Label(QString("ris%1").arg(k), this, "00");
    box->setFont(bold);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumSize(64, 24);
    box->setCursor(Qt::PointingHandCursor);
    qv::look::setColour(box, QPalette::WindowText, Qt::white);
    colourBox(box, kGreen);
    // Two rows of five: box k sits at row (k-1)/5, column (k-1)%5, so ris7 is at row 1, column 1.
    boxes->addWidget(box, (k - 1) / 5, (k - 1) % 5);
    ris[static_cast<size_t>(k - 1)] = box;
  }
  column->addLayout(boxes);
  Label8 = new qv::Label("Label8", this, "Clicca i Pulsanti Verdi per Ottenere le Statiistiche");
  Label4 = new qv::Label("Label4", this, "degli Ambi Visualizzati");
  for (auto* label : {Label8, Label4}) {
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    qv::look::setColour(label, QPalette::WindowText, Qt::white);
    qv::look::paint(label, kRed);
    // The sentence lines stay hidden until the first search shows them.
    label->hide();
    column->addWidget(label);
  }
  SpeedButton1 = new qv::Button("SpeedButton1", this);
  // Hidden; BitBtn5Click calls its handler directly to describe the first entry.
  SpeedButton1->hide();

  QFrame* print = qv::look::panel("Panel3", this, design_.printPanel);
  auto* printLayout = new QHBoxLayout(print);
  // Silver on the panel's green or olive stands under 3:1; in its darker well it reads plainly.
  QFrame* captions = qv::look::well(print, design_.printPanel);
  Label7 = new qv::Label("Label7", captions, "Stampa non");
  Label9 = new qv::Label("Label9", captions, "Disponibile al Momento");
  Label11 = new qv::Label("Label11", captions, "Stampa non");
  Label12 = new qv::Label("Label12", captions, "Disponibile al Momento");
  for (qv::Label* label : {Label7, Label9, Label11, Label12}) {
    label->setFont(bold);
    qv::look::setColour(label, QPalette::WindowText, qv::look::kSilver);
    captions->layout()->addWidget(label);
  }
  // Each line wide enough for what a search writes into it.
  const QString widestDraw = QString::number(qv::kMaxDraws);
  Label7->fitText("Stampa i " + ComboBox5->itemText(ComboBox5->count() - 1) + " " + design_.entries);
  for (const QString& text : {QString("Con Maggior Ritardo Storico"), QString("Con Maggiori Probabilità di Sortita")})
    Label9->fitText(text);
  for (const std::string_view mode : {qv::kDelaysItem, qv::kOutingsItem})
    Label9->fitText("Più " + fromStd(std::string(mode)) + " in Assoluto");
  Label11->fitText("Calcolati dall'Estrazione " + widestDraw);
  Label12->fitText("all'Estrazione " + widestDraw);
  printLayout->addWidget(captions);
  SpeedButton3 = new qv::Button("SpeedButton3", print, "Stampa");
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa");
  // Printing waits for a search; BitBtn5Click enables it.
  SpeedButton3->setEnabled(false);
  printLayout->addWidget(SpeedButton3, 0, Qt::AlignVCenter);
  column->addWidget(print);
}

void AbsoluteRankingWindow::buildExports(QBoxLayout* column) {
  QFrame* frame = qv::look::panel("Panel4", this, palette().color(QPalette::Button));
  auto* layout = new QVBoxLayout(frame);
  auto* heading = new QLabel(design_.exportHeading, frame);
  heading->setStyleSheet("font-weight:bold; color:#800000;");
  layout->addWidget(heading);
  exportButtons = qv::exportButtons(frame, layout, design_.exportCaption, design_.exportNames);
  // Disabled like the print button until a search enables them.
  for (auto* button : exportButtons) button->setEnabled(false);
  column->addWidget(frame);
}

qv::CheckBox* AbsoluteRankingWindow::addModeBox(const QString& name, const QString& caption, bool delays) {
  auto* box = new qv::CheckBox(name, this, caption);
  // Boxes for the other mode start disabled, and hidden when design_.hideOtherMode is set,
  // matching ComboBox2's initial "Ritardatari".
  if (!delays) {
    box->setEnabled(false);
    box->setVisible(!design_.hideOtherMode);
  }
  // Inserts before the last three items (stretch, Cerca, help), so boxes keep the order they are
  // added in: the first at 0, the second at 1.
  choices_->insertWidget(choices_->count() - 3, box);
  return box;
}

QString AbsoluteRankingWindow::modeText() const {
  // Reads the mode of the last ranking, not the combo, so titles match what was ranked even if the
  // combo has changed since.
  return fromStd(std::string(qv::modeWord(classifica_.choice.mode)));
}

void AbsoluteRankingWindow::BitBtn5Click() {
  // Everything is read and checked before anything changes.
  const std::optional<qv::RankingMode> mode = qv::rankingModeOfItem(ComboBox2->text().toStdString());
  if (!mode) throw qv::Error("Attenzione: scegli \"Ritardatari\" o \"Frequenti\" dall'elenco");
  const qv::Span span = qv::checkRankingSpan(ComboBox1->text().toStdString(), ComboBox4->text().toStdString(),
                                             archiveState.ultimaestrazione, design_.pastLastDraw);
  const bool delays = *mode == qv::RankingMode::Delays;
  // The second flag comes from storico_ for delays and from probabilita_ otherwise; the third is
  // set only for delays with escludi_ present and ticked.
  const qv::RankingChoice choice{*mode, (delays ? storico_ : probabilita_)->isChecked(),
                                 delays && escludi_ && escludi_->isChecked()};
  const QString quanti = ComboBox5->text();
  const std::size_t count = qv::listCount(quanti.toStdString(), design_.size);

  // The combos now show the checked draw numbers, so an item such as "Ultima Estrazione" becomes a
  // number; the print captions below read these texts, and the span is also stored in
  // statisticsState.
  ComboBox1->write(QString::number(span.first));
  ComboBox4->write(QString::number(span.last));
  statisticsState.dallaestrazione.main = span.first;
  statisticsState.allaestrazione.main = span.last;
  classifica_ = rank(span, choice, count);
  // The count text is kept as it was when the ranking was made, for the print titles, since the
  // combo may change before printing.
  quanti_ = quanti;
  const QString what = " " + design_.entries;
  if (choice.bySecondKey)
    Label2->setText("I " + quanti + what +
                    (delays ? " con maggior Ritardo Storico tra tutte le ruote, clicca"
                            : " con maggiori probabilità di sortita, clicca"));
  else
    Label2->setText("I " + quanti + what + " più " + modeText() + " tra tutte le ruote, clicca su ognuno di essi");
  qv::scriviParagrafi(RichEdit1, qv::rankingParagraphs(classifica_, count));

  // Boxes past the ranked rows show "00", the text risClick treats as empty: with 4 rows, boxes 5
  // to 10 read "00".
  for (size_t k = 0; k < ris.size(); ++k)
    ris[k]->setText(k < classifica_.rows.size() ? fromStd(qv::entryLabel(classifica_.rows[k])) : "00");
  // All green first, then the first box red, as its sentence is the one shown next.
  pulisciRis();
  colourBox(ris[0], kRed);
  Label8->show();
  Label4->show();
  SpeedButton1Click();
  Label7->setText("Stampa i " + quanti + what);
  if (choice.bySecondKey)
    Label9->setText(delays ? "Con Maggior Ritardo Storico" : "Con Maggiori Probabilità di Sortita");
  else
    Label9->setText("Più " + modeText() + " in Assoluto");
  Label11->setText("Calcolati dall'Estrazione " + ComboBox1->text());
  Label12->setText("all'Estrazione " + ComboBox4->text());
  // White replaces the silver the captions have before any search.
  for (auto* label : {Label7, Label9, Label11, Label12}) qv::look::setColour(label, QPalette::WindowText, Qt::white);
  SpeedButton3->setEnabled(true);
  for (auto* button : exportButtons) button->setEnabled(true);
  setWindowTitle("I " + quanti + what + " Più " + modeText() + " in Assoluto");
  afterSearch();
}

void AbsoluteRankingWindow::risClick(int k) {
  qv::Label* box = ris[static_cast<size_t>(k - 1)];
  // "00" means no search yet or no row for this box, so the user is told and sent back to Cerca.
  if (box->text() == "00") {
    qv::showMessage(design_.notSearched);
    BitBtn5->setFocus();
    return;
  }
  const auto sentence = qv::rankingSentence(classifica_, static_cast<size_t>(k - 1), box->text().toStdString());
  Label8->setText(fromStd(sentence[0]));
  Label4->setText(fromStd(sentence[1]));
  pulisciRis();
  colourBox(box, kRed);
}

void AbsoluteRankingWindow::SpeedButton1Click() {
  // With no rows there is no sentence, and the lines keep what they showed.
  if (classifica_.rows.empty()) return;
  const auto sentence = qv::rankingSentence(classifica_, 0, ris[0]->text().toStdString());
  Label8->setText(fromStd(sentence[0]));
  Label4->setText(fromStd(sentence[1]));
}

void AbsoluteRankingWindow::pulisciRis() {
  for (auto* box : ris) colourBox(box, kGreen);
}

void AbsoluteRankingWindow::ComboBox2Change() {
  const bool delays = ComboBox2->text() == qv::kDelaysItem.data();
  // Boxes follow the mode: for delays storico_ and escludi_ are on and probabilita_ off, the
  // reverse for frequency. A box turned off is also unticked, so it cannot carry into the next
  // search; null boxes are skipped.
  for (qv::CheckBox* box : {storico_, escludi_, probabilita_}) {
    if (!box) continue;
    const bool on = (box == probabilita_) != delays;
    if (!on) box->write(false);
    box->setEnabled(on);
    if (design_.hideOtherMode) box->setVisible(on);
  }
}

void AbsoluteRankingWindow::SpeedButton3Click() {
  // Titles use the stored count text and span of the last search, not the combos; the report is
  // the heading, the list's lines, three blank lines and the footer with the product address.
  const QStringList titles = {
      kTwentyFourBlanks + "I " + quanti_ + " " + design_.entries + " Più " + modeText(),
      kTwentyFourBlanks + "Calcolati dalla Estrazione Numero " + QString::number(classifica_.span.first) +
          " alla Estrazione Numero " + QString::number(classifica_.span.last)};
  qv::stampaanteprima(qv::reportHeading(180, titles) + qv::righe(RichEdit1) + QStringList{"", "", ""} +
                      QStringList{design_.printFooter + qv::web::kProductAddress});
}

void AbsoluteRankingWindow::Image6Click() { qv::web::lanciabrowser(); }

// The exports hand on the head of the last ranking, with the draw at which it ends.
EsportazioneClassifica AbsoluteRankingWindow::esportazione() const {
  return esportazioneClassifica(qv::rankingExport(classifica_), design_.importCaption, design_.title,
                             QString::number(classifica_.span.last), "Su Tutte le Ruote");
}

void AbsoluteRankingWindow::esportaInSistema() {
  // Each export does nothing until a search has produced rows.
  if (!classifica_.rows.empty()) inviaAlSistema(esportazione());
}

void AbsoluteRankingWindow::esportaInRidotti() {
  if (!classifica_.rows.empty()) inviaAiRidotti(esportazione());
}

void AbsoluteRankingWindow::esportaInMemorandum() {
  if (classifica_.rows.empty()) return;
  inviaAlMemorandum(qv::rankingExport(classifica_), design_.memoDescription + modeText() + " in Assoluto ",
                    "Su Tutte le Ruote");
}
