// SPDX-License-Identifier: MIT
// Opens a catalogue that has a journal beside it, as the window (read-write) or a
// read-only tool opens it, and stops for good in the middle of the trial of that journal on
// a copy: once SQLite runs a statement on any connection that is not to the catalogue's own
// file, it prints "in the trial" and waits to be killed. It prints "opened" if the open
// ever gets that far instead.
//
//   journal_trial_child CATALOGUE read-write|read-only
#include "catalogue/CatalogueDatabase.h"
#include "catalogue/CatalogueError.h"

#include <QCoreApplication>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

int stopInTheTrial(void*)
{
    static const char line[] = "in the trial\n";
    if (::write(STDOUT_FILENO, line, sizeof line - 1) < 0)
        ::_exit(5);
    while (true)
        ::pause();
    return 1;
}

// Every connection the process opens passes here: only one to another file than a
// catalogue (Zelviro2.mdb) is stopped.
int onConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    static const char catalogueName[] = "/Zelviro2.mdb";
    const char* file = sqlite3_db_filename(db, "main");
    const size_t length = file ? std::strlen(file) : 0;
    const size_t nameLength = sizeof catalogueName - 1;
    if (length < nameLength || std::strcmp(file + length - nameLength, catalogueName) != 0)
        sqlite3_progress_handler(db, 1, stopInTheTrial, nullptr);
    return SQLITE_OK;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 1;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onConnection));
    const bool readOnly = std::strcmp(argv[2], "read-only") == 0;
    catalogue::OpenError error;
    const auto db =
        catalogue::CatalogueDatabase::open(QString::fromLocal8Bit(argv[1]), &error,
                                           readOnly ? catalogue::CatalogueDatabase::Access::ReadOnly
                                                    : catalogue::CatalogueDatabase::Access::ReadWrite);
    std::printf("%s\n", db ? "opened" : qPrintable(QStringLiteral("not opened: ") + error.detail));
    return 0;
}
