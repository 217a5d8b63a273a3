// Saves pictures of the main window's three pages and of the windows built so far,
// started in the working directory as the program is:
//   qv_screenshot <output-folder> [window ...]
// With window names (object names, "Form44"), it saves those windows instead: a window
// of result lists filled as its search fills it (all wheels, the whole archive), any
// other opened as its opener opens it when it carries a draw panel, else only shown.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <map>

#include "archive/add_draw_window.h"
#include "archive/update_window.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/fixed_extract_window.h"
#include "platform/application.h"
#include "shared/look.h"
#include "shared/panel_window.h"
#include "statistics/bar_chart_window.h"
#include "statistics/delay_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/wheel_pairs_window.h"
#include "systems/build_your_own_window.h"
#include "support/test_platform.h"

int main(int argc, char** argv) {
  qv::Application app(argc, argv);
  qv::look::applyApplicationLook();
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  qv::TestPlatform quiet;  // no box may wait for an answer while the pictures are taken
  creaFinestre();
  Form1->show();
  auto save = [&](QWidget* window, const QString& name) {
    window->show();
    QApplication::processEvents();
    window->grab().save(QDir(out).filePath("quadrivento-" + name + ".png"));
  };
  const QStringList named = QCoreApplication::arguments().mid(2);
  // The windows of result lists, each filled by the press that fills it.
  const std::map<QString, std::function<void()>> fills = {
      {"Form16", [] { Form1->BitBtn18->press(); Form16->ComboBox5->write("100"); Form16->BitBtn5->press(); }},
      {"Form44",
       [] {
         Form1->e->press();
         Form44->ComboBox2->write("Frequenti");
         Form44->ComboBox2Change();
         Form44->BitBtn5->press();
       }},
      {"Form17", [] { Form1->BitBtn20->press(); Form17->b[11]->press(); Form17->b[6]->press(); }},
      {"Form75", [] { Form1->BitBtn74->press(); Form72->BitBtn21->press(); }},
      {"Form80", [] { Form1->BitBtn38->press(); Form78->BitBtn8->press(); }},
      {"Form43", [] { Form1->BitBtn34->press(); Form42->BitBtn6->press(); }},
      {"Form47", [] { Form1->BitBtn34->press(); Form42->BitBtn8->press(); }},
      {"Form65", [] { Form1->BitBtn68->press(); Form64->BitBtn6->press(); }},
      {"Form66", [] { Form1->BitBtn68->press(); Form64->BitBtn8->press(); }},
      {"Form83", [] { Form1->BitBtn75->press(); Form82->BitBtn6->press(); }},
      {"Form84", [] { Form1->BitBtn75->press(); Form82->BitBtn8->press(); }}};
  QTimer::singleShot(300, [&] {
    if (!named.isEmpty()) {
      for (const QString& name : named) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
          if (window->objectName() != name) continue;
          if (const auto fill = fills.find(name); fill != fills.end())
            fill->second();
          else if (auto* withPanel = qobject_cast<qv::PanelWindow*>(window))
            withPanel->apri();
          save(window, name);
        }
      }
      app.quit();
      return;
    }
    for (int page = 0; page < Form1->PageControl1->count(); ++page) {
      Form1->PageControl1->setCurrentIndex(page);
      save(Form1, QString("pagina%1").arg(page + 1));
    }
    Form1->ComboBox1->write("Su Roma");
    Form1->BitBtn5->press();
    save(Form2, "ritardi");
    Form2->BitBtn9->press();
    save(Form50, "grafico");
    Form50->close();
    Form2->BitBtn13->press();
    sistem->BitBtn1->press();
    sistem->BitBtn3->press();
    save(sistem, "tuosistema");
    sistem->close();
    Form1->BitBtn8->press();
    save(Form3, "frequenze");
    Form2->BitBtn7->press();
    save(Form49, "memorandum");
    save(MainForm, "blocconotes");
    save(Form7, "aggiungi");
    save(Form70, "aggiornamento");
    save(Form36, "regole");
    app.quit();
  });
  return app.exec();
}
