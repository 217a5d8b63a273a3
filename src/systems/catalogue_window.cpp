/*
 * Runs one catalogue-system window, shaped by a CatalogueSetup for either catalogue. The user
 * marks a system, fills its slots by hand, at random or by import, and develops the lines into
 * Memo1 on SpeedButton49 or, with CheckBox1, three seconds after the slot count matches. The
 * developed lines feed the costs, the repricing through Form53, printing, saving and opening under
 * the setup's document kind, and the two win checkers; seven to ten filled slots can go to "Crea
 * il Tuo Sistema Ridotto". Progress lives in state_: the chosen system, pending timer and random
 * requests, the cleaning flag and the unsaved mark.
 */
#include "systems/catalogue_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "play/play_state.h"
#include "play/prize_result_window.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/state.h"
#include "systems/build_your_own_window.h"
#include "systems/system_trend_window.h"

namespace qv::systemwindow {

CatalogueWindow::CatalogueWindow(const CatalogueSetup& setup, const CatalogueState& state)
    : Window(setup.formName, QString(setup.caption) + "Nuovo Sistema"),
      setup_(setup),
      state_(state),
      casuale_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  // e gets one slot per setup.slotCount here, before any builder fills or walks it.
  e.resize(static_cast<size_t>(setup.slotCount));
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildMenus();

  // The registry receives the unsaved flag, a callback that titles the window after a save and
  // disables Salva, one that re-enables Salva, and the opener that reads lines into the window.
  registraDocumento(setup.kind, {&state_.nonsalvato,
                                 [this](const QString& name) {
                                   titoloDocumento(name);
                                   Salva1->setEnabled(false);
                                 },
                                 [this] { Salva1->setEnabled(true); },
                                 [this](const std::vector<std::string>& lines, const QString& name) {
                                   return apriDocumento(lines, name);
                                 }});
  // Repricing requests come back here by kind: each writes the scope or the prize class into its
  // combo and presses "Calcola" to recompute with it.
  repricingSenders[setup.kind] = {[this](const QString& scope) {
                                    ComboBox3->write(scope);
                                    BitBtn1->press();
                                  },
                                  [this](const QString& prizeClass) {
                                    ComboBox2->write(prizeClass);
                                    BitBtn1->press();
                                  }};
}

// --- Building ------------------------------------------------------------------------------

void CatalogueWindow::buildMenus() {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("File1");
  Salva1 = addMenuItem(file, "Salva1", "Salva");
  SalvaconNome1 = addMenuItem(file, "SalvaconNome1", "SalvaConNome");
  Apri1 = addMenuItem(file, "Apri1", "Apri");
  Stampa1 = addMenuItem(file, "Stampa1", "Stampa su Carta");
  file->addSeparator();
  GeneraNumeriCasuali1 = addMenuItem(file, "GeneraNumeriCasuali1", "Genera Numeri Casuali");
  Pulisci1 = addMenuItem(file, "Pulisci1", "Pulisci");
  Chiudi1 = addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* imports = bar->addMenu("Importa");
  imports->setObjectName("Importa1");
  ImportaNumeridaCreailTuoSistemaRidotto1 = addMenuItem(imports, "ImportaNumeridaCreailTuoSistemaRidotto1",
                                                        "Importa Numeri da \"Crea il Tuo Sistema Ridotto\"");
  ImportaNumeridaMemoranduM1 = addMenuItem(imports, "ImportaNumeridaMemoranduM1", "Importa Numeri da \"MemoranduM\"");
  QMenu* exports = bar->addMenu("Esporta");
  exports->setObjectName("Esporta1");
  EsportaSchedeinControlloVincite1 = addMenuItem(exports, "EsportaSchedeinControlloVincite1",
                                                 "Esporta Schede in \"Controllo Vincite Sistema\"");
  EsportaSchedeinControlloVinciteSchede1 = addMenuItem(exports, "EsportaSchedeinControlloVinciteSchede1",
                                                       "Esporta Schede in \"Controllo Vincite Schede\"");
  EsportaNumeriinCreailTuoSistemaRidotto1 = addMenuItem(exports, "EsportaNumeriinCreailTuoSistemaRidotto1",
                                                        "Esporta Numeri in \"Crea il Tuo Sistema Ridotto\"");
  QMenu* go = bar->addMenu("Vai");
  go->setObjectName("Vai1");
  VaiaCreailTuoSistemaRidotto1 =
      addMenuItem(go, "VaiaCreailTuoSistemaRidotto1", "Vai a \"Crea il Tuo Sistema Ridotto\"");
  VaiaSistemiinSestine1 = addMenuItem(go, "VaiaSistemiinSestine1", setup_.otherCatalogueItem);
  cruciverba_ = addMenuItem(go, setup_.crosswordItem, "Vai a \"Cruciverba\"");
  go->addSeparator();
  VaiaMemoranduM1 = addMenuItem(go, "VaiaMemoranduM1", "Apri \"MemoranduM\"");
  // Salva and the three exports start disabled; Memo1Change, SpeedButton49Click and containseriti3
  // enable them once lines or enough numbers are present.
  for (QAction* item : {Salva1, EsportaSchedeinControlloVincite1, EsportaSchedeinControlloVinciteSchede1,
                        EsportaNumeriinCreailTuoSistemaRidotto1})
    item->setEnabled(false);
  layout()->setMenuBar(bar);
}

