#include "systems/sestine_systems_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "play/play_state.h"
#include "play/prize_result_window.h"
#include "play/slip_checker_window.h"
#include "play/system_checker_window.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/state.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_document.h"
#include "systems/system_trend_window.h"
#include "systems/systems_state.h"

TForm60* Form60 = nullptr;

namespace {

using namespace qv::systemwindow;

const char* kCaption = "I Sistemi in Sestine di Quadrivento: ";
const char* kCaptionFile = "Sistemi in Sestine di Quadrivento: ";
const char* kNuovoSistema = "Nuovo Sistema";
const char* kNessuno = "Sistema Selezionato: nessuno";
const char* kPerderai = "Attenzione: importando dei numeri perderai i dati attualmente visualizzati. Vuoi Continuare?";
const CostMessages kCostMessages = {
    "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.",
    "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro"};
constexpr int kDocumentKind = 71;
const QColor kYellow(0xFF, 0xFF, 0x00);

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TForm60::TForm60()
    : qv::Window("Form60", QString(kCaption) + kNuovoSistema),
      casuale_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildMenus();
  layout->addWidget(buildSystems(this));

  auto* lower = new QWidget(this);
  qv::look::paint(lower, qv::look::kMaroon);
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(6, 4, 6, 4);
  lowerLayout->addWidget(shadowed(lower, Label5, Label11, "Label5", "Label11", kManuale, 770, Qt::AlignCenter));
  lowerLayout->addWidget(shadowed(lower, quale, quale2, "quale", "quale2", kNessuno, 770, Qt::AlignCenter));
  auto* columns = new QHBoxLayout;
  columns->addWidget(buildSlots(lower));
  columns->addWidget(buildCosts(lower));
  columns->addWidget(buildLines(lower), 1);
  lowerLayout->addLayout(columns);
  layout->addWidget(lower);
  layout->addWidget(buildExports(this));

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, [this] { qv::runGuarded([this] { Timer1Timer(); }); });

  for (int k = 1; k <= qv::kSestine; ++k) qv::bind(b[k - 1], this, &TForm60::bClick, k);
  for (int i = 1; i <= qv::kSestineSlots; ++i) qv::bind(e[i - 1], this, &TForm60::eChange, i);
  for (auto* stake : {Edit1, Edit2, Edit3, Edit4}) qv::bind(stake, this, &TForm60::PuntataChange);
  for (auto* label : {Label5, Label7, Label10, Label12, Label13}) qv::bind(label, this, &TForm60::Label5Click);
  qv::bind(SpeedButton49, this, &TForm60::SpeedButton49Click);
  qv::bind(SpeedButton55, this, &TForm60::SpeedButton55Click);
  qv::bind(BitBtn28, this, &TForm60::BitBtn28Click);
  qv::bind(BitBtn5, this, &TForm60::BitBtn5Click);
  qv::bind(BitBtn1, this, &TForm60::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm60::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm60::BitBtn3Click);
  qv::bind(ComboBox10, this, &TForm60::ComboBox10Change);
  qv::bind(BitBtn9, this, &TForm60::BitBtn9Click);
  qv::bind(BitBtn4, this, &TForm60::BitBtn4Click);
  qv::bind(BitBtn10, this, &TForm60::BitBtn10Click);
  qv::bind(Salva1, this, &TForm60::Salva1Click);
  qv::bind(SalvaconNome1, this, &TForm60::SalvaconNome1Click);
  qv::bind(Apri1, this, &TForm60::Apri1Click);
  qv::bind(Stampa1, this, &TForm60::Stampa1Click);
  qv::bind(GeneraNumeriCasuali1, this, &TForm60::GeneraNumeriCasuali1Click);
  qv::bind(Pulisci1, this, &TForm60::Pulisci1Click);
  qv::bind(Chiudi1, this, &TForm60::Chiudi1Click);
  qv::bind(ImportaNumeridaCreailTuoSistemaRidotto1, this, &TForm60::ImportaNumeridaCreailTuoSistemaRidotto1Click);
  qv::bind(ImportaNumeridaMemoranduM1, this, &TForm60::ImportaNumeridaMemoranduM1Click);
  qv::bind(EsportaSchedeinControlloVincite1, this, &TForm60::EsportaSchedeinControlloVincite1Click);
  qv::bind(EsportaSchedeinControlloVinciteSchede1, this, &TForm60::EsportaSchedeinControlloVinciteSchede1Click);
  qv::bind(EsportaNumeriinCreailTuoSistemaRidotto1, this, &TForm60::EsportaNumeriinCreailTuoSistemaRidotto1Click);
  qv::bind(VaiaCreailTuoSistemaRidotto1, this, &TForm60::VaiaCreailTuoSistemaRidotto1Click);
  qv::bind(VaiaSistemiinSestine1, this, &TForm60::VaiaSistemiinSestine1Click);
  qv::bind(Cruciverba1, this, &TForm60::Cruciverba1Click);
  qv::bind(VaiaMemoranduM1, this, &TForm60::VaiaMemoranduM1Click);

  registraDocumento(kDocumentKind, {&systemsState.sestinenonsalvate,
                                    [this](const QString& name) {
                                      setWindowTitle(kCaptionFile + name);
                                      Salva1->setEnabled(false);
                                    },
                                    [this] { Salva1->setEnabled(true); },
                                    [this](const std::vector<std::string>& lines, const QString& name) {
                                      return apriDocumento(lines, name);
                                    }});
  repricingSenders[qv::kCallerSestine] = {[this](const QString& scope) {
                                             ComboBox3->write(scope);
                                             BitBtn1->press();
                                           },
                                           [this](const QString& prizeClass) {
                                             ComboBox2->write(prizeClass);
                                             BitBtn1->press();
                                           }};
  riceventiMemo.sestine = [this](const MemoExport& selection, std::optional<qv::Guarantee> guarantee, int button) {
    if (button == 0) return;
    QStringList numbers;
    for (int n : selection.numbers) numbers << QString::number(n);
    EsportazioneSestine fill{numbers, button, "\"MemoranduM\"", selection.draw, selection.wheel};
    fill.pagina = guarantee ? static_cast<int>(*guarantee) : -1;
    fill.elabora = true;
    esportainsestine(fill);
  };
}

