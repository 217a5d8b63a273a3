#pragma once
// The dream book: one dream word looked up in the dictionary and turned into numbers.
// Still to be built: for now it has its caption and the box of the dream. Building it
// gives it its own dream_book_window.cpp.
#include "platform/widgets.h"
#include "shared/placeholder.h"

// "La Cabala dei Sogni di Quadrivento"
class TForm61 : public qv::Window {
 public:
  TForm61() : qv::Window("Form61", "La Cabala dei Sogni di Quadrivento") {
    Edit1 = new qv::EditBox("Edit1", this);
    qv::addRow(this, "Scrivi Cosa Hai Sognato", Edit1);
  }
  qv::EditBox* Edit1;  // "Scrivi Cosa Hai Sognato"

  // The opener's hand-over: the show, then the focus on Edit1.
  void apri() {
    showWindow();
    Edit1->setFocus();
  }
};

inline TForm61* Form61 = nullptr;
