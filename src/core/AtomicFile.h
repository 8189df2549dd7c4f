#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/FileStream.h"
#include "core/StreamWrapper.h"

namespace tolvane {

// Writes a file that replaces an older one so that no failure leaves a half
// file behind: the bytes go to a new file beside the target, are flushed to
// the device (fsync), and only then is that file renamed over the target. A
// full disk, an I/O error, a writer that gives up or a crash in between keeps
// the old file byte for byte.
//
// Every writer of a file that stands in for an older one goes through this:
// block files (scene configuration, character data), CSV table saves, INI
// files, the local save, the timing reports. FileStream::Create is only for
// files nobody reads back in place of an older copy.
//
// A new target is made readable and writable by its owner only; a replaced
// one keeps its permissions, except in the persistent-data folder, where
// every file written is its owner's only (0600) whatever the old one was.
//
// A target that is not a regular file (a device such as /dev/null, a pipe)
// cannot be replaced and is written in place; a symbolic link is followed, so
// the file it names is replaced and the link stays.
class AtomicFile {
public:
    // Starts replacing `target`. Null (logged) when the new file cannot be
    // made, e.g. in a folder that does not exist or cannot be written.
    static std::unique_ptr<AtomicFile> Begin(const std::filesystem::path& target);

    // One whole write: Begin, `write` into the stream, Commit. The target is
    // replaced only when `write` returned true and every byte reached the
    // device; a StreamError from `write` counts as a failure (logged).
    static bool Write(const std::filesystem::path& target, const std::function<bool(StreamWrapper&)>& write);

    // Removes, under `folder` and its subfolders, the new files of writes
    // that were interrupted (their writer's process is gone), and the new
    // install-key files of older clients; the targets they stood for are
    // untouched. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Makes the folder and its missing parents, each its owner's only
    // (0700); folders that exist are left as they are. False (logged) when
    // one cannot be made.
    static bool MakeOwnerFolders(const std::filesystem::path& folder);

    // Without a successful Commit the new file is removed and the target stays
    // as it was.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Where the new content goes. Its Close is Commit's business.
    IByteStream& Stream() { return *m_stream; }
    const std::filesystem::path& Target() const { return m_target; }

    // Flushes the new file to the device and renames it over the target.
    // False (logged) when a write, the flush or the rename failed; the target
    // is then untouched and the new file gone. Once only.
    bool Commit();

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary, std::unique_ptr<FileStream> stream);
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;  // empty when the target is written in place
    std::unique_ptr<FileStream> m_stream;
    bool m_done = false;
};

}  // namespace tolvane
