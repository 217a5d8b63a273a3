// The main window's writers of the archive: the add of the draw typed in "Aggiungi
// Estrazione", the edit of the shown draw, the edit of a draw's date, the checks of the
// archive at start, and the openers of the archive's windows. Each checks what was
// typed, has the archive make the change as one transaction from the files as they are
// then (an add or an edit keeps the draws file before it as "arcena2.sl1", a change of
// the dates the list before it as "datelista.bak"), then reloads what it changed.
#include <algorithm>
#include <tuple>

#include "archive/add_draw_window.h"
#include "archive/archive_changes.h"
#include "archive/archive_state.h"
#include "archive/date_edit_window.h"
#include "archive/draw_entry.h"
#include "archive/file_set.h"
#include "archive/repair_offer.h"
#include "archive/update_window.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

void TForm1::collegaScrittori() {
  qv::bind(BitBtn12, this, &TForm1::BitBtn12Click);
  qv::bind(BitBtn26, this, &TForm1::BitBtn26Click);
  qv::bind(BitBtn35, this, &TForm1::BitBtn35Click);
  qv::bind(BitBtn73, this, &TForm1::BitBtn73Click);
  qv::bind(AggiornamentoRapido1, this, &TForm1::AggiornamentoRapido1Click);
  qv::bind(AggiungiEstrazione1, this, &TForm1::AggiungiEstrazione1Click);
}

void TForm1::BitBtn12Click() { Form7->showWindow(); }
void TForm1::AggiungiEstrazione1Click() { BitBtn12->press(); }
void TForm1::BitBtn73Click() { Form70->showWindow(); }
void TForm1::AggiornamentoRapido1Click() { Form70->showWindow(); }

void TForm1::scrivi() {
  const auto draw = qv::readTypedDraw(Form7->numeriDigitati(), false);
  if (!draw.ok()) return qv::showRefusal(QString::fromStdString(draw.refusal));
  const auto date = Form7->dataDigitata();
  if (!date.ok()) return qv::showRefusal(QString::fromStdString(date.refusal));

  std::optional<std::string> refusal;
  if (!qv::changeFromWindow([&] { refusal = qv::addDraw(draw.value, date.value); })) return;
  if (refusal) return qv::showRefusal(QString::fromStdString(*refusal));

  fileConcordi();
  readDrawsAndDates();
  archiveState.estrazionecorrente = archiveState.ultimaestrazione;
  mostraestrazione();

  const bool more = qv::askYesNo("Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?");
  pulisciTabelloneInserimento();
  if (more) Form7->ricomincia();
  else Form7->close();
}

void TForm1::pulisciTabelloneInserimento() { Form7->svuota(); }

void TForm1::BitBtn26Click() {
  if (refuseWithoutDraw()) return;
  qv::DrawTexts texts;
  for (int k = 0; k < qv::kPositions; ++k) texts[k] = caselle[k]->text().toStdString();
  // A number that does not read is shown "?": the edit writes the number typed over it.
  // Every check of the numbers comes before the question.
  if (const auto unread = std::find(texts.begin(), texts.end(), "?"); unread != texts.end())
    return qv::showRefusal(QString::fromStdString(
        "Attenzione: sulla ruota di " + qv::wheelName(static_cast<int>(unread - texts.begin()) / 5 + 1) +
        " c'è ancora un \"?\", un numero che non si legge: scrivi al suo posto il numero giusto."));
  const auto draw = qv::readTypedDraw(texts, true);
  if (!draw.ok()) return qv::showRefusal(QString::fromStdString(draw.refusal));
  if (!qv::askYesNo("Attenzione, si sta per modificare l'estrazione " + numberAndDate(qv::toInt(tot->text())) +
                    " con i numeri attualmente impostati. Continuare?"))
    return;
  const int d = qv::toInt(tot->text());
  // The draw as it was shown when the user wrote over it: the files shown again before the
  // change do not change it.
  const qv::DrawRecord shown = numeriMostrati();

  std::optional<std::string> refusal;
  if (!qv::changeFromWindow([&] { refusal = qv::editDraw(d, shown, draw.value); })) return;

  if (!refusal) fileConcordi();
  leggiArchivio();
  archiveState.estrazionecorrente = d;
  mostraestrazione();
  if (refusal) return qv::showRefusal(QString::fromStdString(*refusal));
  qv::showMessage("Estrazione " + numberAndDate(d) + " aggiornata con successo", qv::BoxIcon::Information);
}

