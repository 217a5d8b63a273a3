#pragma once
// "Analisi andamento blocchi di numeri": how the numbers of the blocks 1-30, 31-60,
// 61-90, or of a block of the user's, came out together on a wheel over a span: per
// class the wheel-draws that reached it and its delay from the span end; the
// statistics sheet of each block, two printed reports and the help.
#include <array>

#include "platform/widgets.h"
#include "statistics/blocks.h"

// "Analisi andamento blocchi di numeri"
class TForm10 : public qv::Window {
  Q_OBJECT
 public:
  TForm10();

  qv::ComboBox* ComboBox1;  // span start
  qv::ComboBox* ComboBox2;  // span end
  qv::ComboBox* ComboBox5;  // wheel
  qv::ComboBox* ComboBox3;  // the user's block: lower bound
  qv::ComboBox* ComboBox4;  // the user's block: upper bound
  qv::Button* BitBtn1;      // "Calcola i 3 Blocchi"
  qv::Button* BitBtn2;      // "Calcola il Tuo Blocco"
  qv::Button* SpeedButton1;  // "Stampa le Analisi dei 3 Blocchi"
  qv::Button* SpeedButton2;  // "Stampa le Analisi del Tuo Blocco"
  qv::Button* BitBtn7;       // help

  // The result area of a block: 1-30, 31-60, 61-90 and the user's block.
  struct Area {
    qv::Label *parti, *arriva;                // span start and end
    std::array<qv::Label*, 4> sortite{};      // by class, ambi first: seia trea quaa cina (b, c, d)
    std::array<qv::Label*, 4> ritardi{};      // r6 r3 r4 r5 (b, c, d)
    qv::Button* analisi;                      // "Analisi Finale": BitBtn3, BitBtn5, BitBtn6, BitBtn4
  };
  std::array<Area, 4> aree{};
  qv::Label *dan, *an;  // the bounds of the user's block at its last scan

  // The figures of the last scans (`sortiteblocchi`, `ritardiblocchi`): rows 0..2 the
  // fixed blocks, row 3 the user's block.
  const std::array<qv::BlockFigures, 4>& risultati() const { return risultati_; }

  void BitBtn1Click();       // "Calcola i 3 Blocchi"
  void BitBtn2Click();       // "Calcola il Tuo Blocco"
  void BitBtn3Click();       // "Analisi Finale" of 1-30
  void BitBtn5Click();       // "Analisi Finale" of 31-60
  void BitBtn6Click();       // "Analisi Finale" of 61-90
  void BitBtn4Click();       // "Analisi Finale" of the user's block
  void SpeedButton1Click();  // "Stampa le Analisi dei 3 Blocchi"
  void SpeedButton2Click();  // "Stampa le Analisi del Tuo Blocco"
  void BitBtn7Click();       // help

 private:
  void scriviArea(int row, qv::Span span);
  // The span of the sheets: the span boxes' numbers as they read now.
  int estrazioniDelFoglio() const;
  QStringList righeArea(int row, const QString& title) const;
  QStringList intestazione(const QString& title) const;

  std::array<qv::BlockFigures, 4> risultati_{};
};

extern TForm10* Form10;
