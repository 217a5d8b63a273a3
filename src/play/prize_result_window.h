#pragma once
// "Calcolo Vincite": the price of one line of a system, asked by the reduced-system and
// sestine windows (`pilotacalcolo`), whose class and scope combos ask that window to
// price it again; and the winnings of the slip checker's slips, shown with the link bar
// over the combos.
#include <QStackedWidget>
#include <array>

#include "platform/widgets.h"
#include "play/hand_over.h"
#include "play/play_widgets.h"

// "Calcolo Vincite"
class TForm53 : public qv::Window {
  Q_OBJECT
 public:
  TForm53();

  play::Shadowed titolo, sottotitolo, caso;  // Label23/Label43, Label3/Label4, Label8/Label9
  qv::Label *totambi, *totterni, *totquaterne, *totcinquine;
  qv::Label *guadagnoambi, *guadagnoterni, *guadagnoquat, *guadagnocinq;
  qv::Label* Label46;  // "La Vincita Finale"
  QWidget *Panel2, *Panel4;  // the control bar and the link bar over it
  qv::ComboBox *ComboBox3, *ComboBox2;  // scope ("Ruota", "Tutte"), class ("Ambo" .. "Cinquina")
  qv::Button *BitBtn7, *BitBtn1;       // help, "Chiudi"
  qv::Label *Image3, *Label11;         // the product's logo and web address

  void ComboBox3Change();
  void ComboBox2Change();
  void BitBtn1Click();  // "Chiudi"
  void BitBtn7Click();  // help
  void Image3Click();
  void Label11Click();

  // `pilotacalcolo`: prices one line of the caller's system through the calculator and
  // shows it here; false when the line was refused (the calculator or this window has
  // said why) and nothing here changed.
  bool pilotacalcolo(const qv::LinePricing& pricing);
  // The slip checker's winnings: counts and gross wins by class, with its title,
  // wheel and draw, shown with the link bar.
  void mostraVinciteSchede(const qv::Winnings& winnings, const QString& title, const QString& wheel,
                           const QString& draw);

 protected:
  void FormClose() override;

 private:
  void scriviRisultati(const std::array<QString, 4>& counts, const std::array<QString, 4>& wins, const QString& finalWin);
  QStackedWidget* barre_;
  int classerichiesta_ = 0;
};

extern TForm53* Form53;
