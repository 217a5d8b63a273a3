/*
 * Builds the dream-book window and drives a search, the dream and saved numbers, keyword marking,
 * printing and export. BitBtn1Click reads cabala.dat on every search and looks the typed word up
 * with the dream_book functions. scriviRisultato writes the lines into RichEdit1 and keeps them in
 * risultato_, and trovanumeri fills the 32 dream-number labels p from risultato_. A label's text
 * is its state: an empty text is a free slot. Clicking a p label copies its number into the first
 * free saved label s, unless it is already saved. The abilitapuls functions recompute buttons and
 * tips from these texts, and the export reads the saved texts.
 */
#include "methods/dream_book_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "methods/dream_book.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/text.h"
#include "shared/tips.h"

TForm61* Form61 = nullptr;

namespace {

// A relative file name: it is looked up relative to the program's working directory.
const char* kDizionario = "cabala.dat";
// The dictionary is a text of some thousand headwords: far below this.
constexpr qint64 kMaxDictionaryBytes = 16 * 1024 * 1024;
const char* kProvenienza = "Cabala dei Sogni";
const char* kTutteLeRuote = "Su Tutte le Ruote";
const char* kAiuto =
    "Scopri il significato dei tuoi sogni e i numeri ad essi associati. Inserisci nell'apposito spazio bianco una "
    "parola che identifichi il tuo sogno e premi il pulsante \"Cerca Numeri\". Nella finestra di destra compariranno "
    "le spiegazioni riguardanti la parola da te immessa e i relativi numeri della cabala dei sogni. Se ci saranno "
    "troppi risultati potrai eseguire una ulteriore ricerca tra i risultati inserendo una parola chiave nello spazio "
    "bianco di destra e cliccando il pulsante \"Cerca Parola Chiave\", se il termine da te cercato sarà presente verrà "
    "evidenziato in blue. Nella finestra \"I Numeri del Sogno\" verranno mostrati tutti i numeri associati ai vari "
    "termini riscontrati nella ricerca, avrai quindi la possibilità di salvare i numeri che preferisci semplicemente "
    "cliccandoci sopra con il tasto sinistro del mouse. Una volta che avrai salvato un numero esso verrà inserito "
    "nella finestra di sinistra (in basso) \"I Numeri Salvati\". Potrai qundi esportare i numeri salvati in MemoranduM "
    "o anche rimuoverli semplicemente cliccandoci sopra con il tasto sinistro del mouse. Inoltre potrai stampare i "
    "risultati ottenuti da una ricerca tramite il pulsante \"Stampa Risultati\".";

// Dictionary lines are Windows-1252 bytes; they are turned into UTF-8 only when they are shown.
QString fromFile(const std::string& text) { return QString::fromStdString(qv::cp1252ToUtf8(text)); }

QLabel* titolo(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// A number label: empty and hidden, or its number shown with the hand cursor and a hint.
void scriviNumero(qv::Label* label, const QString& number, const QString& hint) {
  // An empty label is hidden and loses the hand cursor, so a free slot does not look clickable. A
  // shown label's tooltip is the hint followed by its number, for example "Clicca per salvare il
  // numero 12".
  label->setText(number);
  if (number.isEmpty()) {
    label->hide();
    label->setCursor(Qt::ArrowCursor);
    return;
  }
  label->show();
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(hint + number);
}

}  // namespace

TForm61::TForm61() : qv::Window("Form61", "La Cabala dei Sogni di Quadrivento") {
  centreAtFirstShow();
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 0);
  layout->addLayout(right, 1);

  // The dream word.
  auto* wordPanel = qv::look::panel("Panel1", this, qv::look::kNavy);
  auto* wordLayout = new QVBoxLayout(wordPanel);
  wordLayout->addWidget(titolo("Scrivi Cosa Hai Sognato", wordPanel));
  auto* q1 = new QLabel("Hai Sognato di.... o ", wordPanel);
  q1->setObjectName("q1");
  auto* q2 = new QLabel("Hai Sognato un/il...", wordPanel);
  q2->setObjectName("q2");
  for (QLabel* q : {q1, q2}) {
    q->setStyleSheet("color:yellow;");
    wordLayout->addWidget(q);
  }
  Edit1 = new qv::EditBox("Edit1", wordPanel);
  wordLayout->addWidget(Edit1);
  BitBtn1 = new qv::Button("BitBtn1", wordPanel, "Cerca Numeri");
  wordLayout->addWidget(BitBtn1);
  left->addWidget(wordPanel);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  // This range holds only until the first search, which sets the maximum from the dictionary's
  // line count.
  ProgressBar1->setRange(0, 16000);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  left->addWidget(ProgressBar1);

