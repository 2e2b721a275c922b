// SPDX-License-Identifier: MIT
#include "browser/collection/CopiesDialog.h"

#include "browser/collection/CopyEditor.h"
#include "browser/collection/CopyTexts.h"
#include "browser/collection/FindCardBox.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/CountCheck.h"
#include "platform/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace browser::collection {

using catalogue::CardCopy;
using catalogue::CopyLedger;

namespace {

enum Column { EditionColumn, ConditionColumn, GradeColumn, AcquiredColumn, PaidColumn, NoteColumn, Columns };

QLabel* wrappingLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

CopiesDialog::CopiesDialog(QWidget* window, std::shared_ptr<catalogue::CatalogueDatabase> db,
                           QLineEdit* countBox)
    : QDialog(window), m_db(std::move(db)), m_countBox(countBox)
{
    setObjectName(QStringLiteral("CopiesDialog"));
    setModal(true);

    auto* listLabel = new QLabel(tr("Cop&ies recorded:"), this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("copiesList"));
    m_list->setAccessibleName(tr("Copies recorded"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listLabel->setBuddy(m_list);
    m_model = new QStandardItemModel(0, Columns, this);
    m_model->setHorizontalHeaderLabels(
        {tr("Edition"), tr("Condition"), tr("Grade"), tr("Acquired"), tr("Paid"), tr("Note")});
    m_list->setModel(m_model);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CopiesDialog::updateButtons);
    m_list->header()->setStretchLastSection(true);

    m_status = wrappingLabel(this, "copiesStatus");
    m_notice = wrappingLabel(this, "copiesNotice");
    m_countLine = wrappingLabel(this, "copiesCount");
    m_setCount = new QPushButton(this);
    m_setCount->setObjectName(QStringLiteral("copiesSetCount"));

    m_add = new QPushButton(tr("&Add…"), this);
    m_add->setObjectName(QStringLiteral("copiesAdd"));
    m_change = new QPushButton(tr("&Change…"), this);
    m_change->setObjectName(QStringLiteral("copiesChange"));
    m_remove = new QPushButton(tr("&Remove…"), this);
    m_remove->setObjectName(QStringLiteral("copiesRemove"));
    auto* closeBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_close = closeBox->button(QDialogButtonBox::Close);
    m_close->setObjectName(QStringLiteral("copiesClose"));
    connect(closeBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter belongs to the button with the focus, and to the list (a change of the copy
    // chosen); no button takes it from them.
    for (QPushButton* button : {m_add, m_change, m_remove, m_setCount, m_close}) {
        button->setDefault(false);
        button->setAutoDefault(true);
    }

    connect(m_add, &QPushButton::clicked, this, &CopiesDialog::addCopy);
    connect(m_change, &QPushButton::clicked, this, &CopiesDialog::changeCopy);
    connect(m_remove, &QPushButton::clicked, this, &CopiesDialog::removeCopy);
    connect(m_setCount, &QPushButton::clicked, this, &CopiesDialog::setCountToCopies);
    connect(m_list, &QTreeView::doubleClicked, this, [this] { changeCopy(); });
    m_list->installEventFilter(this);
    if (m_countBox)
        connect(m_countBox, &QLineEdit::textChanged, this, &CopiesDialog::showCount);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_countLine, 1);
    countRow->addWidget(m_setCount);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_add);
    buttonRow->addWidget(m_change);
    buttonRow->addWidget(m_remove);
    buttonRow->addStretch(1);
    buttonRow->addWidget(closeBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_notice);
    layout->addLayout(countRow);
    layout->addLayout(buttonRow);

    QWidget::setTabOrder(m_list, m_add);
    QWidget::setTabOrder(m_add, m_change);
    QWidget::setTabOrder(m_change, m_remove);
    QWidget::setTabOrder(m_remove, m_setCount);
    QWidget::setTabOrder(m_setCount, m_close);

    resize(620, 360);
}

void CopiesDialog::showCard(const catalogue::FoundCard& card)
{
    m_card = card;
    m_countTyped.clear();
    // Asked each time: a catalogue found unwritable on the way is so from then on.
    m_readOnly.clear();
    if (m_db && m_db->isReadOnly())
        m_readOnly = tr("The catalogue cannot be written: its copies are shown here, but none can be added, "
                        "changed or removed.");
    setWindowTitle(tr("Copies of %1").arg(FindCardBox::rowText(m_card)));
    reload(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

CopiesDialog::~CopiesDialog() = default;

CopyEditor* CopiesDialog::editor() const { return m_editor; }

int CopiesDialog::currentRow() const
{
    const QModelIndex index = m_list->currentIndex();
    return index.isValid() && index.row() < m_copies.size() ? index.row() : -1;
}

void CopiesDialog::reload(int row)
{
    m_copies.clear();
    m_ledgerPresent = false;
    QString error;
    if (!m_db) {
        error = tr("No catalogue is open.");
    } else {
        CopyLedger ledger(*m_db);
        bool present = false;
        if (ledger.exists(&present, &error) && ledger.copiesOf(m_card.rowid, &m_copies, &error))
            m_ledgerPresent = present;
        else if (error.isEmpty())
            error = tr("The copies could not be read.");
    }
    // Copies that cannot be read, or a ledger the program does not trust, are nothing to
    // write into either: said, and every write left out.
    m_ledgerError = error;
    showCopies(row);
}

void CopiesDialog::reloadAfterFailure(int row)
{
    // What the ledger holds now: another program may have changed it. When it cannot be
    // read either (another program holds the file for a moment), the copies last read
    // stay, and so do the buttons: the next try may well succeed.
    const QList<CardCopy> shown = m_copies;
    const bool present = m_ledgerPresent;
    const QString error = m_ledgerError;
    reload(row);
    if (error.isEmpty() && !m_ledgerError.isEmpty()) {
        m_copies = shown;
        m_ledgerPresent = present;
        m_ledgerError.clear();
        showCopies(row);
    }
}

void CopiesDialog::showCopies(int row)
{
    m_model->removeRows(0, m_model->rowCount());
    const QLocale locale;
    for (const CardCopy& copy : std::as_const(m_copies)) {
        QList<QStandardItem*> items;
        items << new QStandardItem(catalogue::editionDisplayName(copy.edition))
              << new QStandardItem(catalogue::conditionDisplayName(copy.condition))
              << new QStandardItem(copyGradeText(copy))
              << new QStandardItem(copyDateText(copy.acquired, locale))
              << new QStandardItem(catalogue::paidToText(copy.paid, locale))
              // One line a copy: a note's line breaks are shown as spaces.
              << new QStandardItem(QString(copy.note).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        items[PaidColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QStandardItem* item : std::as_const(items))
            item->setEditable(false);
        m_model->appendRow(items);
    }
    for (int column = 0; column + 1 < Columns; ++column)
        m_list->resizeColumnToContents(column);
    if (!m_copies.isEmpty())
        m_list->setCurrentIndex(m_model->index(std::clamp(row, 0, int(m_copies.size()) - 1), 0));

    const qsizetype held = m_copies.size();
    m_status->setText(held == 0       ? tr("No copy of this card is recorded.")
                          : held == 1 ? tr("1 copy of this card is recorded.")
                                      : tr("%L1 copies of this card are recorded.").arg(held));
    m_notice->setText(noWrites());
    m_notice->setVisible(!noWrites().isEmpty());
    showCount();
}

void CopiesDialog::showCount()
{
    const bool wasFocused = m_setCount->hasFocus();
    QString line;
    bool offer = false;
    // Only a catalogue that keeps copies has a number of them to set the count to.
    if (m_ledgerPresent && m_countBox) {
        const QString boxText = m_countBox->text().trimmed();
        const catalogue::CountCheckResult shown = catalogue::checkCount(boxText);
        const double count = boxText.isEmpty() ? 0.0 : shown.value.value_or(-1.0);
        const qsizetype held = m_copies.size();
        if (count == double(held)) {
            if (!m_countTyped.isEmpty() && m_countTyped == boxText)
                line = tr("\"How Many?\" now says %1; it is saved when you leave the card.").arg(boxText);
        } else {
            line = boxText.isEmpty()
                ? tr("Copies recorded: %L1. \"How Many?\" is empty.").arg(held)
                : tr("Copies recorded: %L1. \"How Many?\" says %2.").arg(held).arg(boxText);
            if (!m_countBox->isEnabled() && noWrites().isEmpty())
                line += QLatin1Char(' ') + tr("Tick \"Caught it?\" in the window to set \"How Many?\".");
            offer = m_countBox->isEnabled() && noWrites().isEmpty();
            m_setCount->setText(tr("&Set \"How Many?\" to %1").arg(held));
        }
    }
    m_countLine->setText(line);
    m_countLine->setVisible(!line.isEmpty());
    m_setCount->setVisible(offer);
    if (wasFocused && !offer)
        m_list->setFocus(Qt::OtherFocusReason);
    updateButtons();
}

void CopiesDialog::updateButtons()
{
    const bool writable = noWrites().isEmpty();
    m_add->setEnabled(writable);
    m_change->setEnabled(writable && currentRow() >= 0);
    m_remove->setEnabled(writable && currentRow() >= 0);
    // What a screen reader says with the list: how many copies, and what else the dialog
    // says beside it.
    QStringList said{m_status->text()};
    for (const QLabel* label : {m_notice, m_countLine}) {
        if (!label->text().isEmpty())
            said << label->text();
    }
    m_list->setAccessibleDescription(said.join(QLatin1Char(' ')));
}

bool CopiesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                changeCopy();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                removeCopy();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CopiesDialog::addCopy()
{
    if (!noWrites().isEmpty())
        return;
    CardCopy copy;
    copy.card = m_card.rowid;
    openEditor(copy);
}

void CopiesDialog::changeCopy()
{
    const int row = currentRow();
    if (!noWrites().isEmpty() || row < 0)
        return;
    openEditor(m_copies.at(row));
}

void CopiesDialog::openEditor(const CardCopy& copy)
{
    if (m_editor)
        return;
    m_editor = new CopyEditor(this, copy, m_card.set, m_card.name,
                              [this](CardCopy* written) { return save(written); });
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    // Back to the list, in this dialog active again, whatever the window manager chooses.
    connect(m_editor, &QDialog::finished, this, [this] {
        activateWindow();
        m_list->setFocus(Qt::OtherFocusReason);
    });
    m_editor->open();
}

bool CopiesDialog::save(CardCopy* copy)
{
    CopyLedger ledger(*m_db);
    QString error;
    bool written = false;
    if (copy->id == 0) {
        CopyLedger::Outcome outcome = ledger.add(copy, CopyLedger::Consent::NotGiven, &error);
        if (outcome == CopyLedger::Outcome::NeedsConsent) {
            const QFileInfo file(m_db->filePath());
            const platform::Answer answer = platform::messageBoxes().ask(
                m_editor ? static_cast<QWidget*>(m_editor) : this,
                tr("This is the first copy recorded in the catalogue \"%1\" in the folder \"%2\". To keep "
                   "it, "
                   "the catalogue gains a table of copies beside its cards; the cards stay as they are, and "
                   "earlier versions of the program still open the catalogue.\n\nAdd the table of copies to "
                   "the catalogue?")
                    .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
                {platform::Answer::Yes, platform::Answer::No});
            // No: nothing is written, and the copy typed stays in its box to be kept or
            // cancelled.
            if (answer != platform::Answer::Yes)
                return false;
            outcome = ledger.add(copy, CopyLedger::Consent::UserAgreed, &error);
        }
        written = outcome == CopyLedger::Outcome::Written;
    } else {
        written = ledger.change(*copy, &error);
    }
    if (!written) {
        platform::messageBoxes().inform(m_editor ? static_cast<QWidget*>(m_editor) : this,
                                        tr("The copy could not be saved:\n%1").arg(error));
        reloadAfterFailure(currentRow());
        return false;
    }
    const qint64 id = copy->id;
    reload(0);
    for (int row = 0; row < m_copies.size(); ++row) {
        if (m_copies.at(row).id == id)
            m_list->setCurrentIndex(m_model->index(row, 0));
    }
    return true;
}

void CopiesDialog::removeCopy()
{
    const int row = currentRow();
    if (!noWrites().isEmpty() || row < 0)
        return;
    const CardCopy copy = m_copies.at(row);
    if (platform::messageBoxes().ask(
            this, tr("Remove this copy (%1) from the copies of %2?").arg(copySummary(copy), m_card.name),
            {platform::Answer::Yes, platform::Answer::No}) != platform::Answer::Yes)
        return;
    CopyLedger ledger(*m_db);
    QString error;
    if (!ledger.remove(copy.id, &error)) {
        platform::messageBoxes().inform(this, tr("The copy could not be removed:\n%1").arg(error));
        reloadAfterFailure(row);
    } else {
        reload(row);
    }
    m_list->setFocus(Qt::OtherFocusReason);
}

void CopiesDialog::setCountToCopies()
{
    if (!m_countBox || !m_countBox->isEnabled() || !noWrites().isEmpty() || !m_ledgerPresent)
        return;
    // Typed into the box as the user would type it: the box's own edit, so its check, its
    // messages and the navigation bar's write on leaving the card are those of typing.
    m_countTyped = QString::number(m_copies.size());
    m_countBox->selectAll();
    m_countBox->insert(m_countTyped);
    showCount();
}

} // namespace browser::collection
