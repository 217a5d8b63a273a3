/*
 * Builds the window that lists the most delayed or most frequent pairs and answers any pair picked
 * on a 90-key pad. `mostraAmbi` stores the tables of a press under their mode, then writes the
 * list, the result panel, the combos and the caption, and moves the main viewer to the first
 * pair's last outing. On the pad, a first key stores a pick and a second runs `calcola`. That
 * query fills the memo, moves the viewer to the pair's last outing, marks the pair in the draw
 * panel and rewrites the result panel. Every export reads the first five ranked pairs of the
 * current mode's tables.
 */
#include "statistics/wheel_pairs_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "shared/web.h"
#include "statistics/ninety_window.h"
#include "statistics/ranking_exports.h"
#include "statistics/statistics_state.h"

TForm17* Form17 = nullptr;

using qv::look::shadowedLabel;

namespace {

const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QStringList kWheels = {"Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano",
                             "Su Napoli",         "Su Palermo", "Su Roma",    "Su Torino",  "Su Venezia"};
// The last item, "100", is also the count used to size the list at construction.
const QStringList kCounts = {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

const char* kHelpDelays =
    "In basso ti vengono mostrati gli ambi piu' ritardatari della ruota da te indicata Selezionando poi due numeri "
    "nella pulsantiera avrai modo di vedere il ritardo dell'ambo che formano. Potrai anche cambiare ruota e totale "
    "di ambi da far visualizzare, e potrai esportare i 5 migliori ambi nei sistemi o in Memorandum.";
const char* kHelpOutings =
    "In basso ti vengono mostrati gli ambi piu' frequenti della ruota da te indicata Selezionando poi due numeri "
    "nella pulsantiera avrai modo di vedere la frequenza dell'ambo che formano. Potrai anche cambiare ruota e totale "
    "di ambi da far visualizzare, e potrai esportare i 5 migliori ambi nei sistemi o in Memorandum.";

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm17::TForm17()
    : qv::PanelWindow("Form17", "Form17", qv::BoxNames::Lower, {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  centreAtFirstShow();
  QHBoxLayout* row = riga();
  QFont bold = font();
  bold.setBold(true);

  // The list with its wheel and count, the result panel, print and close.
  auto* left = new QVBoxLayout;
  row->addLayout(left, 3);
  RichEdit1 = qv::richList("RichEdit1", this);
  RichEdit1->setMinimumSize(470, 300);
  // The list is sized once for the widest lines that the largest count can hold, so changing
  // "Quanti Ambi" never has to resize it.
  qv::larghezzaRighe(RichEdit1, qv::widestWheelPairParagraphs(kCounts.last().toUInt()));
  left->addWidget(RichEdit1, 1);
  auto* choices = new QHBoxLayout;
  ComboBox5 = new qv::ComboBox("ComboBox5", this, kWheels, "Su Tutte le Ruote");
  ComboBox6 = new qv::ComboBox("ComboBox6", this, kCounts, "10");
  choices->addWidget(new QLabel("Cambia Ruota", this));
  choices->addWidget(ComboBox5);
  choices->addWidget(new QLabel("Quanti Ambi", this));
  choices->addWidget(ComboBox6);
  const qv::StampaChiudi buttons = qv::stampaChiudi(choices, this, "BitBtn16", "BitBtn5");
  BitBtn16 = buttons.stampa;
  BitBtn5 = buttons.chiudi;
  left->addLayout(choices);
  QFrame* result = qv::look::panel("Panel1", this, qv::look::kOlive);
  result->setFixedSize(420, 112);
  const QFont big = pixelFont(16, true);
  // Each panel line is a white label and its coloured twin in the same 410x22 rectangle. The tops
  // 4, 30, 56 and 82 step by 26, and the last line ends at 104, inside the 112-pixel panel.
  const auto line = [&](const char* white, const char* coloured, const QColor& colour, int top) {
    return shadowedLabel(result, coloured, white, "", colour, big, QRect(4, top, 410, 22), Qt::AlignCenter);
  };
  const auto title = line("Label107", "Label108", kRed, 4);
  const auto first = line("Label3", "Label4", kBlue, 30);
  const auto second = line("Label5", "Label7", kBlue, 56);
  const auto third = line("Label8", "Label9", kBlue, 82);
  Label107 = title.white;
  Label108 = title.coloured;
  Label3 = first.white;
  Label4 = first.coloured;
  Label5 = second.white;
  Label7 = second.coloured;
  Label8 = third.white;
  Label9 = third.coloured;
  left->addWidget(result, 0, Qt::AlignHCenter);

  // The pad.
  auto* middle = new QVBoxLayout;
  row->addLayout(middle, 2);
  auto* heading = new QHBoxLayout;
  Label1 = new qv::Label("Label1", this, "Calcola il ritardo di qualsiasi coppia di numeri");
  Label1->setFont(bold);
  qv::look::setColour(Label1, QPalette::WindowText, kBlue);
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  heading->addWidget(Label1, 1);
  heading->addWidget(BitBtn7);
  middle->addLayout(heading);
  sss = new qv::Label("sss", this, "Clicca sui due numeri e ti verranno mostrati i dati per quell'ambo");
  sss->setWordWrap(true);
  middle->addWidget(sss);
  QFrame* keys = qv::look::panel("Panel2", this, qv::look::kNavy);
  auto* keyGrid = new QGridLayout(keys);
  keyGrid->setSpacing(1);
  // Keys fill ten columns row by row. For example, n = 45 goes to row (44 / 10) = 4 and column (44
  // % 10) = 4, and it is stored at b[44].
  for (int n = 1; n <= 90; ++n) {
    auto* key = new qv::Button(QString("b%1").arg(n), keys, QString::number(n));
    key->setFlat(true);
    key->setFont(bold);
    key->setFixedSize(30, 22);
    qv::look::setColour(key, QPalette::ButtonText, Qt::white);
    keyGrid->addWidget(key, (n - 1) / 10, (n - 1) % 10);
    b[static_cast<size_t>(n - 1)] = key;
  }
  middle->addWidget(keys);
  Memo1 = qv::richEdit("Memo1", this);
  Memo1->setMinimumHeight(130);
  middle->addWidget(Memo1, 1);

  // The draw panel, the logo and the exports.
  auto* right = new QVBoxLayout;
  row->addLayout(right);
  right->addWidget(panel);
  Image6 = qv::look::productLogo(this);
  right->addWidget(Image6);
  QFrame* exports = qv::look::panel("Panel3", this, palette().color(QPalette::Button));
  auto* exportLayout = new QVBoxLayout(exports);
  auto* exportHeading = new QLabel("Esporta i primi 5 Ambi ai Sistemi o a MemoranduM", exports);
  exportHeading->setStyleSheet("font-weight:bold; color:#800000;");
  exportLayout->addWidget(exportHeading);
  const std::array<qv::Button*, 3> sent =
      qv::exportButtons(exports, exportLayout, "Esporta i Primi 5 Ambi in ", {"BitBtn13", "BitBtn6", "BitBtn8"});
  BitBtn13 = sent[0], BitBtn6 = sent[1], BitBtn8 = sent[2];
  right->addWidget(exports);
  right->addStretch();

  // Whenever the draw panel reports a move, the pad's held picks are marked again in the new draw.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(ComboBox5, this, &TForm17::ComboBox5Change);
  qv::bind(ComboBox6, this, &TForm17::ComboBox6Change);
  qv::bind(BitBtn16, this, &TForm17::BitBtn16Click);
  qv::bind(BitBtn5, this, &TForm17::BitBtn5Click);
  // Every key is bound with its own number, so one handler serves all 90 keys.
  for (int n = 1; n <= 90; ++n) qv::bind(b[static_cast<size_t>(n - 1)], this, &TForm17::bClick, n);
  qv::bind(BitBtn7, this, &TForm17::BitBtn7Click);
  qv::bind(Image6, this, &TForm17::Image6Click);
  qv::bind(BitBtn13, this, &TForm17::BitBtn13Click);
  qv::bind(BitBtn6, this, &TForm17::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm17::BitBtn8Click);
}

// Before the first fill `modo_` is empty, and 0 is returned instead of a mode letter.
char TForm17::modoambi() const {
  if (!modo_) return 0;
  return *modo_ == qv::RankingMode::Delays ? 'r' : 'f';
}

void TForm17::scriviCoppia(qv::Label* a, qv::Label* b, const QString& text) {
  a->setText(text);
  b->setText(text);
}

void TForm17::scriviPannello(const std::array<std::string, 4>& lines) {
  scriviCoppia(Label107, Label108, fromStd(lines[0]));
  scriviCoppia(Label3, Label4, fromStd(lines[1]));
  scriviCoppia(Label5, Label7, fromStd(lines[2]));
  scriviCoppia(Label8, Label9, fromStd(lines[3]));
}

// The tables are kept per mode, so a press of one mode leaves the other mode's last tables in
// place. The combos, the panel and the exports read whichever mode was filled last.
void TForm17::mostraAmbi(qv::WheelPairs pairs, std::size_t count, const QString& wheel, const QString& countText) {
  const qv::RankingMode mode = pairs.mode;
  modo_ = mode;
  // The span of the press is copied into the shared statistics state as its first and last draw.
  statisticsState.dallaestrazione.main = pairs.span.first;
  statisticsState.allaestrazione.main = pairs.span.last;
  // `mode` and the span are read before the move, because `pairs` must not be used after it.
  // `elenco()` reads the stored copy only once `modo_` has been set above.
  tabelle_[static_cast<size_t>(mode)] = std::move(pairs);
  ruote_[static_cast<size_t>(mode)] = wheel;
  quanti_ = countText;
  const qv::WheelPairs& list = elenco();
  qv::scriviParagrafi(RichEdit1, qv::wheelPairParagraphs(list, count));
  ComboBox5->write(wheel);
  ComboBox6->write(countText);
  // The first rank drives both the result panel and the viewer move, so the tables need at least
  // one ranked pair.
  const int first = list.ranked.front();
  scriviPannello(qv::pairPanel(mode, qv::pairText(first), list.figures[static_cast<size_t>(first)], list.span,
                               wheel.toStdString(), false));
  panel->copiaestrazione();
  setWindowTitle("I " + countText + (mode == qv::RankingMode::Delays ? " Ambi piu' ritardatari " : " Ambi piu' frequenti ") +
                 wheel);
  showWindow();
  // The main viewer moves to the draw where the first-ranked pair last came out, and that pair is
  // marked in the draw panel.
  sposta2();
}

void TForm17::FormShow() {
  // Before any fill `modoambi()` is 0, not 'r', so the heading shows the frequency text.
  Label1->setText(modoambi() == 'r' ? "Calcola il ritardo di qualsiasi coppia di numeri"
                                    : "Calcola la frequenza di qualsiasi coppia di numeri");
}

void TForm17::mostraUscita(int draw) {
  // A draw of 0 means the pair never came out. The viewer is not searched, but the draw panel
  // still copies whatever the viewer shows.
  if (draw > 0) {
    qv::MainViewer& viewer = qv::mainViewer();
    const QString text = QString::number(draw);
    viewer.cerca(text);
    // The search box may already hold that number while the viewer shows another draw.
    if (viewer.estrazioneMostrata().tot != text) viewer.aggiorna();
  }
  panel->copiaestrazione();
}

void TForm17::pulisciestrazioni() {
  const QColor plain = palette().color(QPalette::Base);
  for (auto* cell : panel->caselle) qv::look::setColour(cell, QPalette::Base, plain);
}

// Every cell is cleared first, so only the given numbers end up red. A 0 stands for an unset pick
// and marks nothing. A cell matches only when its text is the plain decimal of the number.
void TForm17::segnaNumeri(std::initializer_list<int> numbers) {
  pulisciestrazioni();
  for (auto* cell : panel->caselle)
    for (const int n : numbers)
      if (n != 0 && cell->text() == QString::number(n)) qv::look::setColour(cell, QPalette::Base, kRed);
}

void TForm17::sposta2() {
  const qv::WheelPairs& list = elenco();
  const int first = list.ranked.front();
  mostraUscita(list.figures[static_cast<size_t>(first)].lastOuting);
  segnala2();
}

void TForm17::segnala2() {
  // `pairAt` splits a pair index into its two numbers.
  const auto [a, b] = qv::pairAt(elenco().ranked.front());
  segnaNumeri({a, b});
}

void TForm17::segnala() { segnaNumeri({primo_, secondo_}); }

void TForm17::pulisci() {
  for (auto* key : b) qv::look::setColour(key, QPalette::ButtonText, Qt::white);
}

// A picked key turns red. The first pick is only stored; the second runs the query. Picking the
// same number twice still runs the query, and `pickedPair` then gives all-zero figures.
void TForm17::bClick(int n) {
  qv::look::setColour(b[static_cast<size_t>(n - 1)], QPalette::ButtonText, kRed);
  if (primo_ == 0) {
    primo_ = n;
    return;
  }
  secondo_ = n;
  // The picks are let go whatever the query meets.
  const auto release = [this] {
    primo_ = 0;
    secondo_ = 0;
    pulisci();
  };
  try {
    calcola();
  } catch (...) {
    release();
    throw;
  }
  release();
}

// The pair's figures and text are stored before `sposta` and `compilaambo`, because both read
// them. The text keeps the order of the picks: picking 45 then 7 gives "45 7".
void TForm17::calcola() {
  if (!modo_) return;
  const qv::WheelPairs& tables = elenco();
  datiambo_ = qv::pickedPair(tables, primo_, secondo_);
  testoambo_ = QString("%1 %2").arg(primo_).arg(secondo_);
  qv::scriviParagrafi(Memo1, qv::pairQueryMemo(*modo_, testoambo_.toStdString(), datiambo_, tables.span));
  sposta();
  compilaambo();
}

void TForm17::compilaambo() {
  if (!modo_) return;
  // `true` selects the pad's version of the panel, whose third line in outings mode reads
  // "Ritardo: ".
  scriviPannello(qv::pairPanel(*modo_, testoambo_.toStdString(), datiambo_, elenco().span,
                               ruote_[static_cast<size_t>(*modo_)].toStdString(), true));
}

void TForm17::sposta() {
  mostraUscita(datiambo_.lastOuting);
  segnala();
}

// Only the changed choice is passed; the other is left as an empty QString. If the main window's
// recalculation throws, both combos are set back to the texts of the last press before the
// exception goes on.
void TForm17::ricalcola(const QString& wheel, const QString& count) {
  if (!modo_) return;
  const qv::RankingMode mode = *modo_;
  try {
    qv::mainChoices().ricalcolaAmbi(mode == qv::RankingMode::Outings, wheel, count);
  } catch (...) {
    ComboBox5->write(ruote_[static_cast<size_t>(mode)]);
    ComboBox6->write(quanti_);
    throw;
  }
}

void TForm17::ComboBox5Change() { ricalcola(ComboBox5->text(), {}); }

void TForm17::ComboBox6Change() { ricalcola({}, ComboBox6->text()); }

void TForm17::BitBtn16Click() {
  // The printed title is the caption indented by 24 spaces; the list lines and a two-blank-line
  // footer follow it.
  const QString title = QString(24, ' ') + windowTitle() + " - Quadrivento by " + qv::web::kProductAddress;
  qv::stampaanteprima(qv::reportHeading(180, {title}) + qv::righe(RichEdit1) +
                      QStringList{"", "", QString("Trova i Migliori Ambi - by ") + qv::web::kProductAddress});
}

void TForm17::BitBtn5Click() { close(); }

void TForm17::BitBtn7Click() {
  if (modo_) qv::showMessage(*modo_ == qv::RankingMode::Delays ? kHelpDelays : kHelpOutings);
}

void TForm17::Image6Click() { qv::web::lanciabrowser(); }

// --- Exports of the numbers of the first five pairs ---------------------------------------

QString TForm17::titolo() const {
  // This dereferences `modo_` unchecked. Its callers run only behind a `modo_` check. The two
  // titles match the back-link rows that lead to "Form17".
  return *modo_ == qv::RankingMode::Delays ? "Ambi Più Ritardatari" : "Ambi Più Frequenti";
}

namespace {

qv::ExportList primiCinque(const qv::WheelPairs& list) {
  // With fewer than five ranked pairs, the remaining places stay 0.
  std::array<int, 5> pairs{};
  std::copy_n(list.ranked.begin(), std::min<size_t>(5, list.ranked.size()), pairs.begin());
  return qv::pairsExport(pairs);
}

}  // namespace

EsportazioneClassifica TForm17::esportazione() const {
  // The export carries the source title, the last draw of the span as its draw number, and the
  // wheel text of the current mode.
  return esportazioneClassifica(primiCinque(elenco()), "Numeri Importati da '" + titolo() + "'", titolo(),
                             QString::number(elenco().span.last), ruote_[static_cast<size_t>(*modo_)]);
}

void TForm17::BitBtn13Click() {
  if (modo_) inviaAlSistema(esportazione());
}

void TForm17::BitBtn6Click() {
  if (modo_) inviaAiRidotti(esportazione());
}

void TForm17::BitBtn8Click() {
  if (!modo_) return;
  const QString& wheel = ruote_[static_cast<size_t>(*modo_)];
  // The Memorandum gets the first five pairs under the source title followed by the wheel text.
  inviaAlMemorandum(primiCinque(elenco()), titolo() + " " + wheel, wheel);
}