void TForm1::BitBtn35Click() {
  if (refuseWithoutDraw()) return;
  const int d = qv::toInt(tot->text());
  if (d <= qv::kLastCalendarDraw)
    return qv::showRefusal("Attenzione: non è possibile modificare una data prima dell'estrazione n° 6732.");
  Form87->apri(d);
}

void TForm1::modificaData() {
  const auto date = Form87->dataDigitata();
  if (!date.ok()) return qv::showRefusal(QString::fromStdString(date.refusal));
  const int d = Form87->estrazione();
  const std::optional<qv::DateRow> shown = Form87->dataMostrata();
  // The new date is checked as the change checks it, before the question; files that were
  // found to disagree are told, with the way forward, before anything is asked.
  if (shown && std::tie(shown->weekday, shown->day, shown->month, shown->year) ==
                   std::tie(date.value.weekday, date.value.day, date.value.month, date.value.year))
    return qv::showMessage(QString::fromStdString(qv::sameDateText(d, date.value)), qv::BoxIcon::Information);
  if (const auto refusal = qv::dateEditRefusal(archiveState.dateestrazioni, d, date.value))
    return qv::showRefusal(QString::fromStdString(*refusal));
  if (!archiveState.readWhole &&
      !qv::changeFromWindow([&] { qv::planDateEdit(qv::readPair(), d, shown, date.value); }))
    return;
  // "dal 02/01/2020 (giovedì)"; the date alone for a weekday code that is none.
  const auto describe = [](const char* word, const qv::DateRow& row) {
    const bool named = row.weekday >= 1 && row.weekday <= 7;
    return QString::fromStdString((word ? qv::formatDate(word, row.day, row.month, row.year)
                                        : qv::formatDate(row.day, row.month, row.year)) +
                                  (named ? " (" + qv::weekdayNames()[row.weekday - 1] + ")" : std::string()));
  };
  const QString number = QString::number(d);
  const std::optional<QString> missing = missingDate(d);
  const QString change = shown ? "modificare la data dell'estrazione n° " + number + " " + describe("dal", *shown) + " "
                               : "dare all'estrazione n° " + number + " (" + missing.value_or("data mancante") +
                                     ") la data ";
  if (!qv::askYesNo("Attenzione, si sta per " + change + describe(shown ? "al" : nullptr, date.value) +
                    ". Continuare?"))
    return;
  std::optional<std::string> refusal;
  if (!qv::changeFromWindow([&] { refusal = qv::editDate(d, shown, date.value); })) return;
  if (refusal) {
    // The saved date on show again, in both windows: another copy may have changed it.
    qv::runGuarded([this] { caricaData(); });
    data();
    Form87->mostraDataSalvata();
    return qv::showRefusal(QString::fromStdString(*refusal));
  }

  fileConcordi();
  caricaData();
  data();
  Form87->close();
  qv::showMessage("Data aggiornata con successo!", qv::BoxIcon::Information);
}

bool TForm1::refuseWithoutDraw(const char* action) {
  if (!tot->text().isEmpty()) return false;
  qv::showRefusal(QString("Attenzione: l'archivio ") +
                  (archiveState.readWhole ? "non contiene estrazioni" : "non si è potuto leggere per intero") +
                  ": non c'è un'estrazione da " + action + ".");
  if (!archiveState.readWhole) qv::offerRepairsInWindows();
  return true;
}

qv::StartLeft TForm1::allineaArchivio() { return qv::startArchiveInWindows(); }