void CatalogueWindow::monta(QWidget* systems, const std::array<std::pair<const char*, const char*>, 3>& pictures,
                            const QString& prizeClass, const std::function<QWidget*(QWidget* parent)>& linesHeading) {
  layout()->addWidget(systems);

  auto* lower = new QWidget(this);
  look::paint(lower, look::kMaroon);
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(6, 4, 6, 4);
  lowerLayout->addWidget(shadowed(lower, Label5, Label11, "Label5", "Label11", kManuale, 770, Qt::AlignCenter));
  lowerLayout->addWidget(
      shadowed(lower, quale, quale2, "quale", "quale2", "Sistema Selezionato: nessuno", 770, Qt::AlignCenter));
  auto* columns = new QHBoxLayout;
  // The costs panel is built before the slots because the slot column holds its guarantee badges.
  const CostsPanel costs = buildCostsPanel(lower, pictures, prizeClass);
  columns->addWidget(buildSlots(lower, costs.badges));

  Edit1 = costs.Edit1;
  Edit2 = costs.Edit2;
  Edit3 = costs.Edit3;
  Edit4 = costs.Edit4;
  Label32 = costs.Label32;
  spesatot = costs.spesatot;
  BitBtn5 = costs.BitBtn5;
  garanzie_ = costs.pictures;
  ComboBox3 = costs.ComboBox3;
  ComboBox2 = costs.ComboBox2;
  BitBtn1 = costs.BitBtn1;
  columns->addWidget(costs.box);

  const LinesPanel lines = buildLinesPanel(lower);
  // The caller's heading goes at the top of the lines panel.
  lines.layout->insertWidget(0, linesHeading(lines.box));
  Memo1 = lines.Memo1;
  SpeedButton49 = lines.SpeedButton49;
  CheckBox1 = lines.CheckBox1;
  BitBtn2 = lines.BitBtn2;
  BitBtn3 = lines.BitBtn3;
  Label10 = lines.Label10;
  Label7 = lines.Label7;
  Label13 = lines.Label13;
  Label12 = lines.Label12;
  ComboBox10 = lines.ComboBox10;
  columns->addWidget(lines.box, 1);
  lowerLayout->addLayout(columns);
  layout()->addWidget(lower);

  const ExportsBand band = buildExportsBand(this);
  BitBtn9 = band.BitBtn9;
  BitBtn4 = band.BitBtn4;
  BitBtn10 = band.BitBtn10;
  layout()->addWidget(band.band);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Three seconds pass between a slot count matching the system and the automatic development in
  // Timer1Timer.
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, [this] { runGuarded([this] { Timer1Timer(); }); });

  // Slots are bound with their number from 1, though eChange ignores it.
  for (int i = 1; i <= setup_.slotCount; ++i) bind(e[static_cast<size_t>(i - 1)], this, &CatalogueWindow::eChange, i);
  bind(SpeedButton55, this, &CatalogueWindow::SpeedButton55Click);
  for (auto* stake : {Edit1, Edit2, Edit3, Edit4}) bind(stake, this, &CatalogueWindow::PuntataChange);
  // Each of these five labels runs the back-link of Label5Click.
  for (auto* label : {Label5, Label7, Label10, Label12, Label13}) bind(label, this, &CatalogueWindow::Label5Click);
  bind(SpeedButton49, this, &CatalogueWindow::SpeedButton49Click);
  bind(BitBtn28, this, &CatalogueWindow::BitBtn28Click);
  bind(BitBtn5, this, &CatalogueWindow::BitBtn5Click);
  bind(BitBtn1, this, &CatalogueWindow::BitBtn1Click);
  bind(BitBtn2, this, &CatalogueWindow::BitBtn2Click);
  bind(BitBtn3, this, &CatalogueWindow::BitBtn3Click);
  bind(ComboBox10, this, &CatalogueWindow::ComboBox10Change);
  bind(BitBtn9, this, &CatalogueWindow::BitBtn9Click);
  bind(BitBtn4, this, &CatalogueWindow::BitBtn4Click);
  bind(BitBtn10, this, &CatalogueWindow::BitBtn10Click);
  bind(Salva1, this, &CatalogueWindow::Salva1Click);
  bind(SalvaconNome1, this, &CatalogueWindow::SalvaconNome1Click);
  bind(Apri1, this, &CatalogueWindow::Apri1Click);
  bind(Stampa1, this, &CatalogueWindow::Stampa1Click);
  bind(GeneraNumeriCasuali1, this, &CatalogueWindow::GeneraNumeriCasuali1Click);
  bind(Pulisci1, this, &CatalogueWindow::Pulisci1Click);
  bind(Chiudi1, this, &CatalogueWindow::Chiudi1Click);
  bind(EsportaSchedeinControlloVincite1, this, &CatalogueWindow::EsportaSchedeinControlloVincite1Click);
  bind(EsportaSchedeinControlloVinciteSchede1, this, &CatalogueWindow::EsportaSchedeinControlloVinciteSchede1Click);
  bind(EsportaNumeriinCreailTuoSistemaRidotto1, this,
       &CatalogueWindow::EsportaNumeriinCreailTuoSistemaRidotto1Click);
  bind(VaiaCreailTuoSistemaRidotto1, this, &CatalogueWindow::VaiaCreailTuoSistemaRidotto1Click);
  bind(VaiaMemoranduM1, this, &CatalogueWindow::VaiaMemoranduM1Click);
}

