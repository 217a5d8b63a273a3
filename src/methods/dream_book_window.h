#pragma once
// The dream book: one dream word looked up in the dream dictionary "cabala.dat" of the
// program folder. The entry found fills the result box, the numbers quoted in it the
// dream-number labels; a click keeps a number on the saved-number labels, which go to
// the Memorandum. A keyword is marked in the result box, and the result is printed.
#include <QProgressBar>
#include <QTextEdit>
#include <array>
#include <string>
#include <vector>

#include "platform/widgets.h"

// "La Cabala dei Sogni di Quadrivento"
class TForm61 : public qv::Window {
  Q_OBJECT
 public:
  TForm61();

  qv::EditBox* Edit1;              // the dream word, "Scrivi Cosa Hai Sognato"
  qv::Button* BitBtn1;             // "Cerca Numeri"
  QProgressBar* ProgressBar1;      // the scan of the dictionary
  QTextEdit* RichEdit1;            // the entry found
  qv::EditBox* Edit2;              // the keyword
  qv::Button* BitBtn4;             // "Cerca Parola Chiave"
  qv::Button* BitBtn5;             // "Stampa Risultati"
  qv::Button* BitBtn3;             // "Pulisci Tutto"
  qv::Button* BitBtn2;             // "Chiudi"
  qv::Button* SpeedButton1;        // "Help"
  qv::Button* esporta;             // "Esporta i Numeri Salvati a "MemoranduM""
  std::array<qv::Label*, 32> p{};  // p1..p32 at [0..31]: the dream numbers
  std::array<qv::Label*, 32> s{};  // s1..s32 at [0..31]: the saved numbers
  qv::Label* Label41;              // "* Ci sono troppi numeri, non posso visualizzarli tutti"
  qv::Label* Label3;               // "* Impossibile salvare il numero, libera degli spazi."
  qv::Label* Image80;              // the dream panel's tip
  qv::Label* Image81;              // the saved panel's tip

  // The opener's hand-over: the show, then the focus on Edit1.
  void apri();

  void BitBtn1Click();  // "Cerca Numeri"
  void maiuscola();     // the word's first letter as a capital
  void trovanumeri();   // the dream numbers of the result
  void puliscip();      // empties the dream numbers

  void pClick(int k);  // dream number k (1..32): saved
  void ControllaDoppioni(const QString& n);
  void passanumero();
  void sClick(int k);   // saved number k (1..32): removed
  void abilitapuls();   // export button and saved tip
  void abilitapuls2();  // dream tip
  void abilitapuls3();  // "Pulisci Tutto"
  void puliscis();      // empties the saved numbers

  void BitBtn4Click();  // "Cerca Parola Chiave"
  void trovaparola();
  void RichEdit1Change();
  void Edit1Change();
  void BitBtn3Click();       // "Pulisci Tutto"
  void BitBtn2Click();       // "Chiudi"
  void BitBtn5Click();       // "Stampa Risultati"
  void SpeedButton1Click();  // "Help"
  void Image80Click();       // the tips

  void esportaClick();  // "Esporta i Numeri Salvati a "MemoranduM""

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scriviRisultato(const std::vector<std::string>& lines);
  void segna(const QString& keyword, bool bold);

  std::vector<std::string> risultato_;  // the result's lines as written, Windows-1252
  QString numerodasalvare;
  QString ultimaparolachiave;
};

extern TForm61* Form61;
