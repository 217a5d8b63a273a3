#include "statistics/ranking_exports.h"

#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "shared/placeholder.h"

namespace {

QStringList texts(const qv::ExportList& list) {
  QStringList out;
  for (const std::string& text : qv::exportTexts(list)) out << QString::fromStdString(text);
  return out;
}

}  // namespace

EsportazioneClassifica esportazioneClassifica(const qv::ExportList& list, const QString& importazione,
                                        const QString& titolo, const QString& estrazione, const QString& ruota) {
  return {texts(list), qv::kExportPositions - list.dropped, QString::fromStdString(qv::repeatsMessage(list.dropped)),
          importazione, titolo, estrazione, ruota};
}

// "Crea il Tuo Sistema Ridotto" and "Sistemi Ridotti" are still to come: their
// windows take these values once they are built.
void inviaAlSistema(const EsportazioneClassifica&) { qv::showNotYetAvailable("Crea il Tuo Sistema Ridotto"); }

void inviaAiRidotti(const EsportazioneClassifica&) { qv::showNotYetAvailable("Sistemi Ridotti"); }

void inviaAlMemorandum(const qv::ExportList& list, const QString& provenienza, const QString& ruota) {
  if (esportainmemorandum(texts(list), provenienza, ruota) && list.dropped > 0)
    qv::showMessage(QString::fromStdString(qv::repeatsMessage(list.dropped)));
}
