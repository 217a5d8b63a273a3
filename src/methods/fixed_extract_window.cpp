/*
 * Runs the "Estratto Determinato" window. For one number it computes the delay, outings and
 * longest delay at each of the five positions over a chosen span and wheel. It also starts the two
 * larger computations, the ninety numbers at one position and the best cases of all positions,
 * whose results go to Form79 and Form80. intervallo resolves the span combos before each
 * computation and writes them back, so the span end handed to the other windows is a number. The
 * single-number results are kept in calcolo_, which the delay clicks, the printed report and the
 * Memorandum export read, and each of them does nothing before the first computation. Form79
 * writes into the wheel, position and span-end combos and presses "90 Numeri" to recompute.
 */
#include "methods/fixed_extract_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "methods/fixed_extract_best_window.h"
#include "methods/fixed_extract_table_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/span_combos.h"
#include "shared/tips.h"
#include "shared/web.h"

// Form79's handlers reach this window's combos and buttons through this pointer, so it must be set
// before they run.
TForm78* Form78 = nullptr;

namespace {

// The three help texts, each shown whole in a message by its help button.
const char* kHelpNumber =
    "Inserisci un numero nell'apposita casella, scegli su che ruota effettuare la ricerca, imposta il range di "
    "estrazioni da prendere in esame e clicca il pulsante \"Calcola Statistiche\". Ti verranno mostrati il Ritardo, "
    "il numero di Sortite e il Massimo Ritardo Storico che il numero da te prescelto ha ottenuto nelle 5 posizioni. "
    "Se il Ritardo in una posizione supererà il suo Massimo Ritardo Storico ti verrà segnalato in rosso. Cliccando "
    "sui ritardi di ogni posizione verrai portato all'ultima estrazione in cui il numero da te prescelto è apparso in "
    "suddetta posizione e verrà colorato di rosso nel tabellone estrazioni.";
const char* kHelpNinety =
    "Tramite questa funzione potrai ottenere le statistiche di tutti i 90 numeri per una determinata posizione. "
    "Imposta la ruota su cui effettuare la ricerca, il range di estrazioni da prendere in esame e la posizione da "
    "esaminare (Prima Posizione, Seconda Posizione etc.) e clicca il pulsante \"90 Numeri\", ti verrà mostrata una "
    "nuova finestra in cui appariranno tutti i 90 numeri con i relativi dati statistici, Ritardo, Sortite e Massimo "
    "Ritardo Storico. Da questa finestra potrai poi cambiare i parametri impostati in precedenza e anche organizzare "
    "i dati in base ai più ritardatari, ai più frequenti etc. Inoltre avrai anche la possibilità di mandare "
    "direttamente in \"Stampa Schedine\" i primi 10 risultati visualizzati impostando la cifra da giocare per ogni "
    "Estratto Determinato.";
const char* kHelpAll =
    "Tramite questa funzione potrai ottenere i migliori numeri tra tutte le posizioni di tutte le ruote, dovrai "
    "impostare quanti numeri vuoi ottenere (da 10 a 100), e scegliere tra i Ritardatari, i Frequenti e i Più "
    "Probabili  e cliccare il pulsante \"Tutte le Posizioni\". Ti verrà mostrata una nuova pagina in cui verranno "
    "visualizzati i numeri con le rispettive posizioni e ruota che hanno maggiore ritardo, frequenza di uscita o "
    "probabilità di sortita. Quest'ultima viene calcolata tramite la formula matematica: Frequenza - Ritardo, quindi "
    "supponendo che un numero in Prima Posizione su Roma abbia un ritardo di 30 estrazioni e una frequenza di 20 "
    "(cioè in media esce ogni 20 estrazioni) avrà una probabilità di sortita pari al \"-10\". Ovviamente più andrà in "
    "negativo questo valore e maggiori saranno le probabilità che il numero esca alla prossima estrazione. Anche in "
    "questa schermata potrai variare le impostazioni per il calcolo e potrai organizzare i risultati in base ai più "
    "ritardatari, ai più frequenti etc. Inoltre avrai anche la possibilità di mandare direttamente in \"Stampa "
    "Schedine\" i primi 10 risultati visualizzati impostando la cifra da giocare per ogni Estratto Determinato.";

// Green backs the number panel and the export caption, red marks a delay above its longest delay,
// and black is the plain result cell.
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
// The grey of the export caption before a number is computed: light enough to read on green.
const QColor kLightGrey(0xD3, 0xD3, 0xD3);

// The ordinal words of the report and of the hints, position 1..5.
constexpr std::array<const char*, qv::kExtracts> kOrdinals = {"Prima", "Seconda", "Terza", "Quarta", "Quinta"};

template <std::size_t N>
QStringList items(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (const std::string_view text : texts) list << QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  return list;
}

// A black cell with white bold text for one figure; BitBtn6Click repaints the delay cells red or
// black.
qv::Label* resultPanel(const QString& name, QWidget* parent, const QString& hint) {
  auto* label = new qv::Label(name, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedSize(52, 22);
  label->setAutoFillBackground(true);
  label->setToolTip(hint);
  qv::look::paint(label, kBlack);
  qv::look::setColour(label, QPalette::WindowText, Qt::white);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// The wheel of a wheel combo (0 for every wheel); a text that is none of its items is
// refused with a message.
std::optional<int> ruotaScelta(const qv::ComboBox* combo) {
  const std::optional<int> wheel = qv::wheelOfItem(combo->text().toStdString());
  if (!wheel) qv::showMessage("Attenzione: scegli una ruota dall'elenco.");
  return wheel;
}

}  // namespace

TForm78::TForm78()
    : qv::PanelWindow("Form78", "Estratto Determinato - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  // The refresh button is hidden from view, yet rClick still presses it from code after writing a
  // draw into the search box.
  panel->aggiorna->hide();
  // The panel's own layout holds the two columns: the panel moves to the right one.
  const auto [left, right] = dueColonne(1, 0);

  // One number.
  auto* number = qv::look::panel("Panel2", this, kGreen);
  auto* numberGrid = new QGridLayout(number);
  numberGrid->addWidget(heading("Calcola Statistiche di Posizione per il Numero", number), 0, 0, 1, 3);
  Edit1 = new qv::EditBox("Edit1", number);
  Edit1->setToolTip(
      "Inserisci un numero su cui effettuare i calcoli statistici e premi Invio nella tastiera o il pulsante "
      "'Calcola Statistiche'");
  Edit1->setFixedWidth(48);
  Edit1->setAlignment(Qt::AlignCenter);
  // The filter lets Return or Enter in the number box run the computation; see eventFilter.
  Edit1->installEventFilter(this);
  numberGrid->addWidget(Edit1, 0, 3);
  BitBtn6 = new qv::Button("BitBtn6", number, "Calcola");
  numberGrid->addWidget(BitBtn6, 0, 4);
  BitBtn5 = qv::helpButton("BitBtn5", number);
  numberGrid->addWidget(BitBtn5, 0, 5);
  QFont captionFont = font();
  captionFont.setBold(true);
  // "xx" and "Su xxxxx" are placeholders; BitBtn6Click writes the number and the wheel into both
  // labels of each pair.
  const auto title = qv::look::shadowedBox(number, "Label3", "Label4", "xx", Qt::darkBlue, captionFont, 40);
  Label3 = title.labels.coloured;
  Label4 = title.labels.white;
  const auto wheel = qv::look::shadowedBox(number, "Label59", "Label60", "Su xxxxx", Qt::darkBlue, captionFont, 150);
  Label59 = wheel.labels.coloured;
  Label60 = wheel.labels.white;
  auto* titleRow = new QHBoxLayout;
  titleRow->addWidget(heading("Statistiche di Posizione per il Numero:", number));
  titleRow->addWidget(title.box);
  titleRow->addWidget(wheel.box);
  titleRow->addStretch();
  numberGrid->addLayout(titleRow, 1, 0, 1, 6);
  numberGrid->addWidget(heading("Rit.", number), 2, 1, Qt::AlignCenter);
  numberGrid->addWidget(heading("Sort.", number), 2, 2, Qt::AlignCenter);
  numberGrid->addWidget(heading("Max. R. St.", number), 2, 3, Qt::AlignCenter);
  // One row per position k, with its delay, outings and longest-delay cells at index k - 1.
  for (int k = 1; k <= qv::kExtracts; ++k) {
    numberGrid->addWidget(heading(QString("%1° Posizione:").arg(k), number), 2 + k, 0);
    r[k - 1] = resultPanel(QString("r%1").arg(k), number, "Ritardo");
    // The delay cells are clickable; each is bound to rClick with its position further down.
    r[k - 1]->setCursor(Qt::PointingHandCursor);
    s[k - 1] = resultPanel(QString("s%1").arg(k), number, "Sortita");
    m[k - 1] = resultPanel(QString("m%1").arg(k), number, "Massimo Ritardo Storico");
    numberGrid->addWidget(r[k - 1], 2 + k, 1);
    numberGrid->addWidget(s[k - 1], 2 + k, 2);
    numberGrid->addWidget(m[k - 1], 2 + k, 3);
  }
  // The tip starts with no text; BitBtn6Click sets one naming the number and shows the icon.
  Image2 = qv::tipIcon("Image2", number, "");
  numberGrid->addWidget(Image2, 3, 4, 2, 2, Qt::AlignCenter);
  left->addWidget(number);

  // The span and the wheel.
  auto* span = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* spanGrid = new QGridLayout(span);
  spanGrid->addWidget(heading("Imposta il Range di Estrazioni e la Ruota", span), 0, 0, 1, 2);
  spanGrid->addWidget(heading("Effettua il calcolo dalla estrazione", span), 1, 0);
  ComboBox6 = new qv::ComboBox("ComboBox6", span, qv::spanStartItems(), "Prima Estrazione");
  spanGrid->addWidget(ComboBox6, 1, 1);
  spanGrid->addWidget(heading("alla estrazione", span), 2, 0);
  // The span end; ComboBox7Change bounds it, and Form79's steps write into it before pressing "90
  // Numeri".
  ComboBox7 = new qv::ComboBox("ComboBox7", span, qv::spanEndItems(), "Ultima Estrazione");
  spanGrid->addWidget(ComboBox7, 2, 1);
  for (auto* combo : {ComboBox6, ComboBox7}) combo->setToolTip(qv::kSpanHint);
  // The wheel combo is read by segnala, by the number computation and by "90 Numeri"; Form79
  // writes into it.
  ComboBox5 = new qv::ComboBox("ComboBox5", span, items(qv::kWheelItems), "Su Tutte le Ruote");
  spanGrid->addWidget(ComboBox5, 3, 0, 1, 2);
  left->addWidget(span);

  // The 90 numbers at one position.
  auto* ninety = qv::look::panel("Panel4", this, qv::look::kOlive);
  auto* ninetyGrid = new QGridLayout(ninety);
  ninetyGrid->addWidget(heading("Calcola le Statistiche di Tutti i 90 Numeri", ninety), 0, 0, 1, 2);
  SpeedButton2 = qv::helpButton("SpeedButton2", ninety);
  ninetyGrid->addWidget(SpeedButton2, 0, 2);
  // The position read by BitBtn7Click; Form79 writes into it on a position change.
  ComboBox1 = new qv::ComboBox("ComboBox1", ninety, items(qv::kPositionItems), "in Prima Posizione");
  ninetyGrid->addWidget(ComboBox1, 1, 0);
  BitBtn7 = new qv::Button("BitBtn7", ninety, "90 Numeri");
  ninetyGrid->addWidget(BitBtn7, 1, 1, 1, 2);
  ProgressBar1 = new QProgressBar(ninety);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(8);
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  ninetyGrid->addWidget(ProgressBar1, 2, 0, 1, 3);
  left->addWidget(ninety);

  // The best of all positions, read as one sentence.
  auto* all = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* allGrid = new QGridLayout(all);
  allGrid->addWidget(heading("Trova i ", all), 0, 0);
  // The count choices; BitBtn8Click turns an empty or "0" text into "10".
  ComboBox2 = new qv::ComboBox("ComboBox2", all, {"10", "20", "30", "40", "50", "100"}, "10");
  allGrid->addWidget(ComboBox2, 0, 1);
  allGrid->addWidget(heading("Più ", all), 0, 2);
  ComboBox3 = new qv::ComboBox("ComboBox3", all, items(qv::kCaseRankingItems), "Ritardatari");
  allGrid->addWidget(ComboBox3, 0, 3);
  allGrid->addWidget(heading("Fra Tutte le Posizioni", all), 1, 0, 1, 2);
  allGrid->addWidget(heading("di Tutte le Ruote", all), 1, 2, 1, 2);
  BitBtn8 = new qv::Button("BitBtn8", all, "Tutte le Posizioni");
  allGrid->addWidget(BitBtn8, 2, 0, 1, 3);
  SpeedButton3 = qv::helpButton("SpeedButton3", all);
  allGrid->addWidget(SpeedButton3, 2, 3, Qt::AlignRight);
  left->addWidget(all);

  // The draw panel, the print, the export and "Chiudi".
  Image15 = qv::look::productLogo(this, 16);
  Image15->setCursor(Qt::PointingHandCursor);
  right->addWidget(Image15, 0, Qt::AlignRight);
  right->addWidget(panel);
  auto* print = qv::look::panel("Panel6", this, qv::look::kMaroon);
  auto* printLayout = new QVBoxLayout(print);
  printLayout->addWidget(heading("Stampa", print));
  SpeedButton6 = new qv::Button("SpeedButton6", print, "Stampa Statistiche per il N° ");
  SpeedButton6->setIcon(qv::look::printerIcon());
  SpeedButton6->setToolTip("Stampa il Tuo Sistema");
  // Disabled until BitBtn6Click has computed a number to report, and the export button below
  // follows the same rule.
  SpeedButton6->setEnabled(false);
  printLayout->addWidget(SpeedButton6);
  right->addWidget(print);
  auto* exportRow = new QHBoxLayout;
  ris1 = new qv::Label("ris1", this, "Esporta il xx in Memorandum");
  ris1->setAutoFillBackground(true);
  qv::look::paint(ris1, kGreen);
  // The caption is grey until a number is computed; BitBtn6Click turns it white and names the
  // number.
  qv::look::setColour(ris1, QPalette::WindowText, kLightGrey);
  QFont bold = ris1->font();
  bold.setBold(true);
  ris1->setFont(bold);
  exportRow->addWidget(ris1, 1);
  BitBtn10 = new qv::Button("BitBtn10", this, "Esporta");
  BitBtn10->setEnabled(false);
  exportRow->addWidget(BitBtn10);
  right->addLayout(exportRow);
  BitBtn9 = new qv::Button("BitBtn9", this, "Chiudi");
  right->addWidget(BitBtn9, 0, Qt::AlignRight);
  right->addStretch();

  // Each time the draw panel moves, the typed number is marked again in the draws now shown.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(BitBtn6, this, &TForm78::BitBtn6Click);
  qv::bind(Edit1, this, &TForm78::Edit1Change);
  // Positions are bound 1-based, so rClick(k) reads entry k - 1.
  for (int k = 1; k <= qv::kExtracts; ++k) qv::bind(r[k - 1], this, &TForm78::rClick, k);
  qv::bind(SpeedButton6, this, &TForm78::SpeedButton6Click);
  qv::bind(BitBtn10, this, &TForm78::BitBtn10Click);
  qv::bind(BitBtn7, this, &TForm78::BitBtn7Click);
  qv::bind(BitBtn8, this, &TForm78::BitBtn8Click);
  qv::bind(ComboBox7, this, &TForm78::ComboBox7Change);
  qv::bind(BitBtn5, this, &TForm78::BitBtn5Click);
  qv::bind(SpeedButton2, this, &TForm78::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &TForm78::SpeedButton3Click);
  qv::bind(Image2, this, &TForm78::Image2Click);
  qv::bind(Image15, this, &TForm78::Image15Click);
  qv::bind(BitBtn9, this, &TForm78::close);
}

void TForm78::apri() {
  PanelWindow::apri();
  Edit1->setFocus();
}

bool TForm78::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Return and Enter in the number box press "Calcola" inside runGuarded. Returning true keeps
      // the key from going on to the box.
      qv::runGuarded([this] { BitBtn6->press(); });
      return true;
    }
  }
  return PanelWindow::eventFilter(watched, event);
}

