// SPDX-License-Identifier: MIT
#pragma once

#include "CatalogueFixture.h"
#include "platform/MessageBoxes.h"
#include "browser/frmZelviro.h"

#include <QTest>

#include <memory>

using browser::frmZelviro;

// The main window over a catalogue folder of the test's own, with message boxes recorded.
struct WindowFixture
{
    CatalogueFixture catalogue;
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<frmZelviro> window;

    // Opens the window over the catalogue as it is now; false when load() refused.
    bool open()
    {
        catalogue.enter();
        window = std::make_unique<frmZelviro>();
        if (!window->load())
            return false;
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    template <typename T> T* child(const QString& name) const { return window->findChild<T*>(name); }

    ~WindowFixture() { window.reset(); }
};
