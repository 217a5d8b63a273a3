/*
 * The lamp method's window, built on the companion-method base window, which supplies the wheel
 * box ComboBox5, the span boxes ComboBox2 and ComboBox3, the "Cerca" button and the draw panel.
 * "Cerca" takes the number in the shown draw's cell for the chosen wheel and extract and writes
 * the forecast that qv::lampForecast returns for it, together with the lent delays. The
 * simulation, the search and the deep analysis run their computations through the qv functions.
 * Each then replays its last turn through the window, so the window ends as a walk of the draws
 * would leave it. The wheel and extract boxes are kept in step in pairs by the change handlers,
 * calcoloincorso is raised while a forecast is being written, and combinazionigenio keeps the
 * analysis table that Form38 re-sorts through ordinasort and ordinarit.
 */
#include "methods/lamp_method_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "archive/dates.h"
#include "collectors/notepad_window.h"
#include "methods/lamp_analysis_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/result_controls.h"

// The one window of this kind; it stays null until it is assigned.
TForm27* Form27 = nullptr;

namespace {

const char* kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
// These texts are also the state of the two switch buttons: SpeedButton1Click and
// SpeedButton4Click compare each button's text with them, so a text changed here changes both what
// is shown and what is tested.
const char* kConsulta = "Consulta il Genio della Lampada";
const char* kRiposa = "Fai Riposare il Genio della Lampada";
const char* kApri = "Apri Il Cerca Risultati";
const char* kChiudi = "Chiudi Il Cerca Risultati";

// The base window's design: the object names of the shared controls it builds, and the titles and
// refusal text of its printouts.
qv::CompanionMethodDesign design() {
  return {.formName = "Form27",
          .caption = "Il metodo del genio della lampada",
          .refresh = "SpeedButton2",
          .logo = "Image6",
          .reportButton = "SpeedButton6",
          .systemButton = "SpeedButton3",
          .exportButton = "BitBtn11",
          .reportTitle = QString(24, ' ') + "I Numeri del metodo del genio ~ Quadrivento ~ by ",
          .systemTitle = "Il Sistema con i 6 Numeri del Metodo del Gemio ~ Quadrivento ~ by ",
          .reportRefusal = "Attenzione: per poter stampare devi prima cercare dei numeri tramite l'apposito "
                           "pulsante 'Cerca'",
          .busyFlag = true};
}

// Turns the std::string refusals and texts of the qv readers into QString for the widgets.
QString q(const std::string& text) { return QString::fromStdString(text); }


// Span choices in steps of 500. For example, start true with upTo 6500 gives "Prima Estrazione"
// followed by 500, 1000 … 6500, which is thirteen numbers. Start false gives the same numbers
// followed by "Ultima Estrazione". With an upTo under 500, only the end label is left.
QStringList lampSpanItems(bool start, int upTo) {
  QStringList items;
  if (start) items << "Prima Estrazione";
  for (int n = 500; n <= upTo; n += 500) items << QString::number(n);
  if (!start) items << "Ultima Estrazione";
  return items;
}


// The estimate question of the lamp back-tests.
bool chiediStima(int n, int s) {
  // Whole minutes, rounded down: s = 90 shows 1 minute and s = 59 shows 0, and a non-positive s
  // also shows 0.
  const int m = s / 60 > 0 ? s / 60 : 0;
  return qv::askYesNo(QString("Il calcolo verrà eseguito su %1 estrazioni e richiederà circa %2 secondi (circa %3 "
                              "minuti). Vuoi Continuare?")
                          .arg(n)
                          .arg(s)
                          .arg(m));
}

}  // namespace