// --- Building ------------------------------------------------------------------------------

void TForm60::buildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("File1");
  Salva1 = qv::addMenuItem(file, "Salva1", "Salva");
  SalvaconNome1 = qv::addMenuItem(file, "SalvaconNome1", "SalvaConNome");
  Apri1 = qv::addMenuItem(file, "Apri1", "Apri");
  Stampa1 = qv::addMenuItem(file, "Stampa1", "Stampa su Carta");
  file->addSeparator();
  GeneraNumeriCasuali1 = qv::addMenuItem(file, "GeneraNumeriCasuali1", "Genera Numeri Casuali");
  Pulisci1 = qv::addMenuItem(file, "Pulisci1", "Pulisci");
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* imports = bar->addMenu("Importa");
  imports->setObjectName("Importa1");
  ImportaNumeridaCreailTuoSistemaRidotto1 = qv::addMenuItem(imports, "ImportaNumeridaCreailTuoSistemaRidotto1",
                                                            "Importa Numeri da \"Crea il Tuo Sistema Ridotto\"");
  ImportaNumeridaMemoranduM1 =
      qv::addMenuItem(imports, "ImportaNumeridaMemoranduM1", "Importa Numeri da \"MemoranduM\"");
  QMenu* exports = bar->addMenu("Esporta");
  exports->setObjectName("Esporta1");
  EsportaSchedeinControlloVincite1 = qv::addMenuItem(exports, "EsportaSchedeinControlloVincite1",
                                                     "Esporta Schede in \"Controllo Vincite Sistema\"");
  EsportaSchedeinControlloVinciteSchede1 = qv::addMenuItem(exports, "EsportaSchedeinControlloVinciteSchede1",
                                                           "Esporta Schede in \"Controllo Vincite Schede\"");
  EsportaNumeriinCreailTuoSistemaRidotto1 = qv::addMenuItem(exports, "EsportaNumeriinCreailTuoSistemaRidotto1",
                                                            "Esporta Numeri in \"Crea il Tuo Sistema Ridotto\"");
  QMenu* go = bar->addMenu("Vai");
  go->setObjectName("Vai1");
  VaiaCreailTuoSistemaRidotto1 =
      qv::addMenuItem(go, "VaiaCreailTuoSistemaRidotto1", "Vai a \"Crea il Tuo Sistema Ridotto\"");
  VaiaSistemiinSestine1 = qv::addMenuItem(go, "VaiaSistemiinSestine1", "Vai a \"Sistemi Ridotti\"");
  Cruciverba1 = qv::addMenuItem(go, "Cruciverba1", "Vai a \"Cruciverba\"");
  go->addSeparator();
  VaiaMemoranduM1 = qv::addMenuItem(go, "VaiaMemoranduM1", "Apri \"MemoranduM\"");
  for (QAction* item : {Salva1, EsportaSchedeinControlloVincite1, EsportaSchedeinControlloVinciteSchede1,
                        EsportaNumeriinCreailTuoSistemaRidotto1})
    item->setEnabled(false);
  layout()->setMenuBar(bar);
}

