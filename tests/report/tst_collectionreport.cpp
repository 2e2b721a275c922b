// SPDX-License-Identifier: MIT
// The collection report: the figures of every set read from a small catalogue, the page
// that shows them, and values from the catalogue shown as text, never as markup.
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "CatalogueFixture.h"
#include "report/CollectionFigures.h"
#include "report/CountFormat.h"
#include "report/HtmlReport.h"
#include "report/HtmlText.h"
#include "ReportPage.h"
#include "report/ReportTemplate.h"
#include "catalogue/StoredValue.h"

#include <QBuffer>
#include <functional>
#include <QTest>

#include <sqlite3.h>

using namespace catalogue;

namespace {

// Four sets, in an order that is not alphabetical: FULL, all caught with counts; EMPTY,
// nothing caught; MIXED, written in three letter cases, with a caught card whose count
// is empty, a tick stored as -1 and an uncaught card that still holds a count; and the
// cards of FULL do not all stand together.
QList<QVariantMap> smallCatalogue()
{
    const QVariant none;
    return {
        CatalogueFixture::cardInSet("FULL", "1/3", "Alpha", 1, 2),
        CatalogueFixture::cardInSet("EMPTY", "1/2", "Beta", 0, none, "Stage 1"),
        CatalogueFixture::cardInSet("FULL", "2/3", "Gamma", 1, 3),
        CatalogueFixture::cardInSet("MIXED", "1/4", "Delta", 1, none),
        CatalogueFixture::cardInSet("mixed", "2/4", "Epsilon", -1, 4, "Stage 2"),
        CatalogueFixture::cardInSet("EMPTY", "2/2", "Zeta", 0, none, "Trainer"),
        CatalogueFixture::cardInSet("Mixed", "3/4", "Eta", 0, 7, "Stage 1"),
        CatalogueFixture::cardInSet("FULL", "3/3", "Theta", 1, 1),
        CatalogueFixture::cardInSet("MIXED", "4/4", "Iota", 0, none, "Other"),
    };
}

struct Missing
{
    qsizetype set;
    QString index;
    QString name;
    QString stage;
    bool operator==(const Missing&) const = default;
};

std::shared_ptr<CatalogueDatabase> openFixture(const CatalogueFixture& fixture)
{
    OpenError error;
    auto db = CatalogueDatabase::open(fixture.cataloguePath(), &error);
    if (!db)
        qWarning("cannot open the fixture: %s", qPrintable(openErrorMessage(fixture.cataloguePath(), error)));
    return db;
}

QByteArray reportOf(CatalogueDatabase& db, const QString& onlySet = QString(), QString* error = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    report::ReportOptions options;
    options.onlySet = onlySet;
    QString local;
    if (!report::writeReport(db, options, &buffer, nullptr, error ? error : &local))
        return QByteArray();
    return buffer.data();
}

// The sections of the page, one per set, as the reader sees them.
QList<const PageElement*> setSections(const PageElement& page)
{
    QList<const PageElement*> sections;
    for (const PageElement* section : page.all(QStringLiteral("section"))) {
        if (section->attributes.value(QStringLiteral("class")) == QLatin1String("set"))
            sections << section;
    }
    return sections;
}

QStringList cellTexts(const PageElement& row)
{
    QStringList texts;
    for (const PageElement& cell : row.children)
        texts << cell.text;
    return texts;
}

} // namespace

class CollectionReportTest : public QObject
{
    Q_OBJECT

private slots:
    void figuresPerSet();
    void missingCardsInCatalogueOrder();
    void oneSetInAnyLetterCase_data();
    void oneSetInAnyLetterCase();
    void unknownSetIsAnError();
    void pageShowsTheFigures();
    void pageOfOneSet();
    void missingListsReadInStretches_data();
    void missingListsReadInStretches();
    void valuesAreShownAsText_data();
    void valuesAreShownAsText();
    void pageIsSelfContained();
    void escapesEveryMarkupCharacter_data();
    void escapesEveryMarkupCharacter();
    void templateFragments_data();
    void templateFragments();
    void brokenTemplates_data();
    void brokenTemplates();
    void countFormat_data();
    void countFormat();
    void caughtAsTheWindowReadsIt_data();
    void caughtAsTheWindowReadsIt();
};

