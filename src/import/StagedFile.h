// SPDX-License-Identifier: MIT
#pragma once

#include "import/NonCopyable.h"
#include "import/Reason.h"

#include <string>

namespace access_import {

// A new file that appears under its name only when it is complete: it is written as an
// unnamed file in the target's folder (O_TMPFILE; where the file system cannot, as a
// hidden temporary name that is removed again on failure and on SIGTERM, SIGINT, SIGHUP
// and the time limit, and that is locked while in use so that the next conversion into
// the same folder removes one left by a kill -9), synced, and then linked to the name. Without overwrite the link
// fails when the name is taken, so an existing file is never replaced by a race either.
class StagedFile : NonCopyable
{
public:
    ~StagedFile();

    bool create(const std::string& target, Reason* error);
    bool write(const unsigned char* data, long long size, Reason* error);
    bool sync(Reason* error);

    // Reads back the whole written file into a buffer from sqlite3_malloc64 (the
    // caller frees it), so what is checked is what the disk holds.
    bool readBack(unsigned char** data, long long* size, Reason* error);

    bool publish(bool overwrite, Reason* error);

private:
    bool linkTo(const std::string& name, int* savedErrno);
    std::string descriptorPath() const;

    std::string m_target;
    std::string m_folder;
    std::string m_tempPath; // only when the folder does not take unnamed files
    int m_fd = -1;
    bool m_published = false;
};

// Removes a temporary file of a conversion under way when the process is told to stop;
// the time limit's message goes to messageFd: timeLimitLine, the whole line, or without one
// "zelviro-import: the conversion ran past its time limit". The line is copied here, as a
// signal handler can say only what was made before.
void installStopHandlers(int messageFd, const std::string& timeLimitLine = std::string());

} // namespace access_import
