// SPDX-License-Identifier: MIT
// Every text of the window, its bar, the About box and the messages fits its box in every
// language shipped: the layout is fixed in twips, so a longer translation must be
// shortened, never the box moved. English, the source, is checked the same way, so that a
// check too strict for the design itself shows here first.
#include "TranslationFiles.h"
#include "WindowFixture.h"
#include "about/frmAbout.h"
#include "browser/CardFields.h"
#include "browser/DataControl.h"
#include "browser/Selections.h"
#include "browser/SelectionToolbar.h"
#include "browser/collection/CopyEditor.h"
#include "browser/collection/ViewCaption.h"
#include "languages/Translators.h"
#include "platform/Fonts.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>

namespace {

// What the text needs and what its box gives, said when they differ.
struct Fit
{
    bool fits = true;
    QString why;
};

QString plain(QString text)
{
    // An access key's & is not drawn; && is one drawn &.
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A label as QLabel lays it out: on one line, or wrapped at word boundaries inside its
// width, in as many lines as its height holds (one at least: a caption box is drawn for
// exactly one line of its font).
Fit labelFit(const QLabel* label)
{
    const QString text = label->text();
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const int lines = std::max(1, box.height() / metrics.lineSpacing());
    // An accent over a capital rises above the font's ascent: where the label draws its
    // first line, it must stay inside the label, or it is cut off.
    const int textHeight = label->wordWrap()
        ? metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap | label->alignment(), text)
              .height()
        : metrics.height();
    const int lineTop = label->alignment() & Qt::AlignTop ? box.top()
        : label->alignment() & Qt::AlignBottom            ? box.bottom() + 1 - textHeight
                                                          : box.top() + (box.height() - textHeight) / 2;
    const int inkTop = lineTop + metrics.ascent() + metrics.tightBoundingRect(text).top();
    if (inkTop < 0)
        return {false,
                QStringLiteral("\"%1\" rises %2 px above the top of %3")
                    .arg(text)
                    .arg(-inkTop)
                    .arg(label->objectName())};
    if (!label->wordWrap()) {
        const int needed = metrics.horizontalAdvance(text);
        if (needed <= box.width())
            return {};
        return {false,
                QStringLiteral("\"%1\" needs %2 px on one line, %3 has %4")
                    .arg(text)
                    .arg(needed)
                    .arg(label->objectName())
                    .arg(box.width())};
    }
    const QRect laidOut =
        metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap | label->alignment(), text);
    const int neededLines = (laidOut.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
    if (laidOut.width() <= box.width() && neededLines <= lines)
        return {};
    return {false,
            QStringLiteral("\"%1\" needs %2 x %3 lines, %4 has %5 x %6")
                .arg(text)
                .arg(laidOut.width())
                .arg(neededLines)
                .arg(label->objectName())
                .arg(box.width())
                .arg(lines)};
}

// A button's text on one line beside the frame the style draws around it.
Fit buttonFit(const QAbstractButton* button, int margin)
{
    const int needed = QFontMetrics(button->font()).horizontalAdvance(plain(button->text())) + 2 * margin;
    if (needed <= button->width())
        return {};
    return {false,
            QStringLiteral("\"%1\" needs %2 px, %3 is %4 wide")
                .arg(button->text())
                .arg(needed)
                .arg(button->objectName())
                .arg(button->width())};
}

// The languages checked: English (no translation) and every one shipped.
void languageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : translationfiles::languages())
        QTest::newRow(qPrintable(language)) << language;
}

bool speak(const QString& language)
{
    const QString loaded = languages::installTranslators(QLocale(language));
    return language == QLatin1String("en") ? loaded.isEmpty() : loaded == language;
}

