#pragma once
// The windows that collect numbers from the others: "Crea il Tuo Sistema Ridotto",
// "Sistemi Ridotti", the Memorandum and the two win checkers. Each implements its
// receiver and registers itself when the windows are created; an exporting window
// reaches it here, never through the receiving window's own header.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/widgets.h"
#include "shared/registered.h"

namespace qv {
struct SystemHandOver;
}

// What an exporting window sends with `esportainsistema`.
struct EsportazioneSistema {
  QStringList numeri;  // up to ten, in slot order; a 0, an empty text or a repeat leaves its slot empty
  QString titolo;      // the exporting window's title, without quotes
  QString didascalia;  // the import caption
  QString estrazione;  // the draw number the numbers belong to
  QString ruota;       // the wheel, one of the window's wheel items
  bool nazionale = false;   // national-wheel results: the two slip exports are disabled
  bool staffetta = true;    // the member stops at the relay to "Sistemi Ridotti" (`esportaridotti`)
  qv::Window* chiude = nullptr;  // the exporting window, when it closes itself
  QString avviso = {};  // a message shown once the numbers are in the slots ("" for none)
};

// The largest count that goes through "Crea il Tuo Sistema Ridotto" (its own export and
// the windows that relay through it).
inline constexpr int kMassimoStaffetta = 10;

// The number slots of "Sistemi Ridotti".
inline constexpr int kCaselleRidotti = 21;

// What an exporting window hands to "Sistemi Ridotti" with `esportainridotti`.
struct EsportazioneRidotti {
  QStringList numeri;  // in the exporter's order; an empty text or "0" is skipped
  QString titolo;      // the exporting window's title, without quotes ("Analisi Decine")
  QString estrazione;  // the draw number the numbers belong to
  QString ruota;       // the wheel to play, one of the window's wheel items
  // The largest count of the exporter's part of the count table: kMassimoStaffetta for the exports
  // through "Crea il Tuo Sistema Ridotto" and for that window's own, 12, 16 or 21 (the
  // window's slots, the default) for the windows that fill "Sistemi Ridotti" directly.
  int massimo = kCaselleRidotti;
  int sistema = 0;         // a fixed system K for every count (it must be that system's), 0: by count
  bool nazionale = false;  // national-wheel numbers: the two exports of the lines stay disabled
  qv::Window* chiude = nullptr;  // the exporting window, closed before this window is shown
};

namespace qv {

// "Crea il Tuo Sistema Ridotto" (`sistem`).
class BuildYourOwnReceiver {
 public:
  static constexpr const char* kWindow = "\"Crea il Tuo Sistema Ridotto\"";
  virtual ~BuildYourOwnReceiver() = default;
  // Another window's numbers into the pad (`esportainsistema`).
  virtual void esportainsistema(const EsportazioneSistema& esportazione) = 0;
  // Another window's numbers to "Sistemi Ridotti" through this window; true when they went through.
  virtual bool staffettaridotti(const EsportazioneSistema& esportazione) = 0;
  // Marks number n as chosen on the board (the notepad's `coloranumeri`).
  virtual void segnaScelto(int n) = 0;
  // The national-wheel window closes: "Pulisci" when the window holds the national wheel's numbers.
  virtual void lasciaNazionale() = 0;
};

// "Sistemi Ridotti" (`Form31`).
class ReducedReceiver {
 public:
  static constexpr const char* kWindow = "\"Sistemi Ridotti\"";
  virtual ~ReducedReceiver() = default;
  // Another window's numbers (`esportainridotti`); true when the window took them.
  virtual bool esportainridotti(const EsportazioneRidotti& esportazione) = 0;
  // The national-wheel window closes: "Pulisci" when the window holds the national wheel's numbers.
  virtual void lasciaNazionale() = 0;
};

// The title under which the Memorandum's numbers reach the system windows.
inline constexpr const char* kTitoloMemorandum = "\"MemoranduM\"";

// The Memorandum (`Form49`).
class MemorandumReceiver {
 public:
  static constexpr const char* kWindow = "Il MemoranduM";
  virtual ~MemorandumReceiver() = default;
  // `memopieno`: 1 when all the slots are filled.
  virtual void contaquanti() = 0;
  // See esportainmemorandum below.
  virtual bool esportainmemorandum(const QStringList& numeri, const QString& provenienza, const QString& ruota,
                                   const QString& successo) = 0;
};

// "Controllo Vincite Schede" (`Form22`).
class SlipCheckReceiver {
 public:
  static constexpr const char* kWindow = "Il controllo delle schede";
  virtual ~SlipCheckReceiver() = default;
  // `esportaincontrollo`: a system window hands its developed system over; false when
  // the hand-over is refused (with its message) and nothing changed.
  virtual bool esportaincontrollo(const SystemHandOver& handOver) = 0;
  // Lines of numbers checked against the draw after the shown one, on `ruota`.
  virtual void controllaSchede(const std::vector<QStringList>& linee, const QString& ruota) = 0;
};

// "Controllo Vincite Sistema" (`Form46`).
class SystemCheckReceiver {
 public:
  static constexpr const char* kWindow = "Il controllo del sistema";
  virtual ~SystemCheckReceiver() = default;
  // `esportaincontrollo`, as the slip checker's.
  virtual bool esportaincontrollo(const SystemHandOver& handOver) = 0;
};

inline BuildYourOwnReceiver& buildYourOwn() { return Registered<BuildYourOwnReceiver>::get(); }
inline ReducedReceiver& reducedSystems() { return Registered<ReducedReceiver>::get(); }
inline MemorandumReceiver& memorandum() { return Registered<MemorandumReceiver>::get(); }
inline SlipCheckReceiver& slipChecker() { return Registered<SlipCheckReceiver>::get(); }
inline SystemCheckReceiver& systemChecker() { return Registered<SystemCheckReceiver>::get(); }

}  // namespace qv

// Writes numbers into the first empty slots of the Memorandum, each with `provenienza`
// as its source, and sets the wheel to play; the numbers that are 0 or empty are
// skipped. A full Memorandum takes nothing and is shown; one that fills up on the
// way keeps what it took and is shown; otherwise the success message follows.
// Returns true when every number was written. `successo`, when given, takes the
// place of the family's success message.
inline bool esportainmemorandum(const QStringList& numeri, const QString& provenienza, const QString& ruota,
                                const QString& successo = {}) {
  return qv::memorandum().esportainmemorandum(numeri, provenienza, ruota, successo);
}
