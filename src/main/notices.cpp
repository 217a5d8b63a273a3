/*
 * Shows the terms of use at start and keeps the hint flag in step with two registry values under
 * qv::kNoticesKey. mostraAvvisi does nothing when that key is missing. On the first run, when
 * "lgopen" has no value, it stores kShowNotice in both values, allows the hint and opens the
 * window. On later runs it sets the hint from "mgsel" and opens the window only when "lgopen"
 * holds kShowNotice. TForm36 lays out the read-only terms, a "don't show again" box and two
 * buttons: FormShow ticks the box from "lgopen", "Accetto" stores kNeverAgain when the box is
 * ticked, and "Non Accetto" quits.
 */
#include "main/notices.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "shared/look.h"
#include "shared/state.h"
#include "shared/web.h"

// Dereferenced by mostraAvvisi and by the main window's "Regolamento" item, so it must be set
// before either of them runs.
TForm36* Form36 = nullptr;

namespace {

QStringList termsText() {
  // A rule of 68 dashes sits above and below the title; the memo's fixed-pitch font lines it up
  // with the text lines.
  const QString rule(68, '-');
  return {rule,
          "       Q U A D R I V E N T O",
          rule,
          "",
          "AGGIORNAMENTO ESTRAZIONI",
          "Le estrazioni sono contenute nei file \"arcena.sl1\", \"datelista.txt\" e",
          "\"ruotanazionale.dat\" nella cartella del programma. Per aggiornarle usa il menu",
          "\"Aggiornamento Estr.\": \"Aggiornamento Rapido Lotto\" o \"Aggiornamento Rapido",
          "Ruota Nazionale\" le scaricano da internet; \"Aggiungi Estrazioni Lotto",
          "Manualmente\" e \"Aggiungi Estrazioni Ruota Nazionale Manualmente\" ti permettono",
          "di inserirle a mano. Puoi anche scaricare i tre file dalla pagina di download",
          QString("del sito %1 e copiarli nella cartella del programma mentre il").arg(qv::web::kProductAddress),
          "programma e' chiuso.",
          "",
          "ATTENZIONE: le estrazioni presenti sul server di aggiornamento non sono",
          "garantite come aggiornate e possono arrivare in ritardo: se l'ultima",
          "estrazione non e' ancora disponibile, aggiungila a mano.",
          "",
          "L'autore declina ogni responsabilita' per l'uso del programma, che si limita",
          "a fare previsioni: il programma non garantisce alcuna vincita.",
          "",
          "L'uso del programma comporta la lettura e l'accettazione di queste condizioni.",
          "",
          qv::web::kProductAddress,
          qv::web::kMakerEmail,
          qv::web::kMakerName};
}

}  // namespace

void mostraAvvisi() {
  qv::Registry& registry = qv::registry();
  if (!registry.keyExists(qv::kNoticesKey)) return;
  const auto lgopen = registry.readInteger(qv::kNoticesKey, "lgopen");
  // No stored value means the first run: both values are written before the window shows, so the
  // next run takes the branch below.
  if (!lgopen) {
    registry.writeInteger(qv::kNoticesKey, "lgopen", qv::kShowNotice);
    registry.writeInteger(qv::kNoticesKey, "mgsel", qv::kShowNotice);
    sharedFlags.mostrasuggerimento = 1;
    Form36->showWindow();
    return;
  }
  // A missing "mgsel" reads as its first value: the hint is shown.
  const int mgsel = registry.readInteger(qv::kNoticesKey, "mgsel").value_or(qv::kShowNotice);
  // Any value other than kNeverAgain, including values not known here, allows the hint.
  sharedFlags.mostrasuggerimento = mgsel == qv::kNeverAgain ? 0 : 1;
  // kNeverAgain, or any other stored value, skips the window; the hint flag has been set either
  // way.
  if (*lgopen == qv::kShowNotice) Form36->showWindow();
}

TForm36::TForm36() : qv::Window("Form36", "Quadrivento Regole di Utilizzo") {
  // No close box: the terms are left through their buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  Memo1->setReadOnly(true);
  Memo1->setLines(termsText());
  Memo1->setFont(qv::look::fixedPitch(QApplication::font()));
  Memo1->setMinimumSize(560, 380);
  layout->addWidget(Memo1);
  CheckBox1 = new qv::CheckBox("CheckBox1", this, "Non mostrare piu' questa finestra");
  // Right to left puts the tick square after its caption.
  CheckBox1->setLayoutDirection(Qt::RightToLeft);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new qv::Button("BitBtn1", this, "Accetto");
  BitBtn2 = new qv::Button("BitBtn2", this, "Non Accetto");
  buttons->addWidget(CheckBox1);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  layout->addLayout(buttons);
  qv::bind(BitBtn1, this, &TForm36::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm36::BitBtn2Click);
}

void TForm36::FormShow() {
  qv::Registry& registry = qv::registry();
  // Only ever ticks the box; when "lgopen" holds anything else, the box keeps the state it had
  // when the window last closed.
  if (registry.keyExists(qv::kNoticesKey) && registry.readInteger(qv::kNoticesKey, "lgopen") == qv::kNeverAgain)
    CheckBox1->write(true);
}

void TForm36::BitBtn1Click() {
  // With the box unticked nothing is written, so the stored "lgopen" stays as it was: kShowNotice
  // shows the terms again on the next run.
  if (CheckBox1->isChecked() && qv::registry().keyExists(qv::kNoticesKey))
    qv::registry().writeInteger(qv::kNoticesKey, "lgopen", qv::kNeverAgain);
  close();
}

// Declining quits the whole application, not just this window.
void TForm36::BitBtn2Click() { qv::quitApplication(); }
