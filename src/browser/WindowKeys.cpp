// SPDX-License-Identifier: MIT
#include "browser/WindowKeys.h"

#include "browser/DataControl.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QToolButton>

namespace browser {

namespace {

// A key of window alone: while one of the program's modal boxes is up the window is not the
// active one, and its keys, like its buttons, do nothing.
void addWindowKey(QWidget* window, const QKeySequence& key, QObject* receiver, std::function<void()> run)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, receiver, std::move(run));
}

} // namespace

QList<NavigationKey> navigationKeys()
{
    // Made on every call: the names are in the language running now.
    const auto name = [](const char* source) { return QCoreApplication::translate("WindowKeys", source); };
    return {
        {QStringLiteral("moveFirst"), name(QT_TRANSLATE_NOOP("WindowKeys", "First card")),
         QKeySequence(Qt::ALT | Qt::Key_Home)},
        {QStringLiteral("movePrevious"), name(QT_TRANSLATE_NOOP("WindowKeys", "Previous card")),
         QKeySequence(Qt::ALT | Qt::Key_Left)},
        {QStringLiteral("moveNext"), name(QT_TRANSLATE_NOOP("WindowKeys", "Next card")),
         QKeySequence(Qt::ALT | Qt::Key_Right)},
        {QStringLiteral("moveLast"), name(QT_TRANSLATE_NOOP("WindowKeys", "Last card")),
         QKeySequence(Qt::ALT | Qt::Key_End)},
    };
}

void installNavigationKeys(QWidget* window, DataControl* bar)
{
    for (const NavigationKey& entry : navigationKeys()) {
        auto* arrow = bar->findChild<QToolButton*>(entry.arrow, Qt::FindDirectChildrenOnly);
        if (!arrow)
            continue;
        const QString key = entry.key.toString(QKeySequence::NativeText);
        arrow->setToolTip(QStringLiteral("%1 (%2)").arg(entry.action, key));
        // A screen reader says the button's name already; its description is the key alone.
        arrow->setAccessibleDescription(key);
        addWindowKey(window, entry.key, arrow, [arrow] { arrow->click(); });
    }
}

} // namespace browser
