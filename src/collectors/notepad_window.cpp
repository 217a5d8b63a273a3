/*
 * A notepad window that edits plain text and also saves and opens the typed documents of other
 * windows. A caller sets `collectorsState.tipofile` to a document kind and then calls
 * `salvaDocumento` or `apriDocumento`. The window loads or reads the lines, checks the first line
 * against that kind, and hands the outcome to the `DocumentOwner` registered for the kind through
 * its callbacks. Owners and the marking callback sit in function-local statics that are emptied
 * when the windows are reset. File names are remembered apart: one for plain text, one for each
 * document kind.
 */
#include "collectors/notepad_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "collectors/collectors_state.h"
#include "collectors/documents.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/state.h"
#include "shared/text.h"
#include "shared/web.h"

TMainForm* MainForm = nullptr;

namespace {

// Written as "desc|pattern|desc|pattern"; `dialogFilter` turns it into the form the file dialog
// takes.
const char* kTextFilter = "File di Testo (*.TXT)|*.txt|Tutti i file|*.*";
const char* kOpenTitle = "Apri un file di testo";
const char* kSaveTitle = "Salva il file di testo";
const char* kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";

// One owner per kind: `registraDocumento` uses `operator[]`, so a later registration for the same
// kind replaces the earlier one.
std::map<int, DocumentOwner>& proprietari() {
  static std::map<int, DocumentOwner> owners;
  return owners;
}
std::function<void(int)>& schedina() {
  static std::function<void(int)> marks;
  return marks;
}
// The bool exists only to run this registration during static initialisation; the reset empties
// both the owners and the marking callback.
const bool registered = qv::resetWithWindows([] {
  proprietari().clear();
  schedina() = nullptr;
});

// Returns nullptr when no owner is registered for the kind. `std::map` keeps element addresses
// stable, so the pointer stays valid until the map is cleared.
DocumentOwner* proprietario(int kind) {
  const auto it = proprietari().find(kind);
  return it == proprietari().end() ? nullptr : &it->second;
}

// "desc|pattern|desc|pattern" as the file dialog takes it: "desc (pattern);;desc (pattern)".
QString dialogFilter(std::string_view filter) {
  // With `kTextFilter` the four parts give "File di Testo (*.txt)" and "Tutti i file (*)": the
  // description loses its own " (...)" suffix, and "*.*" becomes "*". An odd trailing part is
  // dropped by the `i + 1 < size` test.
  const QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    if (const qsizetype open = description.lastIndexOf(" ("); open > 0) description.truncate(open);
    entries << QString("%1 (%2)").arg(description, parts[i + 1] == "*.*" ? "*" : parts[i + 1]);
  }
  return entries.join(";;");
}

// The folder "files", created when missing; a folder that cannot be created is not reported.
QString cartellaDocumenti() {
  // The fallback path is only built and returned; nothing creates it.
  try {
    return qv::filesFolder();
  } catch (const qv::FileError&) {
    return QDir::current().absoluteFilePath("files");
  }
}

QStringList toQt(const std::vector<std::string>& lines) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(lines.size()));
  for (const auto& line : lines) out << QString::fromStdString(line);
  return out;
}

std::vector<std::string> toStd(const QStringList& lines) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(lines.size()));
  for (const auto& line : lines) out.push_back(line.toStdString());
  return out;
}

}  // namespace

void registraDocumento(int kind, DocumentOwner owner) { proprietari()[kind] = std::move(owner); }

void registraSchedina(std::function<void(int)> segnaScelto) { schedina() = std::move(segnaScelto); }

