#include "platform/files/UnreadableFiles.h"

#include "platform/files/Paths.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// A file is known by its stamp, which tells it apart whatever spelling of its path is used, and which changes
// when anybody saves it.
struct Unreadable {
    std::mutex guard;
    std::vector<FileStamp> stamps;
};

Unreadable& unreadable() {
    static Unreadable files;
    return files;
}

} // namespace

void rememberUnreadable(const CString& path) {
    const FileStamp stamp = fileStampOf(path);
    if (stamp.state != FileStamp::Present || stamp.size == 0)
        return;
    Unreadable& files = unreadable();
    const std::scoped_lock lock(files.guard);
    if (std::ranges::find(files.stamps, stamp) == files.stamps.end())
        files.stamps.push_back(stamp);
}

void forgetUnreadable(const CString& path) {
    Unreadable& files = unreadable();
    const std::scoped_lock lock(files.guard);
    if (files.stamps.empty())
        return;
    const FileStamp stamp = fileStampOf(path);
    std::erase(files.stamps, stamp);
}

bool isKnownUnreadable(const CString& path) {
    Unreadable& files = unreadable();
    const std::scoped_lock lock(files.guard);
    return !files.stamps.empty() && std::ranges::find(files.stamps, fileStampOf(path)) != files.stamps.end();
}