QWidget* CatalogueWindow::buildSlots(QWidget* parent, QWidget* badges) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  grid->setSpacing(3);
  for (int i = 0; i < setup_.slotCount; ++i) {
    auto* slot = new EditBox(QString("e%1").arg(i + 1), box);
    slot->setFont(boldFont(12));
    slot->setAlignment(Qt::AlignCenter);
    slot->setFixedSize(30, 22);
    // Slots start disabled; scegli enables only the first numbers of the chosen system.
    slot->setEnabled(false);
    e[static_cast<size_t>(i)] = slot;
    // Slots fill the grid row by row: with slotColumns 5, the seventh slot (i = 6) lands at row 1,
    // column 1.
    grid->addWidget(slot, i / setup_.slotColumns, i % setup_.slotColumns);
  }
  coloraGrigie();
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  SpeedButton55 = new Button("SpeedButton55", box, "Numeri Casuali");
  SpeedButton55->setToolTip("Genera Numeri Casuali");
  BitBtn28 = new Button("BitBtn28", box, "?");
  BitBtn28->setToolTip("Help");
  BitBtn28->setCursor(Qt::WhatsThisCursor);
  BitBtn28->setFixedWidth(28);
  buttons->addWidget(SpeedButton55);
  buttons->addWidget(BitBtn28);
  layout->addLayout(buttons);
  layout->addWidget(badges, 0, Qt::AlignLeft);  // the chosen system's guarantee, under its slots
  layout->addStretch();
  return box;
}