// Memo2 shares grid cell 0,0 with Memo1 and is created after it, so it lies on top as a read-only
// cover until `apriTesto` hides it.
TMainForm::TMainForm() : qv::Window("MainForm", "Blocco Notes") {
  centreAtFirstShow();
  resize(418, 309);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QMenuBar(this);
  bar->setObjectName("MainMenu");
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("File1");
  Nuovo1 = qv::addMenuItem(file, "Nuovo1", "&Nuovo");
  Apri1 = qv::addMenuItem(file, "Apri1", "&Apri...");
  Salva1 = qv::addMenuItem(file, "Salva1", "&Salva");
  Salva1->setShortcut(Qt::Key_F2);
  Salvaconnome1 = qv::addMenuItem(file, "Salvaconnome1", "Salva con n&ome...");
  file->addSeparator()->setObjectName("N1");
  Esci1 = qv::addMenuItem(file, "Esci1", "&Esci");
  layout->setMenuBar(bar);

  auto* tools = new QToolBar(this);
  tools->setObjectName("ToolBar1");
  BtnUscita = new qv::Button("BtnUscita", tools, "Uscita");
  BtnSalva = new qv::Button("BtnSalva", tools, "Salva");
  BtnFont = new qv::Button("BtnFont", tools, "Font");
  ToolButton3 = new qv::Button("ToolButton3", tools, "Stampa");
  ToolButton3->setIcon(qv::look::printerIcon());
  for (auto* b : {BtnUscita, BtnSalva, BtnFont, ToolButton3}) {
    b->setFlat(true);
    b->setMinimumSize(43, 36);
    tools->addWidget(b);
  }
  layout->addWidget(tools);

  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  Memo1 = new qv::Memo("Memo1", area);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  Memo2 = new QTextEdit(area);
  Memo2->setObjectName("Memo2");
  Memo2->setReadOnly(true);
  Memo2->setStyleSheet("color: blue;");
  QFont cover = Memo2->font();
  cover.setPointSize(16);
  Memo2->setFont(cover);
  Memo2->setPlainText(QString("\n\n\n%1\nsalva il tuo sistema").arg(QString(qv::web::kProductAddress).toUpper()));
  QTextCursor all(Memo2->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  grid->addWidget(Memo1, 0, 0);
  grid->addWidget(Memo2, 0, 0);
  layout->addWidget(area, 1);

  auto* status = new QStatusBar(this);
  status->setObjectName("StatusBar1");
  // Panel 0 shows the cursor position, panel 1 the modified flag and panel 2 the file name.
  const std::array<const char*, 3> texts = {"Ri: 0    Col: 0", "Modificato", "File:"};
  for (int i = 0; i < 3; ++i) {
    StatusBar1[i] = new QLabel(texts[i], status);
    StatusBar1[i]->setObjectName(QString("Panel%1").arg(i));
  }
  StatusBar1[0]->setFixedWidth(80);
  StatusBar1[1]->setFixedWidth(65);
  status->addWidget(StatusBar1[0]);
  status->addWidget(StatusBar1[1]);
  status->addWidget(StatusBar1[2], 1);
  layout->addWidget(status);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  Copia1 = PopupMenu1->addAction("&Copia");
  Copia1->setObjectName("Copia1");
  Incolla1 = PopupMenu1->addAction("&Incolla");
  Incolla1->setObjectName("Incolla1");
  // These stay disabled until `PopupMenu1Popup` refreshes them just before the menu opens.
  Copia1->setEnabled(false);
  Incolla1->setEnabled(false);
  BtnSalva->setEnabled(false);
  // Kept so that the font dialog starts from the last font chosen.
  fontScelto_ = Memo1->font();

  qv::bind(Nuovo1, this, &TMainForm::Nuovo1Click);
  qv::bind(Apri1, this, &TMainForm::Apri1Click);
  qv::bind(Salva1, this, &TMainForm::Salva1Click);
  qv::bind(Salvaconnome1, this, &TMainForm::Salvaconnome1Click);
  qv::bind(Esci1, this, &TMainForm::BtnUscitaClick);
  qv::bind(Copia1, Memo1, &QPlainTextEdit::copy);
  qv::bind(Incolla1, Memo1, &QPlainTextEdit::paste);
  qv::bind(BtnUscita, this, &TMainForm::BtnUscitaClick);
  qv::bind(BtnSalva, this, &TMainForm::BtnSalvaClick);
  qv::bind(BtnFont, this, &TMainForm::BtnFontClick);
  qv::bind(ToolButton3, this, &TMainForm::ToolButton3Click);
  // Every change, including `setLines` from the save and open paths, marks the text modified. That
  // is why those paths call `SetModified(false)` after loading.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { SetModified(true); });
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] { aggiornaposizione(); });
  connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1Popup();
    PopupMenu1->exec(Memo1->mapToGlobal(at));
  });
}

