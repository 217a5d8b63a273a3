#pragma once
// The never-shown window that holds the lines of the national wheel file as the main
// window last loaded them, and the step that makes a change of that file.
#include <functional>
#include <optional>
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
  // The same with the file's text as read.
  void carica(const std::string& text);
  // The loaded lines as one text, for the parser.
  std::string testo() const;
};

extern TForm71* Form71;

// Makes a change of the national file (qv::addNationalDraw and the others) and reloads
// the national wheel, also when the change fails (the error then goes on). The change
// made, its refusal set when nothing changed; nullopt when the file disagrees with its
// generation, after the user was told and offered the repairs.
std::optional<qv::NationalChange> cambiaNazionale(const std::function<qv::NationalChange()>& change);
