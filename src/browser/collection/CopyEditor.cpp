// SPDX-License-Identifier: MIT
#include "browser/collection/CopyEditor.h"

#include "browser/AccessibleNames.h"
#include "browser/ClosedChoiceSpeech.h"
#include "browser/collection/CopyTexts.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace browser::collection {

using catalogue::CardCopy;

namespace {

// A field's name as its label says it, without the access key's & and the colon (the
// French " :" with its space).
QString fieldName(QString label)
{
    label.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    label.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    while (!label.isEmpty() && (label.back() == QLatin1Char(':') || label.back().isSpace()))
        label.chop(1);
    return label;
}

} // namespace

CopyEditor::CopyEditor(QWidget* parent, const CardCopy& copy, const QString& storedSet,
                       const QString& cardText, std::function<bool(CardCopy*)> save)
    : QDialog(parent), m_copy(copy), m_set(storedSet), m_save(std::move(save))
{
    setObjectName(QStringLiteral("CopyEditor"));
    setWindowTitle(copy.id == 0 ? tr("Add a Copy of %1").arg(cardText)
                                : tr("Change a Copy of %1").arg(cardText));

    // The stored English word is each item's data; the list shows it in the user's language.
    // A list box that takes no text reads as the name picker does: named by the item it
    // shows, which a screen reader says beside the label, and says each item the keys turn
    // it to while it is closed. Set before the box is filled, which already tells
    // assistive tools of it.
    m_edition = new QComboBox(this);
    m_edition->setObjectName(QStringLiteral("copyEdition"));
    if (catalogue::editionTakesFreeText(storedSet)) {
        // A set the program does not know: its editions are the user's to name.
        m_edition->setEditable(true);
        m_edition->setInsertPolicy(QComboBox::NoInsert);
    } else {
        readAsShownChoice(m_edition);
        speakClosedChoices(m_edition);
    }
    for (const QString& edition : catalogue::editionsOffered(storedSet))
        m_edition->addItem(catalogue::editionDisplayName(edition), edition);
    const int edition = m_edition->findData(copy.edition);
    if (edition >= 0)
        m_edition->setCurrentIndex(edition);
    else if (!copy.edition.isEmpty()) {
        // A text of the user's own, or a stored edition this set does not offer: shown as
        // stored, so that a change of another field does not quietly change it.
        if (!m_edition->isEditable())
            m_edition->addItem(copy.edition, copy.edition);
        m_edition->setCurrentIndex(m_edition->isEditable() ? -1 : m_edition->count() - 1);
        if (m_edition->isEditable())
            m_edition->setEditText(copy.edition);
    }

    m_condition = new QComboBox(this);
    m_condition->setObjectName(QStringLiteral("copyCondition"));
    readAsShownChoice(m_condition);
    speakClosedChoices(m_condition);
    for (const QString& condition : catalogue::copyConditions())
        m_condition->addItem(catalogue::conditionDisplayName(condition), condition);
    const int condition =
        m_condition->findData(copy.condition.isEmpty() ? QStringLiteral("Near Mint") : copy.condition);
    if (condition >= 0)
        m_condition->setCurrentIndex(condition);
    else {
        m_condition->addItem(copy.condition, copy.condition);
        m_condition->setCurrentIndex(m_condition->count() - 1);
    }

    const QLocale locale;
    auto lineEdit = [this](const char* name, const QString& text, const QString& hint) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(hint);
        edit->setMaxLength(catalogue::maxCopyTextLength);
        // The example reads whole while the field is empty ("zum Beispiel 24.12.2000" is
        // wider than the field's usual room): the field is at least that wide. What the
        // size hint adds to its 17 characters is the field's frame and margins.
        if (!hint.isEmpty()) {
            const QFontMetrics metrics = edit->fontMetrics();
            const int frame = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
            edit->setMinimumWidth(std::max(edit->minimumWidth(), metrics.horizontalAdvance(hint) + frame));
        }
        return edit;
    };
    m_grader = lineEdit("copyGrader", copy.gradingCompany, tr("PSA, BGS, CGC…"));
    m_grade = lineEdit("copyGrade", copy.grade, tr("9, 9.5, 10…"));
    m_acquired = lineEdit("copyAcquired", copyDateText(copy.acquired),
                          tr("for example %1").arg(copyDateText(QDate(2000, 12, 24))));
    m_paid = lineEdit("copyPaid", catalogue::paidToText(copy.paid, locale),
                      tr("for example %1").arg(locale.toString(12.5, 'f', 2)));
    m_note = lineEdit("copyNote", copy.note, QString());

    // Each label is its field's buddy: its access key goes there, and a screen reader
    // names the field by it.
    auto* form = new QFormLayout;
    const struct
    {
        QString label;
        QWidget* field;
    } rows[] = {
        {tr("&Edition:"), m_edition}, {tr("C&ondition:"), m_condition},  {tr("&Grading company:"), m_grader},
        {tr("G&rade:"), m_grade},     {tr("Ac&quired on:"), m_acquired}, {tr("&Paid:"), m_paid},
        {tr("&Note:"), m_note},
    };
    for (const auto& row : rows) {
        auto* label = new QLabel(row.label, this);
        label->setBuddy(row.field);
        // A text box is named by its label as well (a list box by the item it shows).
        if (!qobject_cast<QComboBox*>(row.field) || static_cast<QComboBox*>(row.field)->isEditable())
            row.field->setAccessibleName(fieldName(row.label));
        form->addRow(label, row.field);
    }

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("copyEditorButtons"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CopyEditor::tryToSave);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_buttons);
    // Enter in any field is OK; Escape is Cancel.
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Room for a note and for the hints in the fields.
    resize(std::max(440, sizeHint().width()), sizeHint().height());
    m_edition->setFocus(Qt::OtherFocusReason);
}

