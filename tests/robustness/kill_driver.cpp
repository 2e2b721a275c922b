// SPDX-License-Identifier: MIT
// The kill test's driver: opens the catalogue of a folder with three connections to one
// file (a Module1's CatalogDB and the two data controls' own, more than the window's one),
// binds a caught box and a count box to the navigation bar as the window binds them, and
// from a fixed seed makes random edits and leaves of the current card by every route the
// window has. Before each write-back it prints what it is about to write and after the bar
// has left the card that the write has finished (see kill_log.h). Between the edits it
// writes the ledger of copies now and then, on one of the connections, as the copies' dialog
// and the copies' import write it (kill_ledger_writer.h). It runs until it is killed.
//
//   kill_driver FOLDER SEED [STEPS]
#include "catalogue/CardTable.h"
#include "catalogue/CountCheck.h"
#include "browser/DataControl.h"
#include "platform/MessageBoxes.h"
#include "browser/UnsavedChange.h"
#include "catalogue/Module1.h"
#include "kill_ledger_writer.h"
#include "kill_log.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <random>

using browser::DataControl;
using catalogue::Recordset;
namespace column = catalogue::column;

namespace {

// One write(2) a line, so a kill never leaves half a line that looks whole.
void print(const QByteArray& line)
{
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.constData() + done, size_t(line.size() - done));
        if (n <= 0)
            ::_exit(4);
        done += n;
    }
}

// A message box would wait for a user who is not there: say it and stop.
class PrintingMessageBoxes : public platform::MessageBoxes
{
public:
    void inform(QWidget*, const QString& text) override { last = text; }
    platform::Answer ask(QWidget*, const QString& text, const QList<platform::Answer>& buttons) override
    {
        last = text;
        return buttons.last();
    }
    QString last;
};

// The distinct values of a column, for the stage and set selections.
QStringList distinctValues(sqlite3* db, const QString& columnName)
{
    QStringList values;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = "SELECT DISTINCT " + columnName.toUtf8() + " FROM tblPokemon_Info";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (text)
                values << QString::fromUtf8(text);
        }
    }
    sqlite3_finalize(statement);
    return values;
}

