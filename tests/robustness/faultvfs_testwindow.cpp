// SPDX-License-Identifier: MIT
#include "faultvfs_testwindow.h"

#include "catalogue/CardTable.h"
#include "catalogue/CountCheck.h"
#include "catalogue/Module1.h"
#include "platform/MessageBoxes.h"
#include "browser/UnsavedChange.h"

#include <QTest>
#include <QToolButton>

TestWindow::TestWindow(catalogue::Recordset::Kind kind) : window(std::make_unique<QWidget>())
{
    namespace column = catalogue::column;
    bar = new browser::DataControl(window.get());
    bar->setGeometry(0, 0, 193, 23);
    bar->setRecordSource(catalogue::cardTableName);
    bar->setRecordsetKind(kind);
    caught = new QCheckBox(window.get());
    caught->setGeometry(0, 30, 20, 20);
    count = new QLineEdit(window.get());
    count->setGeometry(0, 60, 80, 20);
    name = new QLabel(window.get());
    name->setGeometry(0, 90, 120, 20);
    bar->bindCheckBox(caught, column::Caught);
    bar->bindLineEdit(count, column::C_COUNT, [](const QString& text) {
        return catalogue::countValueToStore(catalogue::checkCount(text));
    });
    bar->bindLabel(name, column::P_NAME);
    // A leave that could not write, or a card that could not be read, is told as the main
    // window tells it.
    QObject::connect(bar, &browser::DataControl::writeFailed, window.get(),
                     [this](const QString& card, const QString& reason) {
                         platform::messageBoxes().inform(window.get(),
                                                         browser::unsavedOnLeaveMessage(card, reason));
                     });
    QObject::connect(bar, &browser::DataControl::readFailed, window.get(),
                     [this](const QString& card, const QString& reason) {
                         platform::messageBoxes().inform(window.get(),
                                                         browser::unreadableCardMessage({}, card, reason));
                     });
}

bool TestWindow::open(catalogue::OpenError* error)
{
    // A connection of the window's own, as another window of the program would have.
    auto connection = catalogue::CatalogueDatabase::open(catalogue::Module1::workingFolderCatalogue(), error);
    if (!connection || !bar->openSource(std::move(connection), error))
        return false;
    window->show();
    return true;
}

void TestWindow::click(const char* button)
{
    QTest::mouseClick(bar->findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}
