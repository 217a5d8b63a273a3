// The main window's openers of the feature windows, its menus, help buttons and
// web links, and the print of the shown draw.
#include <QAction>
#include <QEvent>
#include <QFrame>

#include "collectors/memorandum_window.h"
#include "main/help_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shared/report.h"
#include "shared/shell_windows.h"
#include "shared/state.h"
#include "shared/web.h"

namespace {

// Hands the shown draw to a window with a copy of the viewer, then shows it.
// `extra` runs before the show, `after` after it.
template <class W>
void openWithDraw(W* window, const std::function<void()>& extra = {}, const std::function<void()>& after = {}) {
  window->panel->copiaestrazione();
  if (extra) extra();
  window->showWindow();
  if (after) after();
}

// Runs a handler when the widget is clicked.
class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* widget, qv::Handler handler) : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) qv::runGuarded(handler_);
    return false;
  }

 private:
  qv::Handler handler_;
};

}  // namespace

void TForm1::BitBtn9Click() { openWithDraw(Form4, {}, [] { Form4->Edit9->setFocus(); }); }
void TForm1::BitBtn10Click() { openWithDraw(Form5); }
void TForm1::BitBtn11Click() { openWithDraw(Form6); }
void TForm1::BitBtn16Click() { openWithDraw(Form15); }
void TForm1::BitBtn13Click() { openWithDraw(Form40); }
void TForm1::BitBtn14Click() { openWithDraw(Form9); }
void TForm1::BitBtn17Click() { openWithDraw(Form8, {}, [] { Form8->Edit7->setFocus(); }); }
void TForm1::BitBtn18Click() { openWithDraw(Form16); }

void TForm1::eClick() {
  openWithDraw(Form44, [this] {
    const QString current = Form44->ComboBox4->text() == "Ultima Estrazione" ? tot->text() : Form44->ComboBox4->text();
    Form44->Label113->setText(current);
    Form44->Label114->setText(current);
  });
}

void TForm1::BitBtn34Click() { openWithDraw(Form42, [] { Form42->UpDown1->setMaximum(ultimaestrazione); }); }
void TForm1::BitBtn68Click() { openWithDraw(Form64, [] { Form64->UpDown1->setMaximum(ultimaestrazione); }); }
void TForm1::BitBtn75Click() { openWithDraw(Form82, [] { Form82->UpDown1->setMaximum(ultimaestrazione); }); }
void TForm1::BitBtn51Click() { BitBtn75Click(); }
void TForm1::BitBtn30Click() { openWithDraw(Form33); }
void TForm1::BitBtn31Click() { openWithDraw(Form27); }
void TForm1::BitBtn32Click() { openWithDraw(Form35); }
void TForm1::BitBtn22Click() { openWithDraw(Form39); }
void TForm1::BitBtn19Click() { openWithDraw(Form41); }
void TForm1::BitBtn48Click() { openWithDraw(Form45); }

void TForm1::BitBtn23Click() {
  openWithDraw(Form20, [this] { Form20->Label16->setText(QString::number(qv::toInt(tot->text()) + 1)); });
}

void TForm1::BitBtn71Click() { openWithDraw(Form68); }
void TForm1::BitBtn59Click() { openWithDraw(Form57); }
void TForm1::BitBtn60Click() { openWithDraw(Form58, {}, [] { Form58->mettihint2(); }); }
void TForm1::BitBtn66Click() { openWithDraw(Form63); }
void TForm1::BitBtn70Click() { openWithDraw(Form67); }
void TForm1::BitBtn50Click() { openWithDraw(Form54); }
void TForm1::BitBtn38Click() { openWithDraw(Form78, {}, [] { Form78->Edit1->setFocus(); }); }

void TForm1::BitBtn24Click() {
  BitBtn4Click();
  openWithDraw(Form22);
}

void TForm1::BitBtn47Click() {
  Form31->Label12->setText(tot->text());
  Form31->Label13->setText(tot->text());
  Form31->showWindow();
}

void TForm1::BitBtn63Click() {
  Form60->Label12->setText(tot->text());
  Form60->Label13->setText(tot->text());
  Form60->showWindow();
}

void TForm1::BitBtn49Click() {
  sistem->Label50->setText(tot->text());
  sistem->showWindow();
}

void TForm1::BitBtn52Click() {
  Form55->Label50->setText(tot->text());
  Form55->showWindow();
}

void TForm1::BitBtn15Click() { Form10->showWindow(); }
void TForm1::BitBtn25Click() { Form23->showWindow(); }
void TForm1::BitBtn40Click() { Form81->showWindow(); }

void TForm1::BitBtn64Click() {
  Form61->showWindow();
  Form61->Edit1->setFocus();
}

void TForm1::BitBtn65Click() { Form62->showWindow(); }
void TForm1::Memorandum1Click() { Form49->showWindow(); }
void TForm1::AggiornamentoRapidoRuotaNazionale1Click() { Form74->showWindow(); }