// `FAppName` must be read before `impostanomefile`, because that call builds the title as
// `FAppName` + " - " + name.
void TMainForm::FormCreate() {
  Memo1->clear();
  FAppName = windowTitle();
  SetModified(false);
  impostanomefile({});
  StatusBar1[0]->setText("Ri: 0    Col: 0");
}

void TMainForm::SetModified(bool modified) {
  FModified = modified;
  Salva1->setEnabled(modified);
  BtnSalva->setEnabled(modified);
  StatusBar1[1]->setText(modified ? "Modificato" : "");
}

// An empty name gives the caption "Senza Nome". For a name ".../files/a.mem" the title becomes
// "Blocco Notes - a.mem" and panel 2 shows the full path.
void TMainForm::impostanomefile(const QString& fileName) {
  FFileName = fileName;
  FNamed = !fileName.isEmpty();
  FFileCaption = FNamed ? QFileInfo(fileName).fileName() : "Senza Nome";
  setWindowTitle(FAppName + " - " + FFileCaption);
  StatusBar1[2]->setText("File: " + FFileName);
}

void TMainForm::aggiornaposizione() {
  const QTextCursor cursor = Memo1->textCursor();
  // Block and column are zero-based in Qt, so +1 is added: the first character shows "Ri: 1   Col:
  // 1".
  StatusBar1[0]->setText(QString("Ri: %1   Col: %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

// `tipofile` is set first because `documentoDaSalvare` reads it when the save runs. Loading the
// lines marks the text modified before the save.
void TMainForm::salvaDocumento(int kind, const QStringList& lines, bool conNome) {
  collectorsState.tipofile = kind;
  Memo1->setLines(lines);
  showWindow();
  if (conNome)
    Salvaconnome1Click();
  else
    BtnSalvaClick();
}

void TMainForm::apriDocumento(int kind) {
  collectorsState.tipofile = kind;
  Apri1Click();
}

void TMainForm::BtnUscitaClick() { close(); }

// Only the plain-text name is forgotten, so the next save asks for one. The text and the per-kind
// document names stay.
void TMainForm::Nuovo1Click() {
  impostanomefile({});
  fileTesto_.clear();
}

void TMainForm::BtnFontClick() {
  if (const auto font = qv::dialogs().chooseFont(fontScelto_)) {
    fontScelto_ = *font;
    Memo1->setFont(*font);
  }
}

void TMainForm::ToolButton3Click() {
  // The lines are joined with CRLF, and a final CRLF ends the last line.
  qv::printer().printText(QString::fromStdString(qv::joinLinesCrlf(toStd(Memo1->lines()))) + "\r\n");
}

void TMainForm::PopupMenu1Popup() {
  Incolla1->setEnabled(!qv::clipboardText().isEmpty());
  Copia1->setEnabled(Memo1->textCursor().hasSelection());
}

void TMainForm::coloranumeri() { qv::buildYourOwn().segnaScelto(collectorsState.numerodacolorare); }

// The call is forwarded only when a marking callback has been registered and not reset.
void TMainForm::coloranumeri2() {
  if (schedina()) schedina()(collectorsState.numerodacolorare);
}

// --- Saving ---------------------------------------------------------------------------

namespace {

// The kind of document the notepad holds for saving: the kind in `tipofile` when it is
// saved through the notepad and the text starts with its word; otherwise the text is plain.
const qv::DocumentKind* documentoDaSalvare(const qv::Memo* text) {
  // The result is null, and the text is treated as plain, when the kind is unknown, when it has no
  // save filter, or when the first line differs from its word (an exact comparison).
  const qv::DocumentKind* kind = qv::documentKind(collectorsState.tipofile);
  if (!kind || kind->saveFilter.empty() || text->line(0).toStdString() != kind->word) return nullptr;
  return kind;
}

}  // namespace

void TMainForm::BtnSalvaClick() {
  const qv::DocumentKind* kind = documentoDaSalvare(Memo1);
  const DocumentOwner* owner = kind ? proprietario(kind->kind) : nullptr;
  // A name is asked for only when the owner's `neverSaved` flag is 1. Otherwise `salvafile` asks
  // only when no name is yet known for that kind.
  salvafile(owner && owner->neverSaved && *owner->neverSaved == 1);
  // The window hides after a document save even if the dialog was cancelled.
  if (kind) hide();
}

void TMainForm::Salvaconnome1Click() {
  const bool document = documentoDaSalvare(Memo1) != nullptr;
  salvafile(true);
  // The window hides for documents of every kind except `tipofile` 71.
  if (document && collectorsState.tipofile != 71) hide();
}

void TMainForm::Salva1Click() { salvafile(false); }

void TMainForm::salvafile(bool chiedinome) {
  const qv::DocumentKind* kind = documentoDaSalvare(Memo1);
  DocumentOwner* owner = kind ? proprietario(kind->kind) : nullptr;
  // This is a reference, so the chosen name is written back to the plain-text slot or to the slot
  // of this kind.
  QString& file = kind ? fileDocumenti_[kind->kind] : fileTesto_;
  const QString folder = cartellaDocumenti();
  QString name = file;
  if (chiedinome || name.isEmpty()) {
    const std::string_view extension = kind ? kind->extension : "txt";
    // The dialog starts in the documents folder when no name is known, otherwise at the previous
    // file.
    name = qv::dialogs().saveFile({kSaveTitle, name.isEmpty() ? folder : name,
                                   dialogFilter(kind ? kind->saveFilter : kTextFilter),
                                   QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size()))});
    if (name.isEmpty()) {
      // On cancel the owner is told and nothing is written; the name and modified state stay as
      // they were.
      if (owner && owner->cancelled) owner->cancelled();
      return;
    }
  }
  // The name, the title and the modified flag change only after the write returns.
  qv::writeFileAtomically(name, qv::documentBytes(toStd(Memo1->lines())));
  file = name;
  impostanomefile(name);
  SetModified(false);
  if (owner) {
    if (owner->neverSaved) *owner->neverSaved = 0;
    // The owner receives the bare file name, not the path.
    if (owner->saved) owner->saved(FFileCaption);
  }
}

// --- Opening --------------------------------------------------------------------------

void TMainForm::Apri1Click() {
  const QString folder = cartellaDocumenti();
  const qv::DocumentKind* kind = qv::documentKind(collectorsState.tipofile);
  // With no document kind, the plain-text open path is used.
  if (!kind) {
    apriTesto();
    return;
  }
  const QString name = qv::dialogs().openFile({kOpenTitle, folder, dialogFilter(kind->openFilter), {}});
  if (name.isEmpty()) return;
  // Reading is capped at `kMaxDocumentBytes`.
  const std::vector<std::string> lines = qv::documentLines(qv::readFile(name, qv::kMaxDocumentBytes));
  // The first line is checked before any owner sees the lines.
  if (!qv::firstLineMatches(*kind, lines)) {
    qv::showMessage(kInvalidFile);
    return;
  }
  DocumentOwner* owner = proprietario(kind->kind);
  if (owner && owner->open) {
    // `Stopped` returns silently with the notepad unchanged; `Invalid` also shows the invalid-file
    // message.
    switch (owner->open(lines, QFileInfo(name).fileName())) {
      case DocumentOwner::Opened::Invalid:
        qv::showMessage(kInvalidFile);
        return;
      case DocumentOwner::Opened::Stopped:
        return;
      case DocumentOwner::Opened::Loaded:
        break;
    }
  }
  // A loaded document replaces the notepad text and remembers its name for this kind. The window
  // closes only when an owner exists.
  Memo1->setLines(toQt(lines));
  SetModified(false);
  fileDocumenti_[kind->kind] = name;
  impostanomefile(name);
  if (owner) close();
}

void TMainForm::apriTesto() {
  const QString name = qv::dialogs().openFile({kOpenTitle, cartellaDocumenti(), dialogFilter(kTextFilter), {}});
  if (name.isEmpty()) return;
  // Plain text has no first-line check. Hiding Memo2 uncovers the loaded text.
  Memo1->setLines(toQt(qv::documentLines(qv::readFile(name, qv::kMaxDocumentBytes))));
  Memo2->hide();
  SetModified(false);
  fileTesto_ = name;
  impostanomefile(name);
}
