/*
 * Builds and runs the window where the user makes a reduced system. The 90-button board fills ten
 * slots. "Calcola" turns the slots into pending lines (inAttesa_), and "Conferma" moves the
 * pending lines into the current system (corrente_) and logs the reduction that produced them. The
 * reduction panel always builds a new pending set from the current system, using the one ticked
 * condition. Costs are kept in spese_ and quota_ and are recomputed on Calcola, Conferma, Aggiorna
 * Spese and document opening. Saving, printing and exports read corrente_ through sistemaPronto or
 * readCheckerHandOver, never the pending lines.
 */
#include "systems/build_your_own_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "play/slip_printer_window.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/state.h"
#include "shared/web.h"
#include "systems/back_link.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/systems_state.h"

Tsistem* sistem = nullptr;

namespace {

const char* kTitolo = "Crea il Tuo Sistema Ridotto";
const char* kCaptionNuovo = "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema";
const char* kCaptionFile = "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: ";
const char* kNuovoSistema = "Sistema: Nuovo Sistema";
const char* kManuale = "Numeri Inseriti Manualmente";
const char* kQuotaScheda = "Spesa per 1 Scheda: € ";
const char* kTotale = "Spesa Totale: € ";
// The widest amount the costs show: the 210 lines of ten numbers at far more than the
// largest slip.
const char* kImportoPiuLargo = "4200000,00";
const QColor kAqua(0x00, 0xFF, 0xFF), kRed(0xFF, 0x00, 0x00);

const char* kAiuto =
    "Clicca sui pulsanti numerati, (se non sai che numeri usare potrai anche usare la funzione \"Genera Numeri "
    "Casuali\"), per scegliere i numeri del sistema, (da 7 a 10) e clicca il pulsante \"Calcola\". Il programma "
    "svilupperà un sistema integrale con i numeri da te inseriti e una volta confermato lo sviluppo tramite il "
    "pulsante \"Conferma\" potrai cominciare ad effettuare le riduzioni tramite l'apposito pannello a sinistra. "
    "Potrai esportare le schede del tuo sistema in \"Controllo Vincite Sistema\" o \"Controllo Vincite Schede\", o "
    "anche i numeri del sistema a \"Sistemi Ridotti\". Inoltre potrai anche salvare i tuoi sistemi, per poi poterli "
    "riaprire in un secondo momento, o stamparli. Tramite il pannello \"Gestione Spese\" potrai settare gli importi "
    "da giocare per poter avere sempre a disposizione la spesa iniziale e la spesa finale dopo le riduzioni "
    "effettuate.";

QString qs(const std::string& text) { return QString::fromStdString(text); }
// A string_view need not end in a null, so its length is passed to fromUtf8 explicitly.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString importo(qv::Cents cents) { return qs(qv::formatAmount(cents)); }

// Turns one of the header's item arrays into combo items, keeping their order so that
// readCondition recognises the texts.
template <size_t N>
QStringList items(const std::array<std::string_view, N>& list) {
  QStringList out;
  for (std::string_view item : list) out << qs(item);
  return out;
}

// One text for each bet line, in the order the lines are held, which is how both memos show them.
QStringList testiRighe(const std::vector<qv::BetLine>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const auto& line : lines) out << qs(qv::betLineText(line));
  return out;
}

QStringList toQt(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << qs(line);
  return out;
}

std::vector<std::string> toStd(const QStringList& lines) {
  std::vector<std::string> out;
  for (const QString& line : lines) out.push_back(line.toStdString());
  return out;
}

// A bold caption, white unless a colour is given; the parent widget owns the label.
QLabel* titolo(const QString& text, QWidget* parent, const QColor& colour = Qt::white) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  return label;
}

// A pair of labels drawn one over the other, red under white, in a holder as wide as `widest`.
qv::look::ShadowedLabel coppia(QWidget* parent, const QString& red, const QString& white, const QString& text,
                               const QString& widest, QWidget** holder) {
  *holder = new QWidget(parent);
  QFont bold = (*holder)->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  // The holder is measured on the widest text in bold, so longer amounts never resize the costs
  // panel; the spare pixel each way leaves room around that box.
  const QRect place(0, 0, metrics.horizontalAdvance(widest), metrics.height());
  (*holder)->setFixedSize(place.size() + QSize(1, 1));
  return qv::look::shadowedLabel(*holder, red, white, text, kRed, bold, place);
}

}  // namespace

// caso_ is seeded once from random_device, so each run of the window draws different random
// numbers.
Tsistem::Tsistem() : qv::Window("sistem", kCaptionNuovo), caso_(std::random_device{}()) {
  // The window registers itself as the receiver of number exports before any of its widgets exist.
  qv::Registered<qv::BuildYourOwnReceiver>::set(this);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(buildMenus());
  // The reduction panel on the left (as the help says), the pad and the costs beside it; under
  // them the lines before and after the reduction and its log; the documents and exports last.
  auto* top = new QHBoxLayout;
  top->addWidget(buildReduction());
  top->addWidget(buildPad());
  top->addWidget(buildCosts());
  layout->addLayout(top);
  auto* lists = new QHBoxLayout;
  lists->addWidget(buildLists(), 2);
  lists->addWidget(buildLog(), 1);
  layout->addLayout(lists, 1);
  layout->addWidget(buildDocuments());

  // Numbers from the memorandum arrive as ten ints with 0 for an empty slot. staffetta is false,
  // so esportainsistema always goes on to write the draw and the wheel and to show the window.
  riceventiMemo.tuoSistema = [this](const MemoExport& e, const std::array<int, 10>& caselleMemo) {
    EsportazioneSistema esportazione{{}, "MemoranduM", "Numeri Importati da 'MemoranduM'", e.draw, e.wheel};
    // A 0 becomes an empty text, which padIntake leaves as an empty slot.
    for (int n : caselleMemo) esportazione.numeri << (n == 0 ? QString() : QString::number(n));
    esportazione.staffetta = false;
    esportainsistema(esportazione);
  };
  // The hooks the document owner calls for this kind of document: the unsaved flag, the step run
  // with the saved name, the step that enables saving again, and opening.
  registraDocumento(qv::kSystemDocumentKind,
                    {&systemsState.tuosistemanonsalvato,
                     [this](const QString& name) {
                       setWindowTitle(kCaptionFile + name);
                       Label46->setText("Sistema: " + name);
                       abilitaSalva(false);
                       // The saved stakes become the accepted ones, which Aggiorna Spese restores
                       // when a new stake is refused.
                       puntateAccettate_ = puntate();
                     },
                     [this] { abilitaSalva(true); },
                     [this](const std::vector<std::string>& lines, const QString& name) {
                       return apriDocumento(lines, name);
                     }});
}

// --- Building ------------------------------------------------------------------------------

