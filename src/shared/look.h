#pragma once
// The program's look: application style and font, the colours the windows name,
// and the small glyphs drawn on buttons.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QString>

class QWidget;
class QFrame;

namespace qv {
class Label;
}

namespace qv::look {

inline const QColor kCream(0xFF, 0xFB, 0xF0);
inline const QColor kOlive(0x80, 0x80, 0x00);
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
inline const QColor kTeal(0x00, 0x80, 0x80);
inline const QColor kNavy(0x00, 0x00, 0x80);
inline const QColor kMaroon(0x80, 0x00, 0x00);
inline const QColor kLime(0x00, 0xFF, 0x00);

// Fusion style, the program's font and palette; called once by the program.
void applyApplicationLook();

// Gives a control one colour of its palette (WindowText for a label's text, ButtonText
// for a button's caption, Base for an edit box's background...).
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
// The contrast of two colours, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// Black or white, whichever stands out more from `background` (at least 4.5 to 1).
QColor textOn(const QColor& background);
// The fixed-pitch face (DejaVu Sans Mono) at the size of `like`: lists that line up their
// values with spaces show in it, so their columns stand in line.
QFont fixedPitch(const QFont& like = QFont());
// A radio button or check box on a coloured panel: its caption in `caption` while its indicator
// keeps a dark mark on a white ground, so the chosen option shows whatever the caption's colour.
void setChoiceColour(QWidget* choice, const QColor& caption);
// Fills a panel with a background colour.
void paint(QWidget* widget, const QColor& background);
// A panel with a raised bevel and a background colour.
QFrame* panel(const QString& name, QWidget* parent, const QColor& background);
// A sunken well in a panel of colour `around`, in a darker shade of it, with a column layout
// for its lines: the state lines of a print panel, silver while there is nothing to print
// and white after, read on it.
QFrame* well(QWidget* parent, const QColor& around);

// A text drawn twice as a shadow: the coloured copy at `place`, the white copy one pixel to
// the right and one pixel lower. The copy that stands out more from the background lies on
// top as the title, the other under it as its shadow. Both labels always get the same text.
struct ShadowedLabel {
  qv::Label* coloured;
  qv::Label* white;
};
ShadowedLabel shadowedLabel(QWidget* parent, const QString& colouredName, const QString& whiteName,
                            const QString& text, const QColor& colour, const QFont& font, const QRect& place,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// The same pair in a box of its own for a layout, as wide as its text and at least `width`,
// growing with the texts it is given later.
struct ShadowedBox {
  QWidget* box;
  ShadowedLabel labels;
};
ShadowedBox shadowedBox(QWidget* parent, const QString& colouredName, const QString& whiteName, const QString& text,
                        const QColor& colour, const QFont& font, int width,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The product's logo (`Image6` of the windows), its letters `pixelSize` high, centred.
qv::Label* productLogo(QWidget* parent, int pixelSize = 22);

QIcon printerIcon();
QIcon helpIcon();
QIcon arrowIcon(bool forward);
QIcon refreshIcon();

}  // namespace qv::look