  // The saved numbers.
  auto* savedPanel = qv::look::panel("Panel2", this, qv::look::kTeal);
  auto* savedLayout = new QVBoxLayout(savedPanel);
  auto* savedHead = new QHBoxLayout;
  Image81 = qv::tipIcon("Image81", savedPanel, "TIP: Clicca con il mouse sui numeri salvati per rimuoverli.");
  savedHead->addWidget(Image81);
  savedHead->addWidget(titolo("I Numeri Salvati", savedPanel));
  savedHead->addStretch();
  savedLayout->addLayout(savedHead);
  auto* savedGrid = new QGridLayout;
  savedGrid->setSpacing(8);
  // Slots 1..32 fill a grid of four rows of eight. Slot k goes to row (k − 1) / 8 and column (k −
  // 1) % 8, so k = 9 is row 1, column 0.
  for (int k = 1; k <= qv::kDreamLabels; ++k) {
    auto* frame = new QWidget(savedPanel);
    frame->setFixedSize(32, 31);
    frame->setStyleSheet("background:#c0c0c0; border:1px solid #404040;");
    auto* label = new qv::Label(QString("s%1").arg(k), frame);
    label->setGeometry(8, 7, 16, 16);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("font-family:Arial; font-weight:bold; color:yellow; background:navy; border:none;");
    label->hide();
    s[static_cast<size_t>(k - 1)] = label;
    savedGrid->addWidget(frame, (k - 1) / 8, (k - 1) % 8);
    // The handler receives k counted from 1; sClick and pClick subtract 1 to index the arrays.
    qv::bind(label, this, &TForm61::sClick, k);
  }
  savedLayout->addLayout(savedGrid);
  Label3 = new qv::Label("Label3", savedPanel, "* Impossibile salvare il numero, libera degli spazi.");
  Label3->setStyleSheet("color:white; font-style:italic;");
  Label3->hide();
  savedLayout->addWidget(Label3);
  esporta = new qv::Button("esporta", savedPanel, "Esporta i Numeri Salvati a \"MemoranduM\"");
  esporta->setEnabled(false);
  savedLayout->addWidget(esporta);
  left->addWidget(savedPanel);
  left->addStretch();

  // The result and the keyword.
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setReadOnly(true);
  RichEdit1->setAcceptRichText(false);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setMinimumSize(420, 220);
  right->addWidget(RichEdit1, 1);
  auto* keyword = new QHBoxLayout;
  Edit2 = new qv::EditBox("Edit2", this);
  Edit2->setEnabled(false);
  keyword->addWidget(Edit2, 1);
  BitBtn4 = new qv::Button("BitBtn4", this, "Cerca Parola Chiave");
  BitBtn4->setToolTip("Cerca tra i risultati");
  BitBtn4->setEnabled(false);
  keyword->addWidget(BitBtn4);
  right->addLayout(keyword);

  // The dream numbers.
  auto* dreamPanel = qv::look::panel("Panel3", this, qv::look::kMaroon);
  auto* dreamLayout = new QVBoxLayout(dreamPanel);
  dreamLayout->addWidget(titolo("I Numeri del Sogno", dreamPanel));
  auto* dreamGrid = new QGridLayout;
  for (int k = 1; k <= qv::kDreamLabels; ++k) {
    auto* label = new qv::Label(QString("p%1").arg(k), dreamPanel);
    label->setFixedSize(32, 26);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("font-family:Arial; font-size:12pt; font-weight:bold; color:red; background:white;");
    label->hide();
    qv::keepRoomWhenHidden(label);
    p[static_cast<size_t>(k - 1)] = label;
    dreamGrid->addWidget(label, (k - 1) / 8, (k - 1) % 8);
    qv::bind(label, this, &TForm61::pClick, k);
  }
  // The hidden labels keep their room; a little space stands around each.
  for (int column = 0; column < 8; ++column) dreamGrid->setColumnMinimumWidth(column, 36);
  for (int row = 0; row < 4; ++row) dreamGrid->setRowMinimumHeight(row, 30);
  dreamGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  dreamLayout->addLayout(dreamGrid);
  dreamLayout->addStretch();
  auto* dreamFoot = new QHBoxLayout;
  Label41 = new qv::Label("Label41", dreamPanel, "* Ci sono troppi numeri, non posso visualizzarli tutti");
  Label41->setStyleSheet("color:white; font-style:italic;");
  Label41->hide();
  dreamFoot->addWidget(Label41);
  dreamFoot->addStretch();
  Image80 = qv::tipIcon("Image80", dreamPanel,
                        "TIP: Clicca con il mouse sui numeri del sogno per inserirli tra i numeri salvati.");
  dreamFoot->addWidget(Image80);
  dreamLayout->addLayout(dreamFoot);
  right->addWidget(dreamPanel);

