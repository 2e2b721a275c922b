// SPDX-License-Identifier: MIT
#include "browser/collection/CollectionMenu.h"

#include "browser/DataControl.h"
#include "browser/UnsavedChange.h"
#include "browser/collection/CollectionTools.h"
#include "browser/collection/FindCardBox.h"
#include "browser/collection/ViewCaption.h"
#include "browser/frmZelviro.h"
#include "catalogue/CardFinder.h"
#include "catalogue/KeysetLoader.h"
#include "catalogue/Module1.h"
#include "catalogue/RecordsetOpening.h"
#include "platform/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace browser::collection {

using catalogue::CaughtView;

namespace {
const QString fullSelection = QStringLiteral("Full");
}

CollectionMenu::CollectionMenu(frmZelviro* window) : QObject(window), m_window(window)
{
    m_menu = new QMenu(tr("&Collection"), window);
    m_menu->setObjectName(QStringLiteral("mnuCollection"));

    m_findCard = m_menu->addAction(tr("&Find Card…"));
    m_findCard->setObjectName(QStringLiteral("mnuCFindCard"));
    m_findCard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(m_findCard, &QAction::triggered, this, &CollectionMenu::openFindBox);

    m_menu->addSeparator();
    m_views = new QActionGroup(this);
    m_views->setExclusive(true);
    const struct
    {
        QAction** action;
        const char* name;
        QString text;
        CaughtView view;
    } views[] = {
        {&m_showAll, "mnuCShowAll", tr("Show &All Cards"), CaughtView::All},
        {&m_showCaught, "mnuCShowCaught", tr("Show &Caught Cards"), CaughtView::Caught},
        {&m_showMissing, "mnuCShowMissing", tr("Show &Missing Cards"), CaughtView::Missing},
    };
    for (const auto& entry : views) {
        QAction* action = m_menu->addAction(entry.text);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        m_views->addAction(action);
        const CaughtView view = entry.view;
        connect(action, &QAction::triggered, this, [this, view] { showView(view); });
        *entry.action = action;
    }
    m_showAll->setChecked(true);

    // Tools for the card on screen come here (addCardTool).
    m_toolsSeparator = m_menu->addSeparator();
    m_tools = new CollectionTools(window, this);
    m_report = m_menu->addAction(tr("Collection &Report…"));
    m_report->setObjectName(QStringLiteral("mnuCReport"));
    connect(m_report, &QAction::triggered, m_tools, &CollectionTools::showReport);
    m_export = m_menu->addAction(tr("&Export to CSV…"));
    m_export->setObjectName(QStringLiteral("mnuCExport"));
    connect(m_export, &QAction::triggered, m_tools, &CollectionTools::exportToCsv);
    m_import = m_menu->addAction(tr("&Import from CSV…"));
    m_import->setObjectName(QStringLiteral("mnuCImport"));
    connect(m_import, &QAction::triggered, m_tools, &CollectionTools::importFromCsv);
    m_exportCopies = m_menu->addAction(tr("Export Co&pies to CSV…"));
    m_exportCopies->setObjectName(QStringLiteral("mnuCExportCopies"));
    connect(m_exportCopies, &QAction::triggered, m_tools, &CollectionTools::exportCopiesToCsv);
    m_importCopies = m_menu->addAction(tr("Import Copie&s from CSV…"));
    m_importCopies->setObjectName(QStringLiteral("mnuCImportCopies"));
    connect(m_importCopies, &QAction::triggered, m_tools, &CollectionTools::importCopiesFromCsv);
    connect(m_tools, &CollectionTools::catalogueChanged, this, [this] {
        // The cards a view keeps may be others now.
        if (view() != CaughtView::All)
            showView(view());
    });

    connect(window, &frmZelviro::selectionShown, this, [this] {
        // Shown with the view chosen: the view's own reading is no longer wanted.
        dropViewOpening();
        showViewInCaption();
        if (m_findBox)
            m_findBox->selectionChanged();
    });
}

CollectionMenu::~CollectionMenu() = default;

FindCardBox* CollectionMenu::findBox() const { return m_findBox; }

CaughtView CollectionMenu::view() const { return m_window->module1().SelectedView; }

QAction* CollectionMenu::viewAction(CaughtView view) const
{
    switch (view) {
    case CaughtView::All:
        return m_showAll;
    case CaughtView::Caught:
        return m_showCaught;
    case CaughtView::Missing:
        return m_showMissing;
    }
    return nullptr;
}

void CollectionMenu::addCardTool(QAction* action)
{
    m_menu->insertAction(m_toolsSeparator, action);
    if (!m_cardToolsSeparator)
        m_cardToolsSeparator = m_menu->insertSeparator(action);
}

void CollectionMenu::checkView(CaughtView view)
{
    if (QAction* action = viewAction(view))
        action->setChecked(true);
}