QWidget* TForm60::buildSystems(QWidget* parent) {
  PageControl1 = new QTabWidget(parent);
  PageControl1->setObjectName("PageControl1");
  std::array<QGridLayout*, qv::kSestinePages> grids{};
  for (int page = 0; page < qv::kSestinePages; ++page) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QString("TabSheet%1").arg(page + 1));
    qv::look::paint(sheet, qv::look::kNavy);
    grids[page] = new QGridLayout(sheet);
    grids[page]->setContentsMargins(6, 4, 6, 4);
    grids[page]->setHorizontalSpacing(16);
    grids[page]->setVerticalSpacing(0);
    PageControl1->addTab(sheet, qs(qv::sestinePage(page).caption));
    TabSheet[page] = sheet;
  }
  QFont font;
  font.setPixelSize(11);
  std::array<std::array<int, 3>, qv::kSestinePages> rows{};  // the next free row of each column
  int title = 0;
  for (const qv::SestineGroup& group : qv::sestineGroups()) {
    QWidget* sheet = TabSheet[group.page];
    QGridLayout* grid = grids[group.page];
    int& row = rows[group.page][group.column];
    qv::Label *face = nullptr, *shadow = nullptr;
    grid->addWidget(shadowed(sheet, face, shadow, QString("Label%1").arg(15 + title), QString("Label%1").arg(14 + title),
                             qs(group.title), 265, Qt::AlignLeft, kRed),
                    row++, group.column);
    titoli[title] = shadow;
    titoli[title + 1] = face;
    title += 2;
    for (int k = group.first; k <= group.last; ++k) {
      auto* button = new qv::Button(QString("b%1").arg(k), sheet, qs(qv::catalogosestine(k)->caption));
      button->setFlat(true);
      button->setFont(font);
      button->setFixedSize(265, 17);
      b[k - 1] = button;
      grid->addWidget(button, row++, group.column);
    }
  }
  for (QGridLayout* grid : grids) grid->setRowStretch(grid->rowCount(), 1);
  segna(0);
  return PageControl1;
}

QWidget* TForm60::buildSlots(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  for (int i = 1; i <= qv::kSestineSlots; ++i) {
    auto* slot = new qv::EditBox(QString("e%1").arg(i), box);
    slot->setFont(boldFont(12));
    slot->setAlignment(Qt::AlignCenter);
    slot->setFixedSize(30, 22);
    slot->setEnabled(false);
    e[i - 1] = slot;
    grid->addWidget(slot, (i - 1) / 8, (i - 1) % 8);
  }
  coloraGrigie();
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  SpeedButton55 = new qv::Button("SpeedButton55", box, "Numeri Casuali");
  SpeedButton55->setToolTip("Genera Numeri Casuali");
  BitBtn28 = new qv::Button("BitBtn28", box, "?");
  BitBtn28->setToolTip("Help");
  BitBtn28->setCursor(Qt::WhatsThisCursor);
  BitBtn28->setFixedWidth(28);
  buttons->addWidget(SpeedButton55);
  buttons->addWidget(BitBtn28);
  layout->addLayout(buttons);
  layout->addStretch();
  return box;
}

QWidget* TForm60::buildCosts(QWidget* parent) {
  const qv::systemwindow::CostsPanel p = qv::systemwindow::buildCostsPanel(
      parent, {{{"garterno", "Garanzia Terno"}, {"garquaterna", "Garanzia Quaterna"}, {"garcinquina", "Garanzia Cinquina"}}},
      "Terno");
  Edit1 = p.Edit1;
  Edit2 = p.Edit2;
  Edit3 = p.Edit3;
  Edit4 = p.Edit4;
  Label32 = p.Label32;
  spesatot = p.spesatot;
  BitBtn5 = p.BitBtn5;
  garterno = p.pictures[0];
  garquaterna = p.pictures[1];
  garcinquina = p.pictures[2];
  ComboBox3 = p.ComboBox3;
  ComboBox2 = p.ComboBox2;
  BitBtn1 = p.BitBtn1;
  return p.box;
}

