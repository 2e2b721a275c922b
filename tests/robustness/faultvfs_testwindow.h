// SPDX-License-Identifier: MIT
#pragma once

#include "browser/DataControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <memory>

// A window holding a navigation bar over the catalogue of the working directory, with a
// caught box and a count box bound to it as the main window binds them (the caught box
// first, the count stored as the count check reads it) and a label showing the name; what
// the bar reports is told through the message boxes as the main window tells it.
struct TestWindow
{
    explicit TestWindow(catalogue::Recordset::Kind kind = catalogue::Recordset::Kind::Dynaset);

    // Opens the bar on a connection of its own; false with error set when it cannot.
    bool open(catalogue::OpenError* error);

    // Clicks the bar's arrow button with that object name (moveNext, movePrevious, ...).
    void click(const char* button);

    std::unique_ptr<QWidget> window;
    browser::DataControl* bar = nullptr;
    QCheckBox* caught = nullptr;
    QLineEdit* count = nullptr;
    QLabel* name = nullptr;
};