// Sample values for a message's %1 ... %9: a catalogue's name, its folder, a reason.
QString filled(QString text)
{
    static const QStringList samples = {
        QStringLiteral("Zelviro2.mdb"),
        QStringLiteral("/home/collector/.local/share/zelviro"),
        QStringLiteral("disk I/O error"),
        QStringLiteral("Zelviro2-access.mdb"),
        QStringLiteral("999"),
    };
    static const QRegularExpression marker(QStringLiteral("%L?([1-9])"));
    QString result;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        result += text.mid(from, match.capturedStart() - from);
        result += samples.value(match.captured(1).toInt() - 1, samples.last());
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

// The contexts of the programs' terminal output; every other text may be shown in a
// message box, whole or as a part of one (the launcher's too, through the program), and
// is laid out in one, so that a text added later is checked without a list to keep.
const QStringList terminalContexts = {
    QStringLiteral("zelviro"),        QStringLiteral("zelviro-import"),
    QStringLiteral("zelviro-report"), QStringLiteral("zelviro-make-catalogue"),
    QStringLiteral("commandline"),
};

bool isUsage(const translationfiles::Message& message);

bool isMessage(const translationfiles::Message& message)
{
    return !terminalContexts.contains(message.context) && !isUsage(message);
}

// The tools' and the program's --help (the usage line, or a table of options): text for a
// terminal of 80 columns.
bool isUsage(const translationfiles::Message& message)
{
    return message.source.startsWith(QLatin1String("usage: ")) ||
        message.source.startsWith(QLatin1String("Usage: ")) ||
        message.source.contains(QLatin1String("\n  --help"));
}

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window_data() { languageRows(); }
    void window();
    void barCaptions_data() { languageRows(); }
    void barCaptions();
    void viewCaptions_data() { languageRows(); }
    void viewCaptions();
    void copyEditorHints_data() { languageRows(); }
    void copyEditorHints();
    void aboutBox_data() { languageRows(); }
    void aboutBox();
    void messages_data() { languageRows(); }
    void messages();
    void usageTexts_data() { languageRows(); }
    void usageTexts();
};

void tst_TextFit::initTestCase() { platform::registerFonts(); }

void tst_TextFit::cleanup() { languages::installTranslators(QLocale::c()); }

void tst_TextFit::window()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    WindowFixture f;
    f.catalogue.create({});
    QVERIFY(f.open());
    frmZelviro* w = f.window.get();

    // Every caption and title; the value boxes show the catalogue's values, which may be cut
    // as in English, and the bar's caption is checked with every selection below.
    QStringList valueBoxes{QStringLiteral("Image1")};
    for (const browser::CardField& field : browser::cardFields())
        valueBoxes << QString::fromLatin1(field.objectName);
    int checked = 0;
    QStringList faults;
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        if (valueBoxes.contains(label->objectName()) ||
            qobject_cast<browser::DataControl*>(label->parent()) || label->text().isEmpty())
            continue;
        ++checked;
        if (const Fit fit = labelFit(label); !fit.fits)
            faults << fit.why;
    }
    QVERIFY2(checked >= 24, qPrintable(QString::number(checked)));

    // The toolbar's captions under their pictures, and the Exit button.
    const auto* toolbar = w->findChild<browser::SelectionToolbar*>(QStringLiteral("Toolbar1"));
    QVERIFY(toolbar);
    for (int n = 1; toolbar->button(n); ++n) {
        const QToolButton* button = toolbar->button(n);
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text().trimmed()) + 4;
        if (needed > button->width())
            faults << QStringLiteral("toolbar \"%1\" needs %2 px, the button is %3 wide")
                          .arg(button->text())
                          .arg(needed)
                          .arg(button->width());
    }
    if (const Fit fit = buttonFit(f.child<QPushButton>(QStringLiteral("CmdExit")), 6); !fit.fits)
        faults << fit.why;

    // The menu bar holds its menus in the window's width, with no extension button.
    const int menus = w->menuBar()->sizeHint().width();
    if (menus > w->width())
        faults << QStringLiteral("the menu bar needs %1 px of %2").arg(menus).arg(w->width());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

