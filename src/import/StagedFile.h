// SPDX-License-Identifier: MIT
#pragma once

#include "import/NonCopyable.h"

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

    bool create(const std::string& target, std::string* error);
    bool write(const unsigned char* data, long long size, std::string* error);
    bool sync(std::string* error);

    // Reads back the whole written file into a buffer from sqlite3_malloc64 (the
    // caller frees it), so what is checked is what the disk holds.
    bool readBack(unsigned char** data, long long* size, std::string* error);

    bool publish(bool overwrite, std::string* error);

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
// the time limit's message goes to messageFd.
void installStopHandlers(int messageFd);

} // namespace access_import