bool TForm1::indietroFinoANazionale() {
  if (!archivio.nationalLoaded) {
    qv::showMessage("Attenzione: il file ruotanazionale.dat manca o non si legge: non c'è nessuna estrazione "
                    "della Ruota Nazionale da mostrare.");
    return false;
  }
  // The national wheel starts at draw 3893: the search stops there, or where the viewer no longer moves.
  const QString none = QString("Attenzione: nessuna estrazione della Ruota Nazionale fino all'estrazione "
                               "visualizzata. La Ruota Nazionale comincia con l'estrazione n° %1.")
                           .arg(qv::kNationalOffset + 1);
  while (rn[0]->text() == "0") {
    const int before = estrazionecorrente;
    if (before > qv::kNationalOffset + 1) BitBtn1Click();
    if (estrazionecorrente == before) {
      qv::showMessage(none);
      return false;
    }
  }
  return true;
}

void TForm1::BitBtn74Click() {
  if (!indietroFinoANazionale()) return;
  for (int i = 0; i < 5; ++i) Form72->rn[i]->setText(rn[i]->text());
  Form72->tot->setText(QString::number(qv::toInt(tot->text()) - qv::kNationalOffset));
  Form72->giornoo->setText(giornoo->text());
  Form72->gg->setText(gg->text());
  Form72->mm->setText(mm->text());
  Form72->aa->setText(aa->text());
  Form72->showWindow();
  Form72->BitBtn4->setFocus();
  hide();
}

void TForm1::AggiungiEstrtazioniRuotaNazManualmente1Click() {
  BitBtn74Click();
  if (Form72->isVisible()) Form72->BitBtn12Click();
}

void TForm1::BitBtn27Click() {
  qv::showMessage(
      "Scrivi un numero di estrazione nella finestra 'Cerca Estrazione N:' e ti verra' mostrata l'estrazione da "
      "te richiesta. Scrivi un tot di estrazioni nella finestra 'Spostati di' e clicca il pulsante 'Indietro' per "
      "spostarti di Tot estrazioni indietro oppure il pulsante 'Avanti' per spostarti in avanti. ");
}

void TForm1::BitBtn28Click() {
  qv::showMessage(
      "Clicca il pulsante 'Aggiungi Estrazione' per aggiungere una estrazione. Se invece vuoi modificare una "
      "estrazione gia' esistente allora POSIZIONATI sull'estrazione che vuoi modificare, riscrivi i numeri che "
      "vuoi cambiare e premi 'Modifica Estrazione'. ");
}

void TForm1::Aiuto1Click() { Form29->showWindow(); }
void TForm1::Regolamento1Click() { Form36->showWindow(); }
void TForm1::lanciabrowser() { qv::openUrl(qv::web::kProductSite); }
void TForm1::Image1Click() { qv::openUrl(qv::web::kMakerSite); }

