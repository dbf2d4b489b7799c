// Follows the meet file: when its inode, size or modification time changes
// it reads the whole file into a meet of its own, builds the pages' data and
// publishes the ready snapshot. The file is only read: the program's safe
// write renames a whole file into place, so a read never sees half of one;
// a file that cannot be read keeps the snapshot before it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

#include "live/live_snapshot.h"

namespace kavalto::live {

class MeetWatcher {
public:
    MeetWatcher(std::string path, bool hideHandlers);

    // Looks at the file and reloads it when it changed; one caller at a time. False when the file
    // changed but could not be read (why in *error, once per version); the
    // snapshot is then the one before.
    bool Check(std::string* error = nullptr);

    // The last published snapshot; null before the first good read.
    std::shared_ptr<const Snapshot> Current() const;

    const std::string& path() const { return path_; }

private:
    struct FileKey {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        int64_t mtimeNs = 0;
        bool operator==(const FileKey&) const = default;
    };

    std::string path_;
    bool hideHandlers_;
    FileKey seen_;
    bool missing_ = false;
    uint64_t version_ = 0;
    std::string lastFingerprints_[kClassCount];
    int tvClass_ = -1;
    std::mutex checking_;        // one Check at a time
    mutable std::mutex mutex_;   // guards current_
    std::shared_ptr<const Snapshot> current_;
};

}  // namespace kavalto::live
