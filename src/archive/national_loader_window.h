#pragma once
// The never-shown window that holds the lines of the national wheel file: the
// national windows edit its lines and save them back before the main window
// reloads the national wheel.
#include <string>
#include <vector>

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

// The national file as loaded, for its two writers; a file that does not read is
// refused with its message.
std::vector<qv::NationalDraw> disegniNazionali();
// Writes the national file whole in place of the old one and reloads the national
// wheel. On a failure the file stays as it was, the wheel is reloaded from it and the
// error goes on.
void salvaNazionale(const std::vector<qv::NationalDraw>& draws);
