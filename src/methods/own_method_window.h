#pragma once
// The user's own method: sixteen cells of the shown draw picked one by one and twelve
// signs give four numbers; the method is marked in the draws that follow, back-tested,
// saved to and opened from a method file (".mtd"), printed and exported to the Memorandum.
#include "methods/grid_method_window.h"

// "Crea il Tuo Metodo Personalizzato"
class TForm45 : public GridMethodWindow {
 public:
  TForm45();

  std::array<qv::Label*, qv::kOwnSlots> scegli{};       // scegli1 .. scegli16
  // The sign combos in sign order: ComboBox1, 4, 5, 6, 8, 7, 9, 11, 10, 12, 14, 13.
  std::array<qv::ComboBox*, qv::kOwnSigns> segni{};
  std::array<qv::Label*, 4> blocchi{};                  // Label12, Label13, Label16, Label30
  qv::Button *button1, *BitBtn5, *BitBtn27;             // "Calcola ...", "Ricomincia", help
  qv::Button *BitBtn6, *BitBtn8;                        // "Salva il Tuo Metodo", "Apri Metodi Salvati"
  qv::EditBox* Edit2;                                   // the method's name
  qv::Button* BitBtn9;                                  // "Esporta in MemoranduM"
  qv::Button* SpeedButton3;                             // "Stampa i Numeri del Metodo Personalizzato"
  qv::ComboBox *ComboBox15, *ComboBox16;                // span of the back-test

  int quantiscelti = 0;
  int posizionecliccata = 0;
  QString descrizionescelta;
  std::array<int, qv::kOwnSlots> posizioniscelte{};
  std::array<int, qv::kOwnSlots> numeriscelti{};
  std::array<QString, qv::kOwnSlots> descrizioniscelte{};

  void eClick(int p);       // e1Click .. e20Click, Edit23Click .. Edit52Click: position p
  void segnoChange();       // the twelve sign combos
  void button1Click();      // "Calcola i Numeri del Metodo Personalizzato"
  void BitBtn5Click();      // "Ricomincia"
  void BitBtn6Click();      // "Salva il Tuo Metodo"
  void BitBtn8Click();      // "Apri Metodi Salvati"
  void BitBtn9Click();      // "Esporta in MemoranduM"
  void BitBtn12Click();     // "Controlla l'Andamento del Tuo Metodo"
  void SpeedButton3Click(); // print of the numbers
  void BitBtn27Click();     // help
  void mettiacqua();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mettiscelto();
  void salvadisponibile();
  bool completo() const;
  qv::OwnMethod metodo() const;
  bool rifiutaIncompleto();
};

extern TForm45* Form45;
