// SPDX-License-Identifier: MIT
// The main window's controls, one line a control, with places and sizes in twips as the
// window's design gives them.
#include "browser/frmZelviro.h"

#include "catalogue/CardTable.h"
#include "browser/ControlStyles.h"
#include "browser/DataControl.h"
#include "browser/NamePicker.h"
#include "browser/SelectionToolbar.h"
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

// Both data controls open the catalogue file and the whole card table by themselves.
DataControl* dataControl(QWidget* parent, const QString& name, const QRect& place,
                         catalogue::Recordset::Kind kind, bool readOnly, const QString& caption)
{
    auto* control = new DataControl(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    control->setFont(styles::valueFont());
    control->setDatabaseName(catalogue::catalogueFileName);
    control->setRecordSource(catalogue::cardTableName);
    control->setRecordsetKind(kind);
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

    datZelviro = dataControl(client, QStringLiteral("datZelviro"), twipsRect(3360, 6030, 2895, 345),
                             catalogue::Recordset::Kind::Dynaset, false,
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

    captionLabel(client, QStringLiteral("Label3"), QCoreApplication::translate("frmZelviro", "Caught it?"),
                 5580, 6840, 735, 195);

    // The box alone: its caption has no room to show.
    Check1 = new QCheckBox(client);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(6420, 6840, 195, 195));
    styles::setColours(Check1, Qt::white, palette().color(QPalette::ButtonText));
    Check1->setFocusPolicy(Qt::StrongFocus);

    CmdExit = new QPushButton(QCoreApplication::translate("frmZelviro", "Exit"), client);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    CmdExit->setGeometry(twipsRect(7740, 7200, 855, 375));
    CmdExit->setAutoDefault(false);
    CmdExit->setDefault(false);
    CmdExit->setFocusPolicy(Qt::StrongFocus);

    // Bound to the whole table for the name picker's own value; the user cannot operate it.
    datCaught = dataControl(client, QStringLiteral("datCaught"), twipsRect(3360, 7260, 2895, 345),
                            catalogue::Recordset::Kind::Snapshot, true,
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
    titleLabel(f, QStringLiteral("lblLabel1(0)"), QStringLiteral("Pokemon Info"), 180, 180, 1875, 375);
    captionLabel(f, QStringLiteral("lblName(0)"), QStringLiteral("Name"), 120, 600, 555, 255);
    QLabel* name = valueBox(f, QStringLiteral("LblP_Name(0)"), 120, 780, 1515, 315);
    styles::setColours(name, Qt::white, QColor(0, 0, 255));
    captionLabel(f, QStringLiteral("lblEV_FROM"), QStringLiteral("Evolves From"), 120, 1140, 1335, 195);
    valueBox(f, QStringLiteral("lblC_EVOLVES_FROM(1)"), 120, 1320, 1515, 315);
    captionLabel(f, QStringLiteral("lblElement"), QStringLiteral("Element"), 120, 1680, 675, 255);
    valueBox(f, QStringLiteral("lblP_Element"), 120, 1860, 1515, 315);
    captionLabel(f, QStringLiteral("lblType"), QStringLiteral("Type"), 120, 2220, 555, 255);
    valueBox(f, QStringLiteral("lblP_Type"), 120, 2400, 1155, 315);
    captionLabel(f, QStringLiteral("lblNumber"), QStringLiteral("Zelviro #"), 1440, 2220, 855, 195);
    valueBox(f, QStringLiteral("lblP_Number"), 1440, 2400, 735, 315);
    captionLabel(f, QStringLiteral("lblTech"), QStringLiteral("Techniques"), 120, 2760, 855, 255);
    valueBox(f, QStringLiteral("lblP_Technique"), 120, 2940, 2055, 735, Qt::AlignLeft);
    captionLabel(f, QStringLiteral("lblOther_Tech"), QStringLiteral("Other Techniques"), 120, 3720, 1335,
                 255);
    valueBox(f, QStringLiteral("lblP_Other"), 120, 3900, 2055, 975, Qt::AlignLeft);
    captionLabel(f, QStringLiteral("lblEv_mode"), QStringLiteral("Evolution"), 120, 4980, 675, 195);
    valueBox(f, QStringLiteral("lblP_EvMode"), 120, 5160, 975, 315);
    captionLabel(f, QStringLiteral("Label1"), QStringLiteral("Stage"), 1200, 4980, 615, 195);
    valueBox(f, QStringLiteral("Label2"), 1200, 5160, 1155, 315);
    captionLabel(f, QStringLiteral("lblEvolves_at"), QStringLiteral("Evolves at"), 120, 5580, 795, 195);
    valueBox(f, QStringLiteral("lblP_EvLevel"), 120, 5760, 975, 315);
    captionLabel(f, QStringLiteral("lblRarity"), QStringLiteral("Rarity"), 1200, 5580, 495, 195);
    valueBox(f, QStringLiteral("lblC_Rare_Symbol"), 1200, 5760, 1155, 315);
}

void frmZelviro::buildCardSide()
{
    QWidget* f = Frame2;
    titleLabel(f, QStringLiteral("lblLabel1(1)"), QStringLiteral("TCG Card Info"), 240, 180, 1875, 375);
    captionLabel(f, QStringLiteral("lblStage"), QStringLiteral("Card Set"), 120, 600, 855, 195);
    QLabel* set = valueBox(f, QStringLiteral("lblC_Set"), 120, 780, 915, 315);
    styles::setColours(set, set->palette().color(QPalette::Window), QColor(0, 128, 0));
    captionLabel(f, QStringLiteral("lblHitPoints(2)"), QStringLiteral("Hit Points"), 1440, 600, 735, 195);
    QLabel* hitPoints = valueBox(f, QStringLiteral("lblC_HITPOINTS"), 1440, 780, 735, 315);
    styles::setColours(hitPoints, hitPoints->palette().color(QPalette::Window), QColor(255, 0, 0));
    captionLabel(f, QStringLiteral("lblHeight"), QStringLiteral("Height"), 120, 1200, 675, 195);
    valueBox(f, QStringLiteral("lblC_Height"), 120, 1380, 915, 315);
    captionLabel(f, QStringLiteral("lblWeight"), QStringLiteral("Weight"), 1440, 1200, 555, 195);
    valueBox(f, QStringLiteral("lblC_Weight"), 1440, 1380, 735, 315);
    captionLabel(f, QStringLiteral("lblDesc"), QStringLiteral("Poke - Facts"), 120, 1800, 1095, 195);
    txtDescription = styles::textArea(f, QStringLiteral("txtDescription"), 120, 1980, 2115, 1035);
    captionLabel(f, QStringLiteral("lblPower"), QStringLiteral("PokeMon Power or Attack"), 120, 3120, 2055,
                 195);
    txtPower = styles::textArea(f, QStringLiteral("txtPower"), 120, 3300, 2115, 1035);
    captionLabel(f, QStringLiteral("lblAttack"), QStringLiteral("Additional Attack"), 120, 4440, 1335, 195);
    txtAttack = styles::textArea(f, QStringLiteral("txtAttack"), 120, 4620, 2115, 795);
    captionLabel(f, QStringLiteral("Label4"), QStringLiteral("How Many?"), 120, 5580, 915, 195);

    txtCount = new QLineEdit(QStringLiteral("Text1"), f);
    txtCount->setObjectName(QStringLiteral("txtCount"));
    txtCount->setGeometry(twipsRect(120, 5760, 855, 285));
    txtCount->setFont(styles::windowFont());
    styles::setColours(txtCount, Qt::white, palette().color(QPalette::WindowText));
    txtCount->setAlignment(Qt::AlignCenter);
    txtCount->setToolTip(QCoreApplication::translate("frmZelviro", "Enter Number of Cards you have"));
    txtCount->setFocusPolicy(Qt::StrongFocus);

    captionLabel(f, QStringLiteral("lblCardIndex"), QStringLiteral("Card Index"), 1440, 5580, 855, 195);
    valueBox(f, QStringLiteral("lblC_Card_Index"), 1440, 5760, 855, 315);
}

} // namespace browser
