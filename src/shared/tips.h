#pragma once
// The TIP icons: a small label whose hint holds a piece of advice; a click on it tells
// what these icons are.
#include <QString>

class QWidget;

namespace qv {

class Label;

// A TIP icon with its advice as hint, hidden until its window shows it.
Label* tipIcon(const QString& name, QWidget* parent, const QString& hint);
// The message a click on a TIP icon shows.
void showTipMessage();

}  // namespace qv
