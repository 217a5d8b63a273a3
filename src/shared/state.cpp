#include "shared/state.h"

qv::Archive archivio;
int ultimaestrazione = 0;
int estrazionecorrente = 0;
std::vector<qv::DateRow> dateestrazioni(qv::kMaxDraws);
int quantedate = 0;
int simulazione = 0;
int nonmostrare = 0;
int risultatinazionale = 0;
int mostrasuggerimento = 0;

void resetSharedState() {
  archivio = {};
  ultimaestrazione = 0;
  estrazionecorrente = 0;
  dateestrazioni.assign(qv::kMaxDraws, {});
  quantedate = 0;
  simulazione = nonmostrare = risultatinazionale = mostrasuggerimento = 0;
}