void TForm1::SpeedButton1Click() {
  QStringList lines = qv::reportHeading(
      180, {QString(24, ' ') + "Estrazione N° " + tot->text() + " del " + gg->text() + "/" + mm->text() + "/" +
            aa->text() + "      ~ Quadrivento ~ by " + qv::web::kProductAddress});
  // Blanks after each wheel's name, so that the numbers line up.
  const int blanks[11] = {10, 5, 5, 4, 6, 6, 4, 7, 6, 4, 4};
  for (int w = 0; w < 11; ++w) {
    QStringList numbers;
    for (int i = 0; i < 5; ++i) numbers << (w < 10 ? caselle[5 * w + i] : rn[i])->text();
    lines << nomiRuote[w]->text() + QString(blanks[w], ' ') + numbers.join(' ');
  }
  lines << "" << "" << QString("Estrazioni del Lotto by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}

void TForm1::wireOpeners() {
  // Buttons, and the buttons that share their handler.
  const QList<QPair<QStringList, void (TForm1::*)()>> buttons = {
      {{"BitBtn9", "BitBtn36"}, &TForm1::BitBtn9Click},
      {{"BitBtn10"}, &TForm1::BitBtn10Click},
      {{"BitBtn11"}, &TForm1::BitBtn11Click},
      {{"BitBtn16", "BitBtn41"}, &TForm1::BitBtn16Click},
      {{"BitBtn13", "BitBtn42"}, &TForm1::BitBtn13Click},
      {{"BitBtn14", "BitBtn37"}, &TForm1::BitBtn14Click},
      {{"BitBtn17", "BitBtn43"}, &TForm1::BitBtn17Click},
      {{"BitBtn18", "BitBtn44"}, &TForm1::BitBtn18Click},
      {{"e", "BitBtn45"}, &TForm1::eClick},
      {{"BitBtn34", "BitBtn46"}, &TForm1::BitBtn34Click},
      {{"BitBtn68", "BitBtn69"}, &TForm1::BitBtn68Click},
      {{"BitBtn75"}, &TForm1::BitBtn75Click},
      {{"BitBtn51"}, &TForm1::BitBtn51Click},
      {{"BitBtn30"}, &TForm1::BitBtn30Click},
      {{"BitBtn31"}, &TForm1::BitBtn31Click},
      {{"BitBtn32"}, &TForm1::BitBtn32Click},
      {{"BitBtn22"}, &TForm1::BitBtn22Click},
      {{"BitBtn19"}, &TForm1::BitBtn19Click},
      {{"BitBtn48"}, &TForm1::BitBtn48Click},
      {{"BitBtn23"}, &TForm1::BitBtn23Click},
      {{"BitBtn71"}, &TForm1::BitBtn71Click},
      {{"BitBtn59", "BitBtn61"}, &TForm1::BitBtn59Click},
      {{"BitBtn60", "BitBtn62"}, &TForm1::BitBtn60Click},
      {{"BitBtn66", "BitBtn67"}, &TForm1::BitBtn66Click},
      {{"BitBtn70"}, &TForm1::BitBtn70Click},
      {{"BitBtn50"}, &TForm1::BitBtn50Click},
      {{"BitBtn38"}, &TForm1::BitBtn38Click},
      {{"BitBtn24"}, &TForm1::BitBtn24Click},
      {{"BitBtn47"}, &TForm1::BitBtn47Click},
      {{"BitBtn63"}, &TForm1::BitBtn63Click},
      {{"BitBtn49"}, &TForm1::BitBtn49Click},
      {{"BitBtn52"}, &TForm1::BitBtn52Click},
      {{"BitBtn15", "BitBtn39"}, &TForm1::BitBtn15Click},
      {{"BitBtn25"}, &TForm1::BitBtn25Click},
      {{"BitBtn40"}, &TForm1::BitBtn40Click},
      {{"BitBtn64"}, &TForm1::BitBtn64Click},
      {{"BitBtn65"}, &TForm1::BitBtn65Click},
      {{"BitBtn74"}, &TForm1::BitBtn74Click},
      {{"BitBtn27"}, &TForm1::BitBtn27Click},
      {{"BitBtn28"}, &TForm1::BitBtn28Click},
      {{"SpeedButton1"}, &TForm1::SpeedButton1Click}};
  for (const auto& [names, handler] : buttons)
    for (const QString& name : names) button(name)->onClick = [this, handler = handler] { (this->*handler)(); };

  // Menu items that press a button of the window.
  const QList<QPair<QString, QString>> pressing = {
      {"SistemiRidotti1", "BitBtn47"},      {"SistemiinSestine1", "BitBtn63"},
      {"CreailTuoSistemaRidotto1", "BitBtn49"}, {"Cruciverba1", "BitBtn52"},
      {"Metododelledistanze1", "BitBtn30"}, {"Imiglioridellasettimana1", "BitBtn23"},
      {"IlMetododelGenio1", "BitBtn31"},    {"MetodoAstrale1", "BitBtn32"},
      {"N7MetodiCabalistici1", "BitBtn22"}, {"IMetodidellaFortuna1", "BitBtn19"},
      {"MetododelleCifre1", "BitBtn71"},    {"CreailTuoMetodo1", "BitBtn48"},
      {"LaCabaladeiSogni1", "BitBtn64"},    {"INumeridelBioritmo1", "BitBtn65"},
      {"ControllaseHaiVinto1", "BitBtn24"}, {"CalcolaQuantoHaiVinto1", "BitBtn25"},
      {"TrovaRisultatiIncrociati1", "BitBtn50"}, {"NumeriSpia1", "BitBtn66"},
      {"Ambologia1", "BitBtn59"},           {"Piramidazioni1", "BitBtn60"},
      {"Ciclometria1", "BitBtn70"},         {"ProgressionidiGioco1", "BitBtn40"}};
  for (const auto& [item, name] : pressing)
    connect(findChild<QAction*>(item), &QAction::triggered, this,
            [this, name = name] { qv::runGuarded([this, name] { button(name)->press(); }); });

  // Menu items with handlers of their own.
  const QList<QPair<QString, void (TForm1::*)()>> items = {
      {"Memorandum1", &TForm1::Memorandum1Click},
      {"Memorandum2", &TForm1::Memorandum1Click},
      {"AggiornamentoRapidoRuotaNazionale1", &TForm1::AggiornamentoRapidoRuotaNazionale1Click},
      {"AggiungiEstrtazioniRuotaNazManualmente1", &TForm1::AggiungiEstrtazioniRuotaNazManualmente1Click},
      {"Aiuto1", &TForm1::Aiuto1Click},
      {"VisitailSito1", &TForm1::Image1Click},
      {"Regolamento1", &TForm1::Regolamento1Click}};
  for (const auto& [item, handler] : items)
    connect(findChild<QAction*>(item), &QAction::triggered, this,
            [this, handler = handler] { qv::runGuarded([this, handler] { (this->*handler)(); }); });

  // Web links: the product's logo, and the maker's logo, banner and its labels.
  Image6->onClick = [this] { lanciabrowser(); };
  for (qv::Label* label : {Image2, Label19, Label21}) label->onClick = [this] { Image1Click(); };
  new ClickFilter(findChild<QFrame*>("Panel5"), [this] { Image1Click(); });
}
