/*
 * Builds the "Sistemi in Sestine" window on top of the shared catalogue window. The setup and the
 * systemsState fields below give the shared window its captions, the catalogue, the 32 slots and
 * the state it keeps. This file adds the three pages of system buttons, the page pictures with
 * their default stakes, and the ways numbers come in. Numbers arrive through esportainsestine,
 * either from the Memorandum receiver set in the constructor or from other windows; a system
 * button leads to scegli, and an opened document goes through apriDocumento.
 */
#include "systems/sestine_systems_window.h"

#include <QGridLayout>
#include <QTabWidget>

#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/state.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_document.h"
#include "systems/systems_state.h"

TForm60* Form60 = nullptr;

namespace {

using namespace qv::systemwindow;

const char* kCaption = "I Sistemi in Sestine di Quadrivento: ";
const char* kCaptionFile = "Sistemi in Sestine di Quadrivento: ";
const char* kPerderai = "Attenzione: importando dei numeri perderai i dati attualmente visualizzati. Vuoi Continuare?";
constexpr int kDocumentKind = 71;
const QColor kYellow(0xFF, 0xFF, 0x00);

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const CatalogueSetup kSetup = {
    .formName = "Form60",
    .caption = kCaption,
    .fileCaption = kCaptionFile,
    .kind = kDocumentKind,
    .catalogue = qv::catalogosestine,
    .slotCount = qv::kSestineSlots,
    .slotColumns = 8,
    .fewestNumbers = 8,
    .marked = kYellow,
    .unmarked = Qt::white,
    .sender = qv::SystemSender::Sestine,
    .costMessages = {"Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.",
                     "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro"},
    .labelReader = qv::BackLinkReader::SestineLabel,
    .otherCatalogueItem = "Vai a \"Sistemi Ridotti\"",
    .crosswordItem = "Cruciverba1"};
// These are the sestine fields of systemsState, in the order the shared window takes them; the
// total cost, the slip cost and the stakes travel together as one group.
const CatalogueState kState = {systemsState.sistemasceltosestine,
                               systemsState.righesestine,
                               systemsState.sestinenonsalvate,
                               systemsState.elaborainattesa,
                               systemsState.provenienzasestine,
                               {systemsState.spesatotalesestine, systemsState.spesabollettasestine,
                                systemsState.puntatesestine},
                               systemsState.titolosestine,
                               systemsState.puliziaincorso,
                               systemsState.aperturasestine,
                               systemsState.quantinumerisestine,
                               systemsState.casualiinattesa,
                               systemsState.nomesestine};

}  // namespace

TForm60::TForm60() : CatalogueWindow(kSetup, kState) {
  Cruciverba1 = cruciverba_;
  // The pictures come back in garanzie_ in the order given here, so index 0 is terno, 1 quaterna
  // and 2 cinquina, the same as the page indices.
  monta(buildSystems(),
        {{{"garterno", "Garanzia Terno"}, {"garquaterna", "Garanzia Quaterna"}, {"garcinquina", "Garanzia Cinquina"}}},
        "Terno", [](QWidget* parent) { return caption("Sviluppo Sistema", parent); });
  garterno = garanzie_[0];
  garquaterna = garanzie_[1];
  garcinquina = garanzie_[2];

  for (int k = 1; k <= qv::kSestine; ++k) qv::bind(b[k - 1], this, &TForm60::bClick, k);
  qv::bind(ImportaNumeridaCreailTuoSistemaRidotto1, this, &TForm60::ImportaNumeridaCreailTuoSistemaRidotto1Click);
  qv::bind(ImportaNumeridaMemoranduM1, this, &TForm60::ImportaNumeridaMemoranduM1Click);
  qv::bind(VaiaSistemiinSestine1, this, &TForm60::VaiaSistemiinSestine1Click);
  qv::bind(Cruciverba1, this, &TForm60::Cruciverba1Click);

  // A Memorandum export with button 0 is ignored. Otherwise the numbers are turned into text and
  // fill the slots, with that button as the system. The guarantee's value, if there is one, is
  // taken as the page, and "Elabora" runs after the window is shown. The exporter is not closed.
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

QWidget* TForm60::buildSystems() {
  PageControl1 = new QTabWidget(this);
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
  // The next free row is kept for each page and each column, because a page can have up to three
  // columns that fill on their own. Groups come in table order, so each group sits below the
  // earlier groups of its column.
  std::array<std::array<int, 3>, qv::kSestinePages> rows{};  // the next free row of each column
  // Each group takes two labels, so the nine groups fill all 18 entries of titoli, with label
  // names running from Label14 to Label31.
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
      b[k - 1] = button;
      grid->addWidget(button, row++, group.column);
    }
  }
  fitSystemButtons(b, 265);
  // The extra stretch row below the last one keeps the buttons packed at the top of each page.
  for (QGridLayout* grid : grids) grid->setRowStretch(grid->rowCount(), 1);
  sistemi_ = b;
  segna(0);
  return PageControl1;
}