QWidget* TForm60::buildLines(QWidget* parent) {
  const qv::systemwindow::LinesPanel p = qv::systemwindow::buildLinesPanel(parent);
  p.layout->insertWidget(0, caption("Sviluppo Sistema", p.box));
  Memo1 = p.Memo1;
  SpeedButton49 = p.SpeedButton49;
  CheckBox1 = p.CheckBox1;
  BitBtn2 = p.BitBtn2;
  BitBtn3 = p.BitBtn3;
  Label10 = p.Label10;
  Label7 = p.Label7;
  Label13 = p.Label13;
  Label12 = p.Label12;
  ComboBox10 = p.ComboBox10;
  return p.box;
}

QWidget* TForm60::buildExports(QWidget* parent) {
  const qv::systemwindow::ExportsBand e = qv::systemwindow::buildExportsBand(parent);
  BitBtn9 = e.BitBtn9;
  BitBtn4 = e.BitBtn4;
  BitBtn10 = e.BitBtn10;
  return e.band;
}

// --- Entry methods -------------------------------------------------------------------------

void TForm60::apri(const QString& estrazione) {
  scriviEstrazione(estrazione);
  showWindow();
}

void TForm60::esportainsestine(const EsportazioneSestine& esportazione) {
  pulisci();
  qv::Button* system = esportazione.sistema >= 1 && esportazione.sistema <= qv::kSestine
                           ? b[esportazione.sistema - 1]
                           : nullptr;
  if (system) system->press();
  for (const QString& number : esportazione.numeri) {
    const auto free = std::find_if(e.begin(), e.end(), [](qv::EditBox* slot) { return slot->text().isEmpty(); });
    if (free == e.end()) break;
    (*free)->write(number);
  }
  scriviImportazione(esportazione.titolo);
  scriviEstrazione(esportazione.estrazione);
  ComboBox10->write(esportazione.ruota);
  aggiornacombo();
  if (esportazione.pagina >= 0) mostraPagina(esportazione.pagina);
  if (esportazione.chiude) esportazione.chiude->close();
  showWindow();
  activateWindow();
  if (esportazione.ripremi && system) system->press();
  if (esportazione.elabora) SpeedButton49->press();
  if (esportazione.nazionale) {
    BitBtn9->setEnabled(false);
    BitBtn4->setEnabled(false);
  }
}

void TForm60::pulisci() {
  // A pending random fill or development does not outlive the reset.
  systemsState.casualiinattesa = 0;
  systemsState.elaborainattesa = 0;
  Timer1->stop();
  systemsState.titolosestine = "0";
  {
    const Raised cleaning(systemsState.puliziaincorso);
    for (auto* slot : e) slot->write("");
    Memo1->clear();
    Memo1Change();
    manuale();
    scriviCaption(quale, quale2, kNessuno);
    ComboBox3->write("Tutte");
    ComboBox10->write(kTutteLeRuote);
    scriviEstrazione(qv::mainViewer().estrazioneMostrata().tot);
    grigio();
    for (int i = 0; i < 4; ++i) puntateBox()[i]->write(qs(qv::kDefaultStakes[i]));
    Label32->setText("1");
    spesatot->setText("0");
    for (auto* picture : {garcinquina, garterno, garquaterna}) picture->hide();
    BitBtn5->setEnabled(false);
  }
  BitBtn1->setEnabled(false);
  BitBtn1->setToolTip({});
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(false);
  BitBtn10->setEnabled(false);
}

void TForm60::aggiornacombo() { ComboBox3->write(ComboBox10->text() == kTutteLeRuote ? "Tutte" : "Ruota"); }

void TForm60::containseriti() { systemsState.sestinepiene = qv::filledSlotCount(caselle()) >= 7 ? 1 : 0; }

// --- The choice of a system ------------------------------------------------------------------

void TForm60::bClick(int k) { scegli(k, false); }

