#pragma once
// The main window: the draw viewer, the choices and buttons of the program's own
// computations, the openers of every feature window and the menu bar.
#include <QMainWindow>
#include <array>
#include <string>

#include "platform/widgets.h"

class QTabWidget;
class QMenuBar;
class QFrame;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1();

  // Creation step: loads the draws file, the date list and the date of the last draw.
  void FormCreate();

  // The shown draw: caselle[p-1] shows archive position p (Edit1..Edit5, e6..e10,
  // Edit13..Edit52); rn[i-1] the national extract i.
  std::array<qv::EditBox*, 50> caselle{};
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;
  std::array<qv::Label*, 11> nomiRuote{};  // Label3 .. Label35, Bari to "R. Naz."

  // Viewer controls.
  qv::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn6, *BitBtn7;
  qv::Button *SpeedButton1, *SpeedButton3, *BitBtn27, *BitBtn28, *BitBtn35;
  qv::EditBox *Edit7, *Edit8;
  qv::Label *Image2, *Image6, *Label19, *Label21;

  // Buttons of the pages.
  qv::Button *BitBtn5, *BitBtn8, *BitBtn12, *BitBtn20, *BitBtn21, *BitBtn26, *BitBtn29;
  // Choices of the computations.
  qv::ComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6, *ComboBox7,
      *ComboBox8, *ComboBox9, *ComboBox10;

  QTabWidget* PageControl1;

  // Shows draw `estrazionecorrente` in the viewer.
  void mostraestrazione();
  // Writes the weekday and date of the draw whose number `tot` holds.
  void data();
  // Reloads the draws file and shows the last draw with its date.
  void carica();
  // Loads the date list into `dateestrazioni` and `quantedate`.
  void caricaData();
  // caricaData, then the date labels of the shown draw.
  void ricaricaData();
  // Loads the national wheel and shows the national draw of the shown draw.
  void caricarn();

  // Viewer handlers.
  void BitBtn1Click();  // "Indietro"
  void BitBtn2Click();  // "Avanti"
  void BitBtn3Click();  // "1° Estrazione"
  void BitBtn4Click();  // "Ultima Estraz."
  void Edit7Change();   // "Cerca Estrazione N:"
  void SpeedButton3Click();  // "Aggiorna"
  void BitBtn6Click();  // back by the count
  void BitBtn7Click();  // forward by the count

  // The button or menu item with this object name (every control of the window is reachable by name).
  qv::Button* button(const QString& name) const;

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Loads the draws file into the archive and shows the last draw's numbers.
  void leggiArchivio();
  void buildViewerPage(QWidget* page);
  void buildAnalysisPage(QWidget* page);
  void buildDelaysPage(QWidget* page);
  void buildMenus();
  QFrame* buildDrawPanel();
  qv::Button* makeButton(const QString& name, const QString& caption, QWidget* parent);

  std::string walkWeekday_;  // the early-draw calendar's weekday, kept between calls
};

extern TForm1* Form1;
