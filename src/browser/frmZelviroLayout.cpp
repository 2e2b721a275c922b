// SPDX-License-Identifier: MIT
// The main window's controls, one line a control, with places and sizes in twips as the
// window's table of controls gives them (controls_data() in tests/browser/tst_mainwindow.cpp);
// the fields that show a card's columns are made from the table of browser/CardFields.cpp.
#include "browser/frmZelviro.h"

#include "browser/CardFields.h"
#include "browser/ControlStyles.h"
#include "catalogue/CardTable.h"
#include "browser/DataControl.h"
#include "browser/NamePicker.h"
#include "browser/SelectionToolbar.h"
#include "browser/collection/CollectionMenu.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace browser {

using platform::twipsRect;
using styles::captionLabel;
using styles::titleLabel;
using styles::valueBox;

namespace {

// Keeps the toolbar across the whole client width, as a toolbar docked to the top edge.
class ClientArea : public QWidget
{
public:
    using QWidget::QWidget;
    QWidget* dockedTop = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (dockedTop)
            dockedTop->resize(width(), dockedTop->height());
    }
};

// A navigation bar over the whole card table; the window's load opens it on the catalogue.
DataControl* dataControl(QWidget* parent, const QString& name, const QRect& place, bool readOnly,
                         const QString& caption)
{
    auto* control = new DataControl(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    control->setFont(styles::valueFont());
    control->setRecordSource(catalogue::cardTableName);
    control->setReadOnly(readOnly);
    control->setCaption(caption);
    return control;
}

} // namespace

void frmZelviro::buildControls()
{
    setObjectName(QStringLiteral("frmZelviro"));
    setWindowTitle(QCoreApplication::translate("frmZelviro", "Zelviro TCG"));
    setWindowIcon(QIcon(QStringLiteral(":/zelviro/icon.png")));
    setFont(styles::windowFont());
    // Sizable, with system menu, close box and minimize button but no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new ClientArea(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);
    m_client = client;
    buildMenus();

    ImageList1 = new ImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    Toolbar1 = new SelectionToolbar(ImageList1, client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(twipsRect(0, 0, 9570, 870));
    client->dockedTop = Toolbar1;

    Frame1 = new QGroupBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(240, 960, 2415, 6135));
    Frame1->setFont(styles::frameFont());
    buildCreatureSide();

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(3060, 1080, 3465, 4575));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);

    Frame2 = new QGroupBox(client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(6960, 960, 2355, 6135));
    Frame2->setFont(styles::frameFont());
    buildCardSide();

    captionLabel(client, QStringLiteral("lblDatZelviro"),
                 QCoreApplication::translate("frmZelviro", "Scroll through Selected Zelviro"), 3540, 5790,
                 2535, 255, Qt::AlignHCenter);

    datZelviro = dataControl(client, QStringLiteral("datZelviro"), twipsRect(3360, 6030, 2895, 345), false,
                             QCoreApplication::translate("Selections", "Full Zelviro"));

    captionLabel(client, QStringLiteral("lblDBC"),
                 QCoreApplication::translate("frmZelviro", "Choose a Pokemon"), 3480, 6570, 1935, 255,
                 Qt::AlignHCenter);

    DBCombo1 = new NamePicker(client);
    DBCombo1->setObjectName(QStringLiteral("DBCombo1"));
    DBCombo1->setGeometry(twipsRect(3360, 6780, 1995, 345));
    DBCombo1->setFont(styles::valueFont());
    DBCombo1->setBoundText(QStringLiteral("DBCombo1"));
    DBCombo1->setFocusPolicy(Qt::StrongFocus);

    // The caught box and its caption.
    buildFields(CardField::Side::Client, client);

    CmdExit = new QPushButton(QCoreApplication::translate("frmZelviro", "Exit"), client);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setGeometry(twipsRect(7740, 7200, 855, 375));
    CmdExit->setAutoDefault(false);
    CmdExit->setDefault(false);
    CmdExit->setFocusPolicy(Qt::StrongFocus);

    // A bar the user cannot operate. It opens no recordset: nothing is bound to it and no
    // one reads it, so it shows its caption and arrows only.
    datCaught = dataControl(client, QStringLiteral("datCaught"), twipsRect(3360, 7260, 2895, 345), true,
                            QCoreApplication::translate("frmZelviro", "Caught Recordset"));
    datCaught->setEnabled(false);

    captionLabel(client, QStringLiteral("lbl_Copyright"),
                 QCoreApplication::translate("frmZelviro", "© 2026 the Zelviro TCG developers"), 60, 7440,
                 2955, 195);
}