QMenuBar* Tsistem::buildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("File1");
  Salva1 = qv::addMenuItem(file, "Salva1", "Salva");
  SalvaConNome1 = qv::addMenuItem(file, "SalvaConNome1", "SalvaConNome");
  Apri1 = qv::addMenuItem(file, "Apri1", "Apri");
  Stampa1 = qv::addMenuItem(file, "Stampa1", "Stampa su Carta");
  file->addSeparator();
  GeneraNumeriCasuali1 = qv::addMenuItem(file, "GeneraNumeriCasuali1", "Genera Numeri Casuali");
  Pulisci1 = qv::addMenuItem(file, "Pulisci1", "Pulisci");
  file->addSeparator();
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* vai = bar->addMenu("Vai");
  vai->setObjectName("Vai1");
  VaiaSistemiRidotti1 = qv::addMenuItem(vai, "VaiaSistemiRidotti1", "Vai a \"Sistemi Ridotti\"");
  VaiaSistemiinSestine1 = qv::addMenuItem(vai, "VaiaSistemiinSestine1", "Vai a \"Sistemi in Sestine\"");
  VaiaCruciverba1 = qv::addMenuItem(vai, "VaiaCruciverba1", "Vai a \"Cruciverba\"");
  ApriMemoranduM1 = qv::addMenuItem(vai, "ApriMemoranduM1", "Apri \"MemoranduM\"");
  QMenu* esporta = bar->addMenu("Esporta");
  esporta->setObjectName("Esporta1");
  EsportaNumeriinSistemiRidotti1 =
      qv::addMenuItem(esporta, "EsportaNumeriinSistemiRidotti1", "Esporta Numeri in Sistemi Ridotti");
  EsportaNumeriinSistemiinSestine1 =
      qv::addMenuItem(esporta, "EsportaNumeriinSistemiinSestine1", "Esporta Numeri in Sistemi in Sestine");
  EsportainControlloVinciteSchede1 =
      qv::addMenuItem(esporta, "EsportainControlloVinciteSchede1", "Esporta Schede in Controllo Vincite Schede");
  EsportainControlloVinciteSistema1 =
      qv::addMenuItem(esporta, "EsportainControlloVinciteSistema1", "Esporta Schede in Controllo Vincite Sistema");

  // Several menu items reach the same handlers as the buttons, either directly or through press()
  // on the button, so both paths behave alike.
  qv::bind(Salva1, this, &Tsistem::Salva1Click);
  qv::bind(SalvaConNome1, this, &Tsistem::SalvaConNome);
  qv::bind(Apri1, this, &Tsistem::Apri1Click);
  qv::bind(Stampa1, this, &Tsistem::Stampa1Click);
  qv::bind(GeneraNumeriCasuali1, this, &Tsistem::GeneraNumeriCasuali1Click);
  qv::bind(Pulisci1, this, &Tsistem::Pulisci1Click);
  qv::bind(Chiudi1, this, &Tsistem::Chiudi1Click);
  qv::bind(VaiaSistemiRidotti1, this, &Tsistem::VaiaSistemiRidotti1Click);
  qv::bind(VaiaSistemiinSestine1, this, &Tsistem::VaiaSistemiinSestine1Click);
  qv::bind(VaiaCruciverba1, this, &Tsistem::VaiaCruciverba1Click);
  qv::bind(ApriMemoranduM1, this, &Tsistem::ApriMemoranduM1Click);
  qv::bind(EsportaNumeriinSistemiRidotti1, this, &Tsistem::EsportaNumeriinSistemiRidotti1Click);
  qv::bind(EsportaNumeriinSistemiinSestine1, this, &Tsistem::EsportaNumeriinSistemiinSestine1Click);
  qv::bind(EsportainControlloVinciteSchede1, this, &Tsistem::EsportainControlloVinciteSchede1Click);
  qv::bind(EsportainControlloVinciteSistema1, this, &Tsistem::EsportainControlloVinciteSistema1Click);
  // Saving starts disabled; Conferma or a successful cost update enables it.
  Salva1->setEnabled(false);
  return bar;
}

QWidget* Tsistem::buildPad() {
  auto* holder = new QWidget(this);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);

  auto* pad = qv::look::panel("Panel1", holder, qv::look::kOlive);
  auto* padLayout = new QVBoxLayout(pad);
  padLayout->addWidget(titolo("Scegli i Numeri del Sistema", pad), 0, Qt::AlignHCenter);
  auto* board = new QWidget(pad);
  // makeNumberBoard fills b with the 90 buttons, and b[n - 1] holds number n, as the loop below
  // relies on.
  b = qv::makeNumberBoard(board);
  QFont bold = font();
  bold.setBold(true);
  for (int n = 1; n <= 90; ++n) {
    qv::Button* button = b[n - 1];
    button->setFlat(true);
    button->setFont(bold);
    button->setFixedSize(30, 22);
    // White text marks a number that is not chosen. bClick reads this colour to choose between
    // adding and removing, so the colour is the board's only record of the choice.
    qv::look::setColour(button, QPalette::ButtonText, Qt::white);
    qv::bind(button, this, &Tsistem::bClick, n);
  }
  board->layout()->setContentsMargins(0, 0, 0, 0);
  board->setFixedSize(board->sizeHint());
  padLayout->addWidget(board, 0, Qt::AlignHCenter);
  column->addWidget(pad);

  ris1 = new qv::Label("ris1", holder, kManuale);
  ris1->setAlignment(Qt::AlignCenter);
  ris1->setStyleSheet("font-weight:bold; color:white;");
  qv::look::paint(ris1, qv::look::kOlive);
  column->addWidget(ris1);
  qv::bind(ris1, this, &Tsistem::ris1Click);

  // The slots: slot order runs down each column, left to right.
  auto* slotsPanel = qv::look::panel("Panel2", holder, qv::look::kSilver);
  auto* slotsColumn = new QVBoxLayout(slotsPanel);
  auto* grid = new QGridLayout;
  grid->setAlignment(Qt::AlignHCenter);
  grid->setHorizontalSpacing(24);
  slotsColumn->addLayout(grid);
  for (int k = 0; k < qv::kSystemSlots; ++k) {
    // The first slot is named Edit18 and the others Edit2 to Edit10, so the object names do not
    // follow slot order.
    caselle[k] = new qv::EditBox(k == 0 ? QString("Edit18") : QString("Edit%1").arg(k + 1), slotsPanel);
    // The slots are read-only: only the board, the random button, imports and opening a document
    // write them.
    caselle[k]->setReadOnly(true);
    caselle[k]->setFont(bold);
    caselle[k]->setAlignment(Qt::AlignCenter);
    caselle[k]->setFixedWidth(36);
    // Row k % 2 and column k / 2 put slot 4 at row 0, column 2 and slot 5 at row 1, column 2.
    grid->addWidget(caselle[k], k % 2, k / 2);
  }
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Numeri Messi in Gioco: ", slotsPanel));
  numeri = new qv::Label("numeri", slotsPanel, "0");
  numeri->setFont(bold);
  // The count label is sized for "10", its widest value.
  numeri->fitText(QString::number(qv::kSystemSlots));
  count->addWidget(numeri);
  count->addStretch();
  SpeedButton1 = new qv::Button("SpeedButton1", slotsPanel, "Casuali");
  SpeedButton1->setToolTip("Genera Numeri Casuali");
  BitBtn27 = qv::helpButton("BitBtn27", slotsPanel, qv::HelpLook::Plain);
  BitBtn1 = new qv::Button("BitBtn1", slotsPanel, "Calcola");
  BitBtn1->setFont(bold);
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(BitBtn27),
                     static_cast<QWidget*>(BitBtn1)})
    count->addWidget(w);
  slotsColumn->addLayout(count);
  auto* draw = new QHBoxLayout;
  draw->addWidget(new QLabel("Numeri Calcolati all'Estrazione Numero:", slotsPanel));
  Label50 = new qv::Label("Label50", slotsPanel, "xx");
  Label50->setFont(bold);
  Label50->fitText(QString::number(qv::kMaxDraws));
  draw->addWidget(Label50);
  draw->addStretch();
  ComboBox10 = new qv::ComboBox("ComboBox10", slotsPanel, items(qv::kSystemWheels), qs(qv::kAllWheelsItem), false);
  draw->addWidget(ComboBox10);
  slotsColumn->addLayout(draw);
  column->addWidget(slotsPanel);

  qv::bind(BitBtn1, this, &Tsistem::BitBtn1Click);
  qv::bind(SpeedButton1, this, &Tsistem::SpeedButton1Click);
  qv::bind(BitBtn27, this, &Tsistem::BitBtn27Click);
  return holder;
}

