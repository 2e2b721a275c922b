// SPDX-License-Identifier: MIT
#include "browser/collection/CopiesTool.h"

#include "browser/DataControl.h"
#include "browser/collection/CollectionMenu.h"
#include "browser/collection/CopiesDialog.h"
#include "browser/frmZelviro.h"
#include "catalogue/CardTable.h"
#include "catalogue/StoredValue.h"

#include <QAction>

namespace browser::collection {

CopiesTool::CopiesTool(frmZelviro* window) : QObject(window), m_window(window)
{
    m_action = new QAction(tr("C&opies of This Card…"), this);
    m_action->setObjectName(QStringLiteral("mnuCCopies"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(m_action, &QAction::triggered, this, &CopiesTool::open);
    window->collectionMenu()->addCardTool(m_action);
    connect(window->navigationBar(), &DataControl::Reposition, this, &CopiesTool::updateAction);
    updateAction();
}

CopiesDialog* CopiesTool::dialog() const { return m_dialog; }

void CopiesTool::updateAction()
{
    const auto& recordset = m_window->navigationBar()->recordset();
    m_action->setEnabled(recordset && recordset->hasCurrent());
}

void CopiesTool::open()
{
    const auto& recordset = m_window->navigationBar()->recordset();
    const auto& db = m_window->module1().CatalogDB();
    if ((m_dialog && m_dialog->isVisible()) || !db || !recordset || !recordset->hasCurrent() ||
        recordset->position() >= recordset->keysSoFar().size())
        return;
    namespace column = catalogue::column;
    catalogue::FoundCard card;
    card.rowid = recordset->keysSoFar().at(recordset->position());
    card.name = m_window->navigationBar()->shownCard();
    card.set = catalogue::displayText(recordset->field(column::C_SET));
    card.cardIndex = catalogue::displayText(recordset->field(column::C_CARD_INDEX));
    if (m_dialog && m_dialog->database() != db)
        delete m_dialog;
    if (!m_dialog)
        m_dialog = new CopiesDialog(m_window, db, m_window->countBox());
    m_dialog->showCard(card);
    m_dialog->open();
}

} // namespace browser::collection