void CollectionReportTest::figuresPerSet()
{
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    QList<report::SetFigures> sets;
    QString error;
    QVERIFY2(report::scanCollection(*db, QString(), &sets, nullptr, &error), qPrintable(error));

    QCOMPARE(sets.size(), 3);
    // Order and spelling of the catalogue: each set as its first card writes it.
    QCOMPARE(sets[0].name, QStringLiteral("FULL"));
    QCOMPARE(sets[1].name, QStringLiteral("EMPTY"));
    QCOMPARE(sets[2].name, QStringLiteral("MIXED"));

    QCOMPARE(sets[0].cards, 3);
    QCOMPARE(sets[0].caught, 3);
    QCOMPARE(sets[0].copies, 6.0);
    QCOMPARE(sets[0].caughtWithoutCount, 0);

    QCOMPARE(sets[1].cards, 2);
    QCOMPARE(sets[1].caught, 0);
    QCOMPARE(sets[1].copies, 0.0);

    // MIXED: Delta caught without a count, Epsilon caught (-1) with 4; Eta's count of an
    // uncaught card is no copy held.
    QCOMPARE(sets[2].cards, 4);
    QCOMPARE(sets[2].caught, 2);
    QCOMPARE(sets[2].copies, 4.0);
    QCOMPARE(sets[2].caughtWithoutCount, 1);
}

void CollectionReportTest::missingCardsInCatalogueOrder()
{
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    QList<report::SetFigures> sets;
    QList<Missing> missing;
    QString error;
    QVERIFY(report::scanCollection(
        *db, QString(), &sets,
        [&](const report::MissingCard& card) {
            missing.append({card.set, QString::fromUtf8(card.cardIndex), QString::fromUtf8(card.name),
                            QString::fromUtf8(card.stage)});
        },
        &error));
    const QList<Missing> expected = {
        {1, "1/2", "Beta", "Stage 1"},
        {1, "2/2", "Zeta", "Trainer"},
        {2, "3/4", "Eta", "Stage 1"},
        {2, "4/4", "Iota", "Other"},
    };
    QCOMPARE(missing, expected);
}

void CollectionReportTest::oneSetInAnyLetterCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::newRow("as stored first") << QStringLiteral("MIXED");
    QTest::newRow("lower case") << QStringLiteral("mixed");
    QTest::newRow("other case") << QStringLiteral("mIxEd");
}

void CollectionReportTest::oneSetInAnyLetterCase()
{
    QFETCH(QString, asked);
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    QList<report::SetFigures> sets;
    qsizetype missing = 0;
    QString error;
    QVERIFY2(report::scanCollection(
                 *db, asked, &sets, [&](const report::MissingCard&) { ++missing; }, &error),
             qPrintable(error));
    QCOMPARE(sets.size(), 1);
    QCOMPARE(sets[0].name, QStringLiteral("MIXED"));
    QCOMPARE(sets[0].cards, 4);
    QCOMPARE(sets[0].caught, 2);
    QCOMPARE(missing, 2);
}

void CollectionReportTest::unknownSetIsAnError()
{
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    QList<report::SetFigures> sets;
    QString error;
    QVERIFY(!report::scanCollection(*db, QStringLiteral("JUNGLE"), &sets, nullptr, &error));
    QVERIFY2(error.contains(QLatin1String("JUNGLE")), qPrintable(error));
    QVERIFY(sets.isEmpty());
    // The failed scan left no transaction open: the catalogue can still be written.
    QString writeError;
    QVERIFY2(db->updateRow(1, {{column::Caught, 0}}, &writeError), qPrintable(writeError));
}