QWidget* Tsistem::buildReduction() {
  auto* panel = qv::look::panel("Panel3", this, qv::look::kSilver);
  auto* grid = new QGridLayout(panel);
  grid->addWidget(titolo("Pannello di Riduzione", panel, qv::look::kNavy), 0, 0, 1, 8);
  const char* captions[] = {"Non piu' di ", "Non piu' di", "Non piu' di", "Che il totale non superi",
                            "Che il totale non sia inferiore a", "Solo colonne con ", "Che ci siano"};
  for (int box = 1; box <= 7; ++box) {
    CheckBox[box - 1] = new qv::CheckBox(QString("CheckBox%1").arg(box), panel, captions[box - 1]);
    grid->addWidget(CheckBox[box - 1], box, 0);
    qv::bind(CheckBox[box - 1], this, &Tsistem::CheckBoxClick, box);
  }
  const QStringList atMost = items(qv::kAtMostItems), exactly = items(qv::kExactlyItems),
                    totals = items(qv::kTotalItems);
  // Each combo starts on its first item, except the three block combos, which start on 2. Their 2
  // + 2 + 2 = 6 matches the starting values of BlockCombos.
  edit12 = new qv::ComboBox("edit12", panel, atMost, "1", false);
  ComboBox1 = new qv::ComboBox("ComboBox1", panel, atMost, "1", false);
  ComboBox2 = new qv::ComboBox("ComboBox2", panel, atMost, "1", false);
  ComboBox3 = new qv::ComboBox("ComboBox3", panel, items(qv::kInitialItems), "0", false);
  ComboBox4 = new qv::ComboBox("ComboBox4", panel, totals, "100", false);
  ComboBox5 = new qv::ComboBox("ComboBox5", panel, totals, "100", false);
  ComboBox6 = new qv::ComboBox("ComboBox6", panel, exactly, "0", false);
  ComboBox7 = new qv::ComboBox("ComboBox7", panel, exactly, "2", false);
  ComboBox8 = new qv::ComboBox("ComboBox8", panel, exactly, "2", false);
  ComboBox9 = new qv::ComboBox("ComboBox9", panel, exactly, "2", false);
  const auto row = [&](int box, std::initializer_list<QWidget*> widgets) {
    int column = 1;
    for (QWidget* w : widgets) grid->addWidget(w, box, column++);
  };
  const auto label = [&](const QString& name, const QString& text) {
    auto* l = new qv::Label(name, panel, text);
    return static_cast<QWidget*>(l);
  };
  row(1, {edit12, label("Label1", "Pari")});
  row(2, {ComboBox1, label("Label2", "Dispari")});
  row(3, {ComboBox2, label("Label5", "Con"), ComboBox3, label("Label6", "Iniziale")});
  row(4, {ComboBox4});
  row(5, {ComboBox5});
  row(6, {ComboBox6, label("Label11", "Pari")});
  row(7, {ComboBox7, label("Label12", "numeri da 1 a 30")});
  row(8, {ComboBox8, label("Label13", "numeri da 31 a 60")});
  row(9, {ComboBox9, label("Label14", "numeri da 61 a 90")});
  // All value combos start disabled; CheckBoxClick enables only the combos of the ticked box.
  for (qv::ComboBox* c : {edit12, ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7,
                          ComboBox8, ComboBox9})
    c->setEnabled(false);
  // The block index 0 to 2 passed here is the `changed` argument of changeBlockCombo.
  qv::bind(ComboBox7, this, &Tsistem::BloccoChange, 0);
  qv::bind(ComboBox8, this, &Tsistem::BloccoChange, 1);
  qv::bind(ComboBox9, this, &Tsistem::BloccoChange, 2);

  BitBtn2 = new qv::Button("BitBtn2", panel, "Esegui Riduzione");
  BitBtn3 = new qv::Button("BitBtn3", panel, "Conferma");
  BitBtn4 = new qv::Button("BitBtn4", panel, "Cancella");
  auto* buttons = new QHBoxLayout;
  // Esegui Riduzione is enabled by ticking a box; Conferma and Cancella are enabled by Calcola or
  // by a reduction.
  for (qv::Button* button : {BitBtn2, BitBtn3, BitBtn4}) {
    button->setEnabled(false);
    buttons->addWidget(button);
  }
  // Rows 1 to 9 hold the conditions. Row 10 stretches so that the buttons on row 11 sit at the
  // foot of the panel.
  grid->setRowStretch(10, 1);
  grid->addLayout(buttons, 11, 0, 1, 8);  // at the foot of the panel
  qv::bind(BitBtn2, this, &Tsistem::BitBtn2Click);
  qv::bind(BitBtn3, this, &Tsistem::BitBtn3Click);
  qv::bind(BitBtn4, this, &Tsistem::BitBtn4Click);
  return panel;
}

QWidget* Tsistem::buildLists() {
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  const auto list = [&](qv::Memo*& memo, const QString& memoName, qv::EditBox*& count, const QString& countName) {
    auto* column = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel("Totale Schede", holder));
    count = new qv::EditBox(countName, holder, "0");
    count->setReadOnly(true);
    count->setFixedWidth(44);
    head->addWidget(count);
    column->addLayout(head);
    memo = new qv::Memo(memoName, holder);
    memo->setReadOnly(true);
    column->addWidget(memo, 1);
    row->addLayout(column, 1);
  };
  // Memo1 and Edit14 show the current system; Memo2 and Edit13 show the lines waiting for
  // Conferma. mostraCorrente and mostraInAttesa write the counts.
  list(Memo1, "Memo1", Edit14, "Edit14");
  list(Memo2, "Memo2", Edit13, "Edit13");
  return holder;
}

QWidget* Tsistem::buildLog() {
  auto* panel = qv::look::panel("Panel9", this, qv::look::kSilver);
  auto* column = new QVBoxLayout(panel);
  column->addWidget(titolo("Riduzioni Effettuate", panel, qv::look::kNavy));
  memo3 = new qv::Memo("memo3", panel);
  memo3->setReadOnly(true);
  column->addWidget(memo3, 1);
  // The hidden quanterid holds the number of log lines in memo3, and is rewritten after every
  // change to the log.
  quanterid = new qv::EditBox("quanterid", panel, "0");
  quanterid->hide();
  return panel;
}

QWidget* Tsistem::buildCosts() {
  auto* panel = qv::look::panel("Panel5", this, qv::look::kOlive);
  panel->setFixedWidth(280);
  auto* column = new QVBoxLayout(panel);
  column->addWidget(titolo("Gestione Spese", panel), 0, Qt::AlignHCenter);
  auto* stakes = new QGridLayout;
  const auto stake = [&](qv::EditBox*& box, const QString& name, const QString& caption, const QString& text, int at) {
    stakes->addWidget(titolo(caption, panel), at, 0);
    box = new qv::EditBox(name, panel, text);
    box->setFixedWidth(50);
    stakes->addWidget(box, at, 1);
    // Every edit of a stake runs PuntataChange, which enables Aggiorna Spese and marks the costs
    // as not updated.
    qv::bind(box, this, &Tsistem::PuntataChange);
  };
  stake(Edit15, "Edit15", "Ambo", qs(qv::kDefaultStakes[0]), 0);
  stake(Edit21, "Edit21", "Terno", qs(qv::kDefaultStakes[1]), 1);
  stake(Edit19, "Edit19", "Quat.", qs(qv::kDefaultStakes[2]), 2);
  stake(Edit20, "Edit20", "Cinq.", qs(qv::kDefaultStakes[3]), 3);
  column->addLayout(stakes);
  BitBtn5 = new qv::Button("BitBtn5", panel, "Aggiorna Spese");
  BitBtn5->setEnabled(false);
  column->addWidget(BitBtn5);
  qv::bind(BitBtn5, this, &Tsistem::BitBtn5Click);
  // The hidden Edit16 holds the slip stake as formatted text; scriviQuota writes it together with
  // quota_.
  Edit16 = new qv::EditBox("Edit16", panel, "1");
  Edit16->hide();

  QWidget* holder = nullptr;
  const auto perSlip =
      coppia(panel, "Label41", "Label42", QString(kQuotaScheda) + "1", QString(kQuotaScheda) + "200,00", &holder);
  Label41 = perSlip.coloured;
  Label42 = perSlip.white;
  column->addWidget(holder);
  const auto total =
      coppia(panel, "Label39", "Label40", QString(kTotale) + "0", QString(kTotale) + kImportoPiuLargo, &holder);
  Label39 = total.coloured;
  Label40 = total.white;
  column->addWidget(holder);

  auto* summary = qv::look::panel("Panel7", panel, Qt::black);
  auto* grid = new QGridLayout(summary);
  const auto amount = [&](qv::Label*& label, const QString& name, const QString& caption, const QColor& colour,
                          int at) {
    grid->addWidget(titolo(caption, summary, colour), at, 0);
    label = new qv::Label(name, summary, "0");
    label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
    label->fitText(kImportoPiuLargo);
    grid->addWidget(label, at, 1);
  };
  amount(spesai, "spesai", "Spesa Iniziale €:", kAqua, 0);
  amount(riduzione, "riduzione", "Riduzione €:", kRed, 1);
  amount(spesa, "spesa", "Spesa Finale €:", qv::look::kLime, 2);
  column->addWidget(summary);
  column->addStretch();
  return panel;
}