// --- Shared steps ----------------------------------------------------------------------------

void CatalogueWindow::apri(const QString& estrazione) {
  scriviEstrazione(estrazione);
  showWindow();
}

// The all-wheels entry sets the scope combo to "Tutte", any single wheel to "Ruota".
void CatalogueWindow::aggiornacombo() { ComboBox3->write(ComboBox10->text() == kTutteLeRuote ? "Tutte" : "Ruota"); }

void CatalogueWindow::mettizeri() {
  // Each slot is rewritten through withLeadingZero, so the developed lines carry the slot texts in
  // that form.
  for (auto* slot : e) slot->write(qs(withLeadingZero(slot->text().toStdString())));
}

void CatalogueWindow::pulisci() {
  // The pending development is dropped first, so a tick after cleaning finds nothing to do.
  state_.elaborainattesa = 0;
  Timer1->stop();
  state_.nomesistema = "0";
  {
    const Raised cleaning(state_.pulizia);
    for (auto* slot : e) slot->write("");
    Memo1->clear();
    Memo1Change();
    manuale();
    scriviCaption(quale, quale2, "Sistema Selezionato: nessuno");
    ComboBox3->write("Tutte");
    ComboBox10->write(kTutteLeRuote);
    // The draw label goes back to the draw the main viewer shows.
    scriviEstrazione(mainViewer().estrazioneMostrata().tot);
    grigio();
    for (int i = 0; i < 4; ++i) puntateBox()[i]->write(qs(kDefaultStakes[i]));
    Label32->setText("1");
    spesatot->setText("0");
    for (auto* picture : garanzie_) picture->hide();
    BitBtn5->setEnabled(false);
  }
  BitBtn1->setEnabled(false);
  BitBtn1->setToolTip({});
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(false);
  BitBtn10->setEnabled(false);
}

void CatalogueWindow::scegli(int k, bool apertura) {
  // k must name a system of the catalogue, since the result is dereferenced without a check.
  const CatalogueSystem& system = *setup_.catalogue(k);
  const QString title = qs(std::string(system.caption));
  // grigio clears the previous mark and closes the slots beyond fewestNumbers before the loop
  // below opens the first system.numbers slots.
  grigio();
  state_.sistemascelto = k;
  state_.righe = system.lines;
  state_.titolo = title;
  scriviCaption(quale, quale2, kSelezionato + title);
  segna(k);
  BitBtn1->setEnabled(true);
  BitBtn1->setToolTip("Calcola la Vincita del Sistema " + title + " giocando su " + ComboBox3->text() +
                      " nel caso esca " + ComboBox2->text());
  garanzia(system, apertura);
  for (size_t i = 0; i < static_cast<size_t>(system.numbers); ++i) {
    e[i]->setEnabled(true);
    colora(e[i], palette().color(QPalette::Base));
  }
  state_.nomesistema = title;
  containseriti2();
  // A random fill asked for before any system was marked runs now, but not while a document is
  // being opened.
  if (!apertura && state_.casualiinattesa == 1) {
    SpeedButton55->press();
    state_.casualiinattesa = 0;
  }
}

void CatalogueWindow::segna(int k) {
  markSystem(sistemi_, k, setup_.marked, setup_.unmarked);
  marcato_ = k;
}

