// SPDX-License-Identifier: MIT
// frmAbout::GetKeyValue over the in-memory registry: the shared table of values (the same
// cases that the Windows test reads from the real registry), the rights it asks for, the
// text decoding, and the number text.
#include "about/frmAbout.h"

#include "platform/InMemoryRegistry.h"
#include "RegistryCases.h"
#include "about/SystemInfoLauncher.h"
#include "RegistryFixture.h"

#include <QTest>

#include <memory>

using about::frmAbout;

namespace reg = platform::reg;
using registrycases::Outcome;

Q_DECLARE_METATYPE(Outcome)

namespace {

struct Reading
{
    Outcome outcome;
    QString keyVal;
    // The other arguments as they came back.
    quint32 keyRoot;
    QString keyName;
    QString subKeyRef;
};

// One GetKeyValue call as a caller makes it.
Reading readValue(platform::InMemoryRegistry& registry, quint32 root, const QString& keyName,
                  const QString& valueName, const QString& before = QStringLiteral("before"))
{
    platform::RecordingNormalFileCheck files;
    platform::RecordingProcessStarter starter;
    std::unique_ptr<frmAbout> box(new frmAbout(registry, files, starter));
    Reading reading{Outcome::NotRead, before, root, keyName, valueName};
    try {
        reading.outcome =
            box->GetKeyValue(reading.keyRoot, reading.keyName, reading.subKeyRef, reading.keyVal)
            ? Outcome::Read
            : Outcome::NotRead;
    } catch (const about::EmptyRegistryData&) {
        reading.outcome = Outcome::Fault;
    }
    return reading;
}

} // namespace

class GetKeyValueTest : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void asksForReadingRightsOnly();
    void readsAKeyThatMayNotBeChanged();
    void textIsLocal8Bit();
    void numberText_data();
    void numberText();
};

void GetKeyValueTest::table_data()
{
    QTest::addColumn<int>("index");
    const auto cases = registrycases::valueCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name.c_str()) << int(i);
}

void GetKeyValueTest::table()
{
    QFETCH(int, index);
    const auto value = registrycases::valueCases().at(std::size_t(index));
    platform::InMemoryRegistry registry;
    registryfixture::fillWithCases(registry);

    const Reading reading = readValue(registry, reg::HKeyLocalMachine, QString::fromStdString(value.key),
                                      QString::fromStdString(value.name));
    QCOMPARE(reading.outcome, value.outcome);
    switch (value.outcome) {
    case Outcome::Read:
        QCOMPARE(reading.keyVal, QString::fromLocal8Bit(registryfixture::arrayOf(value.keyVal)));
        break;
    case Outcome::NotRead:
        QCOMPARE(reading.keyVal, QString());
        break;
    case Outcome::Fault:
        // Stopped before it set anything.
        QCOMPARE(reading.keyVal, QStringLiteral("before"));
        break;
    }
    // The key and value names come back as they went in, and no key is left open.
    QCOMPARE(reading.keyRoot, reg::HKeyLocalMachine);
    QCOMPARE(reading.keyName, QString::fromStdString(value.key));
    QCOMPARE(reading.subKeyRef, QString::fromStdString(value.name));
    QCOMPARE(registry.openHandles(), std::size_t(0));
    QCOMPARE(registry.opens().size(), std::size_t(1));
}

void GetKeyValueTest::asksForReadingRightsOnly()
{
    platform::InMemoryRegistry registry;
    registryfixture::fillWithCases(registry);
    readValue(registry, reg::HKeyLocalMachine, QString::fromStdString(registrycases::valuesKey),
              QStringLiteral("Str"));
    QCOMPARE(registry.opens().size(), std::size_t(1));
    QCOMPARE(registry.opens()[0].root, reg::HKeyLocalMachine);
    QCOMPARE(registry.opens()[0].options, 0u);
    QCOMPARE(registry.opens()[0].access, quint32(0x20019));
}

void GetKeyValueTest::readsAKeyThatMayNotBeChanged()
{
    platform::InMemoryRegistry registry;
    registry.setReadOnly(reg::HKeyLocalMachine, "Software\\Locked");
    registry.setString(reg::HKeyLocalMachine, "Software\\Locked", "PATH", "C:\\Tools\\info.exe");
    const Reading reading = readValue(registry, reg::HKeyLocalMachine, QStringLiteral("Software\\Locked"),
                                      QStringLiteral("PATH"));
    QCOMPARE(reading.outcome, Outcome::Read);
    QCOMPARE(reading.keyVal, QStringLiteral("C:\\Tools\\info.exe"));
}

// Names go out and text comes back in the 8-bit code page, here UTF-8 (C.UTF-8).
void GetKeyValueTest::textIsLocal8Bit()
{
    platform::InMemoryRegistry registry;
    registry.setString(reg::HKeyLocalMachine, "Software\\Caf\xC3\xA9", "N\xC3\xA4me",
                       "C:\\Caf\xC3\xA9\\info.exe");
    const Reading reading =
        readValue(registry, reg::HKeyLocalMachine, QStringLiteral("Software\\Café"), QStringLiteral("Näme"));
    QCOMPARE(reading.outcome, Outcome::Read);
    QCOMPARE(reading.keyVal, QStringLiteral("C:\\Café\\info.exe"));
}

void GetKeyValueTest::numberText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::newRow("no bytes") << QByteArray() << QStringLiteral("0");
    QTest::newRow("1024 less its final NUL") << QByteArray("\x00\x04\x00", 3) << QStringLiteral("1024");
    QTest::newRow("last byte is the highest") << QByteArray("\x01\x02", 2) << QStringLiteral("513");
    QTest::newRow("all bits of 32") << QByteArray("\xFF\xFF\xFF\xFF", 4) << QStringLiteral("4294967295");
    QTest::newRow("all bits of 64") << QByteArray(8, '\xFF') << QStringLiteral("18446744073709551615");
    QTest::newRow("longer than 64 bits")
        << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\xA9", 9) << QStringLiteral("&hA90807060504030201");
}

void GetKeyValueTest::numberText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(about::numberText(registryfixture::bytesOf(data))), text);
}

QTEST_MAIN(GetKeyValueTest)
#include "tst_getkeyvalue.moc"
