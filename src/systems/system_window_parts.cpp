/*
 * Builds the parts shared by the two system windows and turns the outcomes of their checks into
 * messages. The build functions create widgets under a parent and return structs of plain
 * pointers, which each window places and wires; nothing here keeps them. aggiornaSpese reads the
 * four stake boxes, hands them to updateCosts, and either shows the new costs or puts back the
 * last accepted ones. ricordaSpese stores what the panel shows through the references in
 * AcceptedCosts, so the window's own fields change. The *Accepted functions map each problem value
 * to a message and return true only for None.
 */
#include "systems/system_window_parts.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.h"
#include "shared/look.h"

namespace qv::systemwindow {

const char* const kAiuto =
    "Clicca con il mouse sul sistema che vuoi utilizzare e le caselle per inserire i numeri diventeranno attive. "
    "Inserisci i numeri del sistema e clicca il pulsante 'Elabora' (se non sai che numeri usare potrai anche usare "
    "la funzione \"Genera Numeri Casuali\"). Una volta elaborato il sistema puoi controllare l'andamento dei numeri "
    "nelle estrazioni precedenti e scoprire quindi le loro probabilità di riuscita cliccando il pulsante \"Controlla "
    "Andamento\". Tramite il pulsante \"Calcola Vincita\" potrai sapere il valore delle vincite di ogni sistema in "
    "caso di ambo, terno etc.. Inoltre potrai esportare le schede a \"Controllo Vincite Sistema\" o \"Controllo "
    "Vincite Schede\" per appunto controllare le vincite delle schede del sistema, o anche esportare i numeri a "
    "\"Crea il Tuo Sistema Ridotto\" o importarli da \"Crea il Tuo Sistema Ridotto\" o da \"Memorandum\". Infine "
    "avrai anche la possibilità di salvare i tuoi sistemi (File -> Salva) per poi riaprirli in un secondo momento.";

// Twelve items: "Su Tutte le Ruote" first, then the ten wheels, then the national one;
// buildLinesPanel starts its combo on the first.
const QStringList kWheels = {"Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze",
                             "Su Genova",         "Su Milano", "Su Napoli",   "Su Palermo",
                             "Su Roma",           "Su Torino", "Su Venezia",  "sulla Ruota Nazionale"};

// Both directions go through UTF-8, as QString::fromStdString and toStdString do.
QString qs(const std::string& text) { return QString::fromStdString(text); }

QStringList toQt(const std::vector<std::string>& lines) {
  QStringList out;
  for (const auto& line : lines) out << qs(line);
  return out;
}

std::vector<std::string> fromQt(const QStringList& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.toStdString());
  return out;
}

// Any text that parseAmount rejects, the empty one included, reads as 0 cents.
Cents amountOf(const QString& text) { return parseAmount(text.toStdString()).value_or(0); }

QFont boldFont(int pixels) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// Writes the created face and shadow labels into the caller's pointers and returns their box for
// the layout.
QWidget* shadowed(QWidget* parent, Label*& face, Label*& shadow, const QString& faceName, const QString& shadowName,
                  const QString& text, int width, Qt::Alignment alignment, const QColor& colour) {
  const look::ShadowedBox pair =
      look::shadowedBox(parent, shadowName, faceName, text, colour, boldFont(12), width, alignment);
  face = pair.labels.white;
  shadow = pair.labels.coloured;
  return pair.box;
}

// Colours the text through the palette's WindowText role.
QLabel* caption(const QString& text, QWidget* parent, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  look::setColour(label, QPalette::WindowText, colour);
  return label;
}

namespace {
// Used both for the width that fitSystemButtons allows and for the padding that markSystem's style
// draws, so the two agree.
constexpr int kSystemPadding = 4;  // left and right of a system button's caption
}  // namespace

// width is a floor: it rises to the widest caption measured in bold plus the padding on both
// sides, e.g. width 100 and a widest caption of 120 px give 128 for every button. Captions are
// measured in bold because markSystem bolds the marked button, which must not then clip. buttons
// must not be empty, since front() supplies the font.
void fitSystemButtons(std::span<Button* const> buttons, int width) {
  QFont bold = buttons.front()->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (const Button* button : buttons)
    width = std::max(width, metrics.horizontalAdvance(button->text()) + 2 * kSystemPadding);
  // A pixel above and below the caption: the list of systems stands dense, as a list does.
  for (Button* button : buttons) button->setFixedSize(width, metrics.height() + 2);
}

