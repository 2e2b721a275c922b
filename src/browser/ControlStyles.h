// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// The looks the main window's controls share. Each function makes one control at a place
// given in twips, relative to its parent, named as the window's table of controls names it
// (controls_data() in tests/browser/tst_mainwindow.cpp).
namespace styles {

QFont windowFont(); // Tahoma 8.25 pt
QFont valueFont(); // Comic Sans MS 8.25 pt
QFont titleFont(); // Tahoma 11.25 pt bold
QFont frameFont(); // MS Sans Serif 8.25 pt

// Fixed text in the window font on the button face, no border.
QLabel* captionLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height, Qt::Alignment align = Qt::AlignLeft);

// A heading: title font, navy, sunken border, centred.
QLabel* titleLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                   int height);

// A column's value: value font on the window colour, sunken border. The text wraps inside
// the fixed box and what does not fit is cut off at its lower edge.
QLabel* valueBox(QWidget* parent, const QString& name, int left, int top, int width, int height,
                 Qt::Alignment align = Qt::AlignHCenter);

// A locked multi-line text box: the text can be selected, copied and scrolled, never changed.
QPlainTextEdit* textArea(QWidget* parent, const QString& name, int left, int top, int width, int height);

void setColours(QWidget* widget, const QColor& background, const QColor& text);

} // namespace styles