void CollectionReportTest::pageShowsTheFigures()
{
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray page = reportOf(*db);
    PageElement root;
    QString error;
    QVERIFY2(parsePage(page, &root, &error), qPrintable(error));

    const QList<const PageElement*> sections = setSections(root);
    QCOMPARE(sections.size(), 3);
    const QStringList names = {"FULL", "EMPTY", "MIXED"};
    const QStringList figures = {"3 of 3", "0 of 2", "2 of 4"};
    const QStringList percent = {"100", "0", "50"};
    const QStringList copies = {"Copies held: 6", "Copies held: 0",
                                "Copies held: 4; caught without a count: 1"};
    for (int i = 0; i < 3; ++i) {
        const PageElement& section = *sections[i];
        QCOMPARE(section.first("h2")->text, names[i]);
        QVERIFY2(section.first("strong")->text == figures[i], qPrintable(section.first("strong")->text));
        // The bar: its filled part is as wide as the share caught, out of 100.
        const PageElement* bar = section.first("svg");
        QVERIFY(bar);
        const auto rects = bar->all(QStringLiteral("rect"));
        QVERIFY(rects.size() >= 2);
        QCOMPARE(rects[1]->attributes.value("width").toDouble(), percent[i].toDouble());
        QVERIFY(bar->attributes.value("aria-label").startsWith(percent[i] + '%'));
        bool copiesShown = false;
        for (const PageElement* paragraph : section.all(QStringLiteral("p")))
            copiesShown |= paragraph->text == copies[i];
        QVERIFY2(copiesShown, qPrintable(copies[i]));
    }

    // FULL is complete: no table, a line saying so.
    QVERIFY(!sections[0]->first("table"));
    QVERIFY(sections[0]->text.contains(QLatin1String("Every card of this set is caught.")));

    // The missing cards with card index, name and stage, in catalogue order.
    const PageElement* empty = sections[1]->first("table");
    QVERIFY(empty);
    QCOMPARE(empty->first("caption")->text, QStringLiteral("Still missing: 2"));
    const auto emptyRows = empty->first("tbody")->all(QStringLiteral("tr"));
    QCOMPARE(emptyRows.size(), 2);
    QCOMPARE(cellTexts(*emptyRows[0]), (QStringList{"1/2", "Beta", "Stage 1"}));
    QCOMPARE(cellTexts(*emptyRows[1]), (QStringList{"2/2", "Zeta", "Trainer"}));
    const auto mixedRows = sections[2]->first("tbody")->all(QStringLiteral("tr"));
    QCOMPARE(mixedRows.size(), 2);
    QCOMPARE(cellTexts(*mixedRows[0]), (QStringList{"3/4", "Eta", "Stage 1"}));
    QCOMPARE(cellTexts(*mixedRows[1]), (QStringList{"4/4", "Iota", "Other"}));

    // The whole collection above the sets.
    bool totalShown = false;
    for (const PageElement* paragraph : root.all(QStringLiteral("p")))
        totalShown |= paragraph->text.startsWith(QLatin1String("5 of 9 cards caught (55%) in 3 sets"));
    QVERIFY(totalShown);
}