void CatalogueWindow::grigio() {
  segna(0);
  // Only slots from index fewestNumbers on are disabled and greyed; the first fewestNumbers keep
  // their state.
  for (size_t i = static_cast<size_t>(setup_.fewestNumbers); i < e.size(); ++i) {
    e[i]->setEnabled(false);
    colora(e[i], palette().color(QPalette::Button));
  }
}

void CatalogueWindow::eChange(int) { containseriti3(); }

void CatalogueWindow::SpeedButton55Click() {
  // With no system marked the request is kept in casualiinattesa, and scegli fulfils it on the
  // next choice.
  if (marcato_ == 0) {
    showMessage("Clicca con il mouse su uno dei sistemi e i numeri verranno generati.");
    state_.casualiinattesa = 1;
    return;
  }
  state_.quantinumeri = setup_.catalogue(marcato_)->numbers;
  const std::vector<std::string> testi = randomSlots(state_.quantinumeri, setup_.slotCount, casuale_);
  for (size_t i = 0; i < e.size(); ++i) e[i]->write(qs(testi[i]));
}

void CatalogueWindow::Timer1Timer() {
  // Each scheduling presses once: the flag and the timer are both reset after the press.
  if (state_.elaborainattesa != 1) return;
  SpeedButton49->press();
  state_.elaborainattesa = 0;
  Timer1->stop();
}

void CatalogueWindow::Memo1Change() {
  const bool lines = !Memo1->toPlainText().isEmpty();
  EsportaSchedeinControlloVincite1->setEnabled(lines);
  EsportaSchedeinControlloVinciteSchede1->setEnabled(lines);
  BitBtn3->setEnabled(lines);
  // The two checker buttons also stay off while risultatinazionale is 1, whereas the menu items
  // follow the lines alone.
  BitBtn9->setEnabled(lines && sharedFlags.risultatinazionale != 1);
  BitBtn4->setEnabled(lines && sharedFlags.risultatinazionale != 1);
}

void CatalogueWindow::PuntataChange() { BitBtn5->setEnabled(true); }

void CatalogueWindow::ComboBox10Change() { aggiornacombo(); }

void CatalogueWindow::SpeedButton49Click() {
  const CatalogueSystem* system = setup_.catalogue(state_.sistemascelto);
  // Development needs a chosen system and the first slot filled; readReducedSlots then checks
  // system->numbers slots, and slotsAccepted shows its own message on a refusal.
  if (!system || e[0]->text().isEmpty()) {
    showMessage(kSelezionaSistema);
    return;
  }
  if (!slotsAccepted(readReducedSlots(caselle(), system->numbers))) return;
  mettizeri();
  // mettizeri runs before developSystem, so the lines use the rewritten slot texts.
  Memo1->setLines(toQt(developSystem(*system, caselle())));
  Memo1Change();
  // New lines mark the window unsaved, restore the new-system title and enable Salva.
  state_.nonsalvato = 1;
  setWindowTitle(QString(setup_.caption) + "Nuovo Sistema");
  Salva1->setEnabled(true);
}

void CatalogueWindow::GeneraNumeriCasuali1Click() { SpeedButton55->press(); }

void CatalogueWindow::Pulisci1Click() { pulisci(); }

void CatalogueWindow::Chiudi1Click() { close(); }

void CatalogueWindow::BitBtn28Click() { showMessage(kAiuto); }

// --- Costs and winnings --------------------------------------------------------------------

void CatalogueWindow::BitBtn5Click() {
  // With no system chosen the costs are computed for zero lines.
  const int lines = state_.sistemascelto != 0 ? state_.righe : 0;
  aggiornaSpese(costi(), lines, state_.costs, setup_.costMessages);
}

CostsPanel CatalogueWindow::costi() const {
  return {nullptr, Edit1, Edit2, Edit3, Edit4, Label32, spesatot, BitBtn5, garanzie_, ComboBox3, ComboBox2, BitBtn1};
}

