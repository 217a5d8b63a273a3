/*
 * Builds the draw panel and keeps it in step with the main viewer. Every move or search is done on
 * the main viewer first. copiaestrazione then copies the viewer's shown draw into the 50 boxes and
 * labels, and the window's segnala callback runs last. Navigation, search and refresh controls
 * exist only when MirrorControls are given.
 */
#include "shared/draw_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "shared/look.h"

namespace qv {
namespace {

const char* kWheelNames[] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                             "Napoli", "Palermo", "Roma", "Torino", "Venezia"};

QString boxName(int p, BoxNames names) {
  // Positions 1..20 take e or E names, and later ones are shifted by two: 21 becomes Edit23 and 50
  // becomes Edit52.
  if (p <= 20) return QString(names == BoxNames::Lower ? "e%1" : "E%1").arg(p);
  return QString("Edit%1").arg(p + 2);
}

}  // namespace

void aiutoRicerca() {
  showMessage(
      "Scrivi un numero di estrazione nella finestra 'Cerca Estrazione N:' e ti verra' mostrata l'estrazione da "
      "te richiesta. Scrivi un tot di estrazioni nella finestra 'Spostati di' e clicca il pulsante 'Indietro' per "
      "spostarti di Tot estrazioni indietro oppure il pulsante 'Avanti' per spostarti in avanti. ");
}

DrawPanel::DrawPanel(QWidget* parent, BoxNames names, const MirrorControls* mirror) : QFrame(parent) {
  setObjectName("pannelloEstrazione");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  look::paint(this, look::kCream);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(3);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  QFont boxFont = font();
  boxFont.setBold(true);
  for (int w = 0; w < 10; ++w) {
    auto* name = new QLabel(kWheelNames[w], this);
    name->setStyleSheet("font-weight:bold; color:#000080;");
    grid->addWidget(name, w, 0);
    for (int i = 0; i < 5; ++i) {
      // Row w holds the five positions 5w+1..5w+5, so Bari holds 1..5 and Venezia holds 46..50.
      const int p = 5 * w + i + 1;
      auto* box = new EditBox(boxName(p, names), this);
      box->setFont(boxFont);
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(32);
      caselle[p - 1] = box;
      grid->addWidget(box, w, i + 1);
    }
  }
  layout->addLayout(grid);

  // "Estrazione Visualizzata N:" with the draw number on one line, "Di" and the date under it.
  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel("Estrazione Visualizzata N:", this));
  tot = new Label("tot", this, "tot");
  tot->setStyleSheet("font-weight:bold; color:#b00000;");
  number->addWidget(tot);
  number->addStretch();
  layout->addLayout(number);
  auto* date = new QHBoxLayout;
  date->addWidget(new QLabel("Di", this));
  giornoo = new Label("giornoo", this, "_______");
  gg = new Label("gg", this, "___");
  mm = new Label("mm", this, "___");
  aa = new Label("aa", this, "___");
  for (auto* label : {giornoo, gg, mm, aa}) {
    label->setStyleSheet("font-weight:bold; color:#000080;");
    date->addWidget(label);
  }
  date->addStretch();
  layout->addLayout(date);

  // A panel without mirror controls stops here, and its navigation, search and refresh pointers
  // stay null.
  if (!mirror) return;
  resynchronise_ = mirror->resynchronise;
  auto* nav = new QGridLayout;
  indietro = new Button(mirror->buttons[0], this, "Indietro");
  avanti = new Button(mirror->buttons[1], this, "Avanti");
  prima = new Button(mirror->buttons[2], this, "1° Estrazione");
  ultima = new Button(mirror->buttons[3], this, "Ultima Estraz.");
  indietro->setIcon(look::arrowIcon(false));
  avanti->setIcon(look::arrowIcon(true));
  // Right-to-left places the forward arrow after the "Avanti" text.
  avanti->setLayoutDirection(Qt::RightToLeft);
  nav->addWidget(indietro, 0, 0);
  nav->addWidget(avanti, 0, 1);
  nav->addWidget(prima, 1, 0);
  nav->addWidget(ultima, 1, 1);
  layout->addLayout(nav);
  bind(indietro, this, &DrawPanel::step, Move::Back);
  bind(avanti, this, &DrawPanel::step, Move::Forward);
  bind(prima, this, &DrawPanel::step, Move::First);
  bind(ultima, this, &DrawPanel::step, Move::Last);

  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel("Cerca Estrazione N:", this));
  cerca = new EditBox(mirror->searchBox, this);
  cerca->setFixedWidth(56);
  search->addWidget(cerca);
  bind(cerca, this, &DrawPanel::searchChanged);
  if (!mirror->refresh.isEmpty()) {
    aggiorna = new Button(mirror->refresh, this);
    aggiorna->setIcon(look::refreshIcon());
    aggiorna->setFlat(true);
    aggiorna->setToolTip("Aggiorna");
    aggiorna->setFixedSize(24, 22);
    // The refresh button stays hidden until the search box holds text, as set by searchChanged.
    aggiorna->hide();
    bind(aggiorna, this, &DrawPanel::refresh);
    search->addWidget(aggiorna);
  }
  search->addStretch();
  layout->addLayout(search);
}

void DrawPanel::copiaestrazione() {
  const ShownDraw shown = mainViewer().estrazioneMostrata();
  for (int p = 0; p < 50; ++p) caselle[p]->setText(shown.caselle[p]);
  tot->setText(shown.tot);
  giornoo->setText(shown.giornoo);
  gg->setText(shown.gg);
  mm->setText(shown.mm);
  aa->setText(shown.aa);
}

void DrawPanel::specchiaestrazione(Move move) {
  copiaestrazione();
  // segnala is optional, so a window without a re-mark step gets only the copy.
  if (segnala) segnala(move);
}

void DrawPanel::mostra(const QString& text, Move move) {
  mainViewer().cerca(text);
  specchiaestrazione(move);
}

void DrawPanel::step(Move move) {
  MainViewer& viewer = mainViewer();
  const bool backOrForward = move == Move::Back || move == Move::Forward;
  // Only Back and Forward resynchronise, and only when the viewer has since moved away from this
  // panel's draw. The viewer is first brought back to the panel's draw number so the step starts
  // from the draw shown here.
  if (resynchronise_ && backOrForward && tot->text() != viewer.estrazioneMostrata().tot) {
    viewer.cerca(tot->text());
    viewer.aggiorna();
  }
  viewer.muovi(move);
  specchiaestrazione(move);
}

void DrawPanel::searchChanged() {
  // Each change of the search text searches at once, including the change to an empty text.
  mostra(cerca->text(), Move::Search);
  if (aggiorna) aggiorna->setVisible(!cerca->text().isEmpty());
}

void DrawPanel::refresh() {
  const QString saved = cerca->text();
  // Writes a different text and then the saved one, so the search box changes twice and the saved
  // number is searched again although its text ends unchanged.
  cerca->write("1");
  cerca->write(saved);
}

}  // namespace qv
