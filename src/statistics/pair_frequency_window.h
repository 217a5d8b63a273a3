#pragma once
// "Frequenze di Coppie": the companions of one number ranked by their joint outings
// with it over a span, on one wheel or all ten; the history of a picked pair gives its
// last joint draw, how often the two came out together, the outings of the number
// without the companion since then, the pair's longest gap and its current delay.
#include "statistics/pair_window.h"

// "Frequenze di Coppie"
class TForm9 : public PairWindow {
  Q_OBJECT
 public:
  TForm9();

  qv::ComboBox* ComboBox3;                  // span end
  qv::Label *Label8, *volte, *quantii;      // "Il numero xx si e' accoppiato xx volte con il xx"
  qv::Label *altre, *numero2, *maxr, *ritac;  // the pair history
  qv::Button* BitBtn5;                      // help of the list

  void BitBtn5Click();

  // The joint outings of each number (element n-1) with the chosen number at the last search.
  const qv::NumberColumn& accoppiamentinumero() const { return accoppiamentinumero_; }

 protected:
  qv::NumberColumn ricerca(const qv::CompanionTable& table) override;
  void scriviStoria(const PairInputs& inputs, const qv::PairHistory& history) override;
  QStringList corpoStampa() const override;
  void primaDellaStoria(int companion, const QString& text) override;
  void dopoLaScelta() override;

 private:
  qv::NumberColumn accoppiamentinumero_{};
};

extern TForm9* Form9;
