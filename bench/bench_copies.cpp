// SPDX-License-Identifier: MIT
// Gives a catalogue a ledger of copies through the program's own ledger code, for the
// figures of a catalogue with copies against the same catalogue without them
// (bench/copies-at-scale.sh):
//   bench_copies add FOLDER N   records N copies, one a card in rowid order and round
//                               again when N is larger, with the editions of each card's
//                               set and every condition in turn; prints the time taken
//   bench_copies dialog FOLDER  in the window open on FOLDER (on $DISPLAY), the copies
//                               dialog of the card on screen opened and painted against a
//                               move to the next card painted, taken in turn; prints the
//                               medians and the median of the rounds' ratios
#include "RoundFigures.h"
#include "browser/DataControl.h"
#include "browser/collection/CopiesDialog.h"
#include "browser/frmZelviro.h"
#include "catalogue/CardTable.h"
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CopyEditions.h"
#include "catalogue/CopyLedger.h"
#include "catalogue/SqliteStatement.h"
#include "platform/Fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>

#include <QWindow>

#include <cstdio>
#include <vector>

namespace {

// Copies are recorded in transactions of this many, so the list in memory stays small.
constexpr int copiesPerWrite = 50000;

int addCopies(const QString& folder, qint64 wanted)
{
    catalogue::OpenError openError;
    const auto db =
        catalogue::CatalogueDatabase::open(QDir(folder).filePath(catalogue::catalogueFileName), &openError);
    if (!db) {
        std::fprintf(stderr, "bench_copies: %s\n",
                     qPrintable(catalogue::openErrorMessage(folder, openError)));
        return 1;
    }
    struct Card
    {
        qint64 rowid;
        QStringList editions;
    };
    std::vector<Card> cards;
    {
        QHash<QString, QStringList> editionsBySet;
        catalogue::SqliteStatement rows(db->handle(),
                                        QStringLiteral("SELECT rowid, C_SET FROM %1 ORDER BY rowid")
                                            .arg(catalogue::quoteIdentifier(catalogue::cardTableName)));
        while (rows.step()) {
            const QString set = QString::fromUtf8(rows.text(1));
            auto found = editionsBySet.find(set);
            if (found == editionsBySet.end())
                found = editionsBySet.insert(set, catalogue::editionsOffered(set));
            cards.push_back({rows.int64(0), *found});
        }
    }
    if (cards.empty()) {
        std::fprintf(stderr, "bench_copies: the catalogue has no cards\n");
        return 1;
    }
    const QStringList& conditions = catalogue::copyConditions();
    QElapsedTimer clock;
    clock.start();
    QList<catalogue::CardCopy> copies;
    for (qint64 made = 0; made < wanted;) {
        copies.clear();
        for (; made < wanted && copies.size() < copiesPerWrite; ++made) {
            const Card& card = cards[size_t(made % qint64(cards.size()))];
            catalogue::CardCopy copy;
            copy.card = card.rowid;
            copy.edition = card.editions[made % card.editions.size()];
            copy.condition = conditions[made % conditions.size()];
            if (made % 7 == 0) {
                copy.gradingCompany = QStringLiteral("PSA");
                copy.grade = QString::number(1 + made % 10);
            }
            if (made % 3 == 0)
                copy.paid = QStringLiteral("%1.50").arg(made % 400);
            copies << copy;
        }
        QString error;
        if (catalogue::CopyLedger(*db).addAll(&copies, catalogue::CopyLedger::Consent::UserAgreed, &error) !=
            catalogue::CopyLedger::Outcome::Written) {
            std::fprintf(stderr, "bench_copies: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::printf("%lld copies of %zu cards recorded in %.1f s\n", qlonglong(wanted), cards.size(),
                clock.nsecsElapsed() / 1e9);
    return 0;
}

// Waits for whatever the window still has to do: the pictures of the cards beside the one
// shown, a dialog closed.
void settle()
{
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (waited.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int timeDialog(const QString& folder)
{
    platform::registerFonts();
    QDir::setCurrent(folder);
    browser::frmZelviro window;
    if (!window.load())
        return 1;
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    auto* bar = window.findChild<browser::DataControl*>(QStringLiteral("datZelviro"));
    auto* copies = window.findChild<QAction*>(QStringLiteral("mnuCCopies"));
    if (!bar || !copies) {
        std::fprintf(stderr, "bench_copies: no navigation bar or copies item\n");
        return 1;
    }
    std::vector<double> moves, dialogs;
    QElapsedTimer clock;
    for (int round = -1; round < 40; ++round) {
        settle();
        clock.start();
        bar->moveNext();
        window.repaint();
        const double moved = clock.nsecsElapsed() / 1e6;
        settle();
        clock.start();
        copies->trigger();
        auto* dialog = window.findChild<browser::collection::CopiesDialog*>();
        if (!dialog) {
            std::fprintf(stderr, "bench_copies: the copies dialog did not open\n");
            return 1;
        }
        dialog->repaint();
        const double opened = clock.nsecsElapsed() / 1e6;
        const qsizetype listed = dialog->copies().size();
        dialog->close();
        if (round >= 0) {
            moves.push_back(moved);
            dialogs.push_back(opened);
        }
        if (listed == 0 && round == 0)
            std::fprintf(stderr, "bench_copies: the card on screen has no copies\n");
    }
    std::printf(
        "the copies dialog opened and painted: %.3f ms; a move, painted: %.3f ms; the dialog %.2fx the "
        "move (40 rounds in turn, medians)\n",
        bench::median(dialogs), bench::median(moves), bench::medianRatio(dialogs, moves));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "dialog") {
        QApplication app(argc, argv);
        return timeDialog(QString::fromLocal8Bit(argv[2]));
    }
    // Recording copies needs no window system.
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "add") {
        bool ok = false;
        const qint64 wanted = QByteArray(argv[3]).toLongLong(&ok);
        if (ok && wanted > 0)
            return addCopies(QString::fromLocal8Bit(argv[2]), wanted);
    }
    std::fprintf(stderr, "usage: bench_copies add FOLDER N | dialog FOLDER\n");
    return 2;
}