QWidget* Tsistem::buildDocuments() {
  auto* holder = new QWidget(this);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);

  auto* documents = qv::look::panel("Panel4", holder, qv::look::kOlive);
  auto* documentsLayout = new QGridLayout(documents);
  Label46 = new qv::Label("Label46", documents, kNuovoSistema);
  Label46->setStyleSheet("font-weight:bold; color:yellow;");
  BitBtn6 = new qv::Button("BitBtn6", documents, "Salva il Tuo Sistema");
  BitBtn7 = new qv::Button("BitBtn7", documents, "Salva con Nome");
  BitBtn8 = new qv::Button("BitBtn8", documents, "Apri Sistemi Salvati");
  SpeedButton3 = new qv::Button("SpeedButton3", documents);
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa il Tuo Sistema");
  documentsLayout->addWidget(Label46, 0, 0, 1, 4);
  documentsLayout->addWidget(BitBtn6, 1, 0);
  documentsLayout->addWidget(BitBtn7, 1, 1);
  documentsLayout->addWidget(BitBtn8, 1, 2);
  documentsLayout->addWidget(SpeedButton3, 1, 3);
  // Saving stays disabled until something is confirmed or the costs are updated.
  BitBtn6->setEnabled(false);
  row->addWidget(documents);

  const auto exports = [&](const QString& name, const QString& caption, qv::Button*& first, const QString& firstName,
                           const QString& firstCaption, const QString& firstHint, qv::Button*& second,
                           const QString& secondName, const QString& secondCaption, const QString& secondHint) {
    auto* panel = qv::look::panel(name, holder, qv::look::kOlive);
    auto* layout = new QGridLayout(panel);
    layout->addWidget(titolo(caption, panel), 0, 0, 1, 2, Qt::AlignHCenter);
    first = new qv::Button(firstName, panel, firstCaption);
    first->setToolTip(firstHint);
    second = new qv::Button(secondName, panel, secondCaption);
    // A button with an empty hint gets no tooltip, which is the case for the export to Sistemi in
    // Sestine.
    if (!secondHint.isEmpty()) second->setToolTip(secondHint);
    layout->addWidget(first, 1, 0);
    layout->addWidget(second, 1, 1);
    row->addWidget(panel);
  };
  exports("Panel6", "Esporta Numeri", BitBtn10, "BitBtn10", "Esporta Numeri in Sistemi Ridotti",
          "Esporta i numeri del sistema alla sezione Sistemi Ridotti", BitBtn63, "BitBtn63",
          "Esporta Numeri in Sistemi in Sestine", {});
  exports("Panel8", "Esporta Schede", BitBtn11, "BitBtn11", "in Controllo Vincite Schede",
          "Esporta tutte le schede nella sezione Controllo Vincite Schede", BitBtn9, "BitBtn9",
          "in Controllo Vincite Sistema", "Esporta tutte le schede nella sezione Controllo Vincite del Sistema");

  qv::bind(BitBtn6, this, &Tsistem::BitBtn6Click);
  qv::bind(BitBtn7, this, &Tsistem::BitBtn7Click);
  qv::bind(BitBtn8, this, &Tsistem::BitBtn8Click);
  qv::bind(SpeedButton3, this, &Tsistem::SpeedButton3Click);
  qv::bind(BitBtn10, this, &Tsistem::BitBtn10Click);
  qv::bind(BitBtn63, this, &Tsistem::BitBtn63Click);
  qv::bind(BitBtn11, this, &Tsistem::BitBtn11Click);
  qv::bind(BitBtn9, this, &Tsistem::BitBtn9Click);
  return holder;
}

// --- Helpers --------------------------------------------------------------------------------

namespace {

const char* kStampaDaConfermare =
    "Attenzione: Prima di stampare devi confermare i numeri calcolati fin'ora tramite il pulsante \"Conferma\".";
const char* kStampaDaCalcolare = "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".";
const char* kPuntataNonValida =
    "Attenzione: la puntata \"%1\" non è valida: scrivi un importo in euro con la virgola e al massimo due "
    "decimali (per esempio 0,8).";

}  // namespace

qv::SlotTexts Tsistem::testiCaselle() const {
  qv::SlotTexts slotTexts;
  // The slot texts are read as shown, in slot order, so "7", "07" and "" all reach the qv readers
  // unchanged.
  for (int k = 0; k < qv::kSystemSlots; ++k) slotTexts[k] = caselle[k]->text().toStdString();
  return slotTexts;
}

void Tsistem::scriviCaselle(const qv::SlotTexts& slotTexts) {
  // Writing a default SlotTexts clears all ten slots.
  for (int k = 0; k < qv::kSystemSlots; ++k) caselle[k]->write(qs(slotTexts[k]));
}

void Tsistem::contaNumeri() {
  // quantinumeri is shared state that numeriPerRidotti and apriDocumento read, so every change to
  // the slots must be followed by a call here.
  systemsState.quantinumeri = qv::filledSlots(testiCaselle());
  numeri->setText(QString::number(systemsState.quantinumeri));
}

void Tsistem::mostraCorrente() {
  Memo1->setLines(testiRighe(corrente_));
  Edit14->write(QString::number(corrente_.size()));
}

void Tsistem::mostraInAttesa() {
  Memo2->setLines(testiRighe(inAttesa_));
  Edit13->write(QString::number(inAttesa_.size()));
}

void Tsistem::scriviSpese() {
  spesai->setText(importo(spese_.initial));
  riduzione->setText(importo(spese_.reduction));
  spesa->setText(importo(spese_.final));
}

void Tsistem::scriviTotale(qv::Cents amount) {
  // Label39 and Label40 are the two layers of one shadowed label and must carry the same text.
  Label39->setText(kTotale + importo(amount));
  Label40->setText(Label39->text());
}

void Tsistem::scriviQuota(qv::Cents slip) {
  // quota_ is the slip stake that Conferma uses to price the kept lines, so it must be set before
  // any confirmation.
  quota_ = slip;
  Edit16->write(importo(slip));
  Label41->setText(kQuotaScheda + importo(slip));
  Label42->setText(Label41->text());
}

void Tsistem::mostraOrigine() {
  // The pointer cursor and the tooltip appear only for imported numbers; ris1Click then follows
  // the stored title.
  const bool imported = systemsState.numeriimportati == 1;
  ris1->setCursor(imported ? Qt::PointingHandCursor : Qt::ArrowCursor);
  ris1->setToolTip(imported ? "Clicca per tornare a " + systemsState.provenienzatuosistema : QString());
}

void Tsistem::abilitaSalva(bool enabled) {
  BitBtn6->setEnabled(enabled);
  Salva1->setEnabled(enabled);
}

qv::StakeTexts Tsistem::puntate() const {
  // The stakes in the fixed order ambo, terno, quaterna, cinquina, as typed, with empty boxes left
  // empty.
  return {Edit15->text().toStdString(), Edit21->text().toStdString(), Edit19->text().toStdString(),
          Edit20->text().toStdString()};
}

void Tsistem::scriviPuntate(const qv::StakeTexts& stakes) {
  const std::array<qv::EditBox*, 4> boxes = {Edit15, Edit21, Edit19, Edit20};
  for (int i = 0; i < 4; ++i) boxes[i]->write(qs(stakes[i]));
}

std::optional<qv::Cents> Tsistem::quotaDellePuntate(const qv::StakeTexts& stakes) {
  // slipStake sets bad to the first stake it refuses, and the message quotes that box's text.
  int bad = 0;
  const std::optional<qv::Cents> slip = qv::slipStake(stakes, &bad);
  if (!slip) qv::showMessage(QString(kPuntataNonValida).arg(qs(stakes[bad])));
  return slip;
}

qv::StakeTexts Tsistem::puntateLette() const {
  qv::StakeTexts stakes = puntate();
  for (std::string& stake : stakes)
    if (stake.empty()) stake += '0';
  return stakes;
}

bool Tsistem::sistemaPronto(const char* daConfermare, const char* daCalcolare) {
  // Returns true only for Ready. Otherwise it shows the message that matches the state and returns
  // false.
  switch (qv::currentSystemState(corrente_.empty(), inAttesa_.empty())) {
    case qv::CurrentSystem::Ready: return true;
    case qv::CurrentSystem::NotConfirmed: qv::showMessage(daConfermare); return false;
    case qv::CurrentSystem::NothingComputed: qv::showMessage(daCalcolare); return false;
  }
  // Reached only if the state holds a value outside its three items.
  return false;
}

