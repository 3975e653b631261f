/*
 * Listens for the database's cannot-save message and answers the first one with a message box,
 * whose text depends on the failure code and on the room left in the profile.
 */
#include "app/StorageNotice.h"

#include "engine/io/Files.h"
#include "engine/ui/MessageBox.h"
#include "state/SqliteDataCenter.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

namespace {

/// Below this the database's journal and the settings' new copy may not fit.
constexpr unsigned long long kLeastRoomForASave = 1 << 20;

bool isNearlyFull(const std::string& folder) {
    // A failed query counts as room enough, so the code alone then decides.
    struct statvfs room {};
    return ::statvfs(folder.c_str(), &room) == 0 &&
           static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < kLeastRoomForASave;
}

} // namespace

StorageNotice::StorageNotice() {
    observe(SqliteDataCenter::kMsgCannotSave, this, &StorageNotice::show);
}

// Extended result codes keep the primary code in their low byte, so the mask lets each variant of
// a full disk match.
std::string_view StorageNotice::messageFor(int sqliteCode, const std::string& profile) {
    return (sqliteCode & 0xff) == SQLITE_FULL || isNearlyFull(profile) ? kFullMessage : kUnwritableMessage;
}

void StorageNotice::show(const engine::Payload& failure) {
    if (!std::exchange(m_shown, true)) {
        engine::MessageBox::show(
            kTitle, std::string(messageFor(failure.asInt(), engine::Files::shared().writablePath())));
    }
}