void CollectionReportTest::pageOfOneSet()
{
    CatalogueFixture fixture;
    fixture.create(smallCatalogue());
    auto db = openFixture(fixture);
    QVERIFY(db);
    PageElement root;
    QString error;
    QVERIFY2(parsePage(reportOf(*db, QStringLiteral("empty")), &root, &error), qPrintable(error));
    const auto sections = setSections(root);
    QCOMPARE(sections.size(), 1);
    QCOMPARE(sections[0]->first("h2")->text, QStringLiteral("EMPTY"));
    QCOMPARE(root.first("title")->text, QStringLiteral("Zelviro TCG collection report: EMPTY"));
    bool totalShown = false;
    for (const PageElement* paragraph : root.all(QStringLiteral("p")))
        totalShown |= paragraph->text.startsWith(QLatin1String("0 of 2 cards caught (0%) in 1 set;"));
    QVERIFY(totalShown);
    // The set's two cards stand apart, with other sets' cards between them.
    const auto rows = sections[0]->first("tbody")->all(QStringLiteral("tr"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cellTexts(*rows[0]), (QStringList{"1/2", "Beta", "Stage 1"}));
    QCOMPARE(cellTexts(*rows[1]), (QStringList{"2/2", "Zeta", "Trainer"}));
}

// The lists are read back in stretches of cards that the first reading met one after the
// other; a stretch must bring back its own cards and nothing of the cards around it.
void CollectionReportTest::missingListsReadInStretches_data()
{
    QTest::addColumn<QString>("onlySet");
    QTest::addColumn<QStringList>("deleted"); // card names whose rows go before the report
    QTest::addColumn<QList<QStringList>>("lists"); // the names missing, section by section
    const QList<QStringList> everySet = {
        {"a1", "a2", "a3", "a5", "a6", "a8"}, {"b1", "b2", "b3"}, {"n1", "n2"}};
    QTest::newRow("every set") << QString() << QStringList() << everySet;
    QTest::newRow("one set across others")
        << QStringLiteral("a") << QStringList() << QList<QStringList>{everySet[0]};
    QTest::newRow("one set, its caught cards between")
        << QStringLiteral("B") << QStringList() << QList<QStringList>{everySet[1]};
    QTest::newRow("rows deleted inside a stretch")
        << QString() << QStringList{"a2", "b2"}
        << QList<QStringList>{{"a1", "a3", "a5", "a6", "a8"}, {"b1", "b3"}, {"n1", "n2"}};
}

void CollectionReportTest::missingListsReadInStretches()
{
    QFETCH(QString, onlySet);
    QFETCH(QStringList, deleted);
    QFETCH(QList<QStringList>, lists);
    const QVariant none;
    CatalogueFixture fixture;
    // Set A: a stretch of three, a caught card, two more; then set B in a stretch broken by
    // caught cards of B and a card of A; the cards without a set, stored as NULL and as
    // empty text, are one set.
    fixture.create({
        CatalogueFixture::cardInSet("A", "1", "a1", 0, none),
        CatalogueFixture::cardInSet("A", "2", "a2", 0, none),
        CatalogueFixture::cardInSet("A", "3", "a3", 0, none),
        CatalogueFixture::cardInSet("A", "4", "a4", 1, 1),
        CatalogueFixture::cardInSet("a", "5", "a5", 0, none),
        CatalogueFixture::cardInSet("A", "6", "a6", 0, none),
        CatalogueFixture::cardInSet("B", "1", "b1", 0, none),
        CatalogueFixture::cardInSet("B", "x", "bx", 1, none),
        CatalogueFixture::cardInSet("B", "2", "b2", 0, none),
        CatalogueFixture::cardInSet("A", "8", "a8", 0, none),
        CatalogueFixture::cardInSet("b", "3", "b3", 0, none),
        CatalogueFixture::cardInSet("B", "y", "by", 1, 2),
        CatalogueFixture::cardInSet("", "1", "n1", 0, none),
        CatalogueFixture::cardInSet("", "2", "n2", 0, none),
    });
    fixture.exec(QStringLiteral("UPDATE tblPokemon_Info SET C_SET = NULL WHERE P_NAME = 'n2'"));
    for (const QString& name : deleted)
        fixture.exec(QStringLiteral("DELETE FROM tblPokemon_Info WHERE P_NAME = '%1'").arg(name));
    auto db = openFixture(fixture);
    QVERIFY(db);
    PageElement root;
    QString error;
    QVERIFY2(parsePage(reportOf(*db, onlySet, &error), &root, &error), qPrintable(error));
    const auto sections = setSections(root);
    QCOMPARE(sections.size(), lists.size());
    for (qsizetype i = 0; i < sections.size(); ++i) {
        QStringList names;
        for (const PageElement* row : sections[i]->first("tbody")->all(QStringLiteral("tr")))
            names << cellTexts(*row).value(1);
        QCOMPARE(names, lists[i]);
        QCOMPARE(sections[i]->first("caption")->text,
                 QStringLiteral("Still missing: %1").arg(lists[i].size()));
    }
}

void CollectionReportTest::valuesAreShownAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("index");
    QTest::newRow("script") << QStringLiteral("<script>alert(\"x\")</script>") << QStringLiteral("BASE")
                            << QStringLiteral("1/1");
    QTest::newRow("ampersand and quotes") << QStringLiteral("Mr. Mime & \"Jynx\" 'n' Co")
                                          << QStringLiteral("A&B") << QStringLiteral("\"1\"/'2'");
    QTest::newRow("entity lookalike")
        << QStringLiteral("&amp; &lt;b&gt;") << QStringLiteral("<i>set</i>") << QStringLiteral("&#60;");
    QTest::newRow("attribute breaker")
        << QStringLiteral("\" onmouseover=\"x") << QStringLiteral("'><svg onload=x>") << QStringLiteral("1");
}

