/*
 * Builds the controls that result windows share and decides the one-draw step of the span end.
 * stampaChiudi and exportButtons can add their buttons to a caller's layout, while tenExports sets
 * fixed geometry inside its own olive panel. spanEndPanel returns the widgets a window keeps to
 * show and step the span end, and passoFine turns a step request into the new end or a message.
 */
#include "shared/result_controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/widgets.h"
#include "shared/look.h"

namespace qv {

namespace {

// Both steps share one 49 by 25 size with a 20-pixel arrow; `forward` picks the arrow and the tool
// tip.
Button* stepButton(const QString& name, QWidget* parent, bool forward) {
  auto* button = new Button(name, parent);
  button->setIcon(look::arrowIcon(forward));
  button->setToolTip(forward ? "Spostati alla Estrazione Successiva" : "Spostati alla Estrazione Precedente");
  button->setIconSize(QSize(20, 20));
  button->setFixedSize(49, 25);
  return button;
}

}  // namespace

QFont boldPixels(int pixels) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

Button* helpButton(const QString& name, QWidget* parent, HelpLook style) {
  auto* button = new Button(name, parent);
  button->setIcon(look::helpIcon());
  button->setToolTip("Help");
  if (style == HelpLook::Narrow) button->setFixedWidth(28);
  if (style == HelpLook::Flat) {
    button->setFlat(true);
    button->setCursor(Qt::WhatsThisCursor);
  }
  return button;
}

StampaChiudi stampaChiudi(QHBoxLayout* row, QWidget* parent, const QString& printName, const QString& closeName) {
  StampaChiudi buttons{new Button(printName, parent, "Stampa"), nullptr};
  buttons.stampa->setIcon(look::printerIcon());
  buttons.chiudi = new Button(closeName, parent, "Chiudi");
  // The stretch goes in first so the two buttons sit at the right end of the row, Stampa left of
  // Chiudi.
  row->addStretch();
  row->addWidget(buttons.stampa);
  row->addWidget(buttons.chiudi);
  return buttons;
}

std::array<Button*, 3> exportButtons(QWidget* parent, QBoxLayout* column, const QString& lead,
                                     const std::array<QString, 3>& names) {
  std::array<Button*, 3> buttons{};
  for (size_t k = 0; k < buttons.size(); ++k) {
    // With lead "Esporta in " the second caption reads Esporta in "Sistemi Ridotti".
    buttons[k] = new Button(names[k], parent, lead + "\"" + kExportTargets[k] + "\"");
    // Without a column the buttons stay unplaced, which tenExports needs for its fixed geometry.
    if (column) column->addWidget(buttons[k]);
  }
  return buttons;
}

TenExports tenExports(QWidget* parent, const std::array<QString, 3>& names) {
  TenExports exports{look::panel("Panel7", parent, look::kOlive), {}};
  exports.frame->resize(420, 106);
  look::shadowedLabel(exports.frame, "", "", "Esporta i primi 10 nei Sistemi", Qt::red, boldPixels(13),
                      QRect(8, 3, 400, 18));
  exports.buttons = exportButtons(exports.frame, nullptr, "Esporta i Primi 10 Numeri in ", names);
  // Tops at 23, 50 and 77, each 25 high, so the last ends at 102 inside the 106-pixel frame.
  for (size_t k = 0; k < exports.buttons.size(); ++k)
    exports.buttons[k]->setGeometry(8, 23 + 27 * static_cast<int>(k), 404, 25);
  return exports;
}

SpanEndPanel spanEndPanel(const QString& name, QWidget* parent) {
  SpanEndPanel p{};
  p.frame = look::panel(name, parent, look::kOlive);
  p.layout = new QVBoxLayout(p.frame);
  const QFont small = boldPixels(13);
  p.layout->addWidget(
      look::shadowedBox(p.frame, "Label103", "Label104", "Estrazione Attuale", Qt::red, small, 200, Qt::AlignCenter).box);
  const auto end =
      look::shadowedBox(p.frame, "Label114", "Label113", "4000", QColor(0, 0, 255), boldPixels(18), 200, Qt::AlignCenter);
  // Only the end box's labels are kept, so the window can change the shown end.
  p.Label113 = end.labels.white;
  p.Label114 = end.labels.coloured;
  p.layout->addWidget(end.box);
  auto* steps = new QHBoxLayout;
  // Back is added before forward so it stands left, centred with forward between two stretches.
  p.SpeedButton2 = stepButton("SpeedButton2", p.frame, false);
  p.SpeedButton1 = stepButton("SpeedButton1", p.frame, true);
  steps->addStretch();
  steps->addWidget(p.SpeedButton2);
  steps->addWidget(p.SpeedButton1);
  steps->addStretch();
  p.layout->addLayout(steps);
  p.layout->addWidget(
      look::shadowedBox(p.frame, "Label111", "Label112", "Cambia Estrazione", Qt::red, small, 200, Qt::AlignCenter).box);
  return p;
}

std::optional<int> passoFine(int delta, const QString& shownEnd, const QString& spanEnd, int lastDraw) {
  // Forward is refused only on the shown end; the new end is counted from spanEnd.
  if (delta > 0 && toInt(shownEnd) == lastDraw) {
    showMessage("Nessuna estrazione successiva");
    return std::nullopt;
  }
  const int end = addSaturated(toInt(spanEnd), delta);
  // E.g. spanEnd "1" with delta -1 gives 0 and the message; "10" with +1 gives 11.
  if (end < 1) {
    showMessage("Nessuna estrazione precedente");
    return std::nullopt;
  }
  return end;
}

}  // namespace qv