std::vector<qv::ComboBox*> Tsistem::valori(int box) const {
  // The value combos of a box, in the order readCondition expects; any box above 6 gets the three
  // block combos.
  switch (box) {
    case 1: return {edit12};
    case 2: return {ComboBox1};
    case 3: return {ComboBox2, ComboBox3};
    case 4: return {ComboBox4};
    case 5: return {ComboBox5};
    case 6: return {ComboBox6};
    default: return {ComboBox7, ComboBox8, ComboBox9};
  }
}

// --- Entry methods ----------------------------------------------------------------------------

void Tsistem::apri(const QString& estrazione) {
  // The draw label is set before the window is shown, so the first display already carries it.
  Label50->setText(estrazione);
  showWindow();
}

void Tsistem::segnaScelto(int n) { qv::segnaScelto(b, n); }

void Tsistem::esportainsistema(const EsportazioneSistema& e) {
  // Everything is cleared first, so an import replaces the system, costs, log and board marks.
  Pulisci1Click();
  std::vector<std::string> texts;
  for (const QString& n : e.numeri) texts.push_back(n.toStdString());
  // A text that is not a number from 1 to 90, or that repeats an earlier number, leaves its slot
  // empty.
  const qv::PadIntake intake = qv::padIntake(texts);
  for (int k = 0; k < qv::kSystemSlots; ++k) {
    caselle[k]->write(qs(intake.slotTexts[k]));
    // Slots that padIntake leaves empty pass 0 here.
    segnaScelto(intake.numbers[k]);
  }
  BitBtn1->setEnabled(true);
  ris1->setText(e.didascalia);
  contaNumeri();
  systemsState.numeriimportati = 1;
  // The source title is stored in quotes, the form that backLinkWindow looks up.
  systemsState.provenienzatuosistema = qs(qv::quotedTitle(e.titolo.toStdString()));
  mostraOrigine();
  if (!e.avviso.isEmpty()) qv::showMessage(e.avviso);
  // During a relay to Sistemi Ridotti, staffettaridotti raises esportaridotti, so the method stops
  // here. It leaves the draw, wheel and showing alone, and the relay clears the pad afterwards.
  if (e.staffetta && systemsState.esportaridotti == 1) return;
  Label50->setText(e.estrazione);
  // A wheel that is not a combo item is ignored, leaving the "Su Tutte le Ruote" set by
  // Pulisci1Click.
  if (qv::isSystemWheel(e.ruota.toStdString())) ComboBox10->write(e.ruota);
  if (e.nazionale) {
    // For the national wheel both checker exports stay disabled until FormClose enables them
    // again.
    BitBtn9->setEnabled(false);
    BitBtn11->setEnabled(false);
  }
  // The window that sent the numbers is closed before this one is shown.
  if (e.chiude) e.chiude->close();
  showWindow();
}

// --- Pad ---------------------------------------------------------------------------------------

void Tsistem::bClick(int n) {
  qv::Button* button = b[n - 1];
  // A white number is not chosen yet: it turns lime and takes a slot. Any other colour means it is
  // chosen and is taken out.
  if (button->palette().color(QPalette::ButtonText) == QColor(Qt::white)) {
    qv::look::setColour(button, QPalette::ButtonText, qv::look::kLime);
    metti(n);
  } else {
    togli(n);
    // The button turns white even when no slot held the number.
    qv::look::setColour(button, QPalette::ButtonText, Qt::white);
  }
}

void Tsistem::metti(int n) {
  const int slot = qv::firstEmptySlot(testiCaselle());
  // With all ten slots filled, the button goes back to white, undoing the lime set by bClick.
  if (slot < 0) {
    qv::showMessage(
        "Attenzione: 10 Numeri gia' inseriti, se vuoi cambiarli clicca su un numero verde per eliminare il suo "
        "corrispettivo.");
    qv::look::setColour(b[n - 1], QPalette::ButtonText, Qt::white);
  } else {
    caselle[slot]->write(QString::number(n));
    contaNumeri();
  }
  // Calcola is enabled even when the pad was full and nothing changed.
  BitBtn1->setEnabled(true);
}

void Tsistem::togli(int n) {
  BitBtn1->setEnabled(true);
  // Only one slot is emptied: the first holding "7" or, failing that, "07" for n = 7.
  const int slot = qv::slotHolding(testiCaselle(), n);
  if (slot >= 0) caselle[slot]->write({});
  contaNumeri();
}

void Tsistem::puliscinumeri() {
  for (qv::Button* button : b) qv::look::setColour(button, QPalette::ButtonText, Qt::white);
}

void Tsistem::toglicheck() {
  for (qv::CheckBox* box : CheckBox) box->write(false);
}

void Tsistem::lasciaNazionale() {
  // Clears the whole window when the national wheel is selected.
  if (ComboBox10->text().toStdString() == qv::kNationalWheel) Pulisci1Click();
}

void Tsistem::Pulisci1Click() {
  spese_ = {};
  scriviSpese();
  scriviCaselle({});
  corrente_.clear();
  inAttesa_.clear();
  Memo1->clear();
  Memo2->clear();
  Edit14->write({});
  Edit13->write({});
  contaNumeri();
  scriviTotale(spese_.initial);
  // A cleared window points at the last draw in the archive.
  Label50->setText(QString::number(archiveState.ultimaestrazione));
  ComboBox10->write(qs(qv::kAllWheelsItem));
  Label46->setText(kNuovoSistema);
  memo3->clear();
  quanterid->write("0");
  toglicheck();
  abilitaSalva(false);
  setWindowTitle(kCaptionNuovo);
  ris1->setText(kManuale);
  systemsState.provenienzatuosistema.clear();
  systemsState.numeriimportati = 0;
  mostraOrigine();
  puliscinumeri();
  // Nothing is left to confirm or cancel.
  BitBtn3->setEnabled(false);
  BitBtn4->setEnabled(false);
  // With no remembered reduction, the next Conferma logs nothing. With sviluppate_ at 0, recosting
  // starts from no developed lines.
  ultimaRiduzione_.reset();
  sviluppate_ = 0;
}

void Tsistem::SpeedButton1Click() {
  puliscinumeri();
  // The board colours are cleared first. The ten drawn numbers then fill every slot, so no slot
  // stays empty.
  const qv::SlotNumbers drawn = qv::randomSlotNumbers(caso_);
  for (int n : drawn) segnaScelto(n);
  // The numbers are written without a leading zero; Calcola rewrites them with two digits.
  for (int k = 0; k < qv::kSystemSlots; ++k) caselle[k]->write(QString::number(drawn[k]));
  contaNumeri();
  BitBtn1->setEnabled(true);
}

void Tsistem::GeneraNumeriCasuali1Click() { SpeedButton1->press(); }

void Tsistem::BitBtn27Click() { qv::showMessage(kAiuto); }

void Tsistem::Chiudi1Click() { close(); }

void Tsistem::vaiA(qv::Window* target) {
  target->showWindow();
  close();
  target->showWindow();
}

void Tsistem::VaiaSistemiRidotti1Click() { vaiA(Form31); }
void Tsistem::VaiaSistemiinSestine1Click() { vaiA(Form60); }
void Tsistem::VaiaCruciverba1Click() { vaiA(Form55); }
void Tsistem::ApriMemoranduM1Click() { Form49->showWindow(); }

// --- "Calcola" --------------------------------------------------------------------------------