  auto* buttons = new QHBoxLayout;
  SpeedButton1 = qv::helpButton("SpeedButton1", this, qv::HelpLook::Flat);
  buttons->addWidget(SpeedButton1);
  buttons->addStretch();
  BitBtn5 = new qv::Button("BitBtn5", this, "Stampa Risultati");
  BitBtn5->setIcon(qv::look::printerIcon());
  BitBtn5->setEnabled(false);
  BitBtn3 = new qv::Button("BitBtn3", this, "Pulisci Tutto");
  BitBtn3->setEnabled(false);
  BitBtn2 = new qv::Button("BitBtn2", this, "Chiudi");
  for (qv::Button* b : {BitBtn5, BitBtn3, BitBtn2}) buttons->addWidget(b);
  right->addLayout(buttons);
  // The notes and tips shown only at times keep their room, so the window keeps its size.
  for (QWidget* shownAtTimes : std::initializer_list<QWidget*>{Image81, Label3, Label41, Image80})
    qv::keepRoomWhenHidden(shownAtTimes);

  qv::bind(BitBtn1, this, &TForm61::BitBtn1Click);
  qv::bind(BitBtn4, this, &TForm61::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm61::BitBtn5Click);
  qv::bind(BitBtn3, this, &TForm61::BitBtn3Click);
  qv::bind(BitBtn2, this, &TForm61::BitBtn2Click);
  qv::bind(SpeedButton1, this, &TForm61::SpeedButton1Click);
  qv::bind(esporta, this, &TForm61::esportaClick);
  qv::bind(Image80, this, &TForm61::Image80Click);
  // Both tip icons open the same tip message.
  qv::bind(Image81, this, &TForm61::Image80Click);
  qv::bind(Edit1, this, &TForm61::Edit1Change);
  // Typing in either box re-evaluates "Pulisci Tutto", which depends on Edit1's text.
  qv::bind(Edit2, this, &TForm61::Edit1Change);
  // textChanged also fires when the text is cleared, so RichEdit1Change disables the keyword
  // search and print again whenever the result box empties.
  connect(RichEdit1, &QTextEdit::textChanged, this,
          [run = qv::handler(this, &TForm61::RichEdit1Change)] { qv::runGuarded(run); });
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
}

void TForm61::apri() {
  showWindow();
  Edit1->setFocus();
}

// Enter in the word box searches the dream, in the keyword box the keyword.
bool TForm61::eventFilter(QObject* watched, QEvent* event) {
  // Enter in either box is consumed here, so it goes no further than the filter. In the keyword
  // box it presses BitBtn4 only while that button is enabled, which is while there is a result.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Edit1) qv::runGuarded([this] { BitBtn1->press(); });
      if (watched == Edit2 && BitBtn4->isEnabled()) qv::runGuarded([this] { BitBtn4->press(); });
      if (watched == Edit1 || watched == Edit2) return true;
    }
  }
  return qv::Window::eventFilter(watched, event);
}

// --- The search -------------------------------------------------------------------------

void TForm61::BitBtn1Click() {
  // The typed word is converted to Windows-1252 so that the checks and the lookup compare the same
  // bytes the dictionary holds.
  const std::string typed = qv::utf8ToCp1252(Edit1->text().toStdString());
  switch (qv::checkDreamWord(typed)) {
    case qv::DreamWordCheck::Empty:
      qv::showMessage(
          "Attenzione: inserire una parola nell'apposito spazio bianco prima di premere il pulsante \"Cerca Numeri\".");
      Edit1->setFocus();
      return;
    case qv::DreamWordCheck::MoreThanOneWord:
      qv::showMessage(
          "Attenzione: non è possibile inserire più di una parola, inserisci una sola parola che descriva il tuo sogno "
          "e riprova.");
      Edit1->write({});
      Edit1->setFocus();
      return;
    case qv::DreamWordCheck::Ok:
      break;
  }
  maiuscola();
  risultato_.clear();
  RichEdit1->clear();
  // The dictionary is read again on every search, with at most kMaxDictionaryBytes bytes.
  const std::vector<std::string> dictionary = qv::splitLines(qv::readFile(kDizionario, kMaxDictionaryBytes));
  // The max with 0 keeps the maximum from going negative when the dictionary has no lines.
  ProgressBar1->setMaximum(std::max(0, static_cast<int>(dictionary.size()) - 1));
  scriviRisultato(qv::lookUpDream(dictionary, qv::utf8ToCp1252(Edit1->text().toStdString())));
  ProgressBar1->setValue(0);
  trovanumeri();
}

