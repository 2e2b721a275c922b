// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace catalogue {

// A folder of files held in this process's memory only, opened through a SQLite VFS of its
// own (memoryVfs()). It is where a journal found beside a catalogue is tried before SQLite
// plays it back into the file: nothing of the trial ever reaches a disk, so a process
// killed in the middle of it leaves no copy of the user's catalogue behind, and nothing a
// journal names can reach a file outside the folder.
//
// Each folder has a name no other folder of the process has; its files go when it does.
// SQLite may use it on one connection at a time per file, as it uses any file.
class MemoryFolder
{
public:
    // No file of the folder may grow beyond mostFileBytes: a write or truncation past it
    // fails as a full disk would ("database or disk is full"). A journal can claim that the
    // file was terabytes long, which a disk holds as a sparse file and memory cannot.
    explicit MemoryFolder(qint64 mostFileBytes);
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // The path of the file name in this folder, to open through memoryVfs().
    QByteArray path(const QByteArray& name) const;
    // Makes (or replaces) the file name with bytes as its contents.
    void write(const QByteArray& name, QByteArray bytes);
    // Whether the file name is there and holds at least one byte.
    bool holdsBytes(const QByteArray& name) const;
    // How many files of this folder there are now.
    int fileCount() const;

private:
    QByteArray m_prefix;
};

// The name of the VFS that opens the files of every MemoryFolder (registered on first use,
// never as the default). Another path, or a file that is not there, is refused unless the
// open would create it; temporary files SQLite makes for itself are held in memory too.
const char* memoryVfs();

} // namespace catalogue
