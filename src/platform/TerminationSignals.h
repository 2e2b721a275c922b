// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform {

// Tells the program, in its own event loop, that it is asked to end: SIGTERM (a logout, a
// shutdown, a service manager), SIGINT (Ctrl+C in its terminal) or SIGHUP (its terminal
// gone). The handler does nothing but write the signal's number to a socket the event
// loop watches; all the rest happens there. It catches one signal only: from the moment
// one arrives, the next ends the program at once, so a program that hangs on its way out
// can still be stopped. A signal ignored when the program started (nohup) stays ignored.
// On Windows it catches nothing.
//
// One at a time: a second one made while the first is alive catches nothing.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts back what the signals did before.
    ~TerminationSignals() override;

    // False when the signals could not be caught (see above).
    bool isCatching() const { return m_catching; }

signals:
    // The first of the signals arrived; name as "SIGTERM".
    void received(const QString& name);

private:
    void readSignal();

    bool m_catching = false;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