TForm27::TForm27() : qv::CompanionMethodWindow(design()) {
  // These three are the base window's print and export buttons, kept under the names this window
  // uses; they are not new widgets.
  SpeedButton6 = stampaNumeri;
  SpeedButton3 = stampaSistema;
  BitBtn11 = esporta;
  auto* title = new QLabel("Il metodo del Genio della Lampada", this);
  title->setStyleSheet("font-weight:bold; font-size:16pt; color:#000080;");
  sinistra->addWidget(title);
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(new QLabel("Il Genio Calcolera' i Numeri:", this));
  wheelRow->addWidget(ComboBox5);
  wheelRow->addWidget(new QLabel("Esegui il calcolo basandoti sul", this));
  ComboBox1 = new qv::ComboBox("ComboBox1", this, qv::methodNumberItems(1, 5), "1");
  ComboBox1->setToolTip(kSpanHint);
  wheelRow->addWidget(ComboBox1);
  wheelRow->addWidget(new QLabel("° estratto", this));
  // The red best extract appears only after a simulation. It keeps its room while hidden, so the
  // row does not move when it is shown.
  migliore = new qv::Label("migliore", this, "xx");
  migliore->setStyleSheet("font-weight:bold; color:red;");
  migliore->setToolTip("Indica con quale estratto e' risultato piu' conveniente eseguire il metodo");
  migliore->hide();
  qv::keepRoomWhenHidden(migliore);
  wheelRow->addWidget(migliore);
  wheelRow->addStretch();
  BitBtn27 = qv::helpButton("BitBtn27", this, qv::HelpLook::Plain);
  wheelRow->addWidget(BitBtn27);
  sinistra->addLayout(wheelRow);
  sinistra->addWidget(spanWidget());
  sinistra->addWidget(button1);
  sinistra->addWidget(risultatiWidget("Ecco i Numeri che il Genio ti Consiglia di Giocare"));

  auto* switches = new QHBoxLayout;
  SpeedButton1 = new qv::Button("SpeedButton1", this, kConsulta);
  SpeedButton4 = new qv::Button("SpeedButton4", this, kApri);
  SpeedButton1->fitText(kRiposa);
  SpeedButton4->fitText(kChiudi);
  switches->addWidget(SpeedButton1);
  switches->addWidget(SpeedButton4);
  sinistra->addLayout(switches);

  // The simulation panel, under the picture panel in the same place.
  auto* lower = new QWidget(this);
  // Panel6 and Panel7 share cell 0,0 of this grid. Panel7 is created later and is drawn over the
  // simulation, so hiding Panel7 is what shows Panel6.
  auto* stack = new QGridLayout(lower);
  stack->setContentsMargins(0, 0, 0, 0);
  Panel6 = qv::look::panel("Panel6", lower, qv::look::kCream);
  auto* sim = new QGridLayout(Panel6);
  sim->addWidget(new QLabel("Simulazione di giocate nell'arco di un tempo da te prefissato, indica l'estrazione di "
                            "partenza e quella di arrivo",
                            Panel6),
                 0, 0, 1, 4);
  ComboBox6 = new qv::ComboBox("ComboBox6", Panel6,
                               {"Prima Estrazione", "500", "1000", "1500", "2000", "2500", "3000", "4000"},
                               "Prima Estrazione");
  ComboBox7 = new qv::ComboBox("ComboBox7", Panel6,
                               {"500", "1000", "1500", "2000", "2500", "3000", "4000", "Ultima Estrazione"},
                               "Ultima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", Panel6, qv::methodNumberItems(1, 5), "1");
  for (auto* box : {ComboBox6, ComboBox7, ComboBox4}) box->setToolTip(kSpanHint);
  sim->addWidget(new QLabel("Effettua il calcolo dalla estrazione", Panel6), 1, 0);
  sim->addWidget(ComboBox6, 1, 1);
  sim->addWidget(new QLabel("alla estrazione", Panel6), 1, 2);
  sim->addWidget(ComboBox7, 1, 3);
  sim->addWidget(new QLabel("Colpi da Giocare per ogni previsione", Panel6), 2, 0);
  sim->addWidget(ComboBox4, 2, 1);
  sim->addWidget(new QLabel("Indica per quanti colpi verranno giocati i numeri suggeriti ad ogni previsione", Panel6),
                 3, 0, 1, 4);
  sim->addWidget(new QLabel("Clicca il pulsante \"Esegui Simulazione\".", Panel6), 4, 0, 1, 2);
  BitBtn5 = new qv::Button("BitBtn5", Panel6, "Esegui Simulazione");
  BitBtn6 = qv::helpButton("BitBtn6", Panel6, qv::HelpLook::Plain);
  sim->addWidget(BitBtn5, 4, 2);
  sim->addWidget(BitBtn6, 4, 3);
  for (int e = 1; e <= 5; ++e) {
    // The first label is named "uscit" and the others "uscit2" to "uscit5". Each is sized for the
    // widest draw count it may show.
    uscit[e - 1] = new qv::Label(e == 1 ? "uscit" : QString("uscit%1").arg(e), Panel6, "xx");
    uscit[e - 1]->setStyleSheet("font-weight:bold; color:red;");
    uscit[e - 1]->fitText(QString::number(qv::kMaxDraws));  // a count of draws
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(
        QString("Calcolando i numeri in base al %1° estratto abbiamo avuto un totale di ").arg(e), Panel6));
    row->addWidget(uscit[e - 1]);
    row->addWidget(new QLabel("estrazioni con almeno un numero azzeccato", Panel6));
    row->addStretch();
    sim->addLayout(row, 4 + e, 0, 1, 4);
  }
  stack->addWidget(Panel6, 0, 0);

  Panel7 = qv::look::panel("Panel7", lower, qv::look::kNavy);
  auto* cover = new QVBoxLayout(Panel7);
  Image2 = new qv::Label("Image2", Panel7, "Il Genio della Lampada");
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setStyleSheet("font-size:20pt; font-weight:bold; color:#ffd700;");
  Image2->setCursor(Qt::PointingHandCursor);
  cover->addWidget(Image2, 1);
  Panel8 = qv::look::panel("Panel8", Panel7, qv::look::kSilver);
  auto* search = new QGridLayout(Panel8);
  search->addWidget(new QLabel("Cerca quanti Ambi e quanti Terni sono usciti al 1°colpo tramite i numeri segnalati "
                               "con le attuali impostazioni.",
                               Panel8),
                    0, 0, 1, 4);
  // The search span offers 500 to 6500, while the simulation boxes above list their steps by hand
  // and stop at 4000.
  ComboBox8 = new qv::ComboBox("ComboBox8", Panel8, lampSpanItems(true, 6500), "Prima Estrazione");
  ComboBox9 = new qv::ComboBox("ComboBox9", Panel8, lampSpanItems(false, 6500), "Ultima Estrazione");
  ComboBox10 = new qv::ComboBox("ComboBox10", Panel8, qv::methodWheelItems(), "Su Bari");
  ComboBox11 = new qv::ComboBox("ComboBox11", Panel8, {"No", "Si"}, "No");
  ComboBox12 = new qv::ComboBox("ComboBox12", Panel8, {"Ambo e Terno", "Solo Ambo", "Solo Terno"}, "Ambo e Terno");
  ComboBox13 = new qv::ComboBox("ComboBox13", Panel8, qv::methodNumberItems(1, 5), "1");
  for (auto* box : {ComboBox8, ComboBox9, ComboBox13}) box->setToolTip(kSpanHint);
  search->addWidget(new QLabel("Dalla Estrazione:", Panel8), 1, 0);
  search->addWidget(ComboBox8, 1, 1);
  search->addWidget(new QLabel("alla Estrazione:", Panel8), 1, 2);
  search->addWidget(ComboBox9, 1, 3);
  search->addWidget(ComboBox10, 2, 0);
  search->addWidget(new QLabel("Vuoi includere nel calcolo i 3 Ritardatari?", Panel8), 2, 1, 1, 2);
  search->addWidget(ComboBox11, 2, 3);
  search->addWidget(new QLabel("Cerca per", Panel8), 3, 0);
  search->addWidget(ComboBox12, 3, 1);
  search->addWidget(new QLabel("Su Quale Estratto?", Panel8), 3, 2);
  search->addWidget(ComboBox13, 3, 3);
  CheckBox1 = new qv::CheckBox("CheckBox1", Panel8, "Su Tutti gli Estratti");
  search->addWidget(CheckBox1, 4, 0, 1, 2);
  BitBtn8 = new qv::Button("BitBtn8", Panel8, "Cerca!");
  BitBtn9 = new qv::Button("BitBtn9", Panel8, "Analisi Approfondita");
  BitBtn10 = qv::helpButton("BitBtn10", Panel8, qv::HelpLook::Plain);
  search->addWidget(BitBtn8, 4, 2);
  search->addWidget(BitBtn10, 4, 3);
  ambi = new qv::Label("ambi", Panel8, "0");
  terni = new qv::Label("terni", Panel8, "0");
  search->addWidget(new QLabel("TOTALE AMBI COLPITI", Panel8), 5, 0);
  search->addWidget(ambi, 5, 1);
  search->addWidget(new QLabel("TOTALE TERNI COLPITI", Panel8), 5, 2);
  search->addWidget(terni, 5, 3);
  ProgressBar1 = new QProgressBar(Panel8);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar3 = new QProgressBar(Panel8);
  ProgressBar3->setObjectName("ProgressBar3");
  ProgressBar3->hide();
  search->addWidget(ProgressBar1, 6, 0, 1, 4);
  search->addWidget(ProgressBar3, 7, 0, 1, 4);
  SpeedButton5 = new qv::Button("SpeedButton5", Panel8, "Risultati");
  SpeedButton5->setEnabled(false);
  search->addWidget(SpeedButton5, 8, 0);
  search->addWidget(BitBtn9, 8, 2);
  ProgressBar2 = new QProgressBar(Panel8);
  ProgressBar2->setObjectName("ProgressBar2");
  search->addWidget(ProgressBar2, 8, 3);
  Panel8->hide();
  BitBtn10->hide();
  qv::keepRoomWhenHidden(BitBtn10);  // it shows with the search panel
  cover->addWidget(Panel8);
  // The picture panel is as big from the start as with the search panel open in it, and keeps
  // its room while the simulation shows in its place, so the window keeps its size; the
  // picture fills the room while the search is closed.
  Panel8->show();
  Panel7->setMinimumSize(Panel7->sizeHint());
  Panel8->hide();
  qv::keepRoomWhenHidden(Panel7);
  stack->addWidget(Panel7, 0, 0);
  sinistra->addWidget(lower);

  // The picture Image2 acts as a second "Consulta" switch. BitBtn27, the help button in the wheel
  // row, opens the method's help.
  qv::bind(button1, this, &TForm27::button1Click);
  qv::bind(SpeedButton1, this, &TForm27::SpeedButton1Click);
  qv::bind(Image2, this, &TForm27::SpeedButton1Click);
  qv::bind(SpeedButton4, this, &TForm27::SpeedButton4Click);
  qv::bind(ComboBox5, this, &TForm27::ComboBox5Change);
  // Changing the delays choice or the search mode also copies the wheel again from ComboBox5 into
  // ComboBox10.
  qv::bind(ComboBox11, this, &TForm27::ComboBox5Change);
  qv::bind(ComboBox12, this, &TForm27::ComboBox5Change);
  qv::bind(ComboBox1, this, &TForm27::ComboBox1Change);
  qv::bind(ComboBox10, this, &TForm27::ComboBox10Change);
  qv::bind(ComboBox13, this, &TForm27::ComboBox13Change);
  qv::bind(CheckBox1, this, &TForm27::CheckBox1Click);
  qv::bind(BitBtn5, this, &TForm27::BitBtn5Click);
  qv::bind(BitBtn6, this, &TForm27::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm27::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm27::BitBtn9Click);
  qv::bind(BitBtn10, this, &TForm27::BitBtn10Click);
  qv::bind(SpeedButton5, this, &TForm27::SpeedButton5555Click);
  qv::bind(BitBtn27, this, &TForm27::BitBtn7Click);
}

