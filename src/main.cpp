// SPDX-License-Identifier: MIT
// Zelviro TCG: browses the card catalogue "Zelviro2.mdb" of the working directory.
#include "Fonts.h"
#include "frmZelviro.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelviro TCG"));
    QApplication::setOrganizationName(QStringLiteral("Zelviro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zelviro/icon.png")));
    platform::registerFonts();

    // The window is unloaded when it closes; the program ends once no window is left,
    // so an About box still open keeps it running.
    auto* window = new browser::frmZelviro;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->load()) {
        delete window;
        return 1;
    }
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window,
                     &browser::frmZelviro::saveOnSessionEnd);
    window->show();
    return app.exec();
}