// How a value the data control writes shows in SQLite's quote().
QString quoted(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QStringLiteral("NULL");
    return value.toString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kill_driver FOLDER SEED [STEPS]\n");
        return 1;
    }
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kill_driver: no folder %s\n", argv[1]);
        return 1;
    }
    std::mt19937_64 random(std::stoull(argv[2]));
    const long steps = argc > 3 ? std::stol(argv[3]) : 1'000'000;
    auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };

    PrintingMessageBoxes boxes;
    platform::setMessageBoxes(&boxes);

    QWidget window;
    auto* datZelviro = new DataControl(&window);
    datZelviro->setRecordSource(catalogue::cardTableName);
    auto* datCaught = new DataControl(&window);
    datCaught->setRecordSource(catalogue::cardTableName);
    datCaught->setRecordsetKind(Recordset::Kind::Snapshot);
    datCaught->setReadOnly(true);
    auto* Check1 = new QCheckBox(&window);
    auto* txtCount = new QLineEdit(&window);
    auto* name = new QLabel(&window);
    auto* pickerName = new QLabel(&window);
    // Bound as the main window binds them: the caught box before the count box.
    datZelviro->bindCheckBox(Check1, column::Caught);
    datZelviro->bindLineEdit(txtCount, column::C_COUNT, [](const QString& text) {
        return catalogue::countValueToStore(catalogue::checkCount(text));
    });
    datZelviro->bindLabel(name, column::P_NAME);
    datCaught->bindLabel(pickerName, column::P_NAME);
    // What the window would show for a leave that could not write.
    QObject::connect(datZelviro, &DataControl::writeFailed,
                     [&boxes](const QString& card, const QString& reason) {
                         boxes.inform(nullptr, browser::unsavedOnLeaveMessage(card, reason));
                     });
    auto saveEdit = [&] {
        DataControl::WriteFailure failure;
        if (datZelviro->savePendingEdit(&failure))
            return true;
        boxes.last = failure.reason;
        return false;
    };

    catalogue::OpenError error;
    // Three connections, more than the window's one: the selections' CatalogDB, and the
    // bars' own, as a second window and a reader beside it would have them.
    catalogue::Module1 module1;
    const QString path = module1.path();
    std::shared_ptr<catalogue::CatalogueDatabase> ownConnection, readerConnection;
    if (!module1.OpenCatalogDB(&error) ||
        !(ownConnection = catalogue::CatalogueDatabase::open(path, &error)) ||
        !datZelviro->openSource(ownConnection, &error) ||
        !(readerConnection = catalogue::CatalogueDatabase::open(path, &error)) ||
        !datCaught->openSource(readerConnection, &error)) {
        std::fprintf(stderr, "kill_driver: cannot open the catalogue: %s\n", qPrintable(error.detail));
        return 2;
    }
    const QStringList stages = distinctValues(module1.CatalogDB()->handle(), column::C_STAGE)
        << "No such stage";
    const QStringList sets = distinctValues(module1.CatalogDB()->handle(), column::C_SET);
    LedgerWriter ledger;
    QString ledgerError;
    if (!ledger.readCards(*module1.CatalogDB(), &ledgerError)) {
        std::fprintf(stderr, "kill_driver: %s\n", qPrintable(ledgerError));
        return 2;
    }
    print(killlog::readyLine());

    // A new recordset for the bar: a stage or set selection on CatalogDB, as the toolbar
    // makes it, or the whole table on either connection.
    auto newRecordset = [&]() -> std::shared_ptr<Recordset> {
        switch (pick(4)) {
        case 0:
            module1.SelectedStage = stages[pick(int(stages.size()))];
            return module1.OpenStageSelection() ? module1.SelectionRecordset : nullptr;
        case 1:
            module1.SelectedSet = sets[pick(int(sets.size()))];
            return module1.OpenSetSelection() ? module1.SelectionRecordset : nullptr;
        case 2:
            return Recordset::open(module1.CatalogDB(), module1.FullCatalogueQuery(),
                                   Recordset::Kind::Dynaset, nullptr);
        default:
            return Recordset::open(datZelviro->database(), module1.FullCatalogueQuery(),
                                   Recordset::Kind::Dynaset, nullptr);
        }
    };

    for (int seq = 1; seq <= steps; ++seq) {
        const auto& recordset = datZelviro->recordset();
        if (!recordset || !recordset->hasCurrent()) {
            // An empty selection: nothing to edit, take another.
            auto next = newRecordset();
            if (!next || !datZelviro->setRecordset(next)) {
                print(killlog::failedLine(seq, QStringLiteral("a selection failed: ") + boxes.last));
                return 3;
            }
            continue;
        }

        if (chance(15)) {
            // A write of the ledger, with no edit of the card pending.
            auto& connection = chance(50) ? *module1.CatalogDB() : *ownConnection;
            if (!ledger.write(seq, connection, random, &ledgerError)) {
                print(killlog::failedLine(seq, ledgerError));
                return 3;
            }
            continue;
        }

        killlog::Fields fields;
        if (chance(85)) {
            const int what = pick(3);
            if (what != 1) {
                Check1->click();
                if (chance(10))
                    Check1->click();
            }
            if (what != 0) {
                static const char* const texts[] = {"", "0", "1", "2", "3", "4", "12", "99", "999", " 7 "};
                txtCount->setText(QString::fromLatin1(texts[pick(int(std::size(texts)))]) +
                                  (chance(30) ? QString::number(pick(10)) : QString()));
            }
            if (what != 1)
                fields << qMakePair(column::Caught, QStringLiteral("%1").arg(Check1->isChecked() ? 1 : 0));
            if (what != 0)
                fields << qMakePair(
                    column::C_COUNT,
                    quoted(catalogue::countValueToStore(catalogue::checkCount(txtCount->text()))));
        }
        const qint64 rowid = recordset->keys()[recordset->position()];
        if (!fields.isEmpty())
            print(killlog::beginLine(seq, rowid, fields));

        // Leave the card by one of the routes that leaves it (a move that goes nowhere
        // does not leave the card, and its edit stays pending).
        const int position = recordset->position();
        const int last = recordset->recordCount() - 1;
        bool left = false;
        switch (pick(8)) {
        case 0:
            left = position < last ? datZelviro->moveNext() : datZelviro->movePrevious();
            break;
        case 1:
            left = position > 0 ? datZelviro->movePrevious() : datZelviro->moveNext();
            break;
        case 2:
            left = position > 0 ? datZelviro->moveFirst() : datZelviro->moveLast();
            break;
        case 3:
            left = position < last ? datZelviro->moveLast() : datZelviro->moveFirst();
            break;
        case 4:
        case 5:
            // A jump by the name picker, sometimes to the card already current.
            left = datZelviro->setBookmark(recordset->bookmarkAt(chance(20) ? position : pick(last + 1)));
            break;
        case 6:
            if (auto next = newRecordset())
                left = datZelviro->setRecordset(next);
            else
                boxes.last = QStringLiteral("the selection failed");
            break;
        default:
            // The window closing: the edit is saved without a move.
            left = saveEdit();
            break;
        }
        if (last == 0 && left && datZelviro->hasPendingEdit())
            left = saveEdit(); // a one-card selection
        if (!left || datZelviro->hasPendingEdit()) {
            print(killlog::failedLine(
                seq, boxes.last.isEmpty() ? QStringLiteral("the edit is still pending") : boxes.last));
            return 3;
        }
        if (!fields.isEmpty())
            print(killlog::finishedLine(seq));
        // The read-only control reads its row again now and then: the third connection.
        if (chance(5))
            datCaught->recordset()->refresh();
    }
    print(killlog::doneLine());
    return 0;
}
