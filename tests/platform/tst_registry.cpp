// SPDX-License-Identifier: MIT
// The registry stand-ins: the in-memory registry answers the shared cases as advapi32 does
// under Wine, keeps to its access rules, and the %NAME% expansion follows Windows.
#include "platform/InMemoryRegistry.h"
#include "RegistryCases.h"
#include "platform/RegistryNone.h"
#include "RegistryFixture.h"

#include <QTest>

namespace reg = platform::reg;

class RegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void answersAsAdvapi32_data();
    void answersAsAdvapi32();
    void namesIgnoreLetterCase();
    void readOnlyKeyOpensForReadingOnly_data();
    void readOnlyKeyOpensForReadingOnly();
    void unknownRootIsRefused();
    void closedKeyCannotBeRead();
    void sizeAloneWithoutBuffer();
    void recordsEveryOpen();
    void noneRegistryHoldsNothing();
    void expansion_data();
    void expansion();
};

void RegistryTest::answersAsAdvapi32_data()
{
    QTest::addColumn<int>("index");
    const auto cases = registrycases::valueCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name.c_str()) << int(i);
}

void RegistryTest::answersAsAdvapi32()
{
    QFETCH(int, index);
    const auto value = registrycases::valueCases().at(std::size_t(index));
    platform::InMemoryRegistry registry;
    registryfixture::fillWithCases(registry);

    platform::RegistryHandle key = 0;
    const long opened = registry.openKey(reg::HKeyLocalMachine, value.key, 0, reg::KeyRead, key);
    if (value.key == registrycases::missingKey) {
        QCOMPARE(opened, reg::ErrorFileNotFound);
        QCOMPARE(registry.openHandles(), std::size_t(0));
        return;
    }
    QCOMPARE(opened, reg::ErrorSuccess);
    unsigned char buffer[1024] = {};
    std::uint32_t size = sizeof buffer;
    std::uint32_t type = 0;
    const long result = registry.queryValue(key, value.name, type, buffer, size);
    QCOMPARE(registry.closeKey(key), reg::ErrorSuccess);
    QCOMPARE(registry.openHandles(), std::size_t(0));

    QCOMPARE(result, value.result);
    if (!value.stored)
        return;
    QCOMPARE(type, value.type);
    QCOMPARE(size, value.size);
    if (result == reg::ErrorSuccess)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)),
                 registryfixture::arrayOf(value.data));
}

void RegistryTest::namesIgnoreLetterCase()
{
    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                       "C:\\x.exe");
    platform::RegistryHandle key = 0;
    QCOMPARE(registry.openKey(reg::HKeyLocalMachine, "software\\microsoft\\shared tools\\msinfo", 0,
                              reg::KeyRead, key),
             reg::ErrorSuccess);
    unsigned char buffer[64] = {};
    std::uint32_t size = sizeof buffer;
    std::uint32_t type = 0;
    QCOMPARE(registry.queryValue(key, "Path", type, buffer, size), reg::ErrorSuccess);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer)), QByteArray("C:\\x.exe"));
    // Another root is another key.
    platform::RegistryHandle other = 0;
    QCOMPARE(registry.openKey(reg::HKeyCurrentUser, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0,
                              reg::KeyRead, other),
             reg::ErrorFileNotFound);
    registry.closeKey(key);
}

void RegistryTest::readOnlyKeyOpensForReadingOnly_data()
{
    QTest::addColumn<quint32>("access");
    QTest::addColumn<long>("result");
    QTest::newRow("reading rights") << reg::KeyRead << reg::ErrorSuccess;
    QTest::newRow("query only") << reg::KeyQueryValue << reg::ErrorSuccess;
    // What the About box of old asked for: every right of a key, writing included.
    QTest::newRow("read and write rights") << quint32(0x2003F) << reg::ErrorAccessDenied;
    QTest::newRow("set value") << reg::KeySetValue << reg::ErrorAccessDenied;
}

void RegistryTest::readOnlyKeyOpensForReadingOnly()
{
    QFETCH(quint32, access);
    QFETCH(long, result);
    platform::InMemoryRegistry registry;
    registry.setReadOnly(reg::HKeyLocalMachine, "Software\\Locked");
    platform::RegistryHandle key = 0;
    QCOMPARE(registry.openKey(reg::HKeyLocalMachine, "Software\\Locked", 0, access, key), result);
    QCOMPARE(registry.openHandles(), std::size_t(result == reg::ErrorSuccess ? 1 : 0));
}

void RegistryTest::unknownRootIsRefused()
{
    platform::InMemoryRegistry registry;
    registry.addKey(reg::HKeyLocalMachine, "Software");
    platform::RegistryHandle key = 0;
    QCOMPARE(registry.openKey(0x12345678u, "Software", 0, reg::KeyRead, key), reg::ErrorInvalidHandle);
    QCOMPARE(key, platform::RegistryHandle(0));
}