void TForm60::scegli(int k, bool apertura) {
  const qv::CatalogueSystem& system = *qv::catalogosestine(k);
  const QString title = qs(system.caption);
  grigio();
  systemsState.sistemasceltosestine = k;
  systemsState.righesestine = system.lines;
  systemsState.nomesestine = title;
  scriviCaption(quale, quale2, kSelezionato + title);
  segna(k);
  BitBtn1->setEnabled(true);
  BitBtn1->setToolTip("Calcola la Vincita del Sistema " + title + " giocando su " + ComboBox3->text() +
                      " nel caso esca " + ComboBox2->text());
  // An opened document brings its own costs.
  if (!apertura) BitBtn5->press();
  mostragar();
  for (int i = 0; i < system.numbers; ++i) {
    e[i]->setEnabled(true);
    colora(e[i], palette().color(QPalette::Base));
  }
  systemsState.titolosestine = title;
  containseriti2();
  if (!apertura && systemsState.casualiinattesa == 1) {
    SpeedButton55->press();
    systemsState.casualiinattesa = 0;
  }
}

void TForm60::mostragar() {
  const int page = PageControl1->currentIndex();
  garterno->setVisible(page == 0);
  garquaterna->setVisible(page == 1);
  garcinquina->setVisible(page == 2);
  const qv::SestinePage& p = qv::sestinePage(page);
  ComboBox2->write(qs(p.classWord));
  for (int i = 0; i < 4; ++i) puntateBox()[i]->write(qs(p.stakes[i]));
  for (int i = 0; i < 4; ++i) systemsState.puntatesestine[i] = amountOf(puntateBox()[i]->text());
  BitBtn5->setEnabled(false);
}

void TForm60::mostraPagina(int page) {
  PageControl1->setCurrentIndex(page);
  garterno->setVisible(page == 0);
  garquaterna->setVisible(page == 1);
  garcinquina->setVisible(page == 2);
}

void TForm60::grigio() {
  segna(0);
  for (int i = 8; i < qv::kSestineSlots; ++i) {
    e[i]->setEnabled(false);
    colora(e[i], palette().color(QPalette::Button));
  }
}

void TForm60::segna(int k) {
  for (int j = 1; j <= qv::kSestine; ++j) {
    qv::Button* button = b[j - 1];
    QFont font = button->font();
    font.setBold(j == k);
    button->setFont(font);
    button->setStyleSheet(QString("text-align:left; padding:0 4px; border:none; color:%1;")
                              .arg((j == k ? kYellow : QColor(Qt::white)).name()));
  }
  marcato_ = k;
}

void TForm60::colora(qv::EditBox* slot, const QColor& colour) { qv::look::setColour(slot, QPalette::Base, colour); }

void TForm60::coloraVuote() {
  for (auto* slot : e)
    if (slot->text().isEmpty() && slot->isEnabled()) colora(slot, kRed);
}

void TForm60::coloraGrigie() {
  for (auto* slot : e) colora(slot, palette().color(QPalette::Button));
}

void TForm60::containseriti2() {
  if (qv::filledSlotCount(caselle()) >= qv::expectedCount(systemsState.titolosestine.toStdString())) {
    coloraGrigie();
    if (CheckBox1->isChecked()) SpeedButton49->press();
  } else {
    coloraVuote();
  }
  const bool toBuildYourOwn = !e[10]->isEnabled();
  BitBtn10->setEnabled(toBuildYourOwn);
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(toBuildYourOwn);
}

void TForm60::containseriti3() {
  if (systemsState.aperturasestine == 1) return;
  const int count = qv::filledSlotCount(caselle());
  const bool toBuildYourOwn = count >= 7 && count <= 10;
  BitBtn10->setEnabled(toBuildYourOwn);
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(toBuildYourOwn);
  const bool complete = count == qv::expectedCount(systemsState.titolosestine.toStdString());
  systemsState.sestinepiene = complete ? 1 : 0;
  if (!complete) {
    coloraVuote();
    return;
  }
  coloraGrigie();
  systemsState.elaborainattesa = 1;
  if (CheckBox1->isChecked() && systemsState.puliziaincorso == 0 && !Timer1->isActive()) Timer1->start();
}

void TForm60::mettizeri() {
  for (auto* slot : e) slot->write(qs(qv::withLeadingZero(slot->text().toStdString())));
}

void TForm60::quantinumeristampa() {
  if (marcato_ != 0) systemsState.quantinumerisestine = qv::catalogosestine(marcato_)->numbers;
}

void TForm60::eChange(int) { containseriti3(); }

void TForm60::Timer1Timer() {
  if (systemsState.elaborainattesa != 1) return;
  SpeedButton49->press();
  systemsState.elaborainattesa = 0;
  Timer1->stop();
}

