/*
 * Checks the file with stat, reads and hashes it only when that key changes, and rebuilds only
 * when the hash differs from the published version. Building and rendering run under checking_
 * alone. mutex_ covers just the swap of current_, so Current() callers copy a pointer and keep an
 * older snapshot alive as long as they hold it.
 */
#include "live/meet_watcher.h"

#include <sys/stat.h>

#include "live/last_change.h"
#include "live/live_json.h"
#include "meet/meet_file.h"
#include "meet/read_file.h"

namespace kavalto::live {

MeetWatcher::MeetWatcher(std::string path, bool hideHandlers) : path_(std::move(path)), hideHandlers_(hideHandlers) {}

bool MeetWatcher::Check(std::string* error) {
    std::lock_guard checking(checking_);
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) {
        // A missing file is reported once: the first miss returns false with a message, and later
        // misses return true. Clearing seen_ makes the file reload when it comes back.
        const bool told = missing_;
        missing_ = true;
        seen_ = FileKey{};
        if (!told && error != nullptr) *error = "Finner ikke stevnefilen " + path_;
        return told;
    }
    missing_ = false;
    // For example, tv_sec 2 and tv_nsec 5 give 2000000005.
    const FileKey key{st.st_dev, st.st_ino, st.st_size,
                      static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
    if (key == seen_) return true;
    // This is set before reading, so a file that failed to read is not read again until its key
    // changes.
    seen_ = key;

    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path_, bytes)) {
        if (error != nullptr) *error = "Kan ikke lese stevnefilen " + path_;
        return false;
    }
    const uint64_t version = VersionOf(bytes);
    // A file touched but holding the same bytes keeps the published snapshot.
    if (current_ && version == version_) return true;
    auto meet = std::make_unique<MeetState>();
    SetInitialMeet(*meet);
    if (!LoadMeetBytes(*meet, bytes)) {
        if (error != nullptr) *error = "Stevnefilen kan ikke leses (skadet eller ufullstendig): " + path_;
        return false;
    }
    auto snapshot = std::make_shared<Snapshot>(BuildSnapshot(*meet, version, hideHandlers_));
    tvClass_ = LastChangedClass(*snapshot, lastFingerprints_, tvClass_, path_);
    if (tvClass_ >= 0) snapshot->tvClass = tvClass_;
    PrerenderJson(*snapshot);
    version_ = version;
    std::lock_guard lock(mutex_);
    current_ = std::move(snapshot);
    return true;
}

std::shared_ptr<const Snapshot> MeetWatcher::Current() const {
    std::lock_guard lock(mutex_);
    return current_;
}

}  // namespace kavalto::live