// --- Entry methods -------------------------------------------------------------------------

void TForm60::esportainsestine(const EsportazioneSestine& esportazione) {
  // The reset comes first, and it also drops any pending random fill.
  pulisci();
  // A system outside 1..kSestine presses nothing, and it also stops the later second press asked
  // for by ripremi.
  qv::Button* system = esportazione.sistema >= 1 && esportazione.sistema <= qv::kSestine
                           ? b[esportazione.sistema - 1]
                           : nullptr;
  if (system) system->press();
  // Each number goes into the first empty slot; once no slot is left, the remaining numbers are
  // dropped.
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
  // The exporter is closed before this window is shown and activated; the second press and
  // "Elabora" happen only after the window is shown.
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
  // A pending random fill does not outlive the reset.
  systemsState.casualiinattesa = 0;
  CatalogueWindow::pulisci();
}

// Six filled slots give 0; seven or more give 1.
void TForm60::containseriti() { systemsState.sestinepiene = qv::filledSlotCount(caselle()) >= 7 ? 1 : 0; }

// --- The choice of a system ------------------------------------------------------------------

void TForm60::bClick(int k) { scegli(k, false); }

void TForm60::garanzia(const qv::CatalogueSystem&, bool apertura) {
  // An opened document brings its own costs.
  if (!apertura) BitBtn5->press();
  // The picture, the class and the default stakes follow the tab on show, not the page the system
  // belongs to.
  const int page = PageControl1->currentIndex();
  garterno->setVisible(page == 0);
  garquaterna->setVisible(page == 1);
  garcinquina->setVisible(page == 2);
  const qv::SestinePage& p = qv::sestinePage(page);
  ComboBox2->write(qs(p.classWord));
  for (int i = 0; i < 4; ++i) puntateBox()[i]->write(qs(p.stakes[i]));
  // The stakes are also stored as amounts read back from the boxes' text, so systemsState holds
  // what the boxes show.
  for (int i = 0; i < 4; ++i) systemsState.puntatesestine[i] = amountOf(puntateBox()[i]->text());
  BitBtn5->setEnabled(false);
}

void TForm60::mostraPagina(int page) {
  PageControl1->setCurrentIndex(page);
  garterno->setVisible(page == 0);
  garquaterna->setVisible(page == 1);
  garcinquina->setVisible(page == 2);
}

void TForm60::containseriti2() {
  CatalogueWindow::containseriti2();
  // The export to "Crea il Tuo Sistema Ridotto", from the button and from the menu alike, is
  // enabled only while the eleventh slot is disabled.
  const bool toBuildYourOwn = !e[10]->isEnabled();
  BitBtn10->setEnabled(toBuildYourOwn);
  EsportaNumeriinCreailTuoSistemaRidotto1->setEnabled(toBuildYourOwn);
}