// Reapplies font and style to every button, so the previous mark is cleared; k is 1-based, so 0 or
// any k above the count marks none.
void markSystem(std::span<Button* const> buttons, int k, const QColor& marked, const QColor& colour) {
  for (int j = 1; j <= static_cast<int>(buttons.size()); ++j) {
    Button* button = buttons[j - 1];
    QFont font = button->font();
    font.setBold(j == k);
    button->setFont(font);
    button->setStyleSheet(QString("text-align:left; padding:0 %1px; border:none; color:%2;")
                              .arg(kSystemPadding)
                              .arg((j == k ? marked : colour).name()));
  }
}

// --- Panels -----------------------------------------------------------------------------------

CostsPanel buildCostsPanel(QWidget* parent, const std::array<std::pair<const char*, const char*>, 3>& pictures,
                           const QString& prizeClass) {
  // Every widget goes into the returned struct. "Aggiorna Spese" and "Calcola Vincita" start
  // disabled, the stake boxes start at kDefaultStakes, the slip cost at "1" and the total at "0".
  CostsPanel p;
  p.box = new QWidget(parent);
  QWidget* box = p.box;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(3);
  auto* stakes = new QGridLayout;
  stakes->setSpacing(3);
  const std::pair<const char*, const char*> boxes[] = {{"Edit1", "Ambo"}, {"Edit2", "Terno"},
                                                       {"Edit3", "Quat."}, {"Edit4", "Cinq."}};
  std::array<EditBox*, 4> edits{};
  for (int i = 0; i < 4; ++i) {
    edits[i] = new EditBox(boxes[i].first, box, qs(kDefaultStakes[i]));
    edits[i]->setFixedWidth(40);
    // Two stakes per row, each taking three columns (caption, box, €): stake 1 goes to row 0
    // column 0, stake 2 to row 0 column 3, stake 3 to row 1 column 0, and stake 4 to row 1 column
    // 3.
    const int row = i / 2, column = (i % 2) * 3;
    stakes->addWidget(caption(boxes[i].second, box), row, column);
    stakes->addWidget(edits[i], row, column + 1);
    stakes->addWidget(caption("€", box), row, column + 2);
  }
  p.Edit1 = edits[0];
  p.Edit2 = edits[1];
  p.Edit3 = edits[2];
  p.Edit4 = edits[3];
  layout->addLayout(stakes);
  // The two costs with "Aggiorna Spese" beside them.
  auto* costs = new QGridLayout;
  costs->setSpacing(3);
  p.Label32 = new Label("Label32", box, "1");
  p.spesatot = new Label("spesatot", box, "0");
  const std::pair<const char*, Label*> amounts[] = {{"Spesa per bolletta:", p.Label32}, {"Spesa Totale:", p.spesatot}};
  for (int row = 0; row < 2; ++row) {
    amounts[row].second->setFont(boldFont(12));
    look::setColour(amounts[row].second, QPalette::WindowText, Qt::yellow);
    costs->addWidget(caption(amounts[row].first, box), row, 0);
    costs->addWidget(amounts[row].second, row, 1, Qt::AlignRight);
    costs->addWidget(caption("€", box), row, 2);
  }
  p.BitBtn5 = new Button("BitBtn5", box, "Aggiorna Spese");
  p.BitBtn5->setEnabled(false);
  // Spans both cost rows at column 3.
  costs->addWidget(p.BitBtn5, 0, 3, 2, 1, Qt::AlignVCenter);
  layout->addLayout(costs);
  // Parented to parent rather than to box, so the window can place the badge row apart from the
  // panel; each picture starts hidden.
  p.badges = new QWidget(parent);
  auto* badges = new QHBoxLayout(p.badges);
  badges->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    p.pictures[i] = new Label(pictures[i].first, p.badges, pictures[i].second);
    p.pictures[i]->setStyleSheet("font-weight:bold; color:#800000; background:#ffd700; border:1px solid white; "
                                 "padding:1px 4px;");
    p.pictures[i]->hide();
    badges->addWidget(p.pictures[i]);
  }

  auto* outcome = look::panel("Panel1", box, look::kNavy);
  auto* outcomeLayout = new QGridLayout(outcome);
  outcomeLayout->setContentsMargins(4, 3, 4, 3);
  outcomeLayout->setSpacing(3);
  auto* sentence = new Label("Label6", outcome, "Calcola Quanto Vinci Giocando su");
  look::setColour(sentence, QPalette::WindowText, Qt::white);
  p.ComboBox3 = new ComboBox("ComboBox3", outcome, {"Ruota", "Tutte"}, "Tutte", false);
  p.ComboBox2 = new ComboBox("ComboBox2", outcome, {"Ambo", "Terno", "Quaterna", "Cinquina"}, prizeClass, false);
  outcomeLayout->addWidget(sentence, 0, 0);
  outcomeLayout->addWidget(p.ComboBox3, 0, 1);
  outcomeLayout->addWidget(caption("nel caso esca", outcome), 1, 0, Qt::AlignRight);
  outcomeLayout->addWidget(p.ComboBox2, 1, 1);
  layout->addWidget(outcome);
  p.BitBtn1 = new Button("BitBtn1", box, "Calcola Vincita");
  p.BitBtn1->setEnabled(false);
  layout->addWidget(p.BitBtn1);
  layout->addStretch();
  return p;
}

