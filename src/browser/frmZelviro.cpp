// SPDX-License-Identifier: MIT
#include "browser/frmZelviro.h"

#include "browser/AccessConversion.h"
#include "browser/AccessibleNames.h"
#include "browser/CardAnnouncement.h"
#include "browser/CardPictureArea.h"
#include "catalogue/CardNameModel.h"
#include "catalogue/CardTable.h"
#include "catalogue/CountCheck.h"
#include "browser/DataControl.h"
#include "browser/collection/CopiesTool.h"
#include "platform/FocusRing.h"
#include "platform/MessageBoxes.h"
#include "catalogue/LockWait.h"
#include "browser/NamePicker.h"
#include "browser/SelectionToolbar.h"
#include "browser/Selections.h"
#include "browser/StoredCountNotice.h"
#include "catalogue/StoredValue.h"
#include "platform/Twips.h"
#include "browser/UnsavedChange.h"
#include "browser/WindowKeys.h"
#include "about/frmAbout.h"
#include "languages/LocalizedFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <optional>
#include <utility>

namespace browser {

namespace column = catalogue::column;
using catalogue::displayChecked;
using catalogue::displayText;

frmZelviro::frmZelviro(QWidget* parent) : QMainWindow(parent)
{
    browser::installAccessibleFactory();
    // Every focus stop of the program's windows is seen by a ring once keys are used.
    platform::FocusRing::install();
    buildControls();
    m_pictureArea = new CardPictureArea(Image1, this);
    // Each toolbar selection as it would open now, in the view chosen.
    m_pictureArea->setSelectionQueries([this] {
        QList<catalogue::CardQuery> queries;
        for (const Selection& row : selections()) {
            if (row.kind == Selection::Kind::Full)
                queries << m_module1.FullCatalogueQuery();
            else if (row.kind == Selection::Kind::Stage)
                queries << m_module1.stageQuery(row.value);
            else
                queries << m_module1.setQuery(row.value);
        }
        return queries;
    });
    bindControls();
    connectHandlers();
    setTabOrder();
    new collection::CopiesTool(this);
    browser::applyAccessibleNames(this, m_fields);
    // After the window's own handlers, so what is said is the card the window shows.
    new CardAnnouncer(this, datZelviro, Toolbar1);
    connect(datZelviro, &DataControl::cardShown, this, &frmZelviro::reportStoredCount);

    // The client area is 638 x 514 below the menu bar, its corner at 179, 55 on the screen.
    const QSize client = platform::twipsSize(9570, 7710);
    const int menuHeight = menuBar()->sizeHint().height();
    const QPoint corner = platform::twipsPoint(2685, 825);
    // The geometry of a top-level widget is its inside, without the window frame.
    setGeometry(corner.x(), corner.y() - menuHeight, client.width(), client.height() + menuHeight);
}

frmZelviro::~frmZelviro() = default;

void frmZelviro::bindControls()
{
    // The caught box before the count box (see DataControl), then the fields that only show,
    // each kind in the table's order.
    using Kind = CardField::Kind;
    for (const Kind kind : {Kind::CaughtBox, Kind::CountBox, Kind::ValueBox, Kind::TextArea}) {
        for (const FieldControl& shown : std::as_const(m_fields)) {
            if (shown.field->kind == kind)
                bindField(shown);
        }
    }
    // The picker is bound to no column: nothing chosen in it is ever written, and its text
    // is set with the rest of the current card (showCurrentCard).
}

void frmZelviro::bindField(const FieldControl& shown)
{
    const QString& column = shown.field->column;
    switch (shown.field->kind) {
    case CardField::Kind::ValueBox:
        datZelviro->bindLabel(static_cast<QLabel*>(shown.control), column);
        break;
    case CardField::Kind::TextArea:
        datZelviro->bindTextArea(static_cast<QPlainTextEdit*>(shown.control), column);
        break;
    case CardField::Kind::CaughtBox:
        datZelviro->bindCheckBox(static_cast<QCheckBox*>(shown.control), column);
        break;
    case CardField::Kind::CountBox:
        // Shown back in the form the check reads in the running locale: a count the box
        // stored never raises its message when the card comes back.
        datZelviro->bindLineEdit(
            static_cast<QLineEdit*>(shown.control), column,
            [](const QString& text) { return catalogue::countValueToStore(catalogue::checkCount(text)); },
            [](const QVariant& stored) { return catalogue::countBoxText(stored); });
        break;
    }
}

void frmZelviro::connectHandlers()
{
    connect(datZelviro, &DataControl::Reposition, this, &frmZelviro::showCurrentCard);
    connect(datZelviro, &DataControl::writeFailed, this, [this](const QString& card, const QString& reason) {
        platform::messageBoxes().inform(this, unsavedOnLeaveMessage(card, reason));
    });
    connect(datZelviro, &DataControl::readFailed, this, [this](const QString& card, const QString& reason) {
        platform::messageBoxes().inform(this, unreadableCardMessage(m_jumpTarget, card, reason));
    });
    // One name list for the picker's life, reset for each recordset the bar takes.
    m_names = new catalogue::CardNameModel(nullptr, column::P_NAME, DBCombo1);
    DBCombo1->setModel(m_names);
    connect(DBCombo1, &NamePicker::mouseReleased, this, &frmZelviro::DBCombo1_MouseUp);
    // What was chosen without a jump goes when the user moves on, so the picker never names
    // another card than the one the boxes tick and count.
    connect(DBCombo1, &NamePicker::left, this, &frmZelviro::showCurrentName);
    connect(Check1, &QCheckBox::stateChanged, this, &frmZelviro::Check1_Click);
    // Through a plain object, not the window: a screen reader reads a control's receivers
    // as what the control controls, and the count box and Exit control no window.
    auto* handlers = new QObject(this);
    connect(txtCount, &QLineEdit::textChanged, handlers, [this] { txtCount_Change(); });
    connect(Toolbar1, &SelectionToolbar::buttonClicked, this, &frmZelviro::Toolbar1_ButtonClick);
    connect(CmdExit, &QPushButton::clicked, handlers, [this] { CmdExit_Click(); });
    connect(mnuFExit, &QAction::triggered, this, &frmZelviro::mnuFExit_Click);
    connect(mnuHContents, &QAction::triggered, this, &frmZelviro::mnuHContents_Click);
    connect(mnuHAbout, &QAction::triggered, this, &frmZelviro::mnuHAbout_Click);
    installNavigationKeys(this, datZelviro);
    // Help Contents by its usual key from anywhere in the window, shown beside the item so
    // it can be found there.
    mnuHContents->setShortcut(QKeySequence(QKeySequence::HelpContents));
    mnuHContents->setShortcutContext(Qt::WindowShortcut);
}

void frmZelviro::setTabOrder()
{
    // The toolbar's buttons in a row, only one of them a tab stop at a time.
    QList<QWidget*> order;
    for (int n = 1; Toolbar1->button(n); ++n)
        order << Toolbar1->button(n);
    order << DBCombo1;
    for (const FieldControl& shown : std::as_const(m_fields)) {
        if (shown.field->kind == CardField::Kind::TextArea)
            order << shown.control;
    }
    order << QList<QWidget*>{CmdExit, Check1, txtCount};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

bool frmZelviro::load()
{
    // The window's load: the catalogue as CatalogDB, on which the navigation bar opens the
    // whole table.
    catalogue::OpenError error;
    const QString& path = m_module1.path();
    bool opened = m_module1.OpenCatalogDB(&error);
    if (!opened && error.kind == catalogue::OpenError::AccessFile) {
        // An old Access catalogue: converted only when the user says yes (who has then been
        // told of any failure), and opened once more.
        if (!browser::offerAccessConversion(nullptr, path))
            return false;
        opened = m_module1.OpenCatalogDB(&error);
    }
    if (!opened || !datZelviro->openSource(m_module1.CatalogDB(), &error)) {
        platform::messageBoxes().inform(nullptr, catalogue::openErrorMessage(path, error));
        return false;
    }
    // The first card is on screen already, its boxes disabled when the file is read-only.
    if (isCatalogueReadOnly()) {
        const QFileInfo info(path);
        const QString& reason = m_module1.CatalogDB()->readOnlyReason();
        platform::messageBoxes().inform(
            nullptr,
            reason.isEmpty()
                ? QCoreApplication::translate(
                      "frmZelviro",
                      "The catalogue \"%1\" in the folder \"%2\" is read-only: changes "
                      "cannot be saved.\n\nYou can browse the cards; the Caught it? box "
                      "and the How Many? box stay disabled.")
                      .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()))
                // Not the file's mode but something beside it: said as it is.
                : QCoreApplication::translate(
                      "frmZelviro",
                      "The catalogue \"%1\" in the folder \"%2\" cannot be written: "
                      "%3.\n\nYou can browse the cards; the Caught it? box and the How "
                      "Many? box stay disabled.")
                      .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), reason));
        datZelviro->setReadOnly(true);
    }
    // A table of copies the program did not make: the cards browse and save as ever, the
    // copies are left alone, and the user is told why once.
    if (const QString& copies = m_module1.CatalogDB()->copiesRefusedReason(); !copies.isEmpty()) {
        const QFileInfo info(path);
        platform::messageBoxes().inform(
            nullptr,
            QCoreApplication::translate("frmZelviro",
                                        "The copies recorded in the catalogue \"%1\" in the folder "
                                        "\"%2\" cannot be used: %3.\n\nYou can browse and "
                                        "save the cards as ever; the copies are left as they are.")
                .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), copies));
    }
    Toolbar1->tabStop()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmZelviro::isCatalogueReadOnly() const
{
    return m_module1.CatalogDB() && m_module1.CatalogDB()->isReadOnly();
}

