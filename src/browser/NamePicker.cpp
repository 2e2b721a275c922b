// SPDX-License-Identifier: MIT
#include "browser/NamePicker.h"

#include "browser/ClosedChoiceSpeech.h"
#include "catalogue/CardNameModel.h"
#include "catalogue/NameSearch.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMouseEvent>
#include <QProxyStyle>

namespace browser {

// Sees a release over the list after the list itself: it gets there only when the release
// chose no entry (the release of the click that opened the list, one beside the entries),
// and ends the release so a later choice by key is not taken for the mouse's.
class NamePicker::ReleaseEnd : public QObject
{
public:
    explicit ReleaseEnd(NamePicker* picker) : QObject(picker), m_picker(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            m_picker->m_releasingOverList = false;
        return QObject::eventFilter(watched, event);
    }

private:
    NamePicker* m_picker;
};

namespace {

// The style of the window, except that the picker's list opens as a list below the box,
// not as a menu over it: a menu is made as wide as the widest name and as tall as all of
// them, which QComboBox finds by measuring every name of the selection, where a list is
// the box's width and at most maxVisibleItems tall.
class ListPopupStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The open list, whose search by letters is the picker's own, off the window's thread.
class NamePicker::NameListView : public QListView
{
public:
    explicit NameListView(NamePicker* picker) : QListView(picker), m_picker(picker) {}

    // Also the closed picker's search: QComboBox hands a letter typed into it to its list,
    // having made the picker's entry the list's current one.
    void keyboardSearch(const QString& search) override
    {
        m_picker->searchTyped(search, currentIndex().row(),
                              isVisible() ? SearchTarget::OpenList : SearchTarget::Picker);
    }

    // The closed list lays nothing out: a layout keeps a position for every entry, 40 MB
    // for ten million cards, and would be made again on the window's thread after every
    // switch and every arrival of keys. It is made when the list opens (layOut).
    void doItemsLayout() override
    {
        if (!isVisible() && !m_opening) {
            m_layoutWanted = true;
            return;
        }
        m_layoutWanted = false;
        QListView::doItemsLayout();
    }

    // Lays the list out as it is about to open: the picker measures its entries first.
    void layOut()
    {
        if (!m_layoutWanted)
            return;
        m_opening = true;
        doItemsLayout();
        m_opening = false;
    }

private:
    NamePicker* m_picker;
    bool m_layoutWanted = false;
    bool m_opening = false;
};

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent)
{
    auto* style = new ListPopupStyle();
    style->setParent(this);
    setStyle(style);
    // Sizing to the contents would read every name of a large catalogue.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    auto* list = new NameListView(this);
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    // Event filters run last installed first: this one after the list's own handling of a
    // release, which the picker takes over with setView, and the picker's filter before it.
    list->viewport()->installEventFilter(new ReleaseEnd(this));
    setView(list);
    view()->viewport()->installEventFilter(this);
    // The entry shown is the one selected in the list, open or not: a screen reader reads a
    // closed combo box's value from its list's selection.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        QItemSelectionModel* selection = view()->selectionModel();
        if (!selection)
            return;
        if (row < 0)
            selection->clearSelection();
        else
            selection->select(model()->index(row, modelColumn(), rootModelIndex()),
                              QItemSelectionModel::ClearAndSelect);
    });
    // A screen reader hears the name an arrow key turns the closed picker to, told as an
    // item of the picker's own: nothing walks or lays out the list, which may hold millions
    // of names, and no screen reader is led to count them.
    speakClosedChoices(this, true);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_releasingOverList) {
            m_releasingOverList = false;
            emit mouseReleased();
        }
    });
}

void NamePicker::setBoundText(const QString& text) { setPlaceholderText(text); }

void NamePicker::showPopup()
{
    // The open list shows the whole selection, its end included, even while its keys are
    // still arriving.
    if (model()->canFetchMore(rootModelIndex()))
        model()->fetchMore(rootModelIndex());
    if (auto* list = dynamic_cast<NameListView*>(view()))
        list->layOut();
    QComboBox::showPopup();
}

void NamePicker::searchTyped(const QString& typed, int current, SearchTarget target)
{
    const auto* names = qobject_cast<const catalogue::CardNameModel*>(model());
    const int rows = model()->rowCount(rootModelIndex());
    if (!names || !names->recordset() || rows == 0)
        return;
    bool continuing = false;
    if (m_typedClock.isValid())
        continuing = m_typedClock.restart() <= QApplication::keyboardInputInterval();
    else
        m_typedClock.start();
    bool skipCurrent = false;
    if (typed.isEmpty() || !continuing) {
        m_typed = typed;
        skipCurrent = current >= 0;
    } else {
        m_typed += typed;
    }
    QString text = m_typed;
    // "aaa" steps through the names that begin with "a".
    if (m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size()) {
        skipCurrent = true;
        text = m_typed.right(1);
    }
    int from = current >= 0 ? current : 0;
    if (skipCurrent)
        from = from < rows - 1 ? from + 1 : 0;
    if (!m_search) {
        m_search = new catalogue::NameSearch(names->column(), this);
        connect(m_search, &catalogue::NameSearch::found, this, &NamePicker::takeFound);
    }
    m_searchTarget = target;
    m_searchFrom = current;
    const auto& recordset = names->recordset();
    m_searched = recordset.get();
    m_searchId = m_search->start(recordset->database()->filePath(), recordset->keysSoFar(), rows, from, text);
}

void NamePicker::takeFound(quint64 search, int row)
{
    const auto* names = qobject_cast<const catalogue::CardNameModel*>(model());
    // An answer about a selection no longer listed, or about no entry at all, changes nothing.
    if (search != m_searchId || row < 0 || row >= count() || !names || names->recordset().get() != m_searched)
        return;
    if (m_searchTarget == SearchTarget::OpenList) {
        // Only while the list is open and no other entry was made current meanwhile.
        if (!view()->isVisible() || view()->currentIndex().row() != m_searchFrom)
            return;
        view()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
        return;
    }
    // A move of the bar or another key since the letter was typed has the last word.
    if (view()->isVisible() || currentIndex() != m_searchFrom || row == currentIndex())
        return;
    setCurrentIndex(row);
    emit activated(row);
    emit textActivated(itemText(row));
}

void NamePicker::mouseReleaseEvent(QMouseEvent* event)
{
    QComboBox::mouseReleaseEvent(event);
    emit mouseReleased();
}

void NamePicker::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit left();
}

bool NamePicker::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the list acts on the release and chooses the entry under it.
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_releasingOverList = true;
    return QComboBox::eventFilter(watched, event);
}

} // namespace browser
