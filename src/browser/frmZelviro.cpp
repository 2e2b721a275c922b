// SPDX-License-Identifier: MIT
#include "frmZelviro.h"

#include "AccessConversion.h"
#include "AccessibleNames.h"
#include "CardPicture.h"
#include "CardTable.h"
#include "CountCheck.h"
#include "DataControl.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "NamePicker.h"
#include "SelectionToolbar.h"
#include "frmAbout.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>

#include "CardNameModel.h"

using catalogue::DataControl;
namespace column = catalogue::column;

frmZelviro::frmZelviro(QWidget* parent) : QMainWindow(parent)
{
    browser::installAccessibleFactory();
    buildControls();
    bindControls();
    connectHandlers();
    setTabOrder();
    browser::applyAccessibleNames(this);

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
    // The caught box before the count box: see DataControl.
    datZelviro->bindCheckBox(Check1, column::Caught);
    datZelviro->bindLineEdit(txtCount, column::C_COUNT, [](const QString& text) {
        return browser::countValueToStore(browser::checkCount(text));
    });
    const struct
    {
        const char* name;
        const QString& column;
    } labels[] = {
        {"LblP_Name(0)", column::P_NAME},
        {"lblC_EVOLVES_FROM(1)", column::C_EVOLVES_FROM},
        {"lblP_Element", column::P_ELEMENT},
        {"lblP_Type", column::P_TYPE},
        {"lblP_Number", column::P_NUMBER},
        {"lblP_Technique", column::P_TECHNIQUE},
        {"lblP_Other", column::P_OTHER_TECHNIQUE},
        {"lblP_EvMode", column::P_EVOLUTION},
        {"Label2", column::C_STAGE},
        {"lblP_EvLevel", column::P_EVOLVES_AT},
        {"lblC_Rare_Symbol", column::C_RARE_SYMBOL},
        {"lblC_Set", column::C_SET},
        {"lblC_HITPOINTS", column::C_HITPOINTS},
        {"lblC_Height", column::C_HEIGHT},
        {"lblC_Weight", column::C_WEIGHT},
        {"lblC_Card_Index", column::C_CARD_INDEX},
    };
    for (const auto& entry : labels)
        datZelviro->bindLabel(findChild<QLabel*>(QString::fromLatin1(entry.name)), entry.column);
    datZelviro->bindTextArea(txtDescription, column::C_DESCRIPTION);
    datZelviro->bindTextArea(txtPower, column::C_POWER);
    datZelviro->bindTextArea(txtAttack, column::C_ATTACK);

    // The picker's own value comes from the read-only control, so nothing chosen in it is
    // ever written.
    datCaught->bindDisplay(DBCombo1, column::P_NAME, [this](const QVariant& value) {
        DBCombo1->setBoundText(DataControl::displayText(value));
    });
}

void frmZelviro::connectHandlers()
{
    connect(datZelviro, &DataControl::Reposition, this, &frmZelviro::datZelviro_Reposition);
    // One name list for the picker's life, reset for each recordset the bar takes.
    auto* names = new catalogue::CardNameModel(nullptr, column::P_NAME, DBCombo1);
    DBCombo1->setModel(names);
    connect(datZelviro, &DataControl::recordsetReplaced, this,
            [this, names] { names->setRecordset(datZelviro->recordset()); });
    connect(DBCombo1, &NamePicker::mouseReleased, this, &frmZelviro::DBCombo1_MouseUp);
    connect(Check1, &QCheckBox::stateChanged, this, &frmZelviro::Check1_Click);
    connect(txtCount, &QLineEdit::textChanged, this, &frmZelviro::txtCount_Change);
    connect(Toolbar1, &SelectionToolbar::buttonClicked, this, &frmZelviro::Toolbar1_ButtonClick);
    connect(CmdExit, &QPushButton::clicked, this, &frmZelviro::CmdExit_Click);
    connect(mnuFExit, &QAction::triggered, this, &frmZelviro::mnuFExit_Click);
    connect(mnuHContents, &QAction::triggered, this, &frmZelviro::mnuHContents_Click);
    connect(mnuHAbout, &QAction::triggered, this, &frmZelviro::mnuHAbout_Click);
}

