#pragma once
// The never-shown window that holds the lines of the national wheel file as the main
// window last loaded them, and the step that puts a change of that file in place.
#include <string>

#include "archive/national.h"
#include "platform/widgets.h"

// "Form71": never shown.
class TForm71 : public qv::Window {
  Q_OBJECT
 public:
  TForm71();
  qv::Memo* RichEdit1;  // the file's lines
  qv::EditBox* Edit2;   // count of its non-empty lines
  qv::Button* Button2;  // "Carica RN"
  qv::Button* BitBtn74;

  // Loads "ruotanazionale.dat" into RichEdit1 and counts its lines into Edit2.
  void Button2Click();  // "Carica RN"
  // The loaded lines as one text, for the parser.
  std::string testo() const;
};

extern TForm71* Form71;

// Puts a planned change of the national file in place, the generation first, and
// reloads the national wheel. On a failure the files stay as they were, the wheel is
// reloaded from them and the error goes on.
void applicaNazionale(const qv::NationalChange& change);
