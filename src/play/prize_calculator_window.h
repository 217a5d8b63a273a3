#pragma once
// "Calcolo Vincite al Lotto": what a bet wins, class by class, with the total, the 6 %
// tax and the net gain. It is also the prize engine of the other windows: they write
// their bet into it with `pilota`, which presses "Calcola" and answers its outcome.
#include <QRadioButton>
#include <array>
#include <optional>

#include "platform/widgets.h"
#include "play/prizes.h"

// "Calcolo Vincite al Lotto - Quadrivento"
class TForm23 : public qv::Window {
  Q_OBJECT
 public:
  TForm23();

  qv::ComboBox* edit2;  // "Quanti Numeri hai Giocato?"
  QRadioButton *RadioButton1, *RadioButton2;  // "Su Ruota Singola", "Su Tutte le Ruote"
  // "1 numero", "2 numeri" .. "5 numeri"
  QRadioButton *RadioButton7, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  // Stakes: Estratto Determinato, Ambata, Ambo, Terno, Quaterna, Cinquina.
  qv::EditBox *Edit21, *Edit18, *Edit3, *Edit4, *Edit5, *Edit6;
  qv::Button *gomma1, *gomma2, *gomma3, *gomma4, *gomma5, *gomma6;  // the erasers of the stakes
  qv::Label* Panel8;  // "Importo della Bolletta Giocata Euro:"
  // Counts and wins: Estratto, Ambata, Ambi, Terni, Quaterne, Cinquine; total, tax, net.
  qv::EditBox *Edit22, *Edit23, *Edit19, *Edit20, *Edit7, *Edit11, *Edit8, *Edit12, *Edit9, *Edit13, *Edit10,
      *Edit14, *Edit15, *Edit17, *Edit16;
  qv::Button *BitBtn1, *SpeedButton6, *BitBtn7;  // "Calcola", "Azzera Tutto", help

  void BitBtn1Click();       // "Calcola"
  void SpeedButton6Click();  // "Azzera Tutto"
  void BitBtn7Click();       // help
  void calcolaSpesa();
  void Edit21Change();
  void Edit18Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void gomma1Click();
  void gomma2Click();
  void gomma3Click();
  void gomma4Click();
  void gomma5Click();
  void gomma6Click();

  // A driver's bet: the count of numbers played, the stake boxes it writes (the others
  // keep their text), one wheel or all, the count of numbers drawn (1 to 5). Each write
  // runs that box's change step; then "Calcola" runs and its outcome is answered, after
  // its message when it refused.
  qv::CalculatorOutcome pilota(const QString& played, const std::array<std::optional<QString>, qv::kPrizeClasses>& stakes,
                               bool allWheels, int drawn);
  // The same for the inputs of a core bet, Estratto and Ambata left as they are.
  qv::CalculatorOutcome pilota(const qv::CalculatorInputs& inputs);

 private:
  std::array<qv::EditBox*, qv::kPrizeClasses> stakeBoxes() const;
  qv::ClassTexts stakeTexts() const;
  void stakeChanged(qv::PrizeClass c);
  int drawnButton() const;
  qv::CalculatorOutcome ultimo_;
};

extern TForm23* Form23;
