#pragma once
// The numbers of the biorhythm: for a birth date and a reference day chosen on the
// calendar, the day of the physical, emotional and intellectual cycles marked on their
// waves, each cycle's phase, and three numbers a cycle built on the last draw of a wheel.
// Birth dates are kept in "files\biorit.brt"; the nine numbers go to the Memorandum.
#include <QCalendarWidget>
#include <QMenu>
#include <array>
#include <optional>

#include "methods/biorhythm.h"
#include "platform/widgets.h"

class QPainter;

// "I Numeri del Bioritmo - Quadrivento"
class TForm62 : public qv::Window {
  Q_OBJECT
 public:
  TForm62();

  qv::EditBox* MaskEdit1;        // the birth date, "Scrivi la Tua Data di Nascita"
  qv::Label* Image27;            // "Dischetto": saves the date; right click: the saved dates
  qv::Label* Image31;            // "Gomma": right click: the dates to delete
  QMenu* PopupMenu1;             // "Seleziona la Data: ..."
  QMenu* PopupMenu2;             // "Elimina la Data: ..."
  qv::Label *Label13, *Label14;  // the birth date, and its shadow
  qv::Button* BitBtn1;           // "Calcola"
  qv::Label* Image47;            // TIP of the birth date
  QCalendarWidget* Calendar1;    // the reference day, "Data Odierna"
  qv::Label *Label9, *Label10;   // the reference day, and its shadow
  qv::Button* SpeedButton2;      // "Spostati Indietro di 1 Mese"
  qv::Button* SpeedButton1;      // "Spostati in Avanti di 1 Mese"
  qv::Button* SpeedButton3;      // "Azzera"
  qv::Button* BitBtn5;           // "Help"
  qv::Label *Label7, *Label8;    // "Il Bioritmo Calcolato sulla Data:", and its shadow
  QWidget* PaintBox1;            // the chart
  qv::Label* Image80;            // TIP of the chart
  // The phase signs of the physical, emotional and intellectual cycles ([0], [1], [2]).
  std::array<qv::Label*, 3> fulmine{}, felice{}, triste{}, frecciasu{}, frecciagiu{};
  std::array<qv::Label*, 9> numeri{};     // f1 f2 f3 e1 e2 e3 i1 i2 i3
  std::array<qv::Label*, 3> sacchetti{};  // fs1 es1 is1
  qv::ComboBox* ComboBox5;                // "Da Giocare"
  qv::Button* BitBtn4;                    // "Stampa Schermata"
  qv::Button* BitBtn17;                   // "Esporta a MemoranduM"
  qv::Button* BitBtn3;                    // "Pulisci"
  qv::Button* BitBtn2;                    // "Chiudi"

  void BitBtn1Click();   // "Calcola"
  void mettiscritte();   // the phase signs
  void calcolanumeri();  // the nine numbers
  void trovabuoni();     // the money bags
  void PaintBox1Paint(QPainter& painter);

  void dataodierna();  // the reference day into Label9 and Label10
  void Calendar1Change();
  void SpeedButton3Click();  // "Azzera"
  void SpeedButton1Click();  // "Spostati in Avanti di 1 Mese"
  void SpeedButton2Click();  // "Spostati Indietro di 1 Mese"
  void MaskEdit1Enter();
  void MaskEdit1Change();
  void BitBtn3Click();  // "Pulisci"
  void BitBtn2Click();  // "Chiudi"
  void BitBtn4Click();  // "Stampa Schermata"
  void BitBtn5Click();  // "Help"

  void mettipop();      // the menus of the saved dates
  void leggipop();      // the first saved date into the field
  void Image27Click();  // "Dischetto": saves the date
  void PopupMenuItemsClick(const QString& date);
  void PopupMenu2ItemsClick(const QString& date);
  void Image31Click();  // "Gomma"
  void Image80Click();  // the tips

  void BitBtn17Click();  // "Esporta a MemoranduM"

  // The reference day: today while the calendar follows it, else the calendar's date.
  QDate dataRiferimento() const;

 protected:
  void FormShow() override;

 private:
  // What "Calcola" computed: the export sends these, whatever the controls say later.
  struct Calcolo {
    QString nascita;
    QString ruota;
    qv::CycleDays giorni;
    std::array<int, 9> numeri{};
  };
  void impostaCalendario(const QDate& date, bool segueOggi);

  std::optional<Calcolo> calcolo_;
  bool bioritmocalcolato = false;
  bool bioritmoazzerato = false;
  bool segueOggi_ = true;
  bool impostando_ = false;
};

extern TForm62* Form62;
