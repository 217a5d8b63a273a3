#pragma once
// The copy of the main window's draw viewer that feature windows carry: 50 number
// boxes, the draw number and date labels, and (where the window has them) its own
// navigation buttons, search box and "Aggiorna". The navigation drives the main
// viewer and then copies the main viewer back into the panel ("specchiaestrazione"),
// followed by the window's own re-mark step.
#include <QFrame>
#include <QString>
#include <array>
#include <functional>

#include "platform/widgets.h"
#include "shared/registered.h"

namespace qv {

// Names of the 50 boxes: e1..e20 or E1..E20 for positions 1..20, Edit23..Edit52 for 21..50.
enum class BoxNames { Lower, Capital };

// The control that moved the viewer, for the re-mark steps that differ by control.
enum class Move { Back, Forward, First, Last, Search, Other };

// A draw as a viewer shows it: the texts of its number boxes, its draw number and its date.
struct ShownDraw {
  std::array<QString, 50> caselle;  // archive position p in caselle[p - 1]
  QString tot, giornoo, gg, mm, aa;
  std::array<QString, 5> nazionale;  // the national wheel's five numbers (rn1 .. rn5)
};

// The main window's viewer, which every panel mirrors: its shown draw and its moves.
class MainViewer {
 public:
  static constexpr const char* kWindow = "la finestra principale";
  virtual ~MainViewer() = default;
  virtual ShownDraw estrazioneMostrata() const = 0;
  // Presses "Indietro", "Avanti", "1° Estrazione" or "Ultima Estraz.".
  virtual void muovi(Move move) = 0;
  // Writes the text into the search box "Cerca Estrazione N:", as a user does.
  virtual void cerca(const QString& text) = 0;
  // "Aggiorna" of the search box.
  virtual void aggiorna() = 0;
  // Shows the main window again, in front (a window that hid it gives it back).
  virtual void mostra() = 0;
  // The main window, for the windows that open centred over it.
  virtual const QWidget* finestra() const = 0;
};
// The main window registers itself when it is created.
inline MainViewer& mainViewer() { return Registered<MainViewer>::get(); }

// The help of the viewer's search panel ("Cerca Estrazione N:" and "Spostati di").
void aiutoRicerca();

struct MirrorControls {
  // "Indietro", "Avanti", "1° Estrazione", "Ultima Estraz."
  std::array<QString, 4> buttons = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
  QString searchBox = "Edit7";
  QString refresh = "SpeedButton3";  // empty: the window has no "Aggiorna"
  // Before "Indietro" and "Avanti" the main viewer first returns to the draw this panel shows.
  bool resynchronise = false;
};

class DrawPanel : public QFrame {
  Q_OBJECT
 public:
  // Without `mirror` the panel has no navigation of its own.
  DrawPanel(QWidget* parent, BoxNames names, const MirrorControls* mirror = nullptr);

  std::array<EditBox*, 50> caselle{};  // archive position p in caselle[p - 1]
  Label *tot, *giornoo, *gg, *mm, *aa;
  Button *indietro = nullptr, *avanti = nullptr, *prima = nullptr, *ultima = nullptr;
  EditBox* cerca = nullptr;
  Button* aggiorna = nullptr;

  // The window's re-mark step after a move; it receives the control that moved.
  std::function<void(Move)> segnala;

  // Copies the main viewer's 50 boxes, draw number and date labels into the panel.
  void copiaestrazione();
  // The copy back after a move, then the re-mark step.
  void specchiaestrazione(Move move);
  // Shows the draw whose number is `text` through the main search box, then the copy back.
  void mostra(const QString& text, Move move = Move::Other);

 private:
  void step(Move move);
  void searchChanged();
  void refresh();
  bool resynchronise_ = false;
};

}  // namespace qv