LinesPanel buildLinesPanel(QWidget* parent) {
  LinesPanel p;
  p.box = new QWidget(parent);
  QWidget* box = p.box;
  p.layout = new QVBoxLayout(box);
  p.layout->setContentsMargins(0, 0, 0, 0);
  p.layout->setSpacing(3);
  auto* body = new QHBoxLayout;
  p.Memo1 = new Memo("Memo1", box);
  p.Memo1->setReadOnly(true);
  p.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  p.Memo1->setFont(qv::look::fixedPitch(QFont(QString(), 9)));
  p.Memo1->setMinimumWidth(170);
  // The memo takes the row's spare width (stretch 1) and keeps at least 170 px.
  body->addWidget(p.Memo1, 1);
  auto* buttons = new QVBoxLayout;
  p.SpeedButton49 = new Button("SpeedButton49", box, "Elabora");
  p.SpeedButton49->setFont(boldFont(12));
  p.CheckBox1 = new CheckBox("CheckBox1", box, "AutoElabora");
  // "AutoElabora" starts checked, while "Controlla Andamento" starts disabled.
  p.CheckBox1->setChecked(true);
  look::setColour(p.CheckBox1, QPalette::WindowText, Qt::white);
  p.BitBtn2 = new Button("BitBtn2", box, "Stampa su Carta");
  p.BitBtn3 = new Button("BitBtn3", box, "Controlla Andamento");
  p.BitBtn3->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{p.SpeedButton49, p.CheckBox1, p.BitBtn2, p.BitBtn3})
    buttons->addWidget(w);
  buttons->addStretch();
  body->addLayout(buttons);
  p.layout->addLayout(body, 1);
  auto* draw = new QHBoxLayout;
  // Two shadowed captions in the default blue: the draw-number heading, and the number itself,
  // which starts as "4000".
  draw->addWidget(shadowed(box, p.Label10, p.Label7, "Label10", "Label7", "Numeri Calcolati all'Estrazione Numero:",
                           270, Qt::AlignLeft));
  draw->addWidget(shadowed(box, p.Label13, p.Label12, "Label13", "Label12", "4000", 50, Qt::AlignLeft));
  draw->addStretch();
  p.layout->addLayout(draw);
  p.ComboBox10 = new ComboBox("ComboBox10", box, kWheels, kTutteLeRuote, false);
  p.layout->addWidget(p.ComboBox10);
  return p;
}

// All three export buttons start disabled.
ExportsBand buildExportsBand(QWidget* parent) {
  ExportsBand e;
  e.band = look::panel("Panel9", parent, kGreen);
  auto* layout = new QHBoxLayout(e.band);
  layout->setContentsMargins(6, 3, 6, 3);
  auto* title = caption("Esporta", e.band);
  title->setFont(boldFont(12));
  layout->addWidget(title);
  e.BitBtn9 = new Button("BitBtn9", e.band, "Schede in \"Controllo Sistemi\"");
  e.BitBtn9->setToolTip("Esporta tutte le schede nella sezione Controllo Vincite del Sistema");
  e.BitBtn4 = new Button("BitBtn4", e.band, "Schede in \"Controllo Schede\"");
  e.BitBtn4->setToolTip("Esporta tutte le schede nella sezione Controllo Vincite Schede");
  e.BitBtn10 = new Button("BitBtn10", e.band, "Numeri in \"Crea il Tuo Sistema Ridotto\"");
  e.BitBtn10->setToolTip("Esporta i numeri del sistema alla sezione Crea il Tuo Sistema Ridotto");
  for (auto* b : {e.BitBtn9, e.BitBtn4, e.BitBtn10}) {
    b->setEnabled(false);
    layout->addWidget(b);
  }
  return e;
}

// --- Steps and refusals -------------------------------------------------------------------------