void tst_TextFit::barCaptions()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    WindowFixture f;
    f.catalogue.create({});
    QVERIFY(f.open());
    auto* bar = f.child<browser::DataControl>(QStringLiteral("datZelviro"));
    QVERIFY(bar);
    const auto* caption = bar->findChild<QLabel*>(QStringLiteral("caption"));
    QVERIFY(caption);
    QStringList faults;
    for (const browser::Selection& selection : browser::selections()) {
        bar->setCaption(selection.shownBarCaption());
        if (const Fit fit = labelFit(caption); !fit.fits)
            faults << fit.why;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

// The caught and missing views' captions: every selection, both views, counts from "still
// counting" to the widest a catalogue of ten million cards shows, in the language's number
// form. The bar shows the longest form that fits; the whole form stays its name and tool tip.
void tst_TextFit::viewCaptions()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const QLocale shownBefore;
    QLocale::setDefault(QLocale(language));
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(shownBefore); });
    WindowFixture f;
    f.catalogue.create({});
    QVERIFY(f.open());
    auto* bar = f.child<browser::DataControl>(QStringLiteral("datZelviro"));
    QVERIFY(bar);
    const auto* caption = bar->findChild<QLabel*>(QStringLiteral("caption"));
    QVERIFY(caption);
    const QFontMetrics metrics(caption->font());
    QStringList faults;
    int checked = 0;
    for (const browser::Selection& selection : browser::selections()) {
        for (const catalogue::CaughtView view :
             {catalogue::CaughtView::Caught, catalogue::CaughtView::Missing}) {
            for (const qint64 count : {qint64(-1), qint64(0), qint64(52), qint64(102), qint64(9999999)}) {
                const QStringList forms = browser::collection::viewCaptionForms(selection.shownBarCaption(),
                                                                                selection.key, view, count);
                bar->setCaptionForms(forms);
                ++checked;
                if (const Fit fit = labelFit(caption); !fit.fits)
                    faults << fit.why;
                // The longest form that fits is the one shown.
                const qsizetype shown = forms.indexOf(caption->text());
                if (shown < 0)
                    faults << QStringLiteral("\"%1\" is none of %2").arg(caption->text(), forms.join(" | "));
                for (qsizetype longer = 0; longer < shown; ++longer) {
                    if (metrics.horizontalAdvance(forms[longer]) <= caption->contentsRect().width())
                        faults << QStringLiteral("\"%1\" is shown, \"%2\" fits")
                                      .arg(caption->text(), forms[longer]);
                }
                // The whole caption is what the bar says, and what its tool tip shows when cut.
                if (bar->caption() != forms.first())
                    faults << QStringLiteral("the bar says \"%1\", not \"%2\"")
                                  .arg(bar->caption(), forms.first());
                if (QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name) != forms.first())
                    faults << QStringLiteral("the bar is named \"%1\"")
                                  .arg(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name));
                if (caption->toolTip() != (shown == 0 ? QString() : forms.first()))
                    faults << QStringLiteral("\"%1\" has the tool tip \"%2\"")
                                  .arg(caption->text(), caption->toolTip());
                // The issue's own example keeps its set's name at every count the set can have.
                if (selection.key == QLatin1String("Jungle") && count <= 64 && shown == forms.size() - 1)
                    faults << QStringLiteral("\"%1\" drops the set's name").arg(caption->text());
            }
        }
    }
    QCOMPARE(checked, 9 * 2 * 5);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

