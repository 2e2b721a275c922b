// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CopyEditions.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

namespace browser::collection {

// The box in which one copy of a card is written down or changed: its edition (those of
// the card's set; a text of the user's own for a set the program does not know), its
// condition, an optional grade, the date it was acquired, what was paid and a note. OK
// reads what was typed; what cannot be read, or breaks a rule of the ledger, is said in a
// message and the box stays open with the field to mend in focus. Only what save accepts
// closes the box.
class CopyEditor : public QDialog
{
    Q_OBJECT

public:
    // copy is the copy to change, or a new one (id 0) of the card; storedSet the card's
    // C_SET; cardText names the card in the title. save writes the copy and says whether
    // it did (it tells the user why not itself).
    CopyEditor(QWidget* parent, const catalogue::CardCopy& copy, const QString& storedSet,
               const QString& cardText, std::function<bool(catalogue::CardCopy*)> save);

    QComboBox* editionBox() const { return m_edition; }
    QComboBox* conditionBox() const { return m_condition; }
    QLineEdit* graderBox() const { return m_grader; }
    QLineEdit* gradeBox() const { return m_grade; }
    QLineEdit* acquiredBox() const { return m_acquired; }
    QLineEdit* paidBox() const { return m_paid; }
    QLineEdit* noteBox() const { return m_note; }
    QDialogButtonBox* buttons() const { return m_buttons; }

private:
    void tryToSave();
    // The copy as typed; false, after telling the user, when a field cannot be read.
    bool readCopy(catalogue::CardCopy* copy);
    void refuse(QWidget* field, const QString& why);

    catalogue::CardCopy m_copy;
    QString m_set;
    std::function<bool(catalogue::CardCopy*)> m_save;

    QComboBox* m_edition = nullptr;
    QComboBox* m_condition = nullptr;
    QLineEdit* m_grader = nullptr;
    QLineEdit* m_grade = nullptr;
    QLineEdit* m_acquired = nullptr;
    QLineEdit* m_paid = nullptr;
    QLineEdit* m_note = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace browser::collection
