// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opening a page of the program's own (the collection report) in the desktop's web
// browser. The browser is started without a shell and not waited for, but whether it
// answered is told afterwards, so the program can show the page itself where none did.
namespace platform {

class PageOpener
{
public:
    virtual ~PageOpener() = default;

    // Opens the HTML file at path; answered(true) once a browser took it, answered(false)
    // when none could: called later, from the event loop, never from inside open().
    virtual void open(const QString& path, std::function<void(bool opened)> answered) = 0;
};

PageOpener& pageOpener();

// Replaces the opener the program uses; nullptr restores the real one. The caller keeps
// ownership.
void setPageOpener(PageOpener* opener);

// The desktop's opener: xdg-open with the file (its exit status says whether a browser
// took it); on Windows the file's associated program.
class DesktopPageOpener : public PageOpener
{
public:
    void open(const QString& path, std::function<void(bool opened)> answered) override;
};

// Records every page asked for and answers with browserAnswers. Installs itself on
// construction and restores the real opener when destroyed.
class RecordingPageOpener : public PageOpener
{
public:
    RecordingPageOpener();
    ~RecordingPageOpener() override;

    void open(const QString& path, std::function<void(bool opened)> answered) override;

    bool browserAnswers = true;
    QStringList opened; // the paths, in order
};

} // namespace platform