void frmZelviro::setTabOrder()
{
    const QList<QWidget*> order = {DBCombo1, txtDescription, txtPower, txtAttack, CmdExit, Check1, txtCount};
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

bool frmZelviro::load()
{
    // The window's load: the catalogue as CatalogDB, then each data control opens the same
    // file and the whole table by itself.
    catalogue::OpenError error;
    const QString path = QDir::current().absoluteFilePath(catalogue::catalogueFileName);
    bool opened = Module1::OpenCatalogDB(&error);
    if (!opened && error.kind == catalogue::OpenError::AccessFile) {
        // An old Access catalogue: converted only when the user says yes (who has then been
        // told of any failure), and opened once more.
        if (!browser::offerAccessConversion(nullptr, path))
            return false;
        opened = Module1::OpenCatalogDB(&error);
    }
    if (!opened || !datZelviro->openSource(&error) || !datCaught->openSource(&error)) {
        platform::messageBoxes().inform(nullptr, catalogue::openErrorMessage(path, error));
        return false;
    }
    m_catalogueReadOnly = datZelviro->database()->isReadOnly();
    if (m_catalogueReadOnly) {
        const QFileInfo info(path);
        platform::messageBoxes().inform(
            nullptr,
            QStringLiteral("The catalogue \"%1\" in the folder \"%2\" is read-only: changes "
                           "cannot be saved.\n\nYou can browse the cards; the Caught it? box "
                           "and the How Many? box stay disabled.")
                .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())));
        datZelviro->setReadOnly(true);
        datZelviro_Reposition();
    }
    m_loaded = true;
    DBCombo1->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmZelviro::datZelviro_Reposition()
{
    const auto& recordset = datZelviro->recordset();
    if (!recordset || !recordset->hasCurrent()) {
        // No card to show: nothing to edit and nothing to read.
        Image1->clear();
        Check1->setEnabled(false);
        txtCount->setEnabled(false);
        DBCombo1->setCurrentIndex(-1);
        DBCombo1->setBoundText(QString());
        return;
    }
    Check1->setEnabled(!m_catalogueReadOnly);

    const bool caught = DataControl::displayChecked(recordset->field(column::Caught));
    const QString picture = DataControl::displayText(recordset->field(column::Z_PICTURE));
    const QImage image = browser::loadCardPicture(picture, QDir::current(), Image1->contentsRect().size());
    if (image.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(image));
    txtCount->setEnabled(caught && !m_catalogueReadOnly);
    // Select the card's own entry, so cards that share a name are told apart.
    DBCombo1->setCurrentIndex(recordset->position());
    DBCombo1->setBoundText(DataControl::displayText(recordset->field(column::P_NAME)));
}

void frmZelviro::DBCombo1_MouseUp()
{
    const int row = DBCombo1->currentIndex();
    if (row < 0 || !datZelviro->recordset())
        return;
    datZelviro->setBookmark(datZelviro->recordset()->bookmarkAt(row));
}

