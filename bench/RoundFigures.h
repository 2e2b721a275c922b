// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of each round's a/b rather than a ratio of medians, so that a round slowed
// as a whole (another process, a cold cache) moves both sides alike and cancels out.
inline double medianRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return median(r);
}

// argv[first..argc) as folders, for the `compare N FOLDER...` mode.
inline QStringList argumentsFrom(int first, int argc, char** argv)
{
    QStringList arguments;
    for (int i = first; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Runs this program's `measure FOLDER` once in a process of its own and reads back the
// figures it prints, one "name value" a line.
inline std::map<std::string, double> measureOnce(const QString& folder)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("measure"), folder});
    process.waitForFinished(300000);
    if (process.exitCode() != 0)
        qFatal("measure %s failed: %s", qPrintable(folder), process.readAllStandardError().constData());
    std::map<std::string, double> figures;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const qsizetype space = line.lastIndexOf(' ');
        if (space > 0)
            figures[line.left(space).toStdString()] = line.mid(space + 1).toDouble();
    }
    return figures;
}

// `rounds` rounds of one measuring process per folder, the folders in turn within each
// round, so that a slow spell of the machine falls on every folder alike.
// figure -> folder -> one value a round.
inline std::map<std::string, std::vector<std::vector<double>>> interleavedRounds(int rounds,
                                                                                 const QStringList& folders)
{
    std::map<std::string, std::vector<std::vector<double>>> rows;
    for (int round = 0; round < rounds; ++round) {
        for (int f = 0; f < folders.size(); ++f) {
            for (const auto& [name, value] : measureOnce(folders[f])) {
                auto& row = rows[name];
                row.resize(folders.size());
                row[f].push_back(value);
            }
        }
    }
    return rows;
}

} // namespace bench
