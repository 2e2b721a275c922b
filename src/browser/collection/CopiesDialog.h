// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CardFinder.h"
#include "catalogue/CopyEditions.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace catalogue {
class CatalogueDatabase;
}

namespace browser::collection {

class CopyEditor;

// The copies of the card on screen: a list of them (edition, condition, grade, date
// acquired, paid, note), with buttons to add, change and remove one. Each change is
// written to the catalogue's ledger of copies at once, in a transaction of its own; the
// first copy the catalogue ever gets asks the user first, since it gives the file a table
// of copies it did not have. A catalogue that cannot be written, or whose copies cannot be
// used, is said so and offers nothing to write.
//
// The card's own fields are not touched. Where the copies recorded are not as many as the
// window's "How Many?" box says, the dialog says so and offers to put their number into
// that box, as if the user typed it there: the box's check runs on it, and the count is
// written, like any count typed, when the navigation bar leaves the card.
class CopiesDialog : public QDialog
{
    Q_OBJECT

public:
    // countBox is the window's "How Many?" box.
    CopiesDialog(QWidget* window, std::shared_ptr<catalogue::CatalogueDatabase> db, QLineEdit* countBox);
    ~CopiesDialog() override;

    // Shows the copies of card, the card on screen (its rowid, name, set and index), read
    // anew. The dialog is made once and shown again for each card: a new window each time
    // would cost more than reading the copies.
    void showCard(const catalogue::FoundCard& card);
    const std::shared_ptr<catalogue::CatalogueDatabase>& database() const { return m_db; }

    const catalogue::FoundCard& card() const { return m_card; }
    const QList<catalogue::CardCopy>& copies() const { return m_copies; }

    // The buttons' work, also for tests.
    void addCopy();
    void changeCopy();
    void removeCopy();
    void setCountToCopies();

    QTreeView* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* changeButton() const { return m_change; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* countButton() const { return m_setCount; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* statusLine() const { return m_status; }
    QLabel* noticeLine() const { return m_notice; }
    QLabel* countLine() const { return m_countLine; }
    // The box open to add or change a copy, if any.
    CopyEditor* editor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the card's copies again and shows them; row is the one to make current.
    void reload(int row);
    void reloadAfterFailure(int row);
    void showCopies(int row);
    void showCount();
    void updateButtons();
    void openEditor(const catalogue::CardCopy& copy);
    bool save(catalogue::CardCopy* copy);
    int currentRow() const;

    std::shared_ptr<catalogue::CatalogueDatabase> m_db;
    catalogue::FoundCard m_card;
    QPointer<QLineEdit> m_countBox;
    QList<catalogue::CardCopy> m_copies;
    // Whether the ledger is in the file (so its number of copies means something).
    bool m_ledgerPresent = false;
    // Why nothing can be written, or empty: the catalogue is read-only, or its copies
    // cannot be read or are refused.
    QString noWrites() const { return m_ledgerError.isEmpty() ? m_readOnly : m_ledgerError; }
    QString m_readOnly;
    QString m_ledgerError;
    // The count just put into the box, to say so once.
    QString m_countTyped;

    QLabel* m_status = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_countLine = nullptr;
    QTreeView* m_list = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_setCount = nullptr;
    QPushButton* m_close = nullptr;
    QPointer<CopyEditor> m_editor;
};

} // namespace browser::collection