void TForm61::maiuscola() { Edit1->write(QString::fromStdString(qv::capitaliseFirst(Edit1->text().toStdString()))); }

void TForm61::scriviRisultato(const std::vector<std::string>& lines) {
  risultato_ = lines;
  QTextCharFormat normal;
  QTextCharFormat word;
  word.setForeground(Qt::blue);
  word.setFontWeight(QFont::Bold);
  word.setFontPointSize(12);
  QTextCursor cursor(RichEdit1->document());
  for (size_t i = 0; i < lines.size(); ++i) {
    // A new block comes before every line except the first, so the result has no empty first
    // paragraph.
    if (i > 0) cursor.insertBlock(QTextBlockFormat(), normal);
    // The word lines get bold blue. These are index 0 and, when an entry ran to 50 meanings, each
    // later word line, every kDreamEntryLines (52) lines: index 52 is the next entry's word.
    cursor.insertText(fromFile(lines[i]), i % qv::kDreamEntryLines == 0 ? word : normal);
  }
  // The view returns to the top, where the word line stands.
  RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm61::trovanumeri() {
  const qv::DreamNumbers found = qv::extractDreamNumbers(risultato_);
  // The old numbers are cleared first, so labels past the new count do not keep numbers from the
  // previous search.
  puliscip();
  for (size_t i = 0; i < found.numbers.size(); ++i)
    scriviNumero(p[i], QString::number(found.numbers[i]), "Clicca per salvare il numero ");
  Label41->setVisible(found.tooMany);
  abilitapuls2();
}

void TForm61::puliscip() {
  for (qv::Label* label : p) scriviNumero(label, {}, {});
  Label41->hide();
}

// --- The saved numbers ------------------------------------------------------------------

void TForm61::pClick(int k) {
  Label3->hide();
  // The "no room" note is hidden before each try; it comes back only if passanumero again finds no
  // free slot.
  ControllaDoppioni(p[static_cast<size_t>(k - 1)]->text());
}

void TForm61::ControllaDoppioni(const QString& n) {
  // A number already saved changes nothing, not even the buttons.
  for (qv::Label* label : s)
    if (label->text() == n) return;
  numerodasalvare = n;
  passanumero();
}

void TForm61::passanumero() {
  // The first slot with an empty text is filled. After removals this is the lowest hole, so saved
  // numbers are never moved together. With all 32 slots full the number is dropped and the note
  // shown.
  const auto free = std::find_if(s.begin(), s.end(), [](qv::Label* label) { return label->text().isEmpty(); });
  if (free != s.end())
    scriviNumero(*free, numerodasalvare, "Clicca per eliminare il numero ");
  else
    Label3->show();
  abilitapuls();
  abilitapuls3();
}

void TForm61::sClick(int k) {
  qv::Label* label = s[static_cast<size_t>(k - 1)];
  if (label->text().isEmpty()) return;
  // Removing a number only empties its slot; the others stay where they are.
  scriviNumero(label, {}, {});
  abilitapuls();
  abilitapuls3();
}

namespace {
bool qualcunoPieno(const std::array<qv::Label*, 32>& labels) {
  return std::any_of(labels.begin(), labels.end(), [](qv::Label* label) { return !label->text().isEmpty(); });
}
}  // namespace

// The export button and the removal tip appear only while at least one number is saved.
void TForm61::abilitapuls() {
  const bool saved = qualcunoPieno(s);
  esporta->setEnabled(saved);
  Image81->setVisible(saved);
}

void TForm61::abilitapuls2() { Image80->setVisible(qualcunoPieno(p)); }

void TForm61::abilitapuls3() {
  // "Pulisci Tutto" is enabled while there is anything to clear: a saved or dream number, a result
  // or a typed word.
  BitBtn3->setEnabled(qualcunoPieno(s) || qualcunoPieno(p) || !RichEdit1->document()->isEmpty() ||
                      !Edit1->text().isEmpty());
}

void TForm61::puliscis() {
  for (qv::Label* label : s) scriviNumero(label, {}, {});
  Label3->hide();
}

// --- Keyword, print, commands -----------------------------------------------------------

void TForm61::BitBtn4Click() { trovaparola(); }

// Gives every place of the keyword the bold blue of a mark, or the regular black.
void TForm61::segna(const QString& keyword, bool bold) {
  // The offsets come from the plain text but are used as document positions. These line up because
  // each block break counts as one character in both.
  const auto places = qv::keywordPlaces(RichEdit1->toPlainText().toStdU16String(), keyword.toStdU16String());
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(false);
  format.setFontUnderline(false);
  format.setFontStrikeOut(false);
  format.setForeground(bold ? Qt::blue : Qt::black);
  // Each place gets its own selection, and mergeCharFormat changes only the properties set above,
  // so font size and family stay as they were.
  for (size_t at : places) {
    QTextCursor cursor(RichEdit1->document());
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at) + static_cast<int>(keyword.size()), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
  }
  // The caret goes to the start of the block holding the last match, and trovaparola then scrolls
  // it into view.
  if (!places.empty()) {
    QTextCursor caret(RichEdit1->document());
    caret.setPosition(static_cast<int>(places.back()));
    caret.movePosition(QTextCursor::StartOfBlock);
    RichEdit1->setTextCursor(caret);
  }
}

