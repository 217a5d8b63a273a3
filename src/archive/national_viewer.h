#pragma once
// The national wheel's window, as the national file's own windows (add, edit, update)
// drive it after they change the file. It implements this interface and registers
// itself when it is created.
#include <QString>

#include "shared/registered.h"

namespace qv {

class NationalViewer {
 public:
  static constexpr const char* kWindow = "La finestra della Ruota Nazionale";
  virtual ~NationalViewer() = default;
  // The main viewer to the last national draw, then the copy; false, with a message,
  // when there is no national draw.
  virtual bool ultimanazionale() = 0;
  // Writes the text into "Cerca Estrazione N:", as a user does.
  virtual void cerca(const QString& text) = 0;
  virtual void indietro() = 0;          // "Indietro"
  virtual void avanti() = 0;            // "Avanti"
  virtual void modificaMostrata() = 0;  // "Modifica Estrazione"
};

inline NationalViewer& nationalViewer() { return Registered<NationalViewer>::get(); }

}  // namespace qv