void CollectionReportTest::valuesAreShownAsText()
{
    QFETCH(QString, name);
    QFETCH(QString, set);
    QFETCH(QString, index);
    CatalogueFixture fixture;
    fixture.create({CatalogueFixture::cardInSet(set, index, name, 0, QVariant(), name)});
    auto db = openFixture(fixture);
    QVERIFY(db);
    for (const QString& onlySet : {QString(), set}) {
        const QByteArray page = reportOf(*db, onlySet);
        PageElement root;
        QString error;
        QVERIFY2(parsePage(page, &root, &error), qPrintable(error));
        // Exactly the template's elements: nothing in a value became an element.
        QVERIFY(root.all(QStringLiteral("script")).isEmpty());
        QVERIFY(root.all(QStringLiteral("i")).isEmpty());
        QCOMPARE(root.all(QStringLiteral("svg")).size(), 1);
        QCOMPARE(root.all(QStringLiteral("td")).size(), 3);
        const auto sections = setSections(root);
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections[0]->first("h2")->text, set);
        const auto row = sections[0]->first("tbody")->all(QStringLiteral("tr"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(cellTexts(*row[0]), (QStringList{index, name, name}));
        if (!onlySet.isEmpty())
            QCOMPARE(root.first("title")->text, QStringLiteral("Zelviro TCG collection report: ") + set);
        // No value opened an attribute of its own on any element.
        QStringList handlers;
        std::function<void(const PageElement&)> walk = [&](const PageElement& element) {
            for (auto it = element.attributes.cbegin(); it != element.attributes.cend(); ++it) {
                if (it.key().startsWith(QLatin1String("on")))
                    handlers << element.name + '.' + it.key();
            }
            for (const PageElement& child : element.children)
                walk(child);
        };
        walk(root);
        QVERIFY2(handlers.isEmpty(), qPrintable(handlers.join(' ')));
    }
}

void CollectionReportTest::pageIsSelfContained()
{
    CatalogueFixture fixture;
    fixture.createSample();
    auto db = openFixture(fixture);
    QVERIFY(db);
    const QByteArray page = reportOf(*db);
    PageElement root;
    QString error;
    QVERIFY2(parsePage(page, &root, &error), qPrintable(error));
    QCOMPARE(setSections(root).size(), 3);
    // No script, nothing fetched: no element that loads or runs anything.
    for (const char* element : {"script", "link", "img", "iframe", "object", "embed", "base", "form"})
        QVERIFY2(root.all(QString::fromLatin1(element)).isEmpty(), element);
    for (const char* attribute : {"src", "href", "onload", "onclick"})
        QVERIFY2(!page.contains(QByteArray(" ") + attribute + "="), attribute);
    QVERIFY(!page.contains("url("));
    QVERIFY(!page.contains("@import"));
    // The page forbids any loading should a value ever get through.
    bool policy = false;
    for (const PageElement* meta : root.all(QStringLiteral("meta")))
        policy |= meta->attributes.value("http-equiv") == QLatin1String("Content-Security-Policy") &&
            meta->attributes.value("content").startsWith(QLatin1String("default-src 'none'"));
    QVERIFY(policy);
    QCOMPARE(root.all(QStringLiteral("td")).size(), 228 * 3);
    QVERIFY(!page.contains("{{"));
}

void CollectionReportTest::escapesEveryMarkupCharacter_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("escaped");
    QTest::newRow("plain") << QByteArray("Pikachu 12/64") << QByteArray("Pikachu 12/64");
    QTest::newRow("all five") << QByteArray("<&>\"'") << QByteArray("&lt;&amp;&gt;&quot;&#39;");
    QTest::newRow("at the ends") << QByteArray("&x<") << QByteArray("&amp;x&lt;");
    QTest::newRow("utf-8 kept") << QByteArray("Pok\xc3\xa9mon \xe2\x98\x85")
                                << QByteArray("Pok\xc3\xa9mon \xe2\x98\x85");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void CollectionReportTest::escapesEveryMarkupCharacter()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, escaped);
    QCOMPARE(report::escapedHtml(text), escaped);
}