// For example, "Su Bari" with extract "1" gives "Calcoli eseguiti: Su Bari prendendo in
// considerazione il 1° Estratto".
QString TForm27::impostazioni() const {
  return "Calcoli eseguiti: " + ComboBox5->text() + " prendendo in considerazione il " + ComboBox1->text() +
         "° Estratto";
}

QString TForm27::provenienza() const {
  return "Metodo del Genio calcolato " + ComboBox5->text() + " in base al " + ComboBox1->text() + "° Estratto";
}

// --- "Cerca" -----------------------------------------------------------------------------

void TForm27::button1Click() {
  // Everything is read and checked before anything changes.
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  // Each reader returns either a value or a refusal text. The first refusal is shown and the click
  // ends with nothing changed.
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto extract = qv::readMethodExtract(ComboBox1->text().toStdString());
  if (!extract.ok()) return qv::showMessage(q(extract.refusal));
  // AsTyped keeps a span end past the last draw as the user wrote it, whereas the deep analysis
  // reads its span with Clipped.
  const auto span = qv::readMethodSpan(ComboBox2->text().toStdString(), ComboBox3->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  // The panel's cells run five to a wheel. For example, wheel 2 with extract 3 reads cell 5·1 + 3
  // − 1 = 7. A cell that does not read as 1 to 90 is refused.
  const int chosen = qv::toInt(panel->caselle[5 * (wheel.value - 1) + extract.value - 1]->text());
  if (chosen < 1 || chosen > 90)
    return qv::showMessage("Attenzione: la ruota scelta non è stata estratta nell'estrazione visualizzata");

  // The guard lowers calcoloincorso on every way out of the rest of this method, including a throw
  // from the forecast.
  struct Busy {
    int& flag;
    ~Busy() { flag = 0; }
  } busy{calcoloincorso};
  calcoloincorso = 1;
  migliore->hide();
  qv::keepRoomWhenHidden(migliore);
  // The marks of the previous forecast are cleared before the new one is computed.
  azzeraSegni();
  const qv::MethodForecast f =
      qv::lampForecast(archiveState.archivio, wheel.value, chosen, span.value.first, span.value.last);
  const qv::MethodNumbers rit = qv::ritardiPrestati(ComboBox5->text(), "1", q(span.value.lastText));
  // The span boxes get back the normalised texts the reader made of them.
  ComboBox2->write(q(span.value.firstText));
  ComboBox3->write(q(span.value.lastText));
  scriviPrevisione({f.best, rit});
  // The flag is lowered here, before the search field is written, and not only when the guard is
  // destroyed.
  calcoloincorso = 0;
  // The draw panel's search field is given the span end.
  panel->cerca->write(ComboBox3->text());
}

// --- Panels and boxes in step ----------------------------------------------------------------

void TForm27::SpeedButton1Click() {
  // Any open search panel is closed first, and its switch is set back to "Apri".
  if (!Panel8->isHidden()) {
    Panel8->hide();
    BitBtn10->hide();
    SpeedButton4->setText(kApri);
  }
  // "Consulta" hides the picture, which shows the simulation beneath it. "Riposa" brings the
  // picture back with the search still closed.
  if (SpeedButton1->text() == kConsulta) {
    Panel7->hide();
    SpeedButton1->setText(kRiposa);
  } else {
    Panel7->show();
    SpeedButton1->setText(kConsulta);
    SpeedButton4->setText(kApri);
  }
}

void TForm27::SpeedButton4Click() {
  // The search panel lives inside the picture panel, so the picture is shown first when the
  // simulation is on top.
  if (Panel7->isHidden()) {
    Panel7->show();
    SpeedButton1->setText(kConsulta);
  }
  const bool apri = SpeedButton4->text() == kApri;
  Panel8->setVisible(apri);
  BitBtn10->setVisible(apri);
  SpeedButton4->setText(apri ? kChiudi : kApri);
}

// The search wheel always follows the main wheel.
void TForm27::ComboBox5Change() { ComboBox10->write(ComboBox5->text()); }

void TForm27::ComboBox1Change() {
  // Each box of a pair is written only when the two differ, so a change coming back from the other
  // box stops here.
  if (ComboBox13->text() != ComboBox1->text()) ComboBox13->write(ComboBox1->text());
}

void TForm27::ComboBox10Change() {
  if (ComboBox10->text() != ComboBox5->text()) ComboBox5->write(ComboBox10->text());
}

void TForm27::ComboBox13Change() {
  if (ComboBox1->text() != ComboBox13->text()) ComboBox1->write(ComboBox13->text());
}

// When all extracts are searched, the single-extract box is disabled.
void TForm27::CheckBox1Click() { ComboBox13->setEnabled(!CheckBox1->isChecked()); }

// --- Back-tests -------------------------------------------------------------------------------

void TForm27::ultimoTurno(int wheel, int extract, int methodStart, int d) {
  // Only the wheel and extract arguments decide whether a forecast is made. The forecast itself
  // reads ComboBox5 and ComboBox1, so callers write those boxes before calling.
  posiziona(d);
  // No forecast is made before the method's start draw, or on a draw whose cell for this wheel and
  // extract holds 0.
  if (d >= methodStart && archiveState.archivio.number(d, wheel, extract) != 0) button1Click();
  if (d < archiveState.ultimaestrazione) panel->avanti->press();
  else azzeraSegni();  // no draw follows the last one: nothing is marked
}

void TForm27::BitBtn5Click() {
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readMethodSpan(ComboBox6->text().toStdString(), ComboBox7->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  const auto colpi = qv::readColpi(ComboBox4->text().toStdString());
  if (!colpi.ok()) return qv::showMessage(q(colpi.refusal));

  // The extract box is set to 1 here and is set to the best extract once the run ends.
  ComboBox1->write("1");
  ComboBox6->write(q(span.value.firstText));
  ComboBox7->write(q(span.value.lastText));
  // The estimate of one and a half seconds a draw, in the window's 16-bit arithmetic.
  const auto n = static_cast<std::int16_t>(span.value.last - span.value.first + 1);
  const auto s = static_cast<std::int16_t>(n + n / 2);
  if (s > 20 && !chiediStima(n, s)) return;

  const qv::LampSimulation sim =
      qv::lampSimulation(archiveState.archivio, wheel.value, span.value.first, span.value.last, colpi.value);
  // One count for each extract, 1 to 5 in order.
  for (int e = 1; e <= 5; ++e) uscit[e - 1]->setText(QString::number(sim.counts[e - 1]));
  migliore->setText(QString::number(sim.best));
  // The closing forecast: the best extract on the span end, over the draws 1 to it; on the
  // last draw when the span ends past it (the draws after it add nothing).
  ComboBox1->write(migliore->text());
  ComboBox2->write("1");
  // When the span end is past the last draw, the window is placed on the last draw instead. For
  // example, an end of 7000 with 6500 draws places it on 6500.
  const int shown = std::min(span.value.last, archiveState.ultimaestrazione);
  posiziona(shown);
  // The forecast is remade only when the best extract's cell on that draw holds a number.
  if (archiveState.archivio.number(shown, wheel.value, sim.best) != 0) button1Click();
  ComboBox3->write(q(span.value.lastText));
  // The marks are cleared after the forecast.
  azzeraSegni();
  migliore->show();
}

void TForm27::BitBtn8Click() {
  // The result button is disabled and whitened before any check, so a refused search leaves it
  // unusable.
  ProgressBar1->setValue(0);
  SpeedButton5->setEnabled(false);
  qv::look::setColour(SpeedButton5, QPalette::ButtonText, Qt::white);
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readMethodSpan(ComboBox8->text().toStdString(), ComboBox9->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  const auto methodStart = qv::readMethodStart(ComboBox2->text().toStdString());
  if (!methodStart.ok()) return qv::showMessage(q(methodStart.refusal));
  const bool all = CheckBox1->isChecked();
  const auto extract = qv::readMethodExtract(ComboBox1->text().toStdString());
  // The single extract is checked only when all extracts are not being searched.
  if (!all && !extract.ok()) return qv::showMessage(q(extract.refusal));
  const auto mode = qv::lampSearchMode(ComboBox12->text().toStdString());
  // lampSearchMode gives nothing for any text other than the three modes.
  if (!mode) return qv::showMessage("Attenzione: scegli fra \"Ambo e Terno\", \"Solo Ambo\" e \"Solo Terno\"");
  if (ComboBox11->text() != "Si" && ComboBox11->text() != "No")
    return qv::showMessage("Attenzione: indica \"Si\" o \"No\" per i 3 Ritardatari");

  ComboBox8->write(q(span.value.firstText));
  ComboBox9->write(q(span.value.lastText));
  // Unlike the simulation, this count has no + 1, and the estimate is a tenth of a second a draw,
  // five times that for all extracts. For example, draws 1 to 3001 give n = 3000 and s = 300, or
  // 1500 for all extracts. A single-extract span shorter than 110 draws asks nothing.
  const auto n = static_cast<std::int16_t>(span.value.last - span.value.first);
  auto s = static_cast<std::int16_t>(n / 10);
  if (all) s = static_cast<std::int16_t>(5 * s);
  if (s > 10 && !chiediStima(n, s)) return;
  // The log becomes a new untitled document of the notepad: unsaved text there is not lost unasked.
  if (MainForm->BtnSalva->isEnabled() &&
      !qv::askYesNo("Il testo del Blocco Notes non è stato salvato: sostituirlo con i risultati della ricerca?"))
    return;

  const std::vector<int> extracts = all ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{extract.value};
  const qv::LampSearch search = qv::lampSearch(archiveState.archivio, wheel.value, extracts, methodStart.value,
                                               span.value.first, span.value.last, ComboBox11->text() == "Si", *mode);
  // The same walk string is passed to every drawDate call made while the log is written.
  std::string walk;
  const auto dateOf = [&walk](int draw) {
    const qv::DrawDate date = qv::drawDate(draw, archiveState.dateestrazioni, walk);
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" + std::to_string(date.year);
  };
  QStringList log;
  for (const std::string& line :
       qv::lampSearchLog(search, all, *mode, ComboBox5->text().toStdString(), span.value, dateOf))
    log << q(line);
  // The log fills a new document in the main window's notepad, after the save question above.
  MainForm->Nuovo1Click();
  MainForm->Memo1->setLines(log);
  // The "Risultati" button becomes usable and red only when at least one ambo or terno was hit.
  if (search.ambi >= 1 || search.terni >= 1) {
    SpeedButton5->setEnabled(true);
    qv::look::setColour(SpeedButton5, QPalette::ButtonText, Qt::red);
  }
  ambi->setText(QString::number(search.ambi));
  terni->setText(QString::number(search.terni));
  // The window ends as the walk leaves it: the last forecast marked on the span end. A span
  // that ends past the last draw walks to the last draw, whose forecast has no draw to mark.
  if (all) ComboBox1->write("5");
  // For example, an end of 3000 makes the forecast on 2999 and then moves to 3000. An end of 7000
  // with 6500 draws stops on 6500 with no marks. A span of a single draw is only positioned.
  if (span.value.last > span.value.first)
    ultimoTurno(wheel.value, all ? 5 : extract.value, methodStart.value,
                std::min(span.value.last - 1, archiveState.ultimaestrazione));
  else
    posiziona(span.value.first);
  ProgressBar1->setValue(0);
  ProgressBar3->setValue(0);
  // The second bar is hidden again once the search is over.
  ProgressBar3->hide();
}

void TForm27::BitBtn9Click() {
  ProgressBar2->setValue(0);
  const int last = archiveState.ultimaestrazione;
  // This is tested on the boxes as the user left them, before the reader's texts are written back
  // at 482.
  const bool whole = ComboBox8->text() == "Prima Estrazione" && ComboBox9->text() == "Ultima Estrazione";
  // Clipped keeps the span end within the last draw.
  const auto span = qv::readMethodSpan(ComboBox8->text().toStdString(), ComboBox9->text().toStdString(), last,
                                       qv::PastLastDraw::Clipped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  const auto methodStart = qv::readMethodStart(ComboBox2->text().toStdString());
  if (!methodStart.ok()) return qv::showMessage(q(methodStart.refusal));
  if (ComboBox11->text() != "Si" && ComboBox11->text() != "No")
    return qv::showMessage("Attenzione: indica \"Si\" o \"No\" per i 3 Ritardatari");

  ComboBox8->write(q(span.value.firstText));
  ComboBox9->write(q(span.value.lastText));
  if (whole && !qv::askYesNo("Il calcolo verrà eseguito su tutte le estrazioni e richiederà una enorme quantità di "
                             "tempo. Vuoi Continuare?"))
    return;
  const int n = span.value.last - span.value.first;
  // Spans over 5461 draws get only the general warning and no estimate in seconds. At or under
  // that size, the estimate is six seconds a draw: n = 100 asks about 600 seconds, or 10 minutes.
  // A span of the whole archive may be asked twice.
  if (n > 5461) {
    if (!qv::askYesNo("Attenzione: Il calcolo richiederà una enorme quantità di tempo. Vuoi Continuare?")) return;
  } else if (6 * n > 10 && !chiediStima(n, 6 * n)) {
    return;
  }

  const qv::LampAnalysis analysis = qv::lampAnalysis(archiveState.archivio, methodStart.value, span.value.first,
                                                     span.value.last, ComboBox11->text() == "Si");
  // The table kept here is the one the results window's sort buttons re-sort later.
  combinazionigenio = analysis.byAmbi;
  Form38->mostraAnalisi(analysis, ComboBox8->text(), ComboBox9->text());
  // The window ends as the last pass leaves it: Venezia, 5th extract, marked on the span end.
  ComboBox5->write("Su Venezia");
  ComboBox1->write("5");
  // Because the span was clipped, last − 1 never passes the last draw, so no min is needed here.
  if (n >= 1) ultimoTurno(10, 5, methodStart.value, span.value.last - 1);
  else posiziona(span.value.first);
  ProgressBar1->setValue(0);
  ProgressBar2->setValue(0);
}

void TForm27::ordinasort() {
  // The table is sorted by ambi and the results window's upper block is refilled, keyed by outings
  // (false).
  qv::sortCombinationsByAmbi(combinazionigenio);
  Form38->riempiAmbi(combinazionigenio, false);
}

void TForm27::ordinarit() {
  // The same refill as above, keyed by delay.
  qv::sortCombinationsByDelay(combinazionigenio);
  Form38->riempiAmbi(combinazionigenio, true);
}

void TForm27::SpeedButton5555Click() {
  MainForm->showWindow();
  MainForm->Memo2->hide();
  // Once the results have been opened, the button text turns navy.
  qv::look::setColour(SpeedButton5, QPalette::ButtonText, qv::look::kNavy);
}

// --- Help --------------------------------------------------------------------------------------

void TForm27::BitBtn6Click() {
  // Help of the simulation panel, opened by BitBtn6.
  qv::showMessage(
      "Tramite questa funzione potrete testare in automatico il sistema proposto, scegliete l'estrazione di partenza "
      "l'estrazione di arrivo, indicate per quante estrazioni volete giocare i numeri del sistema e il programma "
      "calcolerà ad ogni estrazione i numeri da giocare e controllerà se nelle estrazioni successive sono sortiti. "
      "Eseguirà questo calcolo impostando il sistema con tutti gli estratti della ruota prescelta, cioè con il primo "
      "estratto, poi col secondo e così via. Infine vi indicherà il totale di estrazioni in cui almeno uno dei tre "
      "numeri proposti è sortito e vi presenterà quindi i numeri calcolati sull'estratto che ha dato i migliori "
      "risultati.                   ATTENZIONE: Dato l'elevato numero di calcoli che il programma dovrà eseguire, se "
      "metterete un range di estrazioni troppo elevato il calcolo potrà richiedere un po di tempo.");
}

void TForm27::BitBtn10Click() {
  // Help of the search panel. Its button shows and hides with that panel.
  qv::showMessage(
      "Tramite il Cerca Ambi potrete fare ricerche sulle estrazioni precedenti per vedere quanti ambi e quanti terni "
      "sono stati colpiti dai numeri suggeriti dal Genio. Dovrete impostare l'estrazione di partenza e quella di "
      "arrivo, indicare se cercare solo ambi o ambi e terni, indicare se nel calcolo volete includere anche i 3 "
      "ritardatari che il Genio segnala di volta in volta e indicare su che ruota  e su che Estratto eseguire il "
      "calcolo.  A questo punto potrete cliccare il pulsante \"Cerca\" e il Genio della lampada prenderà in esame "
      "tutte le estrazioni da voi indicate, calcolerà \"I numeri del Genio\" ad ogni estrazione e controllerà "
      "all'estrazione successiva se i numeri sono usciti o no. Vi verranno quindi segnalati quanti ambi e quanti "
      "terni i numeri del Genio hanno colpito, e potrete consultare i risultati tramite il pulsante \"Risultati\" che "
      "diventerà cliccabile in caso ci siano stati risultati azzeccati. Tramite il pulsante \"Analisi Approfondita\" "
      "potrete inoltre effettuare lo stesso calcolo ma questa volta su  tutte le ruote e su tutti gli Estratti. A "
      "fine calcolo verrà mostrata una finestra che conterrà le migliori combinazioni \"Ruota - Estratto\" che hanno "
      "ottenuto ambi o terni. ATTENZIONE: Dato che il programma dovrà eseguire una simulazione reale se eseguirete "
      "il calcolo su troppe estrazioni l'elaborazione potrebbe richiedere parecchio tempo, vi verrà comunque detto "
      "di volta in volta il tempo approssimativo  stimato per l'operazione. ");
}

void TForm27::BitBtn7Click() {
  // Help of the method, opened by BitBtn27 in the wheel row.
  qv::showMessage(
      "Il metodo del Genio della Lampada si basa su un sistema di calcolo che effettua una ricerca su singola ruota "
      "su un range di estrazioni da voi impostato, ecco brevemente come funziona: Dovrete innanzitutto decidere su "
      "quale estratto della  ruota effettuare il calcolo, se ad esempio sceglierete di effettuare il calcolo basando "
      "il sistema sul primo estratto di bari il programma calcolerà quali sono i numeri che si sono associati "
      "maggiormente con il \"prescelto\" nell'arco delle estrazioni scelte. Vi verranno segnalati quindi i numeri che "
      "si sono accoppiati maggiormente con il primo estratto di bari. Dato che questi numeri hanno dimostrato molta "
      "simpatia per il primo estratto di bari, potrebbero forse tardare qualche estrazione, ma entro breve dovrebbero "
      "\"riunirsi\" con il loro beniamino..... o per lo meno è ciò che il Genio spera!           Come al solito vi "
      "diamo la possibilità di testare il metodo, se provate a calcolare ad esempio dalla prima estrazione alla "
      "numero 3000, spostandovi poi nelle estrazioni successive ogni qualvolta uscirà un numero della previsione vi "
      "verrà segnalato in rosso.");
}