std::optional<LinePricingRequest> CatalogueWindow::prezzoDellaRiga() {
  const PricingReading reading =
      linePricingRequest(setup_.catalogue(state_.sistemascelto), puntate(), ComboBox3->text().toStdString(),
                         ComboBox2->text().toStdString(), ComboBox10->text().toStdString());
  if (!pricingAccepted(reading.problem, costi())) return std::nullopt;
  LinePricingRequest request = reading.request;
  // caller carries this window's kind, the key under which the constructor registered its
  // repricingSenders.
  request.caller = setup_.kind;
  return request;
}

void CatalogueWindow::BitBtn1Click() {
  const std::optional<LinePricingRequest> request = prezzoDellaRiga();
  if (!request) return;
  Form53->pilotacalcolo({request->numbersPerLine, request->stakes, request->scope, request->prizeClass,
                         request->wheel, request->caller});
}

// --- Print, document, trend ------------------------------------------------------------------

void CatalogueWindow::BitBtn2Click() {
  // Printing needs Memo1 to hold the developed lines of the chosen system, as sviluppate reads
  // them.
  if (!sviluppate()) {
    showMessage(kNoStampa);
    return;
  }
  // quantinumeri is refreshed from the marked system before the report is built.
  quantinumeristampa();
  stampaanteprima(toQt(rapporto()));
}

void CatalogueWindow::Stampa1Click() { BitBtn2->press(); }

void CatalogueWindow::salva(bool conNome) {
  if (!sviluppate()) {
    showMessage(kNoSalva);
    return;
  }
  int bad = 0;
  // slipStake reports the index of the first stake it refuses, and the message quotes that stake's
  // text.
  if (!slipStake(puntate(), &bad)) {
    showMessage(QString(kPuntataNonValida).arg(qs(puntate()[static_cast<size_t>(bad)])));
    return;
  }
  MainForm->salvaDocumento(setup_.kind, toQt(documento()), conNome);
}

void CatalogueWindow::Salva1Click() { salva(false); }

void CatalogueWindow::SalvaconNome1Click() { salva(true); }

void CatalogueWindow::Apri1Click() {
  // Confirmation is asked only when Memo1 has lines to lose.
  if (!Memo1->toPlainText().isEmpty() && !askYesNo(kAprendo)) return;
  MainForm->apriDocumento(setup_.kind);
}

void CatalogueWindow::titoloDocumento(const QString& name) { setWindowTitle(setup_.fileCaption + name); }

void CatalogueWindow::BitBtn3Click() {
  if (!sviluppate()) {
    showMessage(kNonElaborato);
    return;
  }
  Form32->apri(setup_.kind, Memo1->lines(), quale->text(), ComboBox10->text());
}

// --- Links and back-links ----------------------------------------------------------------------

QWidget* CatalogueWindow::origine(BackLinkReader reader) const {
  // backLinkWindow turns the recorded source title into a window object name; the top-level window
  // with that name is returned, or nullptr when the title names none or no such window exists.
  const std::string_view name = backLinkWindow(state_.provenienza.toStdString(), reader);
  if (name.empty()) return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size()))) return window;
  return nullptr;
}

void CatalogueWindow::Label5Click() {
  QWidget* window = origine(setup_.labelReader);
  if (!window) return;
  // The source is raised before this window closes and activated last, so focus ends on it.
  window->show();
  window->raise();
  close();
  window->activateWindow();
}

std::optional<QStringList> CatalogueWindow::numeriPerTuoSistema() {
  // At least seven filled slots are needed; after readSlotsToBuildYourOwn accepts them, the first
  // kSlotsToBuildYourOwn slot texts are handed over as they read, empty ones included.
  if (!settePiene()) {
    showMessage("Attenzione: devi esportare almeno 7 numeri, i numeri presenti sono insufficienti.");
    return std::nullopt;
  }
  if (!slotsAccepted(readSlotsToBuildYourOwn(caselle()))) return std::nullopt;
  QStringList numbers;
  for (int i = 0; i < kSlotsToBuildYourOwn; ++i) numbers << e[static_cast<size_t>(i)]->text();
  return numbers;
}