void aggiornaSpese(const CostsPanel& p, int lines, const AcceptedCosts& accepted, const CostMessages& messages) {
  // updateCosts gets the stakes in this order (ambo, terno, quaterna, cinquina), and update.stake
  // indexes the same order.
  const std::array<EditBox*, 4> boxes = {p.Edit1, p.Edit2, p.Edit3, p.Edit4};
  StakeTexts stakes;
  for (size_t i = 0; i < 4; ++i) stakes[i] = boxes[i]->text().toStdString();
  const CostUpdate update = updateCosts(stakes, lines);
  using enum CostUpdate::Outcome;
  switch (update.outcome) {
    // A point used as separator zeroes that stake and keeps the focus on it; the costs and the
    // accepted values stay as they were.
    case Point:
      boxes[update.stake]->write("0");
      boxes[update.stake]->setFocus();
      showMessage("Attenzione: Non sono ammessi Punti, utilizza la Virgola");
      return;
    // The stake is left as typed, for the user to correct.
    case BadStake:
      boxes[update.stake]->setFocus();
      showMessage(QString(kPuntataNonValida).arg(boxes[update.stake]->text()));
      return;
    // A slip outside its limits, or not in half steps, puts back all four stakes and both costs as
    // last accepted; the window's own text says which limit was broken.
    case OutOfRange:
    case NotHalfMultiple:
      showMessage(update.outcome == OutOfRange ? messages.range : messages.halfSteps);
      for (size_t i = 0; i < 4; ++i) boxes[i]->write(qs(formatAmount(accepted.stakes[i])));
      p.Label32->setText(qs(formatAmount(accepted.slip)));
      p.spesatot->setText(qs(formatAmount(accepted.total)));
      return;
    case Accepted: break;
  }
  p.Label32->setText(qs(formatAmount(update.slip)));
  // total is optional: without it the shown total stays, and ricordaSpese then stores that one.
  if (update.total) p.spesatot->setText(qs(formatAmount(*update.total)));
  // After an accepted update, the shown values become the ones to put back next time, and
  // "Aggiorna Spese" is disabled again.
  ricordaSpese(p, accepted);
  p.BitBtn5->setEnabled(false);
}

void ricordaSpese(const CostsPanel& p, const AcceptedCosts& accepted) {
  // accepted is const, but its members are references, so these writes land in the window's
  // fields. Values are read back from the labels and boxes, so any text that does not parse is
  // stored as 0.
  accepted.total = amountOf(p.spesatot->text());
  accepted.slip = amountOf(p.Label32->text());
  const std::array<EditBox*, 4> boxes = {p.Edit1, p.Edit2, p.Edit3, p.Edit4};
  for (size_t i = 0; i < 4; ++i) accepted.stakes[i] = amountOf(boxes[i]->text());
}

// reading.text names the offending entry for the two number messages; an empty reading asks for a
// system first.
bool slotsAccepted(const ReducedSlotsReading& reading) {
  using enum ReducedSlotsReading::Problem;
  switch (reading.problem) {
    case None: return true;
    case Empty: showMessage(kSelezionaSistema); break;
    case NotANumber: showMessage(QString(kNumeroNonValido).arg(qs(reading.text))); break;
    case Repeated: showMessage(QString(kNumeroRipetuto).arg(qs(reading.text))); break;
  }
  return false;
}

// Focus goes to the first stake that is missing: Edit3 when the quaterna's stake is missing, even
// if the cinquina's is missing too, otherwise Edit4.
bool pricingAccepted(PricingProblem problem, const CostsPanel& p) {
  using enum PricingProblem;
  switch (problem) {
    case None: return true;
    case NoSystem: showMessage("Prima devi selezionare un sistema"); break;
    case NoQuaternaStake:
      showMessage("Attenzione: devi impostare una cifra per la quaterna se vuoi calcolare le vincite in caso di "
                  "sortita di quaterna");
      p.Edit3->setFocus();
      break;
    case NoQuaternaCinquinaStakes:
      showMessage("Attenzione: devi impostare una cifra per la quaterna  e una per la cinquina se vuoi calcolare "
                  "le vincite in caso di sortita di cinquina");
      p.Edit3->setFocus();
      break;
    case NoCinquinaStake:
      showMessage("Attenzione: devi impostare una cifra per la cinquina se vuoi calcolare le vincite in caso di "
                  "sortita di cinquina");
      p.Edit4->setFocus();
      break;
  }
  return false;
}

// text fills the message only for BadDraw and BadStake; the other problems ignore it.
bool checkerAccepted(CheckerProblem problem, const std::string& text) {
  using enum CheckerProblem;
  switch (problem) {
    case None: return true;
    case NationalWheel: showMessage("Questa funzione non è ancora disponibile per la Ruota Nazionale"); break;
    case SevenNumberLines: showMessage("Funzione non disponibile per questo sistema"); break;
    case NoLines: showMessage("Attenzione: devi prima elaborare le schede tramite il pulsante 'Elabora'."); break;
    case BadDraw:
      showMessage(QString("Attenzione: \"%1\" non è il numero di un'estrazione: il sistema non sa da quale "
                          "estrazione cominciare il controllo.")
                      .arg(qs(text)));
      break;
    case BadStake: showMessage(QString(kPuntataNonValida).arg(qs(text))); break;
  }
  return false;
}

}  // namespace qv::systemwindow