void frmZelviro::showCurrentCard()
{
    const auto& recordset = datZelviro->recordset();
    if (m_names->recordset() != recordset)
        m_names->setRecordset(recordset);
    if (!recordset || !recordset->hasCurrent()) {
        // No card to show: nothing to edit and nothing to read.
        m_pictureArea->clear();
        Check1->setEnabled(false);
        txtCount->setEnabled(false);
        showCurrentName();
        return;
    }
    const bool readOnly = isCatalogueReadOnly();
    Check1->setEnabled(!readOnly);

    const bool caught = displayChecked(recordset->field(column::Caught));
    m_pictureArea->show(recordset, displayText(recordset->field(column::Z_PICTURE)));
    txtCount->setEnabled(caught && !readOnly);
    showCurrentName();
}

void frmZelviro::showCurrentName()
{
    const auto& recordset = datZelviro->recordset();
    // Select the card's own entry, so cards that share a name are told apart; the name is
    // the one read with the card, which stays when a jump to another card fails.
    const bool hasCard = recordset && recordset->hasCurrent();
    DBCombo1->setCurrentIndex(hasCard ? recordset->position() : -1);
    DBCombo1->setBoundText(datZelviro->shownCard());
}

void frmZelviro::DBCombo1_MouseUp()
{
    const int row = DBCombo1->currentIndex();
    if (row < 0 || !datZelviro->recordset())
        return;
    // The name chosen is the one card whose name is known before it is read.
    jumpToCard(row, DBCombo1->itemText(row));
}

