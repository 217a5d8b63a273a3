#pragma once
// "I migliori della settimana": the two picks of six numbers over a span (the best
// decades and six among all ninety) with their small systems of terzine, their
// reports, the hand-off to the slip checker, the slips through the stake dialog and
// the export of a selection of the numbers to the system windows and the Memorandum.
// Its draw panel mirrors the main viewer and moves the span end with it.
//
// The crossed-results window drives it without showing it: Edit3, SpeedButton3,
// ComboBox5, then BitBtn1 (reads i1..i6) and BitBtn2 (reads c1..c6).
#include <QStringList>
#include <array>
#include <optional>

#include "methods/best_of_week.h"
#include "shared/panel_window.h"

// "I migliori della settimana"
class TForm20 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm20();

  qv::Label* Label16;  // "Calcola i numeri per l'estrazione numero:"
  qv::Button *BitBtn13, *BitBtn8;  // help A, help B
  qv::ComboBox *ComboBox7, *ComboBox8;  // span start, span end
  qv::ComboBox* ComboBox5;              // the wheel
  qv::ComboBox* ComboBox1;              // how many numbers to show
  qv::ComboBox* ComboBox4;              // the class of the decade pick
  qv::Label* Image6;                    // the logo

  // The decade pick.
  std::array<qv::Label*, 6> i{};  // i1 .. i6
  qv::Button* BitBtn1;             // "Calcola i migliori numeri tra le Decine"
  qv::EditBox* Edit1;
  qv::Memo* Memo1;
  qv::Button *BitBtn3, *BitBtn6, *BitBtn18;  // "Stampa su Carta", "Controlla Se Hai Vinto", "Stampa Schedine"
  // The pick among all ninety.
  std::array<qv::Label*, 6> c{};  // c1 .. c6
  qv::Button* BitBtn2;             // "Calcola i migliori numeri su Tutti i Numeri"
  qv::EditBox* Edit2;
  qv::Memo* Memo2;
  qv::Button *BitBtn4, *BitBtn7, *BitBtn19;  // "Stampa su Carta", "Controlla Se Hai Vinto", "Stampa Schedine"
  qv::Button *BitBtn5, *BitBtn20;  // "Stampa Entrambi su Carta", "Stampa Entrambe le Schedine"
  // The export panel.
  qv::Label* Label46;  // "Esporta n Numeri"
  qv::Button *BitBtn14, *BitBtn15, *BitBtn16, *BitBtn17;  // "Seleziona i Numeri", the three exports

  // The kept numbers of the two picks, slots 1..6 at [0..5] (empty before any pick).
  std::array<QString, 6> numeridecine, numeritutti;
  // The export list: 0 for an empty entry, else a number; and its count.
  std::array<int, 12> numeridaesportare{};
  int quantidaesportare = 0;

  // The opener's hand-over: the shown draw, the draw after it into Label16, then the show.
  void apri();

  void BitBtn1Click();   // "Calcola i migliori numeri tra le Decine"
  void BitBtn2Click();   // "Calcola i migliori numeri su Tutti i Numeri"
  void ComboBox8Change();
  void BitBtn13Click();  // help A
  void BitBtn8Click();   // help B
  void Image6Click();    // the logo
  void BitBtn3Click();   // "Stampa su Carta" (decades)
  void BitBtn4Click();   // "Stampa su Carta" (all ninety)
  void BitBtn5Click();   // "Stampa Entrambi su Carta"
  void BitBtn6Click();   // "Controlla Se Hai Vinto" (decades)
  void BitBtn7Click();   // "Controlla Se Hai Vinto" (all ninety)
  void BitBtn14Click();  // "Seleziona i Numeri"
  void iClick(int k);    // i1Click .. i6Click
  void cClick(int k);    // c1Click .. c6Click
  void controllopulsanti();
  void BitBtn15Click();  // "Esporta a Crea Tuo Sistema"
  void BitBtn16Click();  // "Esporta a Sistemi Ridotti"
  void BitBtn17Click();  // "Esporta a MemoranduM"
  void BitBtn18Click();  // "Stampa Schedine" (decades)
  void BitBtn19Click();  // "Stampa Schedine" (all ninety)
  void BitBtn20Click();  // "Stampa Entrambe le Schedine"
  // Run by the stake dialog's confirm for the tags "form20a", "form20b", "form20ab".
  void stampaschedinea();
  void stampaschedineb();
  void stampaschedineab();

 protected:
  void FormShow() override;

 private:
  enum Pick { Decades = 0, Ninety = 1 };
  // What the inputs of a pick read, or nothing after the message.
  struct BestOfWeekInputs {
    int first = 0, last = 0, wheel = 0, threshold = 0;
    qv::BestOfWeekLayout layout;
  };
  std::optional<BestOfWeekInputs> leggi(bool withClass);
  void mostra(Pick which, qv::BestOfWeekPick pick, const BestOfWeekInputs& inputs);
  void specchia();
  bool selezioneAttiva() const;
  void numeroClick(Pick which, int k);
  void scriviConteggio();
  void stampa(const qv::BestOfWeekPick* decades, const qv::BestOfWeekPick* ninety);
  void controlla(Pick which);
  void richiesta(std::initializer_list<Pick> picks, const QString& refusal, const QString& tag);
  void stampaschedine(std::initializer_list<Pick> picks);
  // The pick the export list came from: that of its first number.
  const qv::BestOfWeekPick& esportata() const;
  QStringList numeriEsportati() const;

  // The record of each pick: what it was computed for and what it showed.
  std::array<std::optional<qv::BestOfWeekPick>, 2> risultati_;
  std::array<Pick, 12> origine_{};  // the pick each export entry came from
};

extern TForm20* Form20;
