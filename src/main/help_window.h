#pragma once
// "Quadrivento - Aiuto": every page has a help button.
#include <QFrame>

#include "platform/widgets.h"

// "Quadrivento - Aiuto"
class TForm29 : public qv::Window {
  Q_OBJECT
 public:
  TForm29();
  qv::Memo* Memo1;
  QFrame* Panel1;
  qv::Button* BitBtn27;  // the picture of the help button the text speaks of

 protected:
  void FormShow() override;
};
extern TForm29* Form29;
