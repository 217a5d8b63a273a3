// The main window's writers of the archive: the add of the draw typed in "Aggiungi
// Estrazione", the edit of the shown draw, the edit of a draw's date, the repair of
// a draws file longer than its date list at start, and the openers of the archive's
// windows. Each builds the new files in memory from the files on disk, puts them in
// place together (the draws file before the change kept as "arcena2.sl1"), then
// reloads what it changed. The date list is written before the draws file: a change
// cut short between the two leaves dates waiting for their draws, which is harmless,
// never draws without a date.
#include <QAction>
#include <optional>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "archive/draw_entry.h"
#include "archive/file_set.h"
#include "archive/pair_repair.h"
#include "archive/update_window.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/errors.h"
#include "shared/state.h"

namespace {

using qv::kArchiveBackup;
using qv::kArchiveFile;
using qv::kDateListBackup;
using qv::kDateListFile;

// A file of the program folder, nullopt when it is missing or cannot be read.
std::optional<std::string> storedFile(const QString& name) {
  try {
    return qv::fileExists(name) ? std::optional(qv::readFile(name)) : std::nullopt;
  } catch (const qv::Error&) {
    return std::nullopt;
  }
}

qv::DrawTexts textsOf(const std::array<qv::EditBox*, 50>& boxes) {
  qv::DrawTexts texts;
  for (int k = 0; k < qv::kPositions; ++k) texts[k] = boxes[k]->text().toStdString();
  return texts;
}

// The weekday and date typed in a window's weekday combo and date boxes.
qv::Checked<qv::DateRow> typedDate(const qv::ComboBox* weekday, const qv::EditBox* day, const qv::EditBox* month,
                                   const qv::EditBox* year) {
  return qv::readTypedDate(weekday->text().toStdString(), day->text().toStdString(), month->text().toStdString(),
                           year->text().toStdString());
}

}  // namespace

void TForm1::connectArchiveWriters() {
  BitBtn12->onClick = [this] { BitBtn12Click(); };
  BitBtn26->onClick = [this] { BitBtn26Click(); };
  BitBtn35->onClick = [this] { BitBtn35Click(); };
  button("BitBtn73")->onClick = [this] { BitBtn73Click(); };
  connect(findChild<QAction*>("AggiornamentoRapido1"), &QAction::triggered, this,
          [this] { qv::runGuarded([this] { AggiornamentoRapido1Click(); }); });
  connect(findChild<QAction*>("AggiungiEstrazione1"), &QAction::triggered, this,
          [this] { qv::runGuarded([this] { AggiungiEstrazione1Click(); }); });
}

void TForm1::BitBtn12Click() { Form7->showWindow(); }
void TForm1::AggiungiEstrazione1Click() { BitBtn12->press(); }
void TForm1::BitBtn73Click() { Form70->showWindow(); }
void TForm1::AggiornamentoRapido1Click() { Form70->showWindow(); }

void TForm1::scrivi() {
  const auto draw = qv::readTypedDraw(textsOf(Form7->Edit), false);
  if (!draw.ok()) return qv::showMessage(QString::fromStdString(draw.refusal));
  const auto date = typedDate(Form7->ComboBox1, Form7->Edit51, Form7->Edit52, Form7->Edit53);
  if (!date.ok()) return qv::showMessage(QString::fromStdString(date.refusal));

  const std::string archive = qv::readFile(kArchiveFile);
  qv::AddedDraw added = qv::addDraw(archive, qv::readFile(kDateListFile), draw.value, date.value);
  qv::replaceFiles({{kArchiveBackup, archive},
                    {kDateListFile, std::move(added.dateList)},
                    {kArchiveFile, std::move(added.archive)}});

  leggiArchivio();
  caricaData();
  estrazionecorrente = ultimaestrazione;
  mostraestrazione();

  const bool more = qv::askYesNo("Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?");
  pulisciTabelloneInserimento();
  if (more) Form7->Edit[0]->setFocus();
  else Form7->close();
}

void TForm1::pulisciTabelloneInserimento() {
  for (auto* box : Form7->Edit) box->clear();
  for (auto* box : {Form7->Edit51, Form7->Edit52, Form7->Edit53}) box->clear();
}

void TForm1::BitBtn26Click() {
  if (!qv::askYesNo("Attenzione, si sta per modificare l'estrazione " + tot->text() + " del " + gg->text() + "/" +
                    mm->text() + "/" + aa->text() + " con i numeri attualmente impostati. Continuare?"))
    return;
  const auto draw = qv::readTypedDraw(textsOf(caselle), true);
  if (!draw.ok()) return qv::showMessage(QString::fromStdString(draw.refusal));
  const int d = qv::toInt(tot->text());

  const std::string archive = qv::readFile(kArchiveFile);
  qv::replaceFiles({{kArchiveBackup, archive}, {kArchiveFile, qv::replaceDraw(archive, d, draw.value)}});

  leggiArchivio();
  estrazionecorrente = d;
  mostraestrazione();
  qv::showMessage("Estrazione Numero " + tot->text() + " del " + gg->text() + "/" + mm->text() + "/" + aa->text() +
                  " aggiornata con successo");
}

void TForm1::BitBtn35Click() {
  if (qv::toInt(tot->text()) <= qv::kLastCalendarDraw) {
    qv::showMessage("Attenzione: non è possibile modificare una data prima dell'estrazione n° 6732");
    return;
  }
  Form87->ComboBox1->write(giornoo->text());
  Form87->Edit51->setText(gg->text());
  Form87->Edit52->setText(mm->text());
  Form87->Edit53->setText(aa->text());
  Form87->Panel1->setText("Estrazione n°: " + tot->text());
  Form87->showWindow();
}

void TForm1::modificaData() {
  const auto date = typedDate(Form87->ComboBox1, Form87->Edit51, Form87->Edit52, Form87->Edit53);
  if (!date.ok()) return qv::showMessage(QString::fromStdString(date.refusal));
  const int d = qv::toInt(tot->text());
  qv::replaceFiles({{kDateListFile, qv::replaceDateLine(qv::readFile(kDateListFile), d, date.value)}});

  caricaData();
  data();
  Form87->close();
  qv::showMessage("Data aggiornata con successo!");
}

void TForm1::allineaArchivio() {
  const qv::StoredPair files{storedFile(kArchiveFile), storedFile(kDateListFile), storedFile(kArchiveBackup),
                             storedFile(kDateListBackup)};
  const qv::PairRepair repair = qv::planPairRepair(files);
  if (!repair.needed) return;
  std::vector<qv::NewFile> changes{{kArchiveBackup, *files.archive}};
  if (repair.dateList) changes.push_back({kDateListFile, *repair.dateList});
  changes.push_back({kArchiveFile, repair.archive});
  qv::replaceFiles(changes);
  qv::showMessage(QString::fromStdString(repair.message));
}