void RegistryTest::closedKeyCannotBeRead()
{
    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, "Software\\A", "V", "x");
    platform::RegistryHandle key = 0;
    QCOMPARE(registry.openKey(reg::HKeyLocalMachine, "Software\\A", 0, reg::KeyRead, key), reg::ErrorSuccess);
    QCOMPARE(registry.closeKey(key), reg::ErrorSuccess);
    unsigned char buffer[8] = {};
    std::uint32_t size = sizeof buffer;
    std::uint32_t type = 0;
    QCOMPARE(registry.queryValue(key, "V", type, buffer, size), reg::ErrorInvalidHandle);
    QCOMPARE(registry.closeKey(key), reg::ErrorInvalidHandle);
}

void RegistryTest::sizeAloneWithoutBuffer()
{
    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, "Software\\A", "V", "hello");
    platform::RegistryHandle key = 0;
    registry.openKey(reg::HKeyLocalMachine, "Software\\A", 0, reg::KeyRead, key);
    std::uint32_t size = 0;
    std::uint32_t type = 0;
    QCOMPARE(registry.queryValue(key, "V", type, nullptr, size), reg::ErrorSuccess);
    QCOMPARE(size, 6u);
    QCOMPARE(type, reg::RegSz);
    // A buffer one byte short: more data, and the size needed.
    unsigned char buffer[5] = {};
    size = sizeof buffer;
    QCOMPARE(registry.queryValue(key, "V", type, buffer, size), reg::ErrorMoreData);
    QCOMPARE(size, 6u);
    registry.closeKey(key);
}

void RegistryTest::recordsEveryOpen()
{
    platform::InMemoryRegistry registry;
    registry.addKey(reg::HKeyLocalMachine, "Software\\A");
    platform::RegistryHandle key = 0;
    registry.openKey(reg::HKeyLocalMachine, "Software\\A", 0, reg::KeyRead, key);
    registry.openKey(reg::HKeyUsers, "Nothing", 1, reg::KeyQueryValue, key);
    QCOMPARE(registry.opens().size(), std::size_t(2));
    QCOMPARE(registry.opens()[1].root, reg::HKeyUsers);
    QCOMPARE(registry.opens()[1].subKey, std::string("Nothing"));
    QCOMPARE(registry.opens()[1].options, 1u);
    QCOMPARE(registry.opens()[1].access, reg::KeyQueryValue);
    QVERIFY(registry.wasOpened("software\\a"));
    QVERIFY(!registry.wasOpened("Software"));
}

void RegistryTest::noneRegistryHoldsNothing()
{
    platform::RegistryNone registry;
    platform::RegistryHandle key = 42;
    QCOMPARE(registry.openKey(reg::HKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", 0,
                              reg::KeyRead, key),
             reg::ErrorFileNotFound);
    QCOMPARE(key, platform::RegistryHandle(0));
#ifndef _WIN32
    platform::RegistryHandle systemKey = 0;
    QCOMPARE(
        platform::systemRegistry().openKey(reg::HKeyLocalMachine, "SOFTWARE", 0, reg::KeyRead, systemKey),
        reg::ErrorFileNotFound);
#endif
}

void RegistryTest::expansion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expanded");
    QTest::newRow("a variable") << QByteArray("%Tools%\\a.exe") << QByteArray("C:\\T\\a.exe");
    QTest::newRow("letter case of the name") << QByteArray("%TOOLS%") << QByteArray("C:\\T");
    QTest::newRow("twice") << QByteArray("%tools%;%tools%") << QByteArray("C:\\T;C:\\T");
    QTest::newRow("an unset name stays") << QByteArray("%Unset%\\a") << QByteArray("%Unset%\\a");
    QTest::newRow("its closing sign opens no name")
        << QByteArray("%Unset%Tools%") << QByteArray("%Unset%Tools%");
    QTest::newRow("an empty name") << QByteArray("%%Tools%") << QByteArray("%%Tools%");
    QTest::newRow("an unset name before a set one")
        << QByteArray("%Unset%\\%Tools%") << QByteArray("%Unset%\\C:\\T");
    QTest::newRow("two signs") << QByteArray("100%%") << QByteArray("100%%");
    QTest::newRow("unclosed") << QByteArray("%Tools") << QByteArray("%Tools");
    QTest::newRow("no names") << QByteArray("C:\\plain") << QByteArray("C:\\plain");
    QTest::newRow("ends at a NUL") << QByteArray("%Tools%\0%Tools%", 15) << QByteArray("C:\\T");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void RegistryTest::expansion()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expanded);
    platform::InMemoryRegistry registry;
    registry.setEnvironment("Tools", "C:\\T");
    QCOMPARE(registryfixture::arrayOf(registry.expandStrings(registryfixture::bytesOf(text))), expanded);
}

QTEST_MAIN(RegistryTest)
#include "tst_registry.moc"
