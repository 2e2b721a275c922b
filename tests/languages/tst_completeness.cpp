// SPDX-License-Identifier: MIT
// Every text of the programs is translated in every language shipped. lupdate reads the
// sources afresh, so a text added without updating the .ts files fails here as well as one
// left unfinished in them; each translation keeps its source's placeholders, access key and
// line ends.
#include "TranslationFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString key(const translationfiles::Message& message)
{
    return message.context + QLatin1String(" | ") + message.source +
        (message.comment.isEmpty() ? QString() : QLatin1String(" (") + message.comment + QLatin1Char(')'));
}

// The %1 ... %9, %L1 ... and %n a text holds, in order of their numbers.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?[1-9]|L?n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAccessKey(const QString& text)
{
    return QString(text).remove(QLatin1String("&&")).contains(QLatin1Char('&'));
}

} // namespace

class tst_Completeness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void translationsKeepTheirSource_data();
    void translationsKeepTheirSource();

private:
    QList<translationfiles::Message> m_sources; // as lupdate finds them in the code now
};

void tst_Completeness::initTestCase()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString ts = scratch.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZELVIRO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral(ZELVIRO_SOURCE_DIR "/src"),
                   QStringLiteral(ZELVIRO_SOURCE_DIR "/tools"), QStringLiteral("-ts"), ts});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());
    QString error;
    QVERIFY2(translationfiles::readFile(ts, &m_sources, &error), qPrintable(error));
    // Every program's texts: the window's, the messages', the tools' and the launcher's.
    QVERIFY2(m_sources.size() > 300, qPrintable(QString::number(m_sources.size())));
}

void tst_Completeness::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translationfiles::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_Completeness::everyTextTranslated()
{
    QFETCH(QString, language);
    QList<translationfiles::Message> messages;
    QString error;
    QVERIFY2(translationfiles::read(language, &messages, &error), qPrintable(error));
    QHash<QString, translationfiles::Message> shipped;
    for (const translationfiles::Message& message : std::as_const(messages))
        shipped.insert(key(message), message);
    QStringList missing;
    for (const translationfiles::Message& source : std::as_const(m_sources)) {
        const auto found = shipped.constFind(key(source));
        if (found == shipped.cend())
            missing << QStringLiteral("not in zelviro_%1.ts (run the target update_translations): %2")
                           .arg(language, key(source));
        else if (!found->finished || found->translation.isEmpty())
            missing << QStringLiteral("not translated: %1").arg(key(source));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void tst_Completeness::translationsKeepTheirSource_data() { everyTextTranslated_data(); }

void tst_Completeness::translationsKeepTheirSource()
{
    QFETCH(QString, language);
    QList<translationfiles::Message> messages;
    QString error;
    QVERIFY2(translationfiles::read(language, &messages, &error), qPrintable(error));
    QStringList faults;
    for (const translationfiles::Message& message : std::as_const(messages)) {
        if (message.translation.isEmpty())
            continue;
        // Each plural form on its own line holds what the source holds.
        const QStringList forms =
            message.plural ? message.translation.split(QLatin1Char('\n')) : QStringList{message.translation};
        for (const QString& form : forms) {
            if (placeholders(form) != placeholders(message.source))
                faults << QStringLiteral("placeholders differ: %1 -> %2").arg(key(message), form);
        }
        if (hasAccessKey(message.source) != hasAccessKey(message.translation))
            faults << QStringLiteral("access key: %1 -> %2").arg(key(message), message.translation);
        if (message.source.endsWith(QLatin1Char('\n')) != message.translation.endsWith(QLatin1Char('\n')))
            faults << QStringLiteral("line end: %1").arg(key(message));
        // A toolbar caption's closing blank, and a listing line's indent, are part of the text.
        if (message.source.endsWith(QLatin1Char(' ')) != message.translation.endsWith(QLatin1Char(' ')) ||
            message.source.startsWith(QLatin1String("  ")) !=
                message.translation.startsWith(QLatin1String("  ")))
            faults << QStringLiteral("blanks around: %1 -> \"%2\"").arg(key(message), message.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_Completeness)
#include "tst_completeness.moc"
