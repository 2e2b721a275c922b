// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace browser {
class frmZelviro;
}

namespace browser::collection {

class CopiesDialog;

// "Copies of This Card…" (Ctrl+K) in the Collection menu's tools for the card on screen:
// opens the copies dialog over the window for the current card, enabled while there is
// one.
//
// The card's pending edit stays pending while the dialog is open: the dialog writes only
// the ledger of copies, never the card's own fields, and the window cannot leave the card
// while it is open; the edit is written when the bar leaves the card, as ever.
class CopiesTool : public QObject
{
    Q_OBJECT

public:
    explicit CopiesTool(frmZelviro* window);

    QAction* action() const { return m_action; }
    // The dialog, once opened (tests).
    CopiesDialog* dialog() const;

    void open();

private:
    void updateAction();

    frmZelviro* m_window;
    QAction* m_action = nullptr;
    QPointer<CopiesDialog> m_dialog;
};

} // namespace browser::collection
