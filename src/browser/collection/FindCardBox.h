// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardFinder.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;

namespace catalogue {
class Recordset;
}

namespace browser::collection {

// The find box: a small box over the window that lists, as the user types, the cards whose
// name holds the text typed (letter case and accents ignored), among the cards the window
// shows or in the whole catalogue, each row "Pikachu — Base Set 58/102". Enter, a click or
// a double click on a row asks to go to that card; Escape closes the box. Up and Down in
// the text move through the list, so it is used from the keyboard alone; the list's rows
// are its items for a screen reader.
class FindCardBox : public QDialog
{
    Q_OBJECT

public:
    // cataloguePath is the catalogue's file, selection gives the recordset the window
    // shows; goTo goes to a card found (true when it went there, which closes the box).
    FindCardBox(QWidget* window, QString cataloguePath,
                std::function<std::shared_ptr<catalogue::Recordset>()> selection,
                std::function<bool(const catalogue::FoundCard&, bool wholeCatalogue)> goTo);
    ~FindCardBox() override;

    // Opens the box over the window, its text selected, searching again: the cards shown may
    // have changed since it was last open.
    void openOverWindow();
    // The window shows other cards: a search among them starts again.
    void selectionChanged();

    // What a row of the list says of a card.
    static QString rowText(const catalogue::FoundCard& card);

    // For tests: the cards listed so far, and whether the search has ended.
    QList<catalogue::FoundCard> listedCards() const { return m_cards; }
    bool isSearchFinished() const { return m_finished; }
    QLineEdit* textBox() const { return m_text; }
    QCheckBox* wholeCatalogueBox() const { return m_whole; }
    QListView* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void take(quint64 search, const QList<catalogue::FoundCard>& cards, qint64 matched, bool finished);
    void showStatus();
    void goToRow(int row);

    QString m_cataloguePath;
    std::function<std::shared_ptr<catalogue::Recordset>()> m_selection;
    std::function<bool(const catalogue::FoundCard&, bool)> m_goTo;
    std::unique_ptr<catalogue::CardFinder> m_finder;
    quint64 m_search = 0;
    QList<catalogue::FoundCard> m_cards;
    qint64 m_matched = 0;
    bool m_finished = true;
    QString m_error;
    QMetaObject::Connection m_keysArrival;

    QLineEdit* m_text = nullptr;
    QCheckBox* m_whole = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_status = nullptr;
    QStandardItemModel* m_model = nullptr;
};

} // namespace browser::collection