void frmZelviro::buildMenus()
{
    mnuFile = menuBar()->addMenu(QCoreApplication::translate("frmZelviro", "&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFExit = mnuFile->addAction(QCoreApplication::translate("frmZelviro", "E&xit"));
    mnuFExit->setObjectName(QStringLiteral("mnuFExit"));
    // The collector's own tools, between the window's two menus.
    m_collection = new collection::CollectionMenu(this);
    menuBar()->addMenu(m_collection->menu());
    mnuHelp = menuBar()->addMenu(QCoreApplication::translate("frmZelviro", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHContents = mnuHelp->addAction(QCoreApplication::translate("frmZelviro", "&Help Contents"));
    mnuHContents->setObjectName(QStringLiteral("mnuHContents"));
    mnuHAbout = mnuHelp->addAction(QCoreApplication::translate("frmZelviro", "&About"));
    mnuHAbout->setObjectName(QStringLiteral("mnuHAbout"));
}

void frmZelviro::buildCreatureSide()
{
    QWidget* f = Frame1;
    titleLabel(f, QStringLiteral("lblLabel1(0)"), QCoreApplication::translate("frmZelviro", "Pokemon Info"),
               180, 180, 1875, 375);
    buildFields(CardField::Side::Creature, f);
}

void frmZelviro::buildCardSide()
{
    QWidget* f = Frame2;
    titleLabel(f, QStringLiteral("lblLabel1(1)"), QCoreApplication::translate("frmZelviro", "TCG Card Info"),
               240, 180, 1875, 375);
    buildFields(CardField::Side::Card, f);
}

void frmZelviro::buildFields(CardField::Side side, QWidget* parent)
{
    for (const CardField& field : cardFields()) {
        if (field.side != side)
            continue;
        const platform::TwipsRect& at = field.captionPlace;
        captionLabel(parent, QLatin1String(field.captionName), field.caption(), at.left, at.top, at.width,
                     at.height);
        m_fields.append({&field, buildField(field, parent)});
    }
}

QWidget* frmZelviro::buildField(const CardField& field, QWidget* parent)
{
    const QString name = QLatin1String(field.objectName);
    const platform::TwipsRect& at = field.place;
    switch (field.kind) {
    case CardField::Kind::ValueBox: {
        QLabel* box = valueBox(parent, name, at.left, at.top, at.width, at.height, field.alignment);
        const CardField::Colours& own = field.colours;
        if (own.background || own.text) {
            const QPalette shared = box->palette();
            styles::setColours(box, own.background ? QColor(own.background) : shared.color(QPalette::Window),
                               own.text ? QColor(own.text) : shared.color(QPalette::WindowText));
        }
        return box;
    }
    case CardField::Kind::TextArea:
        return styles::textArea(parent, name, at.left, at.top, at.width, at.height);
    case CardField::Kind::CaughtBox:
        Check1 = new QCheckBox(parent);
        Check1->setObjectName(name);
        Check1->setGeometry(twipsRect(at));
        styles::setColours(Check1, Qt::white, palette().color(QPalette::ButtonText));
        Check1->setFocusPolicy(Qt::StrongFocus);
        return Check1;
    case CardField::Kind::CountBox:
        txtCount = new QLineEdit(QStringLiteral("Text1"), parent);
        txtCount->setObjectName(name);
        txtCount->setGeometry(twipsRect(at));
        txtCount->setFont(styles::windowFont());
        styles::setColours(txtCount, Qt::white, palette().color(QPalette::WindowText));
        txtCount->setAlignment(Qt::AlignCenter);
        txtCount->setToolTip(QCoreApplication::translate("frmZelviro", "Enter Number of Cards you have"));
        txtCount->setFocusPolicy(Qt::StrongFocus);
        return txtCount;
    }
    return nullptr;
}

} // namespace browser
