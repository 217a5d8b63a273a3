/*
 * Adds the "best pairs" panel to the shared group-analysis window and runs the ranking of the 90
 * decade-and-wheel pairs into Form30. BitBtn8Click checks the class and span combos before handing
 * their texts and the derived threshold to Form30; the pairs' window calls rilanciaMigliori and
 * passoMigliori back, which write one combo and rerun that same click.
 */
#include "statistics/decades_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "statistics/all_decades_window.h"
#include "statistics/decade_ranking_window.h"
#include "statistics/group_controls.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : GroupAnalysisWindow(Kind::Decade, "Form5", "Analisi Decine", "BitBtn9") {
  // The base window builds the button under the key given to its constructor; this keeps it under
  // its own name.
  BitBtn9 = ridotti_;
  auto* best = qv::look::panel("Panel6", this, qv::look::kSilver);
  auto* grid = new QGridLayout(best);
  grid->addWidget(new QLabel("Calcola le decine che hanno maggiore", best), 0, 0);
  ComboBox10 = new qv::ComboBox("ComboBox10", best, {"ritardo", "sortita", "frequenza"}, "ritardo");
  grid->addWidget(ComboBox10, 0, 1);
  grid->addWidget(new QLabel("di", best), 0, 2);
  ComboBox9 = new qv::ComboBox("ComboBox9", best, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  grid->addWidget(ComboBox9, 0, 3);
  grid->addWidget(new QLabel("tra tutte le decine di tutte le ruote", best), 1, 0);
  BitBtn8 = new qv::Button("BitBtn8", best, "Calcola i Migliori");
  grid->addWidget(BitBtn8, 1, 1, 1, 3);
  sinistra_->addWidget(best);
  sinistra_->addStretch();

  qv::bind(BitBtn9, this, &TForm5::BitBtn9Click);
  qv::bind(BitBtn8, this, &TForm5::BitBtn8Click);
}

// The all-decades results go to Form18.
AllGroupsWindow* TForm5::risultati() const { return Form18; }

void TForm5::BitBtn9Click() { esportaRidotti(); }

void TForm5::BitBtn8Click() {
  const std::optional<int> classe = qv::sceltaVoce(
      ComboBox9, qv::kClassItems, "Attenzione: scegli la classe dall'elenco (ambo, terno, quaterna o cinquina)");
  // Each chooser yields nullopt on an invalid choice, and the run stops there without computing.
  if (!classe) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox7, ComboBox8, qv::PastLastDraw::Clipped);
  if (!span) return;
  // The decade window counts every draw for the delays of every pair.
  Form30->calcolaCoppie({.span = *span,
                         .threshold = *classe + 2,
                         .rule = qv::PairDelayRule::EveryDraw,
                         .ordine = ComboBox10->text(),
                         .classe = ComboBox9->text(),
                         .fine = ComboBox8->text(),
                         .principale = false});
}

void TForm5::rilanciaMigliori(CampoMigliori campo, const QString& text) {
  // Writes into ComboBox9 for the class or ComboBox10 for the order, then reruns the ranking.
  qv::writeThenRun(campo == CampoMigliori::Classe ? ComboBox9 : ComboBox10, text, [this] { BitBtn8Click(); });
}

void TForm5::passoMigliori(int delta) {
  const QString text = ComboBox8->text();
  // "Ultima Estrazione" resolves to the archive's last draw number; any other text is read as a
  // number, and the end moves by `delta` without overflowing, so 1200 and -1 give "1199".
  const int end = text == "Ultima Estrazione" ? archiveState.ultimaestrazione : qv::toInt(text);
  qv::writeThenRun(ComboBox8, QString::number(qv::addSaturated(end, delta)), [this] { BitBtn8Click(); });
}
