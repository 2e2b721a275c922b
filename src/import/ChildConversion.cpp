// SPDX-License-Identifier: MIT
#include "import/ChildConversion.h"

#include "import/Netstrings.h"
#include "import/ReaderLimits.h"
#include "import/SqliteBuilder.h"
#include "import/StagedFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZELVIRO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVIRO_ADDRESS_SANITIZER 1
#endif
#endif

namespace access_import {

namespace {

constexpr std::size_t reportLimit = 16 * 1024 * 1024; // more than this from the child is damage

// The child's report: fields as netstrings ("5:Jet 3,"), one record a line of them; a reason
// is one field, with netstrings of its own within.
std::string encodeReport(const ConversionReport& report, bool ok, const Reason& error)
{
    std::string out;
    putField(&out, ok ? "ok" : "error");
    putField(&out, ok ? report.format : encodeReason(error));
    putField(&out, std::to_string(report.tables.size()));
    for (const TableReport& table : report.tables) {
        putField(&out, table.name);
        putField(&out, std::to_string(table.rowsRead));
        putField(&out, std::to_string(table.declaredRows));
        putField(&out, std::to_string(table.indexes));
    }
    putField(&out, std::to_string(report.warnings.size()));
    for (const Reason& warning : report.warnings)
        putField(&out, encodeReason(warning));
    putField(&out, "end");
    return out;
}

// True for a whole, well-formed report; ok tells a conversion from a refusal.
bool decodeReport(const std::string& text, ConversionReport* report, bool* ok, Reason* error)
{
    FieldReader reader(text);
    std::string kind, first, field;
    long long count = 0;
    if (!reader.next(&kind) || (kind != "ok" && kind != "error") || !reader.next(&first) ||
        !reader.number(&count) || count > 100000)
        return false;
    *ok = kind == "ok";
    if (*ok)
        report->format = first;
    else if (!decodeReason(first, error))
        return false;
    for (long long i = 0; i < count; ++i) {
        TableReport table;
        long long indexes = 0;
        if (!reader.next(&table.name) || !reader.number(&table.rowsRead) ||
            !reader.number(&table.declaredRows) || !reader.number(&indexes) || indexes > 100000)
            return false;
        table.indexes = int(indexes);
        report->tables.push_back(table);
    }
    if (!reader.number(&count) || count > 1000000)
        return false;
    for (long long i = 0; i < count; ++i) {
        Reason warning;
        if (!reader.next(&field) || !decodeReason(field, &warning))
            return false;
        report->warnings.push_back(std::move(warning));
    }
    return reader.next(&field) && field == "end" && reader.atEnd();
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

// Takes what the child has sent so far, past reportLimit dropped; closes the pipe at its
// end or on a fault.
void readReport(int* fd, std::string* received)
{
    char buffer[65536];
    const ssize_t n = ::read(*fd, buffer, sizeof buffer);
    if (n > 0) {
        if (received->size() <= reportLimit)
            received->append(buffer, std::size_t(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        ::close(*fd);
        *fd = -1;
    }
}

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    struct rlimit limit
    {
    };
    limit.rlim_cur = soft;
    limit.rlim_max = hard;
    ::setrlimit(resource, &limit);
}

// The child: held to the limits, reads, writes the database into the staged file and
// the report into the pipe, and ends.
[[noreturn]] void runReader(pid_t parent, int reportFd, const ReaderLimits& limits, const std::string& source,
                            const ConversionOptions& options, StagedFile* staged)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        _exit(1);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGALRM, SIGXCPU, SIGXFSZ})
        std::signal(signal, SIG_DFL);
    ::alarm(0);
    setLimit(RLIMIT_CORE, 0, 0);
    setLimit(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1);
    setLimit(RLIMIT_FSIZE, limits.memoryBytes, limits.memoryBytes);
#ifndef ZELVIRO_ADDRESS_SANITIZER
    setLimit(RLIMIT_AS, limits.addressSpaceBytes, limits.addressSpaceBytes);
#endif

    ConversionReport report;
    Reason error;
    bool ok = false;
    {
        SqliteBuilder builder;
        const unsigned char* data = nullptr;
        long long size = 0;
        ok = readAccessFile(source, options, &builder, &report, &error) &&
            builder.image(&data, &size, &error) && staged->write(data, size, &error);
    }
    std::fflush(stdout);
    const bool sent = writeAll(reportFd, encodeReport(report, ok, error));
    ::close(reportFd);
    // exit, not _exit: the sanitizer's leak check runs at exit.
    std::exit(sent ? 0 : 1);
}

Reason crashReason(int signal)
{
    const char* name = ::sigdescr_np(signal);
    return name ? Reason(ReasonText::ReaderCrashedNamed, {signal, name})
                : Reason(ReasonText::ReaderCrashed, {signal});
}

long long residentBytes(pid_t child)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/statm", int(child));
    FILE* file = std::fopen(path, "re");
    if (!file)
        return 0;
    long long size = 0, resident = 0;
    const int read = std::fscanf(file, "%lld %lld", &size, &resident);
    std::fclose(file);
    return read == 2 ? resident * ::sysconf(_SC_PAGESIZE) : 0;
}

double seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

} // namespace

bool dieWithParent(long parentPid)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return long(::getppid()) == parentPid;
}

bool convertInChild(const std::string& source, const std::string& target, const ConversionOptions& options,
                    ConversionReport* report, Reason* error)
{
    *report = ConversionReport{};
    if (!checkConversionTarget(source, target, options.overwrite, error))
        return false;
    struct stat status
    {
    };
    const std::uint64_t size =
        ::stat(source.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? std::uint64_t(status.st_size) : 0;
    const ReaderLimits limits = readerLimitsFor(size);

    StagedFile staged;
    if (!staged.create(target, error))
        return false;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *error = Reason(ReasonText::ReaderNotStarted, {std::strerror(errno)});
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        *error = Reason(ReasonText::ReaderNotStarted, {std::strerror(errno)});
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        runReader(parent, pipeFds[1], limits, source, options, &staged);
    }
    ::close(pipeFds[1]);

    // Waits for the child, reading its report as it comes and watching its memory and
    // the clock; kills it when it goes past either.
    enum { None, Memory, Clock, TooMuchReport } killedFor = None;
    std::string received;
    int reportFd = pipeFds[0];
    int childStatus = 0;
    rusage usage{};
    long long peak = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds);
    // The child's end wakes the wait at once through its pidfd; without one (kernels
    // before 5.3) the next look, 10 ms on, sees it.
    const int childFd = int(::syscall(SYS_pidfd_open, child, 0));
    for (;;) {
        const pid_t done = ::wait4(child, &childStatus, WNOHANG, &usage);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR) {
            *error = Reason(ReasonText::ReaderNotWaitedFor, {std::strerror(errno)});
            ::kill(child, SIGKILL);
            ::close(reportFd);
            if (childFd >= 0)
                ::close(childFd);
            return false;
        }
        if (killedFor == None) {
            peak = std::max(peak, residentBytes(child));
            if (std::uint64_t(peak) > limits.memoryBytes)
                killedFor = Memory;
            else if (std::chrono::steady_clock::now() > deadline)
                killedFor = Clock;
            else if (received.size() > reportLimit)
                killedFor = TooMuchReport;
            if (killedFor != None)
                ::kill(child, SIGKILL);
        }
        pollfd watch[2] = {{reportFd, POLLIN, 0}, {childFd, POLLIN, 0}};
        if (::poll(watch, 2, 10) > 0 && reportFd >= 0 && watch[0].revents)
            readReport(&reportFd, &received);
    }
    if (childFd >= 0)
        ::close(childFd);
    while (reportFd >= 0)
        readReport(&reportFd, &received);

    const auto damaged = [&](Reason why) {
        return Reason(ReasonText::FileDamaged, {source, std::move(why)});
    };
    const std::uint64_t peakBytes =
        std::max<std::uint64_t>(std::uint64_t(peak), std::uint64_t(usage.ru_maxrss) * 1024);
    const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (killedFor == Memory || peakBytes > limits.memoryBytes) {
        *error = damaged(Reason(ReasonText::ReaderOutOfMemory, {limits.memoryBytes >> 20}));
        return false;
    }
    if (killedFor == Clock) {
        *error = damaged(Reason(ReasonText::ReaderOutOfClock, {limits.wallSeconds}));
        return false;
    }
    if (cpu >= double(limits.cpuSeconds) || (WIFSIGNALED(childStatus) && WTERMSIG(childStatus) == SIGXCPU)) {
        *error = damaged(Reason(ReasonText::ReaderOutOfProcessorTime, {limits.cpuSeconds}));
        return false;
    }
    if (killedFor == TooMuchReport) {
        *error = damaged(ReasonText::ReaderSaidTooMuch);
        return false;
    }
    if (WIFSIGNALED(childStatus)) {
        *error = damaged(crashReason(WTERMSIG(childStatus)));
        return false;
    }
    bool ok = false;
    Reason refusal;
    if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0 ||
        !decodeReport(received, report, &ok, &refusal)) {
        *error = damaged(
            Reason(ReasonText::ReaderNoResult, {WIFEXITED(childStatus) ? WEXITSTATUS(childStatus) : -1}));
        *report = ConversionReport{};
        return false;
    }
    if (!ok) {
        *error = refusal;
        *report = ConversionReport{};
        return false;
    }
    return verifyAndPublish(&staged, *report, options.overwrite, error);
}

} // namespace access_import