bool frmZelviro::jumpToCard(int position, const QString& name)
{
    if (!datZelviro->recordset())
        return false;
    m_jumpTarget = name;
    const bool jumped = datZelviro->setBookmark(datZelviro->recordset()->bookmarkAt(position));
    m_jumpTarget.clear();
    // The card before stays, and so does its entry in the picker.
    if (!jumped)
        showCurrentName();
    return jumped;
}

bool frmZelviro::showSelection(const QString& key)
{
    Toolbar1->setPressedKey(key);
    return applySelection(key);
}

std::optional<catalogue::CardQuery> frmZelviro::selectionQuery(const QString& key) const
{
    const Selection* row = selectionWithKey(key);
    if (!row)
        return std::nullopt;
    switch (row->kind) {
    case Selection::Kind::Full:
        return m_module1.FullCatalogueQuery();
    case Selection::Kind::Stage:
        return m_module1.stageQuery(row->value);
    case Selection::Kind::Set:
        break;
    }
    return m_module1.setQuery(row->value);
}

bool frmZelviro::showOpenedSelection(const QString& key, std::shared_ptr<catalogue::Recordset> opened,
                                     const QString& openError)
{
    Toolbar1->setPressedKey(key);
    const OpenedSelection selection{std::move(opened), openError};
    return applySelection(key, &selection);
}