void Tsistem::BitBtn1Click() {
  // The checks run in order: fewer than seven filled slots first, then slot by slot a text that is
  // not a number, then a repeated number.
  const qv::SlotsReading reading = qv::readSystemSlots(testiCaselle());
  switch (reading.problem) {
    case qv::SlotsReading::Problem::None: break;
    case qv::SlotsReading::Problem::TooFew:
      qv::showMessage(
          "Attenzione prima di calcolare devi scegliere da 7 a 10 numeri cliccando nell'apposita pulsantiera.");
      return;
    case qv::SlotsReading::Problem::NotANumber:
      qv::showMessage(QString("Attenzione: \"%1\" non è un numero valido: i numeri del sistema vanno da 1 a 90.")
                          .arg(qs(reading.text)));
      return;
    case qv::SlotsReading::Problem::Repeated:
      qv::showMessage(QString("Attenzione: il numero %1 è inserito due volte: i numeri del sistema devono essere "
                              "tutti diversi.")
                          .arg(qs(reading.text)));
      return;
  }
  // The stakes are checked before anything on screen is cleared, so a bad stake leaves the
  // previous system as it was.
  const qv::StakeTexts stakes = puntateLette();
  const std::optional<qv::Cents> slip = quotaDellePuntate(stakes);
  if (!slip) return;
  // The user is asked only when a confirmed system exists; lines waiting for Conferma are dropped
  // without asking.
  if (!corrente_.empty() &&
      !qv::askYesNo("Attenzione: se continui il sistema precedente verrà cancellato. Vuoi Continuare?"))
    return;

  corrente_.clear();
  mostraCorrente();
  toglicheck();
  memo3->clear();
  quanterid->write("0");
  // A new development makes the window's content unsaved.
  systemsState.tuosistemanonsalvato = 1;
  BitBtn3->setEnabled(true);
  scriviCaselle(qv::twoDigitSlots(reading.numbers));
  // The number of lines is C(n, 6): 7 numbers give 7 lines, 8 give 28, and 10 give 210.
  inAttesa_ = qv::developSystem(reading.numbers);
  // sviluppate_ keeps the developed count, which recostSpend needs when no system has been costed
  // yet.
  sviluppate_ = static_cast<int>(inAttesa_.size());
  mostraInAttesa();
  // The stakes go back with empty boxes shown as "0".
  scriviPuntate(stakes);
  scriviQuota(*slip);
  // Only the initial spend is set: 28 lines at a 1,00 slip cost 28,00, while the saving and the
  // final spend stay 0 until Conferma.
  spese_ = {sviluppate_ * *slip, 0, 0};
  scriviSpese();
  scriviTotale(spese_.initial);
  contaNumeri();
  // Calcola stays disabled until the pad changes or Cancella is pressed.
  BitBtn1->setEnabled(false);
  BitBtn4->setEnabled(true);
  setWindowTitle(kCaptionNuovo);
  Label46->setText(kNuovoSistema);
  // A development is not a reduction, so the next Conferma must not write a log entry.
  ultimaRiduzione_.reset();
}

// --- Reduction ---------------------------------------------------------------------------------

void Tsistem::CheckBoxClick(int box) {
  const bool ticked = CheckBox[box - 1]->isChecked();
  // Ticking a box unticks all the others, so at most one condition is ever active.
  if (ticked) {
    BitBtn2->setEnabled(true);
    for (int other = 1; other <= 7; ++other)
      if (other != box) CheckBox[other - 1]->write(false);
  }
  // Only the combos of the clicked box are enabled or disabled.
  for (qv::ComboBox* c : valori(box)) c->setEnabled(ticked);
  // Esegui Riduzione is disabled once no box is ticked.
  if (!ticked && std::none_of(CheckBox.begin(), CheckBox.end(), [](qv::CheckBox* c) { return c->isChecked(); }))
    BitBtn2->setEnabled(false);
}

void Tsistem::BitBtn2Click() {
  if (!sistemaPronto("Attenzione: per effettuare delle riduzioni devi prima confermare i numeri calcolati fin'ora "
                     "cliccando il pulsante 'Conferma'.",
                     "Attenzione: per effettuare delle riduzioni devi prima calcolare dei numeri tramite il "
                     "pulsante 'Calcola'.")) {
    // On refusal the ticks are cleared as well.
    toglicheck();
    return;
  }
  const auto ticked = std::find_if(CheckBox.begin(), CheckBox.end(), [](qv::CheckBox* c) { return c->isChecked(); });
  if (ticked == CheckBox.end()) return;
  const int box = static_cast<int>(ticked - CheckBox.begin()) + 1;
  std::vector<std::string> values;
  for (qv::ComboBox* c : valori(box)) values.push_back(c->text().toStdString());
  const std::optional<qv::Condition> condition = qv::readCondition(box, values);
  // A value that is not one of its combo's items throws instead of showing a message.
  if (!condition) throw qv::Error("Attenzione: scegli i valori della condizione dai loro elenchi");
  if (box == 7 && !qv::blocksAddUpToSix(*condition)) {
    qv::showMessage("Attenzione la somma delle tre celle deve sempre essere uguale a 'sei'");
    return;
  }
  // Pending lines whose count differs from the current system are an unconfirmed reduction and
  // need the user's consent. A reduction that removed no line has the same size and is replaced
  // without asking.
  if (!inAttesa_.empty() && inAttesa_.size() != corrente_.size() &&
      !qv::askYesNo("Attenzione: non hai confermato l'ultima riduzione effettuata, se continui l'ultima riduzione "
                    "verrà annullata. Vuoi Continuare?"))
    return;
  // The reduction always starts from corrente_, not from the pending lines, so two conditions
  // never chain without a Conferma between them.
  inAttesa_ = qv::reduceLines(corrente_, *condition);
  mostraInAttesa();
  BitBtn4->setEnabled(true);
  // A condition that removes every line cannot be confirmed.
  BitBtn3->setEnabled(!inAttesa_.empty());
  // The condition is kept for the log that Conferma writes.
  ultimaRiduzione_ = condition;
}

void Tsistem::BitBtn3Click() {
  abilitaSalva(true);
  BitBtn3->setEnabled(false);
  // Only a reduction is logged; after Calcola ultimaRiduzione_ is empty, so confirming a
  // development adds nothing to the log.
  if (ultimaRiduzione_) {
    // The removed count must be taken before corrente_ is replaced: 210 current lines and 84
    // pending give 126.
    const auto log =
        qv::conditionLog(*ultimaRiduzione_, static_cast<int>(corrente_.size()) - static_cast<int>(inAttesa_.size()));
    memo3->addLine(qs(log[0]));
    memo3->addLine(qs(log[1]));
    quanterid->write(QString::number(memo3->lineCount()));
  }
  corrente_ = inAttesa_;
  mostraCorrente();
  // The initial spend is kept and the final spend is priced on the kept lines. For example, 210
  // developed lines at a 1,00 slip cost 210,00 initially, and keeping 84 lines gives a final spend
  // of 84,00.
  spese_ = qv::confirmedSpend(spese_.initial, static_cast<int>(corrente_.size()), quota_);
  scriviSpese();
  // After a confirmation the total shows the final spend.
  scriviTotale(spese_.final);
  inAttesa_.clear();
  mostraInAttesa();
  BitBtn4->setEnabled(false);
  toglicheck();
  ultimaRiduzione_.reset();
}

void Tsistem::BitBtn4Click() {
  // Only the pending lines are dropped; the current system and its costs stay.
  inAttesa_.clear();
  mostraInAttesa();
  BitBtn3->setEnabled(false);
  BitBtn1->setEnabled(true);
  BitBtn4->setEnabled(false);
  // With no current system, the cancelled development was all there was, so the initial spend goes
  // back to 0.
  if (corrente_.empty()) {
    spese_.initial = 0;
    scriviSpese();
    scriviTotale(0);
  }
  ultimaRiduzione_.reset();
}

void Tsistem::BloccoChange(int block) {
  const std::array<qv::ComboBox*, 3> combos = {ComboBox7, ComboBox8, ComboBox9};
  // The values are read from the combos, because the user's pick is already in the changed one.
  for (int i = 0; i < 3; ++i) blocchi_.values[i] = qv::toInt(combos[i]->text());
  // With 2 and 3 marked, the third combo becomes 1. With 4 and 5 marked it would be -3, so the
  // change is refused and no combo is rewritten.
  if (!qv::changeBlockCombo(blocchi_, block)) {
    qv::showMessage("Attenzione: la somma delle tre finestre deve essere al massimo 6");
    return;
  }
  // All three are written back, since a combo reading 6 sets the other two to 0.
  for (int i = 0; i < 3; ++i) combos[i]->write(QString::number(blocchi_.values[i]));
}

// --- Costs ---------------------------------------------------------------------------------------

