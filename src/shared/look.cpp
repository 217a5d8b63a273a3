/*
 * Sets the application's style and font and gives controls single palette colours. It builds
 * raised panels and sunken wells, and picks black or white text by measured contrast. It also
 * draws shadowed titles, the product logo and the button icons. A shadowed title is two labels
 * with the same text, one pixel apart: shadowPair styles both and raises the copy that contrasts
 * more with the parent's background, then shadowedLabel or shadowedBox places them. Each icon is
 * painted by drawn() into a transparent 32 by 32 pixmap.
 */
#include "shared/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/widgets.h"
#include "shared/web.h"

namespace qv::look {

void applyApplicationLook() {
  // Fusion draws its controls from the palette, so the roles set by setColour and setChoiceColour
  // show under it.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
}

// Copies the widget's current palette and changes one role, so every other role it already has
// stays as it was.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette p = widget->palette();
  p.setColor(role, colour);
  widget->setPalette(p);
}

void setChoiceColour(QWidget* choice, const QColor& caption) {
  // The style draws the caption in WindowText, the indicator's ground in Base and its mark in Text.
  QPalette p = choice->palette();
  p.setColor(QPalette::WindowText, caption);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  choice->setPalette(p);
}

void paint(QWidget* widget, const QColor& background) {
  setColour(widget, QPalette::Window, background);
  // Without auto-fill the widget does not paint its Window colour, and the colour set above would
  // not show.
  widget->setAutoFillBackground(true);
}

QFrame* panel(const QString& name, QWidget* parent, const QColor& background) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);
  paint(frame, background);
  return frame;
}

QFrame* well(QWidget* parent, const QColor& around) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Sunken);
  // darker(200) halves the brightness of the surrounding colour, so the well reads as a recess in
  // it.
  paint(frame, around.darker(200));
  auto* lines = new QVBoxLayout(frame);
  lines->setContentsMargins(6, 2, 6, 2);
  lines->setSpacing(0);
  return frame;
}

QFont fixedPitch(const QFont& like) {
  QFont font(like);
  // Size, weight and style come from `like`; the monospace style hint lets Qt fall back to another
  // fixed-pitch face if this family is missing.
  font.setFamily("DejaVu Sans Mono");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  return font;
}

double contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    // Relative luminance: each channel is linearised from its gamma-encoded value, then weighted
    // by the eye's sensitivity to green, red and blue.
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  // The brighter luminance goes over the darker, each plus 0.05, so the order of a and b does not
  // matter: white on black gives 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textOn(const QColor& background) {
  // On a tie, white is chosen.
  return contrast(Qt::white, background) >= contrast(Qt::black, background) ? QColor(Qt::white) : QColor(Qt::black);
}

namespace {

// The two labels of a shadowed text in its font and colours. Of the two copies, the one that
// stands out more from the background is the title, on top; the other shows as its shadow.
ShadowedLabel shadowPair(QWidget* parent, const QString& colouredName, const QString& whiteName, const QString& text,
                         const QColor& colour, const QFont& font, Qt::Alignment alignment) {
  // The white copy is created second, so by default it lies above the coloured one; the raise
  // below decides which copy is on top.
  const ShadowedLabel pair{new qv::Label(colouredName, parent, text), new qv::Label(whiteName, parent, text)};
  const std::pair<qv::Label*, QColor> looks[] = {{pair.coloured, colour}, {pair.white, Qt::white}};
  for (const auto& [label, textColour] : looks) {
    label->setFont(font);
    label->setAlignment(alignment);
    setColour(label, QPalette::WindowText, textColour);
  }
  // The background is the colour the parent fills itself with, read through its own background
  // role.
  const QColor background = parent->palette().color(parent->backgroundRole());
  (contrast(Qt::white, background) > contrast(colour, background) ? pair.white : pair.coloured)->raise();
  return pair;
}

}  // namespace

