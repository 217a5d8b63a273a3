#pragma once
// "Blocco Notes": a plain-text editor that is also the program's service for the saved
// documents of the other windows. A document window registers its kind once
// (registraDocumento), then asks for a save with salvaDocumento (the kind, its lines,
// with or without the name dialog) or for an open with apriDocumento; the notepad runs
// the dialogs in the folder "files", writes or reads the file, checks its first line
// and hands the document back to its window. Each window keeps its own file: a plain
// "Salva" writes only to the file that window last saved or opened. Without a document
// of a known kind the notepad opens and saves plain text.
#include <QFont>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/widgets.h"

class QLabel;
class QMenu;
class QAction;
class QTextEdit;

// What the notepad service needs of a window whose documents it saves and opens.
struct DocumentOwner {
  enum class Opened { Loaded, Invalid, Stopped };
  int* neverSaved = nullptr;                          // 1: "Salva" asks for a name
  std::function<void(const QString& name)> saved;     // a completed save; `name` without its folder
  std::function<void()> cancelled;                    // the save dialog was cancelled
  // Checks the whole document (its first line already checked) and writes it into the
  // window; Invalid refuses it with nothing changed, Stopped when the user stopped it.
  std::function<Opened(const std::vector<std::string>& lines, const QString& name)> open;
};
// The window of a kind of document registers itself when it is created; the registry
// is emptied when the windows are destroyed.
void registraDocumento(int kind, DocumentOwner owner);

// The slip printer's pad, which coloranumeri2 marks (its segnaScelto): the slip printer
// sets it when it is created; it is cleared when the windows are destroyed.
void registraSchedina(std::function<void(int)> segnaScelto);

// "Blocco Notes"
class TMainForm : public qv::Window {
  Q_OBJECT
 public:
  TMainForm();
  void FormCreate();

  std::array<QLabel*, 3> StatusBar1{};  // panels: position, "Modificato", "File: ..."
  qv::Button *BtnUscita, *BtnSalva, *BtnFont, *ToolButton3;
  qv::Memo* Memo1;  // the text, also the buffer of the documents
  QTextEdit* Memo2;  // the cover over the text
  QAction *Nuovo1, *Apri1, *Salva1, *Salvaconnome1, *Esci1;
  QMenu* PopupMenu1;
  QAction *Copia1, *Incolla1;

  // A document window's save (`salvaeapri`): `tipofile` takes the kind, the text its
  // lines, the notepad shows, then "Salva con nome..." or "Salva" runs.
  void salvaDocumento(int kind, const QStringList& lines, bool conNome);
  // A document window's open: `tipofile` takes the kind, then "Apri..." runs.
  void apriDocumento(int kind);

  // Saves the text as the document of kind `tipofile` when it is one (a text that is
  // no document is saved as plain text). "Salva" asks for a name when the kind's
  // window holds a never-saved document and hides the notepad after a document;
  // "Salva con nome..." always asks; "&Salva" asks only when there is no file yet.
  void BtnSalvaClick();       // "Salva"
  void Salvaconnome1Click();  // "Salva con n&ome..."
  void Salva1Click();         // "&Salva"
  // Opens a document of kind `tipofile` into its window (plain text without a kind).
  void Apri1Click();          // "&Apri..."
  void Nuovo1Click();         // "&Nuovo"
  void BtnUscitaClick();      // "Uscita"
  void BtnFontClick();        // "Font"
  void ToolButton3Click();    // "Stampa"
  void PopupMenu1Popup();

  // Marks number `numerodacolorare` as chosen on the 90-number board of "Crea il Tuo
  // Sistema Ridotto" (coloranumeri) or of the slip printer (coloranumeri2), through
  // the board window's segnaScelto.
  void coloranumeri();
  void coloranumeri2();

  void SetModified(bool modified);
  void impostanomefile(const QString& fileName);

 private:
  // Saves the text as the document it is, or as plain text; asks for a name when told
  // to or when the document's window (or the plain text) has no file yet.
  void salvafile(bool chiedinome);
  void apriTesto();
  void aggiornaposizione();

  bool FModified = false;
  bool FNamed = false;
  QString FAppName, FFileName, FFileCaption;
  std::map<int, QString> fileDocumenti_;  // the file of each kind's window, by kind
  QString fileTesto_;  // the plain-text file last opened or saved as text
  QFont fontScelto_;   // the font the font dialog returned last
};

extern TMainForm* MainForm;
