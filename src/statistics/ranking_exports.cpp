/*
 * Packages the kept numbers of an ExportList as QStrings and hands them to the collecting windows.
 * `esportazioneClassifica` builds the package, and `perIlSistema` maps it onto what
 * `esportainsistema` and `staffettaridotti` take. `inviaAlMemorandum` posts the texts on their own
 * and may follow them with a message on repeats.
 */
#include "statistics/ranking_exports.h"

#include "platform/dialogs.h"
#include "shared/receivers.h"

namespace {

// One QString per text of `exportTexts`, in the same order.
QStringList texts(const qv::ExportList& list) {
  QStringList out;
  for (const std::string& text : qv::exportTexts(list)) out << QString::fromStdString(text);
  return out;
}

// The intake of "Crea il Tuo Sistema Ridotto": a dropped position leaves its slot empty,
// and the message on the repeated numbers follows the numbers into the slots.
EsportazioneSistema perIlSistema(const EsportazioneClassifica& e) {
  return {.numeri = e.numeri,
          .titolo = e.titolo,
          .didascalia = e.importazione,
          .estrazione = e.estrazione,
          .ruota = e.ruota,
          .nazionale = e.nazionale,
          .avviso = e.avviso};
}

}  // namespace

EsportazioneClassifica esportazioneClassifica(const qv::ExportList& list, const QString& importazione,
                                        const QString& titolo, const QString& estrazione, const QString& ruota) {
  // Positional, so it follows the field order of EsportazioneClassifica (numeri, avviso,
  // importazione, titolo, estrazione, ruota); reordering those fields would shift these values,
  // and nazionale keeps its default false.
  return {texts(list), QString::fromStdString(qv::repeatsMessage(list.dropped)), importazione, titolo, estrazione, ruota};
}

void inviaAlSistema(const EsportazioneClassifica& esportazione) { qv::buildYourOwn().esportainsistema(perIlSistema(esportazione)); }

void inviaAiRidotti(const EsportazioneClassifica& esportazione) { qv::buildYourOwn().staffettaridotti(perIlSistema(esportazione)); }

void inviaAlMemorandum(const qv::ExportList& list, const QString& provenienza, const QString& ruota) {
  // The message is shown only when the Memorandum call returns true and at least one number was
  // dropped.
  if (esportainmemorandum(texts(list), provenienza, ruota) && list.dropped > 0)
    qv::showMessage(QString::fromStdString(qv::repeatsMessage(list.dropped)));
}