void frmZelviro::Check1_Click()
{
    // The forms runtime's 16-bit truth values: enabled is -1, disabled 0.
    const qint16 value = qint16(Check1->checkState());
    const qint16 enabled = txtCount->isEnabled() ? -1 : 0;
    if ((value & qint16(~enabled)) != 0) {
        if (m_catalogueReadOnly)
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
    const browser::CountCheckResult result = browser::checkCount(txtCount->text());
    if (result.verdict == browser::CountVerdict::Accepted)
        return;
    platform::messageBoxes().inform(this, browser::countMessage(result.verdict));
    txtCount->setText(QString());
}

void frmZelviro::Toolbar1_ButtonClick(const QString& key) { applySelection(key); }

void frmZelviro::applySelection(const QString& key)
{
    enum Kind { Stage, Set, Full };
    struct Row
    {
        const char* key;
        Kind kind;
        const char* value;
        const char* caption;
    };
    // Compared in this order, exactly and case-sensitively; the first equal key decides.
    static const Row table[] = {
        {"Basic", Stage, "Basic", "Basic Pokemon"},
        {"Stage1", Stage, "Stage 1", "Stage 1 Pokemon"},
        {"Stage2", Stage, "Stage 2", "Stage 2 Pokemon"},
        {"Other", Stage, "Other", "Other Cards"},
        {"Trainer", Stage, "Trainer", "Trainer Cards"},
        {"Base", Set, "BASE", "Base Card Set (102)"},
        {"Jungle", Set, "JUNGLE", "Jungle Card Set (64)"},
        {"Fossil", Set, "FOSSIL", "Fossil Card Set (62)"},
        {"Full", Full, "", "Full Zelviro"},
    };
    const Row* row = nullptr;
    for (const Row& candidate : table) {
        if (key == QLatin1String(candidate.key)) {
            row = &candidate;
            break;
        }
    }
    if (!row)
        return;

    // What to go back to when the selection cannot be made.
    const QString stage = Module1::SelectedStage;
    const QString set = Module1::SelectedSet;
    const QString caption = Module1::SelectionCaption;
    const auto selection = Module1::SelectionRecordset;
    auto restore = [&] {
        Module1::SelectedStage = stage;
        Module1::SelectedSet = set;
        Module1::SelectionCaption = caption;
        Module1::SelectionRecordset = selection;
        Toolbar1->setPressedKey(m_shownSelectionKey);
    };

    std::shared_ptr<catalogue::Recordset> recordset;
    QString newCaption;
    if (row->kind == Full) {
        QString reason;
        recordset = catalogue::Recordset::open(Module1::CatalogDB, Module1::FullCatalogueQuery(),
                                               catalogue::Recordset::Kind::Dynaset, &reason);
        if (!recordset) {
            restore();
            platform::messageBoxes().inform(
                this,
                QStringLiteral("The selection \"%1\" could not be made:\n%2\n\nThe cards shown "
                               "before stay.")
                    .arg(QLatin1String(row->caption), reason));
            return;
        }
        newCaption = QLatin1String(row->caption);
    } else {
        if (row->kind == Stage)
            Module1::SelectedStage = QLatin1String(row->value);
        else
            Module1::SelectedSet = QLatin1String(row->value);
        Module1::SelectionCaption = QLatin1String(row->caption);
        const bool opened = row->kind == Stage ? Module1::OpenStageSelection() : Module1::OpenSetSelection();
        if (!opened) {
            const QString reason = Module1::SelectionError;
            restore();
            platform::messageBoxes().inform(
                this,
                QStringLiteral("The selection \"%1\" could not be made:\n%2\n\nThe cards shown "
                               "before stay.")
                    .arg(QLatin1String(row->caption), reason));
            return;
        }
        recordset = Module1::SelectionRecordset;
        newCaption = Module1::SelectionCaption;
    }
    // Handing over leaves the current card; when its edit cannot be written the selection
    // is not applied (the data control has told the user why).
    if (!datZelviro->setRecordset(recordset)) {
        restore();
        return;
    }
    datZelviro->setCaption(newCaption);
    m_shownSelectionKey = key;
}

void frmZelviro::CmdExit_Click() { close(); }

void frmZelviro::mnuFExit_Click() { close(); }

void frmZelviro::mnuHContents_Click() { m_helpViewer.show(this, platform::helpFileName()); }

void frmZelviro::mnuHAbout_Click() { frmAbout::showOne(); }

bool frmZelviro::saveBeforeClosing(bool mayAsk)
{
    while (true) {
        QString reason;
        if (datZelviro->savePendingEdit(&reason))
            return true;
        if (!mayAsk)
            return false;
        const QString card = DataControl::displayText(
            datZelviro->recordset() ? datZelviro->recordset()->field(column::P_NAME) : QVariant());
        const platform::Answer answer = platform::messageBoxes().ask(
            this,
            QStringLiteral("Your change to the card \"%1\" could not be saved:\n%2\n\n"
                           "Try again, discard the change, or cancel to keep the window open?")
                .arg(card, reason),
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

void frmZelviro::saveOnSessionEnd(QSessionManager& manager)
{
    if (!saveBeforeClosing(manager.allowsInteraction()))
        manager.cancel();
}
