// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DesktopSystemInfo.h"
#include "platform/NormalFileCheck.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"
#include "about/SystemInfoLauncher.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace about {

class LineControl;

// The About box: the program's icon, title, slogan, the authors' notice and a disclaimer,
// an OK button and a System Info button that starts the system-information tool. A small
// fixed window without owner, not modal and without a task-bar entry; it keeps the program
// running while it is open, and closing it destroys it, so every showing builds it afresh.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // The registry, the file test and the starter behind System Info; tests pass their own.
    // desktop, when given, is the desktop's own system-information program, started when
    // the registry names no tool (as on Linux) instead of saying it is unavailable.
    explicit frmAbout(platform::Registry& registry = platform::systemRegistry(),
                      platform::NormalFileCheck& files = platform::systemNormalFileCheck(),
                      platform::ProcessStarter& starter = platform::systemProcessStarter(),
                      platform::DesktopSystemInfo* desktop = nullptr);
    ~frmAbout() override;

    // What Help, About does: shows the one About box, bringing the open one forward if
    // there is one, or building a new one. Returns the box shown.
    static frmAbout* showOne();
    // The box that showOne() has open, or nullptr.
    static frmAbout* openOne();

    // System Info: starts the tool found through the registry, else the desktop's own
    // system-information program, or says it is unavailable.
    // The steps are SystemInfoLauncher's, which the Windows test also runs under Wine.
    void StartSysInfo();

    // Reads the value SubKeyRef of the key KeyName under the root KeyRoot into KeyVal;
    // see SystemInfoLauncher::getKeyValue. Texts go to the registry and come back in the
    // system's 8-bit code page. Throws about::EmptyRegistryData for data of size 0.
    bool GetKeyValue(quint32& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // After the message that System Info is unavailable: the keys back in this box, on the
    // button that was pressed.
    void returnFocusToSystemInfo();

    about::SystemInfoLauncher m_launcher;
    QLabel* m_picIcon = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLabel* m_lblVersion = nullptr;
    LineControl* m_line1Grey = nullptr; // Line1(1)
    LineControl* m_line1White = nullptr; // Line1(0)
    QPushButton* m_cmdOK = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace about
