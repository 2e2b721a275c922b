// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace catalogue {
class NameSearch;
}

namespace browser {

// The name picker: a drop-down list of the current selection's card names. It reports a
// mouse-button release over it, including the release that chooses an entry in its open
// list, which is how the user jumps to a card; choosing with the keyboard only moves the
// selected entry.
//
// Its cost does not grow with the selection: the open list is sized by one screenful of
// entries, not by measuring every name, and a letter typed into it is looked for on
// another thread (catalogue::NameSearch), the entry found selected when the answer comes,
// as the list's own search by letters would have selected it.
class NamePicker : public QComboBox
{
    Q_OBJECT

public:
    explicit NamePicker(QWidget* parent = nullptr);

    // The text shown while no entry is selected (the picker's own bound value).
    void setBoundText(const QString& text);

    void showPopup() override;

signals:
    void mouseReleased();
    // The focus has gone to another control of the window; not raised when it goes to the
    // picker's own list or to another window.
    void left();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ReleaseEnd;
    class NameListView;

    // Where a search's answer goes: the closed picker's own entry, or the open list's
    // current entry.
    enum class SearchTarget { Picker, OpenList };
    // The search by letters of a list, typed text by typed text: letters typed within the
    // keyboard input interval add up to one text, a new text starts after current, and
    // one letter typed again and again steps through the names that begin with it.
    void searchTyped(const QString& typed, int current, SearchTarget target);
    void takeFound(quint64 search, int row);

    catalogue::NameSearch* m_search = nullptr;
    quint64 m_searchId = 0;
    SearchTarget m_searchTarget = SearchTarget::Picker;
    int m_searchFrom = -1; // the entry current when the search began
    const void* m_searched = nullptr; // the recordset searched, only ever compared
    QString m_typed;
    QElapsedTimer m_typedClock;

    // True only while a mouse release over the open list is being delivered, so that the
    // entry it chooses is told from one chosen by key.
    bool m_releasingOverList = false;
};

} // namespace browser
