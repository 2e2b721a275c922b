// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CaughtView.h"

#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QMenu;

namespace catalogue {
struct FoundCard;
class RecordsetOpening;
} // namespace catalogue

namespace browser {
class frmZelviro;
}

namespace browser::collection {

class CollectionTools;
class FindCardBox;

// The Collection menu, between File and Help: the collector's own tools beside the
// window's described ones. Its items come in groups, each after a separator: finding a
// card; the views (all, caught or missing cards of what the toolbar selected); tools for
// the current card; the collection's report and its CSV exchange. A tool is added as an
// action in its group (see the constructor).
class CollectionMenu : public QObject
{
    Q_OBJECT

public:
    explicit CollectionMenu(frmZelviro* window);
    ~CollectionMenu() override;

    QMenu* menu() const { return m_menu; }

    // Keeps only the cards of view in the selection shown, as the menu's items do; false,
    // with the view before kept and checked, when the selection cannot be shown again (its
    // card's edit could not be written). The caught or the missing cards are read on
    // another thread, a whole table's worth if need be: the cards before stay on screen, and
    // can be moved through, until the first of the view's are in (isViewBeingRead()); then
    // they are shown as the toolbar shows a selection, or, when they could not be read, the
    // view before comes back and the collector is told why.
    bool showView(catalogue::CaughtView wanted);
    // The view chosen last, whose cards may still be being read.
    catalogue::CaughtView view() const;
    bool isViewBeingRead() const { return m_viewOpening != nullptr; }

    // Goes to a card the find box found, as the name picker's jump does; a card of the
    // whole catalogue first shows Full Zelviro, as its button does (with every card, if the
    // view would leave this one out).
    bool goToCard(const catalogue::FoundCard& card, bool wholeCatalogue);

    // The find box, once opened (tests).
    FindCardBox* findBox() const;
    CollectionTools* tools() const { return m_tools; }

    // The items, by what they do.
    QAction* findCardAction() const { return m_findCard; }
    QAction* viewAction(catalogue::CaughtView view) const;
    QAction* reportAction() const { return m_report; }
    QAction* exportAction() const { return m_export; }
    QAction* importAction() const { return m_import; }
    QAction* exportCopiesAction() const { return m_exportCopies; }
    QAction* importCopiesAction() const { return m_importCopies; }

    void openFindBox();

    // Adds a tool for the card on screen (as "Copies of This Card…"), in its group between
    // the views and the collection's tools.
    void addCardTool(QAction* action);

private:
    // The bar's caption says the view, and the cards it keeps once they are counted.
    void showViewInCaption();
    void checkView(catalogue::CaughtView view);
    // The view's first cards are in, or could not be read.
    void viewOpened();
    // Gives up reading a view's cards: another selection or view has been shown.
    void dropViewOpening();

    frmZelviro* m_window;
    QMenu* m_menu = nullptr;
    QAction* m_findCard = nullptr;
    QActionGroup* m_views = nullptr;
    QAction* m_showAll = nullptr;
    QAction* m_showCaught = nullptr;
    QAction* m_showMissing = nullptr;
    QAction* m_cardToolsSeparator = nullptr; // before the current card's tools, once there is one
    QAction* m_toolsSeparator = nullptr; // before the collection's tools
    QAction* m_report = nullptr;
    QAction* m_export = nullptr;
    QAction* m_import = nullptr;
    QAction* m_exportCopies = nullptr;
    QAction* m_importCopies = nullptr;
    QPointer<FindCardBox> m_findBox;
    CollectionTools* m_tools = nullptr;
    // The view being read, the selection it narrows, and the view of the cards on screen.
    catalogue::RecordsetOpening* m_viewOpening = nullptr;
    QString m_viewOpeningKey;
    catalogue::CaughtView m_viewShown = catalogue::CaughtView::All;
    QMetaObject::Connection m_countArrival;
    QMetaObject::Connection m_countArrivalAll;
};

} // namespace browser::collection