void TForm60::Memo1Change() {
  const bool lines = !Memo1->toPlainText().isEmpty();
  EsportaSchedeinControlloVincite1->setEnabled(lines);
  EsportaSchedeinControlloVinciteSchede1->setEnabled(lines);
  BitBtn3->setEnabled(lines);
  BitBtn9->setEnabled(lines && sharedFlags.risultatinazionale != 1);
  BitBtn4->setEnabled(lines && sharedFlags.risultatinazionale != 1);
}

void TForm60::PuntataChange() { BitBtn5->setEnabled(true); }

void TForm60::ComboBox10Change() { aggiornacombo(); }

void TForm60::SpeedButton49Click() {
  const qv::CatalogueSystem* system = qv::catalogosestine(systemsState.sistemasceltosestine);
  if (!system || e[0]->text().isEmpty()) {
    qv::showMessage(kSelezionaSistema);
    return;
  }
  if (!slotsAccepted(qv::readReducedSlots(caselle(), system->numbers))) return;
  mettizeri();
  const qv::SestineSlotTexts testi = caselle();
  Memo1->setLines(toQt(qv::developSystem(*system, testi)));
  Memo1Change();
  systemsState.sestinenonsalvate = 1;
  setWindowTitle(QString(kCaption) + kNuovoSistema);
  Salva1->setEnabled(true);
}

void TForm60::SpeedButton55Click() {
  if (marcato_ == 0) {
    qv::showMessage("Clicca con il mouse su uno dei sistemi e i numeri verranno generati.");
    systemsState.casualiinattesa = 1;
    return;
  }
  const int count = qv::catalogosestine(marcato_)->numbers;
  systemsState.quantinumerisestine = count;
  const qv::SestineSlotTexts testi = qv::randomSestineSlots(count, casuale_);
  for (int i = 0; i < qv::kSestineSlots; ++i) e[i]->write(qs(testi[i]));
}

void TForm60::GeneraNumeriCasuali1Click() { SpeedButton55->press(); }

void TForm60::Pulisci1Click() { pulisci(); }

void TForm60::Chiudi1Click() { close(); }

void TForm60::BitBtn28Click() { qv::showMessage(kAiuto); }

void TForm60::FormShow() {
  systemsState.elaborainattesa = 0;
  systemsState.titolosestine = "0";
  systemsState.puliziaincorso = 0;
}

// --- Costs and winnings --------------------------------------------------------------------

qv::systemwindow::CostsPanel TForm60::costi() const {
  return {nullptr, Edit1, Edit2, Edit3, Edit4, Label32, spesatot, BitBtn5, {garterno, garquaterna, garcinquina},
          ComboBox3, ComboBox2, BitBtn1};
}

qv::systemwindow::AcceptedCosts TForm60::accettate() const {
  return {systemsState.spesatotalesestine, systemsState.spesabollettasestine, systemsState.puntatesestine};
}

void TForm60::BitBtn5Click() {
  const int lines = systemsState.sistemasceltosestine != 0 ? systemsState.righesestine : 0;
  aggiornaSpese(costi(), lines, accettate(), kCostMessages);
}

std::optional<qv::LinePricingRequest> TForm60::prezzoDellaRiga() {
  const qv::PricingReading reading = qv::linePricingRequest(
      qv::catalogosestine(systemsState.sistemasceltosestine), puntate(), ComboBox3->text().toStdString(),
      ComboBox2->text().toStdString(), ComboBox10->text().toStdString());
  if (!pricingAccepted(reading.problem, costi())) return std::nullopt;
  qv::LinePricingRequest request = reading.request;
  request.caller = qv::kCallerSestine;
  return request;
}

void TForm60::BitBtn1Click() {
  const std::optional<qv::LinePricingRequest> request = prezzoDellaRiga();
  if (!request) return;
  Form53->pilotacalcolo({request->numbersPerLine, request->stakes, request->scope, request->prizeClass,
                         request->wheel, request->caller});
}

// --- Print, document, trend ------------------------------------------------------------------

void TForm60::BitBtn2Click() {
  if (!sviluppate()) {
    qv::showMessage(kNoStampa);
    return;
  }
  quantinumeristampa();
  const qv::SestineReport report{systemsState.nomesestine.toStdString(),
                                 PageControl1->tabText(PageControl1->currentIndex()).toStdString(),
                                 Label32->text().toStdString(),
                                 spesatot->text().toStdString(),
                                 puntate(),
                                 systemsState.quantinumerisestine,
                                 caselle(),
                                 righe()};
  qv::stampaanteprima(toQt(qv::sestineReportLines(report)));
}