void TForm78::pulisci() {
  // Every draw cell goes back to the default palette, which removes the red marks before new ones
  // are set.
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

void TForm78::segnala() {
  pulisci();
  // The number and wheel are read as they stand in the controls, not from calcolo_, so a number
  // typed but not yet computed is marked too.
  const std::optional<int> number = qv::tryStrToInt(Edit1->text().toStdString());
  const std::optional<int> wheel = qv::wheelOfItem(ComboBox5->text().toStdString());
  // An empty, non-numeric or out-of-range number, or an unknown wheel, leaves the panel unmarked.
  if (!number || *number < 1 || *number > 90 || !wheel) return;
  for (int w = 1; w <= qv::kWheels; ++w) {
    if (*wheel != qv::kAllWheels && *wheel != w) continue;
    for (int k = 0; k < qv::kExtracts; ++k) {
      // Each wheel owns five cells in a row: wheel 3 at position 2 (k = 1) is cell 5 * 2 + 1 = 11.
      qv::EditBox* cell = panel->caselle[5 * (w - 1) + k];
      // A cell whose text is not a number gives an empty result, which never equals the number.
      if (qv::tryStrToInt(cell->text().toStdString()) == *number) qv::look::setColour(cell, QPalette::Base, kRed);
    }
  }
}

qv::CountedSpan TForm78::intervallo() {
  const qv::CountedSpan span = qv::resolveCountedSpan(ComboBox6->text().toStdString(),
                                                      ComboBox7->text().toStdString(), archiveState.ultimaestrazione);
  // The resolved numbers are written back so that the combos show the span actually used, and so
  // that the end text read afterwards from ComboBox7 is a number.
  ComboBox6->write(QString::number(span.first));
  ComboBox7->write(QString::number(span.last));
  return span;
}

void TForm78::BitBtn6Click() {
  const QString text = Edit1->text();
  if (text.isEmpty()) {
    qv::showMessage("Attenzione: devi inserire un numero su cui effettuare i calcoli.");
    Edit1->setFocus();
    return;
  }
  const int number = qv::toInt(text);
  // Checked after the empty case so that each failure gets its own message; the wheel is checked
  // only once the number passes.
  if (number < 1 || number > 90) {
    qv::showMessage("Attenzione: il numero deve essere compreso fra 1 e 90.");
    Edit1->setFocus();
    return;
  }
  const std::optional<int> wheel = ruotaScelta(ComboBox5);
  if (!wheel) return;
  const qv::CountedSpan span = intervallo();
  const QString ruota = ComboBox5->text();
  // The number is kept as typed, together with the wheel text and the span. Later clicks, the
  // report and the export therefore use these inputs even if the controls change afterwards.
  calcolo_ = Calcolo{text, ruota, span,
                     qv::numberPositionFigures(archiveState.archivio, number, *wheel, span.first, span.last)};

  for (int k = 0; k < qv::kExtracts; ++k) {
    const qv::PositionFigures& f = calcolo_->figure[k];
    r[k]->setText(QString::number(f.delay));
    s[k]->setText(QString::number(f.outings));
    m[k]->setText(QString::number(f.longestDelay));
    // Only a delay strictly above the longest delay is red; every other cell is painted black, so
    // a mark from an earlier number is cleared.
    qv::look::paint(r[k], f.delay > f.longestDelay ? kRed : kBlack);
  }
  Label3->setText(text);
  Label4->setText(text);
  Label59->setText(ruota);
  Label60->setText(ruota);
  // The first position's hint says "il numero"; the others take their ordinal word from kOrdinals.
  r[0]->setToolTip("Clicca qui per vedere l'ultima estrazione in cui è uscito il numero " + text +
                   " in Prima Posizione " + ruota);
  for (int k = 1; k < qv::kExtracts; ++k) {
    r[k]->setToolTip("Clicca qui per vedere l'ultima estrazione in cui è uscito il " + text + " in " +
                     kOrdinals[k] + " Posizione " + ruota);
  }
  Image2->setToolTip("TIP: Cliccando sul \"Ritardo\" di ogni posizione ti verrà mostrata l'ultima estrazione in "
                     "cui il numero " +
                     text + " è sortito.");
  Image2->show();
  // From here on the print and the export have a calcolo_ to read.
  SpeedButton6->setEnabled(true);
  SpeedButton6->setText("Stampa Statistiche per il N° " + text);
  ris1->setText("Salva il " + text + " in Memorandum");
  qv::look::setColour(ris1, QPalette::WindowText, Qt::white);
  BitBtn10->setEnabled(true);
}

void TForm78::Edit1Change() {
  const QString text = Edit1->text();
  // An empty box or "0" keeps its current base colour; any other text sets it to white.
  if (!text.isEmpty() && text != "0") qv::look::setColour(Edit1, QPalette::Base, Qt::white);
}

void TForm78::rClick(int k) {
  // Before the first computation there is no span or delay to work from.
  if (!calcolo_) return;
  // The last outing at the position: the end of the span the figures were computed on,
  // less the delay.
  const int draw = calcolo_->span.last - calcolo_->figure[k - 1].delay;
  // Example: the span ends at draw 4000 and the delay is 12, so 3988 is written into the search
  // box.
  panel->cerca->write(QString::number(draw));
  panel->aggiorna->press();
}

void TForm78::SpeedButton6Click() {
  if (!calcolo_) return;
  const QString& number = calcolo_->numero;
  // The title line is indented by 29 spaces.
  QStringList lines = qv::reportHeading(180, {QString(29, ' ') + "Statistiche di Posizione per il Numero " + number +
                                              " - Quadrivento by " + qv::web::kProductAddress});
  lines << "Numero Analizzato: " + number << "";
  for (int k = 0; k < qv::kExtracts; ++k) {
    const qv::PositionFigures& f = calcolo_->figure[k];
    lines << QString("%1 Posizione: RITARDO: %2  -  SORTITA: %3  -  MASSIMO RITARDO STORICO: %4")
                 .arg(kOrdinals[k])
                 .arg(f.delay)
                 .arg(f.outings)
                 .arg(f.longestDelay);
  }
  // Two blank lines come before the closing line, and stampaanteprima shows all the lines.
  lines << "" << ""
        << QString("Statistiche di Posizione su Estratto Determinato per Numeri Singoli - by ") +
               qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}

void TForm78::BitBtn10Click() {
  if (!calcolo_) return;
  const QString& number = calcolo_->numero;
  // The number goes as it was typed ("05" stays "05"), as the labels and the report show it.
  esportainmemorandum({number}, "Estratto Determinato ", calcolo_->ruota,
                      "Il numero " + number +
                          " è stato esportato con successo in Memorandum. Ricorda che i numeri esportati in "
                          "Memorandum verranno persi una volta chiuso il programma a meno che non li salvi tramite "
                          "l'apposito pulsante che trovi nella schermata di Memorandum.");
}

void TForm78::BitBtn7Click() {
  // Form79 also presses this button from code, so a bad wheel or position is reported here while
  // Form79 still shows its old table.
  const std::optional<int> wheel = ruotaScelta(ComboBox5);
  if (!wheel) return;
  const std::optional<int> position = qv::positionOfItem(ComboBox1->text().toStdString());
  if (!position) {
    qv::showMessage("Attenzione: scegli una posizione dall'elenco.");
    return;
  }
  // intervallo runs before ComboBox7 is read, so the end passed to Form79 is the resolved number.
  const qv::CountedSpan span = intervallo();
  Form79->mostra(qv::positionTable(archiveState.archivio, *wheel, *position, span.first, span.last),
                 ComboBox1->text(), ComboBox5->text(), ComboBox7->text());
}

void TForm78::BitBtn8Click() {
  // An empty or "0" count becomes "10" and is written back, so the text handed to Form80 matches
  // the count used.
  if (ComboBox2->text().isEmpty() || ComboBox2->text() == "0") ComboBox2->write("10");
  const int count = qv::toInt(ComboBox2->text());
  const std::optional<qv::CaseRanking> ranking = qv::caseRankingOfItem(ComboBox3->text().toStdString());
  if (!ranking) {
    qv::showMessage("Attenzione: scegli fra Ritardatari, Frequenti e Probabili.");
    return;
  }
  // A count below 1, such as "-5", is refused after the ranking check; an empty or "0" text never
  // gets here, having become "10".
  if (count < 1) {
    qv::showMessage("Attenzione: il numero dei casi da mostrare deve essere almeno 1.");
    return;
  }
  const qv::CountedSpan span = intervallo();
  // Form80 gets the combos' texts to show as the count and ranking it was computed for; the end is
  // read after intervallo, so it is a number.
  Form80->mostra(qv::bestCases(archiveState.archivio, span.first, span.last, *ranking, count), ComboBox2->text(),
                 ComboBox3->text(), ComboBox7->text());
}

void TForm78::ComboBox7Change() {
  const int last = archiveState.ultimaestrazione;
  // Example: with the last draw at 4000, a typed 4100 or "Ultima Estrazione" becomes 4000; lower
  // numbers are kept.
  if (ComboBox7->text() == "Ultima Estrazione" || qv::toInt(ComboBox7->text()) > last) {
    ComboBox7->write(QString::number(last));
  }
}

// The three help buttons each show their own text: the single number, the ninety numbers and all
// positions.
void TForm78::BitBtn5Click() { qv::showMessage(kHelpNumber); }

void TForm78::SpeedButton2Click() { qv::showMessage(kHelpNinety); }

void TForm78::SpeedButton3Click() { qv::showMessage(kHelpAll); }

void TForm78::Image2Click() { qv::showTipMessage(); }

void TForm78::Image15Click() { qv::web::lanciabrowser(); }
