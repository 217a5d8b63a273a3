#pragma once
// The report window of a group ranking: the ranked list as rich text, the combos that
// run the ranking again (criterion, class, family where there is one, wheel), the span
// label, "Stampa" and "Chiudi". The windows of the catalogued groups fill it with its
// final state after each run.
#include <QTextEdit>
#include <vector>

#include "platform/widgets.h"
#include "shared/rich_text.h"

class QProgressBar;

namespace qv {

class GroupReportWindow : public Window {
  Q_OBJECT
 public:
  // `heading`: the title of the criterion panel, then the captions over its combos; `families`: the items of the family
  // combo, none for a window without one; `widest`: the widest lines its list can hold.
  GroupReportWindow(const QString& formName, const QStringList& heading, const QStringList& families,
                    const std::vector<Paragraph>& widest);

  QTextEdit* Memo1;
  ComboBox* ComboBox10;  // "Ritardo", "Sortite"
  ComboBox* ComboBox11;  // "Ambo", "Terno"
  ComboBox* ComboBox12 = nullptr;  // the family
  ComboBox* ComboBox5;   // the wheel
  Label* Label2;         // "DALLA ESTR.:  x  ALLA ESTR.:  y"
  QProgressBar* ProgressBar1;
  Button* BitBtn6;  // "Stampa"
  Button* BitBtn1;  // "Chiudi"

  // What a run leaves in the window besides its text.
  struct Stato {
    QString caption{}, figura{}, classe{}, famiglia{}, ruota{}, dalla{}, alla{};
  };
  void scriviStato(const Stato& stato);
  void scriviTesto(const std::vector<Paragraph>& paragraphs);
  void svuota();

  void BitBtn1Click();  // "Chiudi"

 protected:
  // "Stampa": the caption between two rules, the span line, the text and the footer.
  void stampa(const QString& spanLine, const QString& footer);
};

}  // namespace qv
