/*
 * Builds the astral method's notepad preview: a memo over a row of three buttons, each bound to
 * its click handler; printing sends a heading followed by the memo's lines.
 */
#include "methods/astral_preview_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shared/report.h"
#include "shared/web.h"

TForm37* Form37 = nullptr;

TForm37::TForm37() : qv::Window("Form37", "Anteprima Blocco Notes - Metodo Astrale") {
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  layout->addWidget(Memo1, 1);
  auto* buttons = new QHBoxLayout;
  BitBtn3 = new qv::Button("BitBtn3", this, "Pulisci");
  BitBtn5 = new qv::Button("BitBtn5", this, "Stampa");
  BitBtn1 = new qv::Button("BitBtn1", this, "Chiudi");
  for (auto* b : {BitBtn3, BitBtn5, BitBtn1}) buttons->addWidget(b);
  layout->addLayout(buttons);
  resize(620, 420);
  centreAtFirstShow();
  qv::bind(BitBtn3, this, &TForm37::BitBtn3Click);
  qv::bind(BitBtn5, this, &TForm37::BitBtn5Click);
  qv::bind(BitBtn1, this, &TForm37::BitBtn1Click);
}

void TForm37::BitBtn5Click() {
  QStringList lines = qv::reportHeading(
      180, {QString("      Blocco Notes Simulazione Metodo Astrale - Quadrivento by ") + qv::web::kProductAddress});
  // Memo lines follow the heading one by one in their shown order, with nothing added between
  // them.
  for (int i = 0; i < Memo1->lineCount(); ++i) lines << Memo1->line(i);
  qv::stampaanteprima(lines);
}