void frmZelviro::Check1_Click()
{
    // The forms runtime's 16-bit truth values: enabled is -1, disabled 0.
    const qint16 value = qint16(Check1->checkState());
    const qint16 enabled = txtCount->isEnabled() ? -1 : 0;
    if ((value & qint16(~enabled)) != 0) {
        if (isCatalogueReadOnly())
            return;
        txtCount->setEnabled(true);
        txtCount->setFocus(Qt::OtherFocusReason);
    } else if (value == 0) {
        txtCount->setText(QString());
        txtCount->setEnabled(false);
    }
}

void frmZelviro::txtCount_Change()
{
    const catalogue::CountCheckResult result = catalogue::checkCount(txtCount->text());
    if (result.verdict == catalogue::CountVerdict::Accepted) {
        if (datZelviro->isFilling())
            m_storedCount.reset(); // a card before this one held the count turned away
        return;
    }
    if (datZelviro->isFilling()) {
        // The new card's stored count, while the rest of the card is still the previous
        // one's: said once the whole card shows (reportStoredCount).
        m_storedCount = StoredCount{result.verdict, txtCount->text()};
        return;
    }
    platform::messageBoxes().inform(this, catalogue::countMessage(result.verdict));
    txtCount->setText(QString());
}

void frmZelviro::reportStoredCount()
{
    // The first card is filled before the window shows: then the message waits for it.
    if (!m_storedCount || !isVisible())
        return;
    const StoredCount stored = *std::exchange(m_storedCount, std::nullopt);
    const auto& recordset = datZelviro->recordset();
    if (txtCount->text() != stored.text || !recordset || !recordset->hasCurrent())
        return;
    // The card drawn whole, its picture too, before the box covers the window.
    repaint();
    platform::messageBoxes().informWithDetail(
        this, catalogue::countMessage(stored.verdict),
        storedCountDetail(datZelviro->shownCard(), displayText(recordset->field(column::C_SET)),
                          displayText(recordset->field(column::C_CARD_INDEX)), stored.text));
    // Emptied on screen only: the stored count is the catalogue's until the user changes it.
    if (txtCount->text() == stored.text)
        datZelviro->showWithoutEditing([this] { txtCount->setText(QString()); });
}

void frmZelviro::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // After the window has been laid out and drawn with its first card.
    if (m_storedCount)
        QTimer::singleShot(0, this, &frmZelviro::reportStoredCount);
}

void frmZelviro::Toolbar1_ButtonClick(const QString& key) { applySelection(key); }