void CatalogueWindow::EsportaNumeriinCreailTuoSistemaRidotto1Click() { BitBtn10->press(); }

void CatalogueWindow::vaiA(QWidget* target) {
  // The target is shown before this window closes.
  target->show();
  target->raise();
  close();
}

void CatalogueWindow::VaiaCreailTuoSistemaRidotto1Click() { vaiA(sistem); }

void CatalogueWindow::VaiaMemoranduM1Click() { Form49->showWindow(); }

void CatalogueWindow::dalMemorandum(void (TForm49::*conta)(), const char* pochi, void (TForm49::*invia)()) {
  (Form49->*conta)();
  // The count run by conta is read back through collectorsState.numerisufficienti; anything but 1
  // stops the import with the caller's message.
  if (collectorsState.numerisufficienti != 1) {
    showMessage(pochi);
    return;
  }
  // The Memorandum's hint on its selection is not shown for the import, and comes back however the import ends.
  const int hint = sharedFlags.mostrasuggerimento;
  sharedFlags.mostrasuggerimento = 0;
  // The destructor puts the hint back when the function leaves by any path after this point, an
  // exception included.
  struct Restore {
    int value;
    ~Restore() { sharedFlags.mostrasuggerimento = value; }
  } restore{hint};
  Form49->BitBtn13Click();
  Form49->BitBtn1Click();
  (Form49->*invia)();
}

// --- The lines to the win checkers ------------------------------------------------------------------

std::optional<ReducedCheckerHandOver> CatalogueWindow::schedePerControllo() {
  // The chosen system, lines, stakes, wheel, draw label, title and the archive's last draw are
  // checked together; on a problem checkerAccepted shows reading.text and nothing is returned.
  const CheckerReading reading = readCheckerHandOver(
      setup_.catalogue(state_.sistemascelto), righe(), puntate(), ComboBox10->text().toStdString(),
      Label13->text().toStdString(), quale->text().toStdString(), archiveState.ultimaestrazione);
  if (!checkerAccepted(reading.problem, reading.text)) return std::nullopt;
  return reading.handOver;
}

void CatalogueWindow::BitBtn4Click() {
  // BitBtn4 and BitBtn9 send the same hand-over, to the slip checker and the system checker
  // respectively, each tagged with setup_.sender.
  if (const auto reading = schedePerControllo())
    qv::slipChecker().esportaincontrollo({righe(), reading->numbersPerLine, reading->stakes, reading->wheel,
                                reading->drawLabel, reading->title, setup_.sender});
}

void CatalogueWindow::BitBtn9Click() {
  if (const auto reading = schedePerControllo())
    qv::systemChecker().esportaincontrollo({righe(), reading->numbersPerLine, reading->stakes, reading->wheel,
                                reading->drawLabel, reading->title, setup_.sender});
}

void CatalogueWindow::EsportaSchedeinControlloVinciteSchede1Click() { BitBtn4->press(); }

void CatalogueWindow::EsportaSchedeinControlloVincite1Click() { BitBtn9->press(); }

// --- Reading and writing the controls ------------------------------------------------------------

void CatalogueWindow::scriviCaption(Label* face, Label* shadow, const QString& text) {
  // Each caption is a face label and its shadow, written alike.
  face->setText(text);
  shadow->setText(text);
}

void CatalogueWindow::scriviEstrazione(const QString& estrazione) { scriviCaption(Label13, Label12, estrazione); }