ShadowedLabel shadowedLabel(QWidget* parent, const QString& colouredName, const QString& whiteName,
                            const QString& text, const QColor& colour, const QFont& font, const QRect& place,
                            Qt::Alignment alignment) {
  const ShadowedLabel pair = shadowPair(parent, colouredName, whiteName, text, colour, font, alignment);
  pair.coloured->setGeometry(place);
  // The shadow is one pixel right and one lower: a place at (10, 20) puts the white copy at (11,
  // 21).
  pair.white->setGeometry(place.translated(1, 1));
  return pair;
}

ShadowedBox shadowedBox(QWidget* parent, const QString& colouredName, const QString& whiteName, const QString& text,
                        const QColor& colour, const QFont& font, int width, Qt::Alignment alignment) {
  // Both labels fill the box; their margins put the white copy one pixel right and lower. An
  // empty row keeps the box `width` wide while the labels ask for their text's width.
  auto* box = new QWidget(parent);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const ShadowedLabel pair = shadowPair(box, colouredName, whiteName, text, colour, font, alignment);
  // Both labels share grid cell (0, 0), so only their margins offset them: the white text starts
  // one pixel further right and one lower than the coloured text.
  pair.coloured->setContentsMargins(0, 1, 1, 1);
  pair.white->setContentsMargins(1, 2, 0, 0);
  layout->addWidget(pair.coloured, 0, 0);
  layout->addWidget(pair.white, 0, 0);
  // The spacer in row 1 has zero height, so it sets the minimum width without adding any height.
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 1, 0);
  // Fixed policy: the box keeps its size hint, the wider of the labels' text and the spacer.
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return {box, pair};
}

qv::Label* productLogo(QWidget* parent, int pixelSize) {
  // Rich text: the whole word is bold italic dark green at pixelSize pixels, with its second half
  // in a golden tone.
  auto* logo = new qv::Label("Image6", parent,
                             QString("<span style='font-size:%1px; font-weight:bold; font-style:italic; color:#0b5d1e;'>"
                                     "Quadri<span style='color:#b8860b;'>vento</span></span>")
                                 .arg(pixelSize));
  logo->setAlignment(Qt::AlignCenter);
  logo->setCursor(Qt::PointingHandCursor);
  // The tooltip shows the product's web address.
  logo->setToolTip(web::kProductAddress);
  return logo;
}

namespace {

template <class Draw>
QIcon drawn(Draw draw) {
  // Each icon starts as 32 by 32 transparent pixels with antialiasing on, and the lambda paints
  // over them.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return QIcon(pixmap);
}

}  // namespace

QIcon printerIcon() {
  return drawn([](QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::white);
    // A sheet of paper at the top, a rounded body across the middle, and a printed sheet at the
    // bottom with two lines of text.
    p.drawRect(9, 3, 14, 10);
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(3, 12, 26, 12, 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(9, 20, 14, 9);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(12, 24, 20, 24);
    p.drawLine(12, 27, 20, 27);
  });
}

QIcon helpIcon() {
  return drawn([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(3, 3, 26, 26);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    // The question mark is centred in the same square as the circle.
    p.drawText(QRect(3, 3, 26, 26), Qt::AlignCenter, "?");
  });
}

QIcon arrowIcon(bool forward) {
  return drawn([forward](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 120, 40));
    QPainterPath path;
    // Forward points right, with its tip at (26, 16) in the middle of the right edge; backward
    // mirrors the tip to (6, 16).
    if (forward) {
      path.moveTo(8, 5);
      path.lineTo(26, 16);
      path.lineTo(8, 27);
    } else {
      path.moveTo(24, 5);
      path.lineTo(6, 16);
      path.lineTo(24, 27);
    }
    path.closeSubpath();
    p.drawPath(path);
  });
}

QIcon refreshIcon() {
  return drawn([](QPainter& p) {
    p.setPen(QPen(QColor(20, 120, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc starts at 30 degrees and runs 280,
    // leaving an 80 degree gap on the right.
    p.drawArc(QRect(6, 6, 20, 20), 30 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 120, 40));
    QPainterPath head;
    // The arrowhead is a filled triangle at the upper right, where the arc starts.
    head.moveTo(22, 2);
    head.lineTo(30, 11);
    head.lineTo(19, 13);
    head.closeSubpath();
    p.drawPath(head);
  });
}

}  // namespace qv::look