void TForm60::Stampa1Click() { BitBtn2->press(); }

void TForm60::salva(bool conNome) {
  if (!sviluppate()) {
    qv::showMessage(kNoSalva);
    return;
  }
  int bad = 0;
  if (!qv::slipStake(puntate(), &bad)) {
    qv::showMessage(QString(kPuntataNonValida).arg(qs(puntate()[bad])));
    return;
  }
  const qv::SestineDocument document{systemsState.sistemasceltosestine,
                                     caselle(),
                                     Label32->text().toStdString(),
                                     spesatot->text().toStdString(),
                                     puntate(),
                                     Label13->text().toStdString(),
                                     ComboBox10->text().toStdString(),
                                     righe()};
  MainForm->salvaDocumento(kDocumentKind, toQt(qv::sestineDocumentLines(document)), conNome);
}

void TForm60::Salva1Click() { salva(false); }

void TForm60::SalvaconNome1Click() { salva(true); }

void TForm60::Apri1Click() {
  if (!Memo1->toPlainText().isEmpty() &&
      !qv::askYesNo(kAprendo))
    return;
  MainForm->apriDocumento(kDocumentKind);
}

DocumentOwner::Opened TForm60::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const std::optional<qv::SestineDocument> document = qv::readSestineDocument(lines);
  if (!document) return DocumentOwner::Opened::Invalid;
  systemsState.casualiinattesa = 0;  // the opened numbers are not replaced by random ones
  systemsState.sistemasceltosestine = document->system;
  {
    const Raised opening(systemsState.aperturasestine);
    for (int i = 0; i < qv::kSestineSlots; ++i) e[i]->write(qs(document->slotTexts[i]));
    scriviEstrazione(qs(document->drawNumber));
    ComboBox10->write(qs(document->wheel));
    aggiornacombo();
    Memo1->setLines(toQt(document->lines));
    Memo1Change();
    scegli(document->system, true);
    // The stakes and costs the document saved, whatever the choice wrote.
    for (int i = 0; i < 4; ++i) puntateBox()[i]->write(qs(document->stakes[i]));
    Label32->setText(qs(document->slipCost));
    spesatot->setText(qs(document->totalCost));
    BitBtn5->setEnabled(false);
    systemsState.sestinenonsalvate = 0;
    mostraPagina(qv::sestinePageOf(document->system));
    setWindowTitle(kCaptionFile + name);
  }
  ricordaSpese(costi(), accettate());
  return DocumentOwner::Opened::Loaded;
}

void TForm60::BitBtn3Click() {
  if (!sviluppate()) {
    qv::showMessage(kNonElaborato);
    return;
  }
  Form32->apri(71, Memo1->lines(), quale->text(), ComboBox10->text());
}

// --- Imports, links and back-links -------------------------------------------------------------

QWidget* TForm60::origine() const {
  const std::string_view name =
      qv::backLinkWindow(systemsState.provenienzasestine.toStdString(), qv::BackLinkReader::SestineLabel);
  if (name.empty()) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()))) return window;
  return nullptr;
}

void TForm60::Label5Click() {
  QWidget* window = origine();
  if (!window) return;
  window->show();
  window->raise();
  close();
  window->activateWindow();
}

std::optional<QStringList> TForm60::numeriPerTuoSistema() {
  containseriti();
  if (systemsState.sestinepiene != 1) {
    qv::showMessage("Attenzione: devi esportare almeno 7 numeri, i numeri presenti sono insufficienti.");
    return std::nullopt;
  }
  if (!slotsAccepted(qv::readSlotsToBuildYourOwn(caselle()))) return std::nullopt;
  QStringList numbers;
  for (int i = 0; i < qv::kSlotsToBuildYourOwn; ++i) numbers << e[i]->text();
  return numbers;
}

void TForm60::BitBtn10Click() {
  const std::optional<QStringList> numbers = numeriPerTuoSistema();
  if (!numbers) return;
  sistem->esportainsistema({*numbers, "Sistemi in Sestine", "Numeri Importati da 'Sistemi in Sestine'",
                            Label12->text(), ComboBox10->text(), false, true, this});
}

void TForm60::EsportaNumeriinCreailTuoSistemaRidotto1Click() { BitBtn10->press(); }

