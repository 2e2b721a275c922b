// SPDX-License-Identifier: MIT
#include "TestSuite.h"

#include <QApplication>
#include <QTest>

#include <map>
#include <memory>
#include <string>

namespace testsuite {

namespace {

std::map<std::string, Factory>& classes()
{
    static std::map<std::string, Factory> registered;
    return registered;
}

} // namespace

bool add(const char* name, Factory factory)
{
    classes()[name] = factory;
    return true;
}

} // namespace testsuite

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);

    QStringList arguments = app.arguments();
    QString only;
    if (arguments.size() > 1 && testsuite::classes().count(arguments.at(1).toStdString())) {
        only = arguments.takeAt(1);
    }
    int failedClasses = 0;
    for (const auto& [name, factory] : testsuite::classes()) {
        if (!only.isEmpty() && only.toStdString() != name)
            continue;
        std::unique_ptr<QObject> test(factory());
        if (QTest::qExec(test.get(), arguments) != 0)
            ++failedClasses;
    }
    return failedClasses == 0 ? 0 : 1;
}