bool frmZelviro::applySelection(const QString& key, const OpenedSelection* opened)
{
    const Selection* row = selectionWithKey(key);
    if (!row)
        return false;

    // The switch's reads and the write of a pending edit wait for another program's lock
    // no longer, together, than a move does: then the switch is refused and said so.
    std::optional<catalogue::SharedLockWait> lockWait;
    lockWait.emplace();

    // What to go back to when the selection cannot be made.
    const catalogue::SelectionState before = m_module1.selection();
    auto restore = [&] {
        m_module1.restoreSelection(before);
        Toolbar1->setPressedKey(m_shownSelectionKey);
    };
    auto fail = [&](const QString& reason) {
        restore();
        lockWait.reset();
        platform::messageBoxes().inform(
            this,
            QCoreApplication::translate(
                "frmZelviro", "The selection \"%1\" could not be made:\n%2\n\nThe cards shown before stay.")
                .arg(row->shownBarCaption(), reason));
    };

    std::shared_ptr<catalogue::Recordset> recordset;
    QString newCaption;
    if (row->kind == Selection::Kind::Full) {
        QString reason;
        if (opened) {
            recordset = opened->recordset;
            reason = opened->error;
        } else {
            recordset = catalogue::Recordset::open(m_module1.CatalogDB(), m_module1.FullCatalogueQuery(),
                                                   catalogue::Recordset::Kind::Dynaset, &reason);
        }
        if (!recordset) {
            fail(reason);
            return false;
        }
        newCaption = row->shownBarCaption();
    } else {
        const bool byStage = row->kind == Selection::Kind::Stage;
        if (byStage)
            m_module1.SelectedStage = row->value;
        else
            m_module1.SelectedSet = row->value;
        m_module1.SelectionCaption = row->shownBarCaption();
        if (opened) {
            if (!opened->recordset) {
                fail(opened->error);
                return false;
            }
            m_module1.SelectionRecordset = opened->recordset;
            m_module1.SelectionError.clear();
        } else if (!(byStage ? m_module1.OpenStageSelection() : m_module1.OpenSetSelection())) {
            fail(m_module1.SelectionError);
            return false;
        }
        recordset = m_module1.SelectionRecordset;
        newCaption = m_module1.SelectionCaption;
    }
    // Handing over leaves the current card; when its edit cannot be written the selection
    // is not applied (the data control has told the user why).
    if (!datZelviro->setRecordset(recordset)) {
        restore();
        return false;
    }
    datZelviro->setCaption(newCaption);
    m_shownSelectionKey = key;
    emit selectionShown();
    return true;
}

void frmZelviro::CmdExit_Click() { close(); }

void frmZelviro::mnuFExit_Click() { close(); }

void frmZelviro::mnuHContents_Click()
{
    // The help text in the running language when the folder holds it, else the English one.
    m_helpViewer.show(this, languages::localizedFileIn(QDir::current(), platform::helpFileName()));
}

void frmZelviro::mnuHAbout_Click() { about::frmAbout::showOne(); }

bool frmZelviro::saveBeforeClosing(bool mayAsk)
{
    while (true) {
        DataControl::WriteFailure failure;
        if (datZelviro->savePendingEdit(&failure, mayAsk))
            return true;
        if (!mayAsk)
            return false;
        const platform::Answer answer = platform::messageBoxes().ask(
            this, unsavedOnCloseQuestion(failure.card, failure.reason),
            {platform::Answer::Retry, platform::Answer::Discard, platform::Answer::Cancel});
        if (answer == platform::Answer::Discard) {
            datZelviro->discardPendingEdit();
            return true;
        }
        if (answer == platform::Answer::Cancel)
            return false;
    }
}

void frmZelviro::closeEvent(QCloseEvent* event)
{
    if (!saveBeforeClosing(true)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmZelviro::closeOnSignal(const QString& signalName)
{
    DataControl::WriteFailure failure;
    // No box waits for an answer here: a change another program made meanwhile is kept.
    const bool saved = datZelviro->savePendingEdit(&failure, false);
    if (!saved) {
        const QByteArray line =
            unsavedOnSignalMessage(failure.card, failure.reason, signalName).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        datZelviro->discardPendingEdit();
    }
    close();
    return saved;
}

void frmZelviro::saveOnSessionEnd(QSessionManager& manager)
{
    if (!saveBeforeClosing(manager.allowsInteraction()))
        manager.cancel();
}

} // namespace browser