void TForm60::ImportaNumeridaCreailTuoSistemaRidotto1Click() {
  if (!Memo1->toPlainText().isEmpty() && !qv::askYesNo(kPerderai)) return;
  if (systemsState.quantinumeri <= 0) {
    qv::showMessage("Attenzione: non ci sono numeri da importare");
    return;
  }
  sistem->BitBtn63->press();
}

void TForm60::ImportaNumeridaMemoranduM1Click() {
  if (!Memo1->toPlainText().isEmpty() && !qv::askYesNo(kPerderai)) return;
  Form49->containseriti3();
  if (collectorsState.numerisufficienti != 1) {
    qv::showMessage("Attenzione: Memorandum contiene meno di 8 numeri, impossibile importare");
    return;
  }
  // The Memorandum's hint on its selection is not shown for the import, and comes back however the import ends.
  const int hint = sharedFlags.mostrasuggerimento;
  sharedFlags.mostrasuggerimento = 0;
  struct Restore {
    int value;
    ~Restore() { sharedFlags.mostrasuggerimento = value; }
  } restore{hint};
  Form49->BitBtn13Click();
  Form49->BitBtn1Click();
  Form49->BitBtn4Click();
}

void TForm60::vaiA(QWidget* target) {
  target->show();
  target->raise();
  close();
}

void TForm60::VaiaCreailTuoSistemaRidotto1Click() { vaiA(sistem); }

void TForm60::VaiaSistemiinSestine1Click() { vaiA(Form31); }

void TForm60::Cruciverba1Click() { vaiA(Form55); }

void TForm60::VaiaMemoranduM1Click() { Form49->showWindow(); }

// --- The lines to the win checkers ------------------------------------------------------------------

std::optional<qv::ReducedCheckerHandOver> TForm60::schedePerControllo() {
  const qv::CheckerReading reading = qv::readCheckerHandOver(
      qv::catalogosestine(systemsState.sistemasceltosestine), righe(), puntate(), ComboBox10->text().toStdString(),
      Label13->text().toStdString(), quale->text().toStdString(), archiveState.ultimaestrazione);
  if (!checkerAccepted(reading.problem, reading.text)) return std::nullopt;
  return reading.handOver;
}

void TForm60::BitBtn4Click() {
  if (const auto reading = schedePerControllo())
    Form22->esportaincontrollo({righe(), reading->numbersPerLine, reading->stakes, reading->wheel,
                                reading->drawLabel, reading->title, qv::SystemSender::Sestine});
}

void TForm60::BitBtn9Click() {
  if (const auto reading = schedePerControllo())
    Form46->esportaincontrollo({righe(), reading->numbersPerLine, reading->stakes, reading->wheel,
                                reading->drawLabel, reading->title, qv::SystemSender::Sestine});
}

void TForm60::EsportaSchedeinControlloVinciteSchede1Click() { BitBtn4->press(); }

void TForm60::EsportaSchedeinControlloVincite1Click() { BitBtn9->press(); }

// --- Reading and writing the controls ------------------------------------------------------------

void TForm60::scriviCaption(qv::Label* face, qv::Label* shadow, const QString& text) {
  face->setText(text);
  shadow->setText(text);
}

void TForm60::scriviEstrazione(const QString& estrazione) { scriviCaption(Label13, Label12, estrazione); }

void TForm60::scriviImportazione(const QString& titolo) {
  systemsState.provenienzasestine = titolo;
  scriviCaption(Label5, Label11, kImportati + titolo);
  Label5->setCursor(Qt::PointingHandCursor);
  Label5->setToolTip(kTornaA + titolo);
}

void TForm60::manuale() {
  scriviCaption(Label5, Label11, kManuale);
  Label5->unsetCursor();
  Label5->setToolTip({});
}

qv::SestineSlotTexts TForm60::caselle() const {
  qv::SestineSlotTexts testi;
  for (int i = 0; i < qv::kSestineSlots; ++i) testi[i] = e[i]->text().toStdString();
  return testi;
}

std::array<qv::EditBox*, 4> TForm60::puntateBox() const { return {Edit1, Edit2, Edit3, Edit4}; }

qv::StakeTexts TForm60::puntate() const {
  return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
          Edit4->text().toStdString()};
}

std::vector<std::string> TForm60::righe() const { return fromQt(Memo1->lines()); }

std::optional<std::vector<std::vector<int>>> TForm60::sviluppate() const {
  const qv::CatalogueSystem* system = qv::catalogosestine(systemsState.sistemasceltosestine);
  return system ? qv::readDevelopedLines(righe(), *system) : std::nullopt;
}