std::optional<bool> TForm60::containseriti3() {
  const std::optional<bool> complete = CatalogueWindow::containseriti3();
  // An undecided result leaves sestinepiene unchanged.
  if (complete) systemsState.sestinepiene = *complete ? 1 : 0;
  return complete;
}

// --- Print and document ------------------------------------------------------------------

std::vector<std::string> TForm60::rapporto() const {
  // The fields follow SestineReport's order: the chosen system's name, the caption of the tab on
  // show, the slip cost from Label32, the total from spesatot, the stakes, the count of numbers,
  // the slots and the developed lines.
  return qv::sestineReportLines({systemsState.nomesestine.toStdString(),
                                 PageControl1->tabText(PageControl1->currentIndex()).toStdString(),
                                 Label32->text().toStdString(), spesatot->text().toStdString(), puntate(),
                                 systemsState.quantinumerisestine, caselle<qv::kSestineSlots>(), righe()});
}

std::vector<std::string> TForm60::documento() const {
  return qv::sestineDocumentLines(valoriDocumento<qv::kSestineSlots>());
}

DocumentOwner::Opened TForm60::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const std::optional<qv::SestineDocument> document = qv::readSestineDocument(lines);
  // A rejected document returns before anything in the window or in systemsState changes.
  if (!document) return DocumentOwner::Opened::Invalid;
  systemsState.casualiinattesa = 0;  // the opened numbers are not replaced by random ones
  systemsState.sistemasceltosestine = document->system;
  {
    const Raised opening(systemsState.aperturasestine);
    // The slots go in first. scegli then runs with apertura set, so garanzia does not press
    // "Aggiorna Spese". After that, scriviSpese puts the saved stakes and costs back over the page
    // defaults.
    scriviDocumento(*document);
    scegli(document->system, true);
    // The stakes and costs the document saved, whatever the choice wrote.
    scriviSpese(*document);
    BitBtn5->setEnabled(false);
    systemsState.sestinenonsalvate = 0;
    // The page is worked out from the system's number: system 50 shows the quaterna page and its
    // picture.
    mostraPagina(qv::sestinePageOf(document->system));
    titoloDocumento(name);
  }
  ricordaSpese(costi(), state_.costs);
  return DocumentOwner::Opened::Loaded;
}

// The count is refreshed before it is read.
bool TForm60::settePiene() {
  containseriti();
  return systemsState.sestinepiene == 1;
}

void TForm60::BitBtn10Click() {
  const std::optional<QStringList> numbers = numeriPerTuoSistema();
  if (!numbers) return;
  qv::buildYourOwn().esportainsistema({*numbers, "Sistemi in Sestine", "Numeri Importati da 'Sistemi in Sestine'",
                            Label12->text(), ComboBox10->text(), false, true, this});
}

void TForm60::ImportaNumeridaCreailTuoSistemaRidotto1Click() {
  // If Memo1 holds text, the user must confirm losing it; a refusal leaves everything as it is.
  if (!Memo1->toPlainText().isEmpty() && !qv::askYesNo(kPerderai)) return;
  // If quantinumeri is zero or less, only the message is shown; otherwise the import runs as a
  // press of sistem's BitBtn63.
  if (systemsState.quantinumeri <= 0) {
    qv::showMessage("Attenzione: non ci sono numeri da importare");
    return;
  }
  sistem->BitBtn63->press();
}

void TForm60::ImportaNumeridaMemoranduM1Click() {
  if (!Memo1->toPlainText().isEmpty() && !qv::askYesNo(kPerderai)) return;
  // dalMemorandum is given TForm49's counting method, the refusal message for fewer than 8
  // numbers, and TForm49's button handler.
  dalMemorandum(&TForm49::containseriti3, "Attenzione: Memorandum contiene meno di 8 numeri, impossibile importare",
                &TForm49::BitBtn4Click);
}

// Leads to Form31, the "Sistemi Ridotti" window.
void TForm60::VaiaSistemiinSestine1Click() { vaiA(Form31); }

void TForm60::Cruciverba1Click() { vaiA(Form55); }