bool CollectionMenu::showView(CaughtView wanted)
{
    // The edit on screen first: a card just ticked is among the caught ones.
    DataControl::WriteFailure failure;
    if (!m_window->navigationBar()->savePendingEdit(&failure)) {
        platform::messageBoxes().inform(m_window, unsavedOnLeaveMessage(failure.card, failure.reason));
        checkView(view());
        return false;
    }
    // The view of the cards on screen, whatever view is still being read.
    const CaughtView before = m_viewOpening ? m_viewShown : view();
    dropViewOpening();
    m_window->module1().SelectedView = wanted;
    const QString key = m_window->shownSelectionKey();
    if (wanted == CaughtView::All) {
        // The selection the toolbar shows, opened again with every card, as the toolbar
        // opens it: its button stays pressed.
        if (!m_window->showSelection(key)) {
            m_window->module1().SelectedView = before;
            checkView(before);
            return false;
        }
        checkView(wanted);
        return true;
    }
    // The caught or missing cards may be few among many, and finding the first of them
    // may take reading the whole table: read off the window's thread.
    const auto& db = m_window->module1().CatalogDB();
    const std::optional<catalogue::CardQuery> query = m_window->selectionQuery(key);
    if (!db || !query) {
        m_window->module1().SelectedView = before;
        checkView(before);
        return false;
    }
    checkView(wanted);
    m_viewShown = before;
    m_viewOpeningKey = key;
    m_viewOpening = new catalogue::RecordsetOpening(db, *query, this);
    connect(m_viewOpening, &catalogue::RecordsetOpening::finished, this, &CollectionMenu::viewOpened);
    return true;
}

void CollectionMenu::viewOpened()
{
    catalogue::RecordsetOpening* opening = std::exchange(m_viewOpening, nullptr);
    if (!opening)
        return;
    // Let go once its signal has returned.
    opening->deleteLater();
    QString error;
    std::shared_ptr<catalogue::Recordset> recordset = opening->take(&error);
    if (!m_window->showOpenedSelection(m_viewOpeningKey, std::move(recordset), error)) {
        m_window->module1().SelectedView = m_viewShown;
        checkView(m_viewShown);
    }
}

void CollectionMenu::dropViewOpening()
{
    // Its read is given up as it goes.
    delete std::exchange(m_viewOpening, nullptr);
}

void CollectionMenu::showViewInCaption()
{
    QObject::disconnect(m_countArrival);
    QObject::disconnect(m_countArrivalAll);
    const CaughtView shown = view();
    if (shown == CaughtView::All)
        return;
    DataControl* bar = m_window->navigationBar();
    const auto& recordset = bar->recordset();
    if (!recordset)
        return;
    const QString selection = bar->caption();
    const QString key = m_window->shownSelectionKey();
    if (recordset->hasAllKeys()) {
        bar->setCaptionForms(viewCaptionForms(selection, key, shown, recordset->recordCount()));
        return;
    }
    // Counted once the keys are in; nothing waits for them here.
    bar->setCaptionForms(viewCaptionForms(selection, key, shown, -1));
    const std::weak_ptr<catalogue::Recordset> counted = recordset;
    auto showCount = [this, bar, selection, key, shown, counted] {
        const auto keys = counted.lock();
        if (!keys || keys != bar->recordset() || !keys->hasAllKeys())
            return;
        QObject::disconnect(m_countArrival);
        QObject::disconnect(m_countArrivalAll);
        bar->setCaptionForms(viewCaptionForms(selection, key, shown, keys->recordCount()));
    };
    m_countArrival = connect(recordset->keysetLoader(), &catalogue::KeysetLoader::keysAdded, this, showCount);
    m_countArrivalAll =
        connect(recordset->keysetLoader(), &catalogue::KeysetLoader::allKeysRead, this, showCount);
}

void CollectionMenu::openFindBox()
{
    if (!m_findBox) {
        const auto& db = m_window->module1().CatalogDB();
        if (!db)
            return;
        m_findBox = new FindCardBox(
            m_window, db->filePath(), [this] { return m_window->navigationBar()->recordset(); },
            [this](const catalogue::FoundCard& card, bool wholeCatalogue) {
                return goToCard(card, wholeCatalogue);
            });
    }
    m_findBox->openOverWindow();
}

bool CollectionMenu::goToCard(const catalogue::FoundCard& card, bool wholeCatalogue)
{
    if (wholeCatalogue) {
        const CaughtView before = view();
        const bool leftOut =
            (before == CaughtView::Caught && !card.caught) || (before == CaughtView::Missing && card.caught);
        if (leftOut || m_window->shownSelectionKey() != fullSelection) {
            m_window->module1().SelectedView = leftOut ? CaughtView::All : before;
            if (!m_window->showSelection(fullSelection)) {
                m_window->module1().SelectedView = before;
                return false;
            }
            checkView(view());
        }
    }
    const auto& recordset = m_window->navigationBar()->recordset();
    const int position = recordset ? catalogue::positionOfKey(*recordset, card.rowid) : -1;
    if (position < 0) {
        platform::messageBoxes().inform(
            m_window, tr("The card %1 is not among the cards shown now.").arg(FindCardBox::rowText(card)));
        return false;
    }
    return m_window->jumpToCard(position, card.name);
}

} // namespace browser::collection