void CopyEditor::refuse(QWidget* field, const QString& why)
{
    platform::messageBoxes().inform(this, why);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

bool CopyEditor::readCopy(CardCopy* copy)
{
    *copy = m_copy;
    const QString typedEdition = m_edition->currentText().trimmed();
    // An item chosen, or its display name typed, is its stored word; any other text is
    // taken as typed.
    const int item = m_edition->findText(typedEdition, Qt::MatchFixedString);
    copy->edition = item >= 0 ? m_edition->itemData(item).toString() : typedEdition;
    copy->condition = m_condition->currentData().toString();
    copy->gradingCompany = m_grader->text().trimmed();
    copy->grade = m_grade->text().trimmed();
    copy->note = m_note->text();

    const QLocale locale;
    bool ok = false;
    copy->acquired = copyDateFromText(m_acquired->text(), &ok, locale);
    if (!ok) {
        refuse(m_acquired,
               tr("\"%1\" is not a date. Write it as %2.")
                   .arg(m_acquired->text().trimmed(), copyDateText(QDate(2000, 12, 24), locale)));
        return false;
    }
    copy->paid = catalogue::paidFromText(m_paid->text(), locale, &ok);
    if (!ok) {
        refuse(m_paid,
               tr("\"%1\" is not an amount of zero or more. Write it as %2, with at most four decimals.")
                   .arg(m_paid->text().trimmed(), locale.toString(12.5, 'f', 2)));
        return false;
    }
    if (const QString why = catalogue::refusedCopy(*copy, m_set); !why.isEmpty()) {
        QWidget* field = m_edition;
        if (copy->gradingCompany.isEmpty() != copy->grade.isEmpty())
            field = copy->gradingCompany.isEmpty() ? m_grader : m_grade;
        refuse(field, why);
        return false;
    }
    return true;
}

void CopyEditor::tryToSave()
{
    CardCopy copy;
    if (!readCopy(&copy))
        return;
    if (m_save(&copy)) {
        m_copy = copy;
        accept();
    }
}

} // namespace browser::collection