void TForm61::trovaparola() {
  // The previous keyword is turned back to regular black before the new one is looked for. A
  // keyword that is not found leaves nothing marked and the remembered keyword unchanged.
  if (!ultimaparolachiave.isEmpty()) segna(ultimaparolachiave, false);
  const QString keyword = Edit2->text();
  if (!keyword.isEmpty() &&
      !qv::keywordPlaces(RichEdit1->toPlainText().toStdU16String(), keyword.toStdU16String()).empty()) {
    segna(keyword, true);
    ultimaparolachiave = keyword;
  }
  RichEdit1->ensureCursorVisible();
}

void TForm61::RichEdit1Change() {
  // The keyword search and print follow whether the result box holds any text.
  const bool text = !RichEdit1->document()->isEmpty();
  Edit2->setEnabled(text);
  BitBtn4->setEnabled(text);
  BitBtn5->setEnabled(text);
}

void TForm61::Edit1Change() { abilitapuls3(); }

void TForm61::BitBtn3Click() {
  Edit1->write({});
  risultato_.clear();
  // Clearing the box fires RichEdit1Change, which disables the keyword search and print; the other
  // buttons and tips are reset by hand below.
  RichEdit1->clear();
  puliscip();
  puliscis();
  BitBtn3->setEnabled(false);
  Image80->hide();
  Image81->hide();
  esporta->setEnabled(false);
}

void TForm61::BitBtn2Click() { close(); }

void TForm61::BitBtn5Click() {
  std::vector<std::string> lines;
  // The report is built from the box's plain text, one line per paragraph; split always returns at
  // least one element, so front() exists.
  for (const QString& line : RichEdit1->toPlainText().split('\n')) lines.push_back(line.toStdString());
  std::array<std::string, qv::kDreamLabels> labels;
  // Hidden dream labels have empty texts, which the report prints as empty captions.
  for (size_t k = 0; k < labels.size(); ++k) labels[k] = p[k]->text().toStdString();
  QStringList report;
  // The first line of the box, the word line, becomes the report's word, and the whole text, that
  // line included, follows as the result.
  for (const std::string& line : qv::dreamReportLines(lines.front(), lines, labels))
    report << QString::fromStdString(line);
  qv::stampaanteprima(report);
}

void TForm61::SpeedButton1Click() { qv::showMessage(kAiuto); }

void TForm61::Image80Click() { qv::showTipMessage(); }

// --- Export -----------------------------------------------------------------------------

void TForm61::esportaClick() {
  // Only filled slots are exported, in slot order, with the window's source name and the "all
  // wheels" text.
  QStringList numeri;
  for (qv::Label* label : s)
    if (!label->text().isEmpty()) numeri << label->text();
  esportainmemorandum(numeri, kProvenienza, kTutteLeRuote);
}