void CollectionReportTest::templateFragments_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QStringList>("placeholders");
    // Every text of the page is a placeholder, filled in the running language.
    QTest::newRow("page-head") << "page-head" << QStringList{"language", "title", "title", "made", "total"};
    QTest::newRow("set-head") << "set-head"
                              << QStringList{"name", "caught-of-cards", "cards-caught", "bar-label",
                                             "bar",  "copies"};
    QTest::newRow("missing-row") << "missing-row" << QStringList{"index", "name", "stage"};
    QTest::newRow("missing-head") << "missing-head"
                                  << QStringList{"still-missing", "index-heading", "name-heading",
                                                 "stage-heading"};
    QTest::newRow("complete") << "complete" << QStringList{"complete"};
}

void CollectionReportTest::templateFragments()
{
    QFETCH(QString, fragment);
    QFETCH(QStringList, placeholders);
    QString error;
    const auto html =
        report::ReportTemplate::parse(report::reportTemplateText(), report::reportFragments(), &error);
    QVERIFY2(html, qPrintable(error));
    QStringList found;
    for (const QByteArray& name : html->placeholders(fragment.toUtf8()))
        found << QString::fromUtf8(name);
    QCOMPARE(found, placeholders);
}

void CollectionReportTest::brokenTemplates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    QTest::newRow("text before") << QByteArray("<p>\n<!--@a-->\nx\n") << QStringLiteral("before the first");
    QTest::newRow("unclosed") << QByteArray("<!--@a-->\n{{name\n") << QStringLiteral("not closed");
    QTest::newRow("raw placeholder") << QByteArray("<!--@a-->\n{{&name}}\n")
                                     << QStringLiteral("not a plain name");
    QTest::newRow("twice") << QByteArray("<!--@a-->\nx\n<!--@a-->\ny\n") << QStringLiteral("named twice");
    QTest::newRow("missing") << QByteArray("<!--@b-->\nx\n") << QStringLiteral("no fragment a");
}

void CollectionReportTest::brokenTemplates()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    QString error;
    QVERIFY(!report::ReportTemplate::parse(text, {QStringLiteral("a")}, &error));
    QVERIFY2(error.contains(fault), qPrintable(error));
}

void CollectionReportTest::countFormat_data()
{
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole") << 42.0 << "42";
    QTest::newRow("large sum") << 99900000.0 << "99900000";
    QTest::newRow("fraction") << 2.5 << "2.5";
}

void CollectionReportTest::countFormat()
{
    QFETCH(double, count);
    QFETCH(QString, text);
    QCOMPARE(report::formatCount(count), text);
}

void CollectionReportTest::caughtAsTheWindowReadsIt_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("caught");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("blanks") << " 2 " << true;
    QTest::newRow("0.0") << "0.0" << false;
    QTest::newRow("fraction") << "0.5" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("TRUE") << " TRUE " << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("word") << "caught" << false;
}

void CollectionReportTest::caughtAsTheWindowReadsIt()
{
    QFETCH(QString, stored);
    QFETCH(bool, caught);
    // The window reads a stored value, the report a result column: one rule for both.
    QCOMPARE(catalogue::isCaughtText(stored), caught);
    QCOMPARE(catalogue::displayChecked(QVariant(stored)), caught);
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT ?", -1, &statement, nullptr), SQLITE_OK);
    const QByteArray text = stored.toUtf8();
    sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    const bool fromColumn = catalogue::isCaughtColumn(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QCOMPARE(fromColumn, caught);
}

QTEST_GUILESS_MAIN(CollectionReportTest)
#include "tst_collectionreport.moc"