void Tsistem::BitBtn5Click() {
  // Only lines waiting with no current system block the update; with nothing computed, just the
  // slip stake and its shown amounts change.
  if (corrente_.empty() && !inAttesa_.empty()) {
    qv::showMessage(
        "Attenzione: prima di aggiornare il pannello spese devi confermare i numeri calcolati fin'ora cliccando il "
        "pulsante 'Conferma'.");
    return;
  }
  const std::array<qv::EditBox*, 4> boxes = {Edit15, Edit21, Edit19, Edit20};
  // A point is refused before any parsing: that box is reset to "0" and given the focus.
  if (const int point = qv::firstStakeWithPoint(puntate()); point >= 0) {
    boxes[point]->write("0");
    boxes[point]->setFocus();
    qv::showMessage("Attenzione: Non sono ammessi Punti, utilizza la Virgola");
    return;
  }
  // Empty boxes are written as "0" first, so the stakes accepted below never hold an empty text.
  scriviPuntate(puntateLette());
  const std::optional<qv::Cents> slip = quotaDellePuntate(puntate());
  if (!slip) return;
  // The default stakes 0,8 + 0,2 + 0 + 0 make a 1,00 slip, which is accepted. A refused slip
  // brings back the last accepted stakes.
  switch (qv::checkSlipStake(*slip)) {
    case qv::SlipStake::Accepted: break;
    case qv::SlipStake::OutOfRange:
      qv::showMessage("Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.");
      scriviPuntate(puntateAccettate_);
      return;
    case qv::SlipStake::NotHalfMultiple:
      qv::showMessage("Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro");
      scriviPuntate(puntateAccettate_);
      return;
  }
  scriviQuota(*slip);
  // Example: 84 current lines with a final spend of 84,00 were costed at 1,00. At a new slip of
  // 1,50 the final spend becomes 126,00, an initial 210,00 becomes 315,00, and the saving becomes
  // 189,00.
  spese_ = qv::recostSpend(spese_, static_cast<int>(corrente_.size()), sviluppate_, *slip);
  scriviSpese();
  scriviTotale(spese_.final);
  // Saving is enabled only for a confirmed system with nothing pending.
  if (!corrente_.empty() && inAttesa_.empty()) abilitaSalva(true);
  puntateAccettate_ = puntate();
  BitBtn5->setEnabled(false);
  // speseaggiornate = 1 lets schedePerStampa go ahead; PuntataChange sets it back to 0.
  systemsState.speseaggiornate = 1;
}

void Tsistem::PuntataChange() {
  // Any stake edit marks the costs as stale until Aggiorna Spese succeeds.
  BitBtn5->setEnabled(true);
  systemsState.speseaggiornate = 0;
}

// --- Show, close and back-link ---------------------------------------------------------------

void Tsistem::FormShow() {
  // The origin cursor and the count are refreshed each time the window is shown, since other
  // windows may have changed the shared state.
  mostraOrigine();
  contaNumeri();
}

void Tsistem::ris1Click() { tornaorigine(systemsState.provenienzatuosistema, qv::BackLinkReader::SistemLabel, this); }

void Tsistem::FormClose() {
  // The close step follows the back-link of the stored title, then enables the checker exports
  // that the national wheel turned off.
  tornaorigine(systemsState.provenienzatuosistema, qv::BackLinkReader::SistemClose, this);
  BitBtn9->setEnabled(true);
  BitBtn11->setEnabled(true);
}

// --- Document and print ----------------------------------------------------------------------

qv::SystemDocument Tsistem::documento() const {
  qv::SystemDocument d;
  d.slotTexts = testiCaselle();
  // Amounts are saved formatted from spese_, and readSystemDocument parses them back.
  d.initialSpend = qv::formatAmount(spese_.initial);
  d.reduction = qv::formatAmount(spese_.reduction);
  d.finalSpend = qv::formatAmount(spese_.final);
  // The stakes are saved as typed; an empty box reads back as "0".
  d.stakes = puntate();
  d.wheel = ComboBox10->text().toStdString();
  d.drawNumber = Label50->text().toStdString();
  d.log = toStd(memo3->lines());
  // Only corrente_ is saved, so lines waiting for Conferma never reach a document.
  for (const auto& line : corrente_) d.lines.push_back(qv::betLineText(line));
  return d;
}

void Tsistem::salva(bool conNome) {
  if (!sistemaPronto("Attenzione: Prima di salvare devi confermare i numeri calcolati fin'ora tramite il pulsante "
                     "'Conferma'.",
                     "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante 'Calcola'."))
    return;
  // The stakes are saved as typed; they must read back when the document is opened.
  if (!quotaDellePuntate(puntateLette())) return;
  QStringList lines;
  for (const std::string& line : qv::systemDocumentLines(documento())) lines << qs(line);
  MainForm->salvaDocumento(qv::kSystemDocumentKind, lines, conNome);
}

void Tsistem::BitBtn6Click() { salva(false); }
// The menu item presses the button, so both go through salva(false).
void Tsistem::Salva1Click() { BitBtn6->press(); }
void Tsistem::SalvaConNome() { salva(true); }
void Tsistem::BitBtn7Click() { SalvaConNome(); }

void Tsistem::BitBtn8Click() {
  // The user is asked only when there are lines, current or pending, to lose.
  if ((!corrente_.empty() || !inAttesa_.empty()) &&
      !qv::askYesNo("Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi "
                    "Continuare?"))
    return;
  MainForm->apriDocumento(qv::kSystemDocumentKind);
}

void Tsistem::Apri1Click() { BitBtn8->press(); }

DocumentOwner::Opened Tsistem::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const std::optional<qv::SystemDocument> d = qv::readSystemDocument(lines);
  // The document is checked whole before any widget is written, so an invalid file leaves the
  // window as it was.
  if (!d) return DocumentOwner::Opened::Invalid;
  scriviCaselle(d->slotTexts);
  // These dereferences rely on readSystemDocument having already parsed each amount.
  spese_ = {*qv::parseAmount(d->initialSpend), *qv::parseAmount(d->reduction), *qv::parseAmount(d->finalSpend)};
  scriviSpese();
  memo3->setLines(toQt(d->log));
  quanterid->write(QString::number(d->log.size()));
  scriviPuntate(d->stakes);
  ComboBox10->write(qs(d->wheel));
  Label50->setText(qs(d->drawNumber));
  // contaNumeri must run before sviluppate_ is computed below, because that step reads
  // quantinumeri.
  contaNumeri();
  puliscinumeri();
  // Empty slots give 0.
  for (const std::string& slot : d->slotTexts) segnaScelto(qv::readSlotNumber(slot).value_or(0));
  scriviQuota(*qv::slipStake(d->stakes));
  scriviTotale(spese_.final);
  // Passing the full size makes readBetLines convert every stored line; readSystemDocument has
  // already checked them.
  corrente_ = *qv::readBetLines(d->lines, static_cast<int>(d->lines.size()));
  mostraCorrente();
  // The pending lines belonged to the system on screen before.
  inAttesa_.clear();
  mostraInAttesa();
  BitBtn3->setEnabled(false);
  BitBtn4->setEnabled(false);
  ultimaRiduzione_.reset();
  setWindowTitle(kCaptionFile + name);
  Label46->setText("Sistema: " + name);
  // Calcola, Aggiorna Spese and saving start disabled: the opened system matches its file.
  BitBtn1->setEnabled(false);
  BitBtn5->setEnabled(false);
  BitBtn6->setEnabled(false);
  systemsState.tuosistemanonsalvato = 0;
  puntateAccettate_ = d->stakes;
  // The document stores no developed count, so it is rebuilt from the slots: 10 filled slots give
  // 210.
  sviluppate_ = qv::integralLines(systemsState.quantinumeri);
  return DocumentOwner::Opened::Loaded;
}

void Tsistem::SpeedButton3Click() {
  // Only a confirmed system is printed; lines waiting for Conferma are refused through
  // sistemaPronto.
  if (!sistemaPronto(kStampaDaConfermare, kStampaDaCalcolare)) return;
  // The report takes the amounts and counts as the labels show them, not from spese_.
  qv::SystemReport report{Label46->text().toStdString(), numeri->text().toStdString(), testiCaselle(),
                          spesai->text().toStdString(),  riduzione->text().toStdString(),
                          spesa->text().toStdString(),   Edit14->text().toStdString(), {}};
  for (const auto& line : corrente_) report.lines.push_back(qv::betLineText(line));
  QStringList lines = qv::reportHeading(
      166, {QString(24, ' ') + "Crea il Tuo Sistema Ridotto ~ Quadrivento ~ by " + qv::web::kProductAddress});
  for (const std::string& line : qv::systemReportBody(report, qv::web::kProductAddress)) lines << qs(line);
  qv::stampaanteprima(lines);
}

