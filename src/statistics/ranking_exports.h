#pragma once
// The exports of the rankings and of the pair windows to the collecting windows: the
// numbers at the head of a ranking, repeats dropped, with the texts that name their
// source and the draw and wheel they were ranked at.
#include <QString>
#include <QStringList>

#include "statistics/absolute_rankings.h"

// What an export hands to "Crea il Tuo Sistema Ridotto", and through it to "Sistemi
// Ridotti".
struct EsportazioneClassifica {
  QStringList numeri;    // the ten slots in order, "" where a repeated number was dropped
  QString avviso;        // the message on repeated numbers, "" when none was dropped
  QString importazione;  // the import caption of "Crea il Tuo Sistema Ridotto"
  QString titolo;        // the title of the source, without quotes (the back-links read it)
  QString estrazione;    // the draw
  QString ruota;         // the wheel to play
  bool nazionale = false;  // ranked on the national wheel
};
EsportazioneClassifica esportazioneClassifica(const qv::ExportList& list, const QString& importazione,
                                        const QString& titolo, const QString& estrazione, const QString& ruota);

// The export to "Crea il Tuo Sistema Ridotto" and the relay to "Sistemi Ridotti".
void inviaAlSistema(const EsportazioneClassifica& esportazione);
void inviaAiRidotti(const EsportazioneClassifica& esportazione);
// The kept numbers to the Memorandum with their source and wheel; the message on
// repeated numbers follows an export that went through.
void inviaAlMemorandum(const qv::ExportList& list, const QString& provenienza, const QString& ruota);
