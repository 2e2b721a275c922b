// SPDX-License-Identifier: MIT
#ifndef _WIN32
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int caught[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int caughtCount = int(std::size(caught));

// The socket pair's ends: the handler writes to [1], the event loop reads [0].
int signalSocket[2] = {-1, -1};
struct sigaction previous[caughtCount];
bool installed[caughtCount] = {};

// Only async-signal-safe calls here: write(2), and errno put back as it was for the code
// the signal interrupted. Should the socket be full, a byte is waiting to be read already.
void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSocket[1], &byte, 1);
    errno = savedErrno;
}

void restoreDispositions()
{
    for (int i = 0; i < caughtCount; ++i) {
        if (installed[i])
            ::sigaction(caught[i], &previous[i], nullptr);
        installed[i] = false;
    }
}

QString signalName(int number)
{
    switch (number) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(number);
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (signalSocket[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSocket) != 0) {
        signalSocket[0] = signalSocket[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(signalSocket[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    for (int i = 0; i < caughtCount; ++i) {
        if (::sigaction(caught[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // Back to the default on delivery: a second signal, before the event loop has
        // come to the first, ends the program.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        installed[i] = ::sigaction(caught[i], &action, nullptr) == 0;
    }
    m_catching = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_catching)
        return;
    restoreDispositions();
    delete m_notifier;
    ::close(signalSocket[0]);
    ::close(signalSocket[1]);
    signalSocket[0] = signalSocket[1] = -1;
}

void TerminationSignals::readSignal()
{
    unsigned char bytes[16];
    const ssize_t n = ::read(signalSocket[0], bytes, sizeof bytes);
    if (n <= 0)
        return;
    // From now on any of them ends the program at once.
    restoreDispositions();
    m_notifier->setEnabled(false);
    emit received(signalName(bytes[0]));
}

} // namespace platform
#endif