// The copy editor's fields show an example of what to type ("for example 24.12.2000" in
// the locale's form) while empty; the example must be read whole in its field.
void tst_TextFit::copyEditorHints()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    const QLocale shownBefore;
    QLocale::setDefault(QLocale(language));
    const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(shownBefore); });
    catalogue::CardCopy copy;
    browser::collection::CopyEditor editor(nullptr, copy, QStringLiteral("BASE"),
                                           QStringLiteral("Alakazam — Base Set 1/102"),
                                           [](catalogue::CardCopy*) { return true; });
    editor.show();
    QStringList faults;
    int checked = 0;
    for (const QLineEdit* edit : editor.findChildren<QLineEdit*>()) {
        if (edit->placeholderText().isEmpty())
            continue;
        ++checked;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
        const QRect text = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
        // QLineEdit keeps 2 px of its own on either side of the text.
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 4;
        if (needed > text.width())
            faults << QStringLiteral("\"%1\" needs %2 px, %3 shows %4")
                          .arg(edit->placeholderText())
                          .arg(needed)
                          .arg(edit->objectName())
                          .arg(text.width());
    }
    QCOMPARE(checked, 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

void tst_TextFit::aboutBox()
{
    QFETCH(QString, language);
    QVERIFY(speak(language));
    about::frmAbout box;
    box.show();
    QStringList faults;
    for (const char* name : {"lblTitle", "lblDescription", "lblVersion", "lblDisclaimer"}) {
        const auto* label = box.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        if (const Fit fit = labelFit(label); !fit.fits)
            faults << fit.why;
    }
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        const auto* button = box.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        if (const Fit fit = buttonFit(button, 6); !fit.fits)
            faults << fit.why;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

void tst_TextFit::messages()
{
    QFETCH(QString, language);
    QList<translationfiles::Message> messages;
    QString error;
    QVERIFY2(translationfiles::read(language == QLatin1String("en") ? QStringLiteral("de") : language,
                                    &messages, &error),
             qPrintable(error));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList faults;
    int checked = 0;
    for (const translationfiles::Message& message : std::as_const(messages)) {
        if (!isMessage(message))
            continue;
        const QString text =
            language == QLatin1String("en") || !message.finished ? message.source : message.translation;
        // The box as the program shows it: its text wraps inside the width Qt gives a
        // message box, and the box must stay on the screen.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zelviro"), filled(text), QMessageBox::Ok);
        box.show();
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        ++checked;
        const bool cut = label->heightForWidth(label->width()) > label->height() ||
            label->sizeHint().width() > label->width();
        if (cut || box.width() > screen.width() || box.height() > screen.height())
            faults << QStringLiteral("%1 \"%2\": the box is %3 x %4, its text needs %5 x %6")
                          .arg(message.context, text.left(40))
                          .arg(box.width())
                          .arg(box.height())
                          .arg(label->sizeHint().width())
                          .arg(label->heightForWidth(label->width()));
    }
    QVERIFY2(checked >= 100, qPrintable(QString::number(checked)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

void tst_TextFit::usageTexts()
{
    QFETCH(QString, language);
    QList<translationfiles::Message> messages;
    QString error;
    QVERIFY2(translationfiles::read(language == QLatin1String("en") ? QStringLiteral("de") : language,
                                    &messages, &error),
             qPrintable(error));
    QStringList faults;
    int checked = 0;
    for (const translationfiles::Message& message : std::as_const(messages)) {
        if (!isUsage(message))
            continue;
        ++checked;
        const QString text =
            language == QLatin1String("en") || !message.finished ? message.source : message.translation;
        // A terminal's 80 columns, or the English text's widest line where it is wider; the
        // one placeholder of these texts is a number of cards.
        qsizetype columns = 80;
        for (const QString& line : message.source.split(QLatin1Char('\n')))
            columns = std::max(columns, line.size());
        for (const QString& line :
             QString(text).replace(QLatin1String("%1"), QLatin1String("1000")).split('\n')) {
            if (line.size() > columns)
                faults << QStringLiteral("%1 (%2 of %3 columns): %4")
                              .arg(message.context)
                              .arg(line.size())
                              .arg(columns)
                              .arg(line);
        }
    }
    QVERIFY2(checked >= 6, qPrintable(QString::number(checked)));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
