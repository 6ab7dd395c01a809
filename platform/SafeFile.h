#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QIODevice;

// Files the program reads or writes by name.
namespace SafeFile {

// Whether the name leads to a regular file, or to nothing when `mayBeMissing`. Anything else (a
// named pipe, a device, a folder) must never be opened: opening a pipe blocks for good.
bool isRegularOrMissing(const QString& path, bool mayBeMissing = true);

// The error text for a name that is not a regular file.
QString notRegularError(const QString& path);

// Reads or writes `size` bytes through a handle at `offset`, however many calls the system
// takes; false at an error or, reading, at the end of the file.
bool readAt(int fd, qint64 offset, char* data, qint64 size);
bool writeAt(int fd, qint64 offset, const char* data, qint64 size);

// Syncs the folder holding `path`, so a name created, replaced or removed there is on disk.
bool syncFolderOf(const QString& path);
// Tests make folder syncs fail: `fault` returns false for a sync that fails; empty: none does.
void setFolderSyncFault(std::function<bool(const QString& folder)> fault);

// Writes a whole file: `fill` writes the content into a new file beside the old one, which is
// then flushed, checked, synced to disk and put in place of the old file. On any failure (`fill`
// returns false, a full disk, a short write, a name that is not a regular file) the new file is
// dropped, the old one stays byte for byte as it was, and `error` says why. A folder that cannot
// be synced after the replacement fails the write too: the new name may not survive a power cut.
// A link in place of the file is followed, and a file this user may not write is not replaced.
//
// The file keeps its owner, group and permissions. Where this user may not give them to a new
// file (another clerk's file in a shared folder), the whole new file is copied into the old one
// instead, after its room is taken: a full disk still leaves it whole, but a write killed during
// the copy can leave it part old, part new.
//
// The new file is anonymous until it is whole where the file system allows it and /proc can
// name it, and otherwise "<name>.quorvida-tmp-XXXXXX", locked by its writer for as long as it
// lives. Only such names, no longer locked, with one link and made by this user, are taken for
// the leftovers of a killed write and cleared first; no other file is ever removed. One that is
// still empty is cleared only under the folder's lock, which a write holds from before it
// creates its new file until that file is locked. A write whose new file is removed all the same
// (by a write on another machine sharing the folder, where the folder's lock does not reach)
// fails and says so.
bool write(const QString& path, const std::function<bool(QIODevice&)>& fill,
           QString* error = nullptr);
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Tests turn anonymous new files off, as on a file system without them.
void setAnonymousTemporaries(bool allowed);
// Tests act between a write's creating its named new file and locking it, as a kill, a paused
// process or another machine's write would; empty: nothing happens there.
void setNamedFileCreatedHook(std::function<void()> hook);

} // namespace SafeFile
