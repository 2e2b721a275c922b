// SPDX-License-Identifier: MIT
#include "about/frmAbout.h"

#include "about/EmboldenedLabel.h"
#include "about/LineControl.h"

#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "Version.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace about {

namespace {

const QString iconResource = QStringLiteral(":/zelviro/icon.png");

// The launcher's one message (SystemInfoLauncher::unavailableMessage), which the box shows
// in its own language.
[[maybe_unused]] const char* const unavailableText =
    QT_TRANSLATE_NOOP("about::frmAbout", "System Information Is Unavailable At This Time");

// The one box showOne() has open; cleared as soon as that box closes, so an About chosen
// before its deferred deletion builds a new box.
QPointer<frmAbout> openBox;

// An emboldened label draws its bold text bold even in a face without a bold weight.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                  bool emboldened = false)
{
    QLabel* label = emboldened ? new about::EmboldenedLabel(text, parent) : new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void makeBlack(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QRect& place, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

frmAbout::frmAbout(platform::Registry& registry, platform::NormalFileCheck& files,
                   platform::ProcessStarter& starter, platform::DesktopSystemInfo* desktop)
    : QDialog(nullptr), m_launcher(registry, files, starter, [this, desktop](const std::string& message) {
          // The registry's steps found no tool to start: the desktop's own program, where
          // there is one, serves as the tool does; the message only where there is none.
          if (desktop && desktop->start())
              return;
          platform::messageBoxes().inform(this, tr(message.c_str()));
          returnFocusToSystemInfo();
      })
{
    platform::registerFonts();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Zelviro TCG"));
    // A tool window has no task-bar entry and no minimise or maximise button; the title
    // bar keeps its close box. Without an owner it stays beside the main window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // A tool window would not keep the program running by itself; this box does, as long
    // as it is open, like any other window of the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow, true);
    setModal(false);
    setFont(platform::pixelFont(QStringLiteral("MS Sans Serif"), 11));
    if (QFile::exists(iconResource))
        setWindowIcon(QIcon(iconResource));

    // Client area 5730 x 3555 at its stored place on the screen.
    setGeometry(QRect(platform::twipsPoint(2340, 1935), platform::twipsSize(5730, 3555)));
    setFixedSize(platform::twipsSize(5730, 3555));

    buildControls();
}

frmAbout::~frmAbout() = default;

void frmAbout::buildControls()
{
    using platform::twipsRect;

    // The icon in a sunken two-pixel border; the box sizes itself to its picture.
    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName(QStringLiteral("picIcon"));
    m_picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picIcon->setLineWidth(2);
    m_picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A picture cannot show the focus: Tab passes it by.
    m_picIcon->setFocusPolicy(Qt::NoFocus);
    m_picIcon->setAccessibleName(tr("Zelviro TCG icon"));
    m_picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    const QPixmap icon(QFile::exists(iconResource) ? iconResource : QString());
    if (!icon.isNull()) {
        m_picIcon->setPixmap(icon);
        const int border = 2 * m_picIcon->frameWidth();
        m_picIcon->resize(icon.deviceIndependentSize().toSize() + QSize(border, border));
    }

    m_lblTitle = makeLabel(this, "lblTitle", twipsRect(1050, 240, 3885, 300),
                           tr("Zelviro TCG - V%1").arg(QStringLiteral(ZELVIRO_VERSION)), true);
    m_lblTitle->setFont(platform::pixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    makeBlack(m_lblTitle);

    m_lblDescription = makeLabel(this, "lblDescription", twipsRect(1020, 720, 3885, 330),
                                 tr("We Caught 'em All - Now you can too!"));
    m_lblDescription->setFont(platform::pixelFont(QStringLiteral("Comic Sans MS"), 13, true));
    makeBlack(m_lblDescription);

    m_lblVersion = makeLabel(this, "lblVersion", twipsRect(960, 2160, 3885, 225),
                             tr("Copyright © the Zelviro TCG authors"));

    // The etched separator: a grey line with a white one a pixel lower and further right.
    m_line1Grey = new LineControl(90, 2445, 5654, 2445, 1, QColor(128, 128, 128), this);
    m_line1Grey->setObjectName(QStringLiteral("Line1(1)"));
    m_line1White = new LineControl(105, 2460, 5654, 2460, 2, Qt::white, this);
    m_line1White->setObjectName(QStringLiteral("Line1(0)"));

    m_cmdOK = makeButton(this, "cmdOK", twipsRect(4245, 2625, 1260, 345), tr("OK"));
    m_cmdOK->setDefault(true);
    m_cmdOK->setAccessibleDescription(tr("Closes this box"));

    m_lblDisclaimer = makeLabel(this, "lblDisclaimer", twipsRect(240, 2640, 3330, 825),
                                tr("Zelviro TCG is neither endorsed nor authorised by the holders "
                                   "of the rights in the Pokémon trading card game."));
    makeBlack(m_lblDisclaimer);

    m_cmdSysInfo = makeButton(this, "cmdSysInfo", twipsRect(4260, 3075, 1245, 345), tr("&System Info..."));

    m_cmdSysInfo->setAccessibleDescription(tr("Starts the system-information tool"));

    // Tab order: OK, System Info; OK has the focus when the box opens. Enter presses the
    // focused button, or OK as the default one.
    setTabOrder(m_cmdOK, m_cmdSysInfo);
    m_cmdOK->setFocus(Qt::OtherFocusReason);

    connect(m_cmdOK, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
}

frmAbout* frmAbout::showOne()
{
    if (!openBox)
        openBox = new frmAbout(platform::systemRegistry(), platform::systemNormalFileCheck(),
                               platform::systemProcessStarter(), platform::systemDesktopSystemInfo());
    openBox->show();
    openBox->raise();
    openBox->activateWindow();
    return openBox;
}

frmAbout* frmAbout::openOne() { return openBox; }

void frmAbout::StartSysInfo() { m_launcher.startSysInfo(); }

void frmAbout::returnFocusToSystemInfo()
{
    // The box is a window of its own with no owner: when the message over it goes, the
    // window system may give the keys to the main window instead, or, with no window
    // manager, to no window at all. The user pressed System Info and is still in this box.
    if (!isVisible())
        return;
    raise();
    activateWindow();
    m_cmdSysInfo->setFocus(Qt::OtherFocusReason);
}

bool frmAbout::GetKeyValue(quint32& KeyRoot, QString& KeyName, QString& SubKeyRef, QString& KeyVal)
{
    std::uint32_t root = KeyRoot;
    const QByteArray keyName = KeyName.toLocal8Bit();
    const QByteArray valueName = SubKeyRef.toLocal8Bit();
    std::string name(keyName.constData(), std::size_t(keyName.size()));
    std::string value(valueName.constData(), std::size_t(valueName.size()));
    std::string text;
    const bool read = m_launcher.getKeyValue(root, name, value, text);
    KeyVal = QString::fromLocal8Bit(QByteArray(text.data(), qsizetype(text.size())));
    return read;
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Esc presses OK as the cancel button, whichever control has the focus.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted() && openBox == this)
        openBox = nullptr;
}

} // namespace about
