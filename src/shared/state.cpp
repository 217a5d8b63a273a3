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

int tipofile = 0;
int memononsalvato = 0;
QString provenienzamemo;
int memopieno = 0;
int ruotagiapresente = 0;
int numerisufficienti = 0;
std::array<int, 32> numeriselezionati{};
int quantiselezionati = 0;
int numerodacolorare = 0;

qv::NumberColumn ordine{}, ritardi{}, ritardimassimi{}, sortite{};
int dallaestrazione = 0, allaestrazione = 0;
qv::NumberColumn ordinenazionale{}, ritardinazionale{}, ritardimassiminazionale{}, sortitenazionale{};
int dallaestrazionenazionale = 0, allaestrazionenazionale = 0;
std::string ordinamentoritardi, ordinamentofrequenze;
std::string modografico;
int massimografico = 0, minimografico = 0;

void resetSharedState() {
  archivio = {};
  ultimaestrazione = 0;
  estrazionecorrente = 0;
  dateestrazioni.assign(qv::kMaxDraws, {});
  quantedate = 0;
  simulazione = nonmostrare = risultatinazionale = mostrasuggerimento = 0;

  tipofile = memononsalvato = memopieno = ruotagiapresente = numerisufficienti = 0;
  provenienzamemo.clear();
  numeriselezionati = {};
  quantiselezionati = numerodacolorare = 0;

  ordine = ritardi = ritardimassimi = sortite = {};
  dallaestrazione = allaestrazione = 0;
  ordinenazionale = ritardinazionale = ritardimassiminazionale = sortitenazionale = {};
  dallaestrazionenazionale = allaestrazionenazionale = 0;
  ordinamentoritardi.clear();
  ordinamentofrequenze.clear();
  modografico.clear();
  massimografico = minimografico = 0;
}
