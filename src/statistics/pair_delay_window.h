#pragma once
// "Ritardi di Coppie": the companions of one number ranked by the delay of the pair over
// a span, on one wheel or all ten; the history of a picked pair lists every joint
// outing, whose pick moves the viewer, and gives the pair's current delay and the
// outings of the number without the companion since their last joint draw.
#include "statistics/pair_window.h"

// "Ritardi di Coppie"
class TForm40 : public PairWindow {
  Q_OBJECT
 public:
  TForm40();

  qv::ComboBox* ComboBox4;   // span end
  qv::Label* Label13;        // the joint outings
  qv::ComboBox* combobox3;   // "nelle seguenti estrazioni"
  qv::Label* ritardoattuale;
  qv::Label *Label8, *quantii, *volte;  // "I numeri xx e xx non si accoppiano da xx estrazioni"

  void combobox3Change();

 protected:
  qv::NumberColumn ricerca(const qv::CompanionTable& table) override;
  void scriviStoria(const PairInputs& inputs, const qv::PairHistory& history) override;
  QStringList corpoStampa() const override;
};

extern TForm40* Form40;