void Tsistem::Stampa1Click() { SpeedButton3->press(); }

// --- Exports ------------------------------------------------------------------------------------

NumeriPerSistemi Tsistem::numeriPerSestine() const {
  NumeriPerSistemi n;
  // The gaps are closed: slots "05", "", "12" give "05", "12".
  for (const std::string& number : qv::padNumbers(testiCaselle())) n.numeri << qs(number);
  n.sistema = 1;  // b1, "10 numeri in 10 sestine"
  n.titolo = qs(qv::quotedTitle(kTitolo));
  n.estrazione = Label50->text();
  n.ruota = ComboBox10->text();
  // The national flag comes from the shared flags, not from the wheel combo.
  n.nazionale = sharedFlags.risultatinazionale == 1;
  return n;
}

std::optional<NumeriPerSistemi> Tsistem::numeriPerRidotti() {
  // The count comes from quantinumeri, so it reflects the last contaNumeri. Counts 5 to 10 each
  // map to a reduced system.
  if (systemsState.quantinumeri < qv::kMinReducedExport) {
    qv::showMessage("Attenzione: non puoi esportare meno di 5 numeri");
    return std::nullopt;
  }
  NumeriPerSistemi n = numeriPerSestine();
  n.sistema = qv::reducedSystemForCount(systemsState.quantinumeri);
  return n;
}

bool Tsistem::esportaInRidotti() {
  const std::optional<NumeriPerSistemi> n = numeriPerRidotti();
  // True only when the count was accepted and Sistemi Ridotti took the numbers.
  return n && qv::reducedSystems().esportainridotti({.numeri = n->numeri,
                                        .titolo = kTitolo,
                                        .estrazione = n->estrazione,
                                        .ruota = n->ruota,
                                        .massimo = kMassimoStaffetta,
                                        .nazionale = n->nazionale,
                                        .chiude = this});
}

void Tsistem::BitBtn10Click() { esportaInRidotti(); }

bool Tsistem::staffettaridotti(const EsportazioneSistema& e) {
  // The wheel is checked before anything is cleared, so a refused relay leaves the window as it
  // was.
  if (!qv::isSystemWheel(e.ruota.toStdString())) {
    qv::showMessage(QString("Attenzione: la ruota \"%1\" non è una delle ruote di \"Sistemi Ridotti\".").arg(e.ruota));
    return false;
  }
  bool relayed = false;
  {
    // Raised keeps esportaridotti up only for this block, which makes esportainsistema stop before
    // writing the draw, the wheel and showing the window.
    const Raised relay(systemsState.esportaridotti);
    esportainsistema(e);
    relayed = esportaInRidotti();
  }
  // The pad is cleared after the relay whether or not it succeeded.
  Pulisci1Click();
  // Only a successful relay writes where the numbers came from into Sistemi Ridotti.
  if (relayed) Form31->scriviProvenienza(e.titolo, e.estrazione, e.ruota, e.nazionale);
  return relayed;
}

// "Sistemi in Sestine" takes the numbers on "10 numeri in 10 sestine", pressed again once shown.
void Tsistem::BitBtn63Click() {
  const NumeriPerSistemi n = numeriPerSestine();
  EsportazioneSestine fill{n.numeri, n.sistema, n.titolo, n.estrazione, n.ruota};
  // ripremi asks Sistemi in Sestine to press the system button again once it is shown.
  fill.ripremi = true;
  fill.nazionale = n.nazionale;
  fill.chiude = this;
  Form60->esportainsestine(fill);
}

void Tsistem::EsportaNumeriinSistemiRidotti1Click() { BitBtn10->press(); }
void Tsistem::EsportaNumeriinSistemiinSestine1Click() { BitBtn63->press(); }

std::optional<qv::CheckerHandOver> Tsistem::schedePerControllo() {
  // The snapshot carries the lines and texts as shown. readCheckerHandOver checks, in order, the
  // national wheel, the lists, the draw, the lines and the stakes.
  qv::SystemSnapshot window;
  for (const auto& line : corrente_) window.current.push_back(qv::betLineText(line));
  window.currentCount = Edit14->text().toStdString();
  window.pendingEmpty = inAttesa_.empty();
  window.stakes = puntate();
  window.wheel = ComboBox10->text().toStdString();
  window.drawNumber = Label50->text().toStdString();
  window.systemName = Label46->text().toStdString();
  // The last draw in the archive bounds the draw the check starts from.
  const qv::HandOverReading reading = qv::readCheckerHandOver(window, archiveState.ultimaestrazione);
  switch (reading.problem) {
    case qv::HandOverProblem::None: return reading.handOver;
    case qv::HandOverProblem::NationalWheel:
      qv::showMessage("Questa funzione non è ancora disponibile per la Ruota Nazionale");
      break;
    case qv::HandOverProblem::NotConfirmed:
      qv::showMessage(
          "Attenzione: devi prima confermare i numeri calcolati fin'ora cliccando il pulsante 'Conferma'.");
      break;
    case qv::HandOverProblem::NothingComputed:
      qv::showMessage("Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
      break;
    case qv::HandOverProblem::BadDraw:
      qv::showMessage(QString("Attenzione: \"%1\" non è il numero di un'estrazione: il sistema non sa da quale "
                              "estrazione cominciare il controllo.")
                          .arg(qs(reading.text)));
      break;
    case qv::HandOverProblem::BadLines:
      qv::showMessage("Attenzione: il numero delle schede del sistema non corrisponde alle schede presenti.");
      break;
    case qv::HandOverProblem::BadStake: qv::showMessage(QString(kPuntataNonValida).arg(qs(reading.text))); break;
  }
  return std::nullopt;
}

namespace {

// The checked system as the win checkers take it.
qv::SystemHandOver perIControlli(const qv::CheckerHandOver& checked) {
  qv::SystemHandOver handOver;
  for (const auto& line : checked.lines) handOver.lines.push_back(qv::betLineText(line));
  handOver.numbersPerLine = qv::kLineNumbers;
  std::copy(checked.stakes.begin(), checked.stakes.end(), handOver.stakes.begin());
  handOver.wheel = checked.wheel;
  // The checkers start from the draw after this one: the start draw found here.
  handOver.drawLabel = std::to_string(std::max(checked.startDraw - 1, 1));
  handOver.title = checked.systemName;
  handOver.sender = qv::SystemSender::BuildYourOwn;
  return handOver;
}

}  // namespace

void Tsistem::BitBtn11Click() {
  // The same checked system goes to either checker; only the receiving window differs.
  if (const auto checked = schedePerControllo()) qv::slipChecker().esportaincontrollo(perIControlli(*checked));
}

void Tsistem::BitBtn9Click() {
  if (const auto checked = schedePerControllo()) qv::systemChecker().esportaincontrollo(perIControlli(*checked));
}

void Tsistem::EsportainControlloVinciteSchede1Click() { BitBtn11->press(); }
void Tsistem::EsportainControlloVinciteSistema1Click() { BitBtn9->press(); }

std::optional<std::vector<qv::BetLine>> Tsistem::schedePerStampa() {
  // Pressing Aggiorna Spese first validates the typed stakes. The flag is then checked: a stake
  // refused by range, step or format leaves it at 0 when the stakes were edited since the last
  // accepted update.
  BitBtn5->press();
  if (systemsState.speseaggiornate != 1) return std::nullopt;
  // The lines are handed over only from a confirmed system.
  if (!sistemaPronto(kStampaDaConfermare, kStampaDaCalcolare)) return std::nullopt;
  return corrente_;
}

void Tsistem::SpeedButton2Click() {
  const std::optional<std::vector<qv::BetLine>> lines = schedePerStampa();
  if (!lines) return;
  // The stakes are sent as typed, and the wheel is read from the combo for each slip.
  const std::array<QString, 4> stakes = {Edit15->text(), Edit21->text(), Edit19->text(), Edit20->text()};
  // From a cleared slip, so that nothing left on the slip printer is printed with the lines.
  Form69->SpeedButton6Click();
  for (const qv::BetLine& line : *lines) {
    QStringList numbers;
    for (int n : line) numbers << QString::number(n);
    Form69->inviaschedina(numbers, stakes, ComboBox10->text());
  }
  Form69->SpeedButton6Click();
}