void CatalogueWindow::scriviImportazione(const QString& titolo) {
  // provenienza is what origine later reads to find the way back.
  state_.provenienza = titolo;
  scriviCaption(Label5, Label11, kImportati + titolo);
  Label5->setCursor(Qt::PointingHandCursor);
  Label5->setToolTip(kTornaA + titolo);
}

void CatalogueWindow::manuale() {
  scriviCaption(Label5, Label11, kManuale);
  Label5->unsetCursor();
  Label5->setToolTip({});
}

void CatalogueWindow::colora(EditBox* slot, const QColor& colour) { look::setColour(slot, QPalette::Base, colour); }

void CatalogueWindow::coloraVuote() {
  // Only empty slots that are enabled turn red, so slots outside the chosen system stay grey.
  for (auto* slot : e)
    if (slot->text().isEmpty() && slot->isEnabled()) colora(slot, kRed);
}

void CatalogueWindow::coloraGrigie() {
  for (auto* slot : e) colora(slot, palette().color(QPalette::Button));
}

void CatalogueWindow::containseriti2() {
  // Used after a system is chosen: too few filled slots mark the empty ones red; otherwise the
  // slots go grey and, with CheckBox1, the system develops at once rather than through Timer1.
  if (filledSlotCount(caselle()) < expectedCount(state_.nomesistema.toStdString())) {
    coloraVuote();
    return;
  }
  coloraGrigie();
  if (CheckBox1->isChecked()) SpeedButton49->press();
}

void CatalogueWindow::quantinumeristampa() {
  // With no marked system quantinumeri keeps its value.
  if (marcato_ != 0) state_.quantinumeri = setup_.catalogue(marcato_)->numbers;
}

void CatalogueWindow::FormShow() {
  // Each show starts with no pending development, no system name and no cleaning in progress.
  state_.elaborainattesa = 0;
  state_.nomesistema = "0";
  state_.pulizia = 0;
}

std::optional<bool> CatalogueWindow::containseriti3() {
  // While a document is being opened slot changes are ignored and nothing is returned.
  if (state_.apertura == 1) return std::nullopt;
  const int count = filledSlotCount(caselle());
  // Seven to ten filled slots enable the export to "Crea il Tuo Sistema Ridotto", whatever system
  // is chosen.
  const bool toBuildYourOwn = count >= 7 && count <= 10;
  BitBtn10->setEnabled(toBuildYourOwn);
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(toBuildYourOwn);
  // Only an exact match with the expected count schedules development; false leaves the empty
  // slots red.
  if (count != expectedCount(state_.nomesistema.toStdString())) {
    coloraVuote();
    return false;
  }
  coloraGrigie();
  state_.elaborainattesa = 1;
  // The timer starts only with CheckBox1 checked, outside cleaning and when not already running,
  // so further edits within the three seconds do not restart it.
  if (CheckBox1->isChecked() && state_.pulizia == 0 && !Timer1->isActive()) Timer1->start();
  return true;
}

std::vector<std::string> CatalogueWindow::caselle() const {
  std::vector<std::string> testi;
  testi.reserve(e.size());
  for (const auto* slot : e) testi.push_back(slot->text().toStdString());
  return testi;
}

std::array<EditBox*, 4> CatalogueWindow::puntateBox() const { return {Edit1, Edit2, Edit3, Edit4}; }

StakeTexts CatalogueWindow::puntate() const {
  return {Edit1->text().toStdString(), Edit2->text().toStdString(), Edit3->text().toStdString(),
          Edit4->text().toStdString()};
}

std::vector<std::string> CatalogueWindow::righe() const { return fromQt(Memo1->lines()); }

std::optional<std::vector<std::vector<int>>> CatalogueWindow::sviluppate() const {
  const CatalogueSystem* system = setup_.catalogue(state_.sistemascelto);
  // Nothing when no system is chosen or when Memo1's lines do not read as the system's developed
  // lines.
  return system ? readDevelopedLines(righe(), *system) : std::nullopt;
}

}  // namespace qv::systemwindow
