// SPDX-License-Identifier: MIT
#pragma once

// Permission bits stop every process but one holding root's capabilities (CAP_DAC_OVERRIDE
// and its kin), so a case about a file or folder that may not be written would pass or fail
// by who runs it. Such a case runs its body again in a child process of the same test
// program that holds no capability at all, whoever started it: root stays uid 0, the owner
// of the files it made, but loses the override; an ordinary user holds nothing to lose.
// Nothing outside the test's own temporary folder has to be reachable by another user.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

inline constexpr char withoutCapabilitiesVariable[] = "ZELVIRO_TEST_WITHOUT_CAPABILITIES";

// True in the child that runWithoutCapabilities starts.
inline bool inChildWithoutCapabilities() { return qEnvironmentVariableIsSet(withoutCapabilitiesVariable); }

// The capability sets this process still holds, empty when it holds none.
inline QString heldCapabilities()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("(/proc/self/status unreadable)");
    QString held;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if ((line.startsWith("CapPrm:") || line.startsWith("CapEff:")) &&
            line.mid(7).trimmed().toULongLong(nullptr, 16) != 0)
            held += QString::fromLatin1(line.simplified()) + QLatin1Char(' ');
    }
    return held.trimmed();
}

// Runs the current test function (and data row) of this test program in a child holding
// no capabilities; true when it passed there. The child's output goes to *output.
inline bool runWithoutCapabilities(QByteArray* output)
{
    QByteArray function = QTest::currentTestFunction();
    if (const char* tag = QTest::currentDataTag())
        function += QByteArray(":") + tag;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(withoutCapabilitiesVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        // Between fork and exec. Root's exec grants the bounding set afresh, so it is
        // emptied, and the inheritable and ambient sets with it. An ordinary user may not
        // drop from the bounding set, and its exec grants nothing anyway.
        ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
        for (unsigned long capability = 0; capability < 64; ++capability)
            ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, sets) == 0) {
            for (__user_cap_data_struct& set : sets)
                set.inheritable = 0;
            ::syscall(SYS_capset, &header, sets);
        }
    });
    child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(function)});
    const bool finished = child.waitForFinished(120000);
    *output = "child " + function + ":\n" + child.readAll();
    if (!finished)
        child.kill();
    QByteArray passed = "::" + QByteArray(QTest::currentTestFunction()) + "(";
    if (const char* tag = QTest::currentDataTag())
        passed += tag;
    passed += ")";
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return false;
    const QList<QByteArray> lines = output->split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("PASS   : ") && line.trimmed().endsWith(passed))
            return true;
    }
    return false;
}

} // namespace testsupport

// At the top of a test function: outside the child, runs the function (and data row) in a
// child without capabilities and returns; in the child, checks that nothing is held and
// goes on with the case.
#define ZELVIRO_WITHOUT_CAPABILITIES()                                                                       \
    do {                                                                                                     \
        if (!testsupport::inChildWithoutCapabilities()) {                                                    \
            QByteArray childOutput;                                                                          \
            QVERIFY2(testsupport::runWithoutCapabilities(&childOutput), childOutput.constData());            \
            return;                                                                                          \
        }                                                                                                    \
        const QString held = testsupport::heldCapabilities();                                                \
        QVERIFY2(held.isEmpty(), qPrintable(QStringLiteral("the child still holds ") + held));               \
    } while (false)
