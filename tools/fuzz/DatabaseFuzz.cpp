// The profile's database, damaged between two runs: a first start on an empty profile makes it, and a second
// opens these bytes in its place and reads the player's record from them. Whatever they hold, the start must
// mend the record into one that passes its own check: a start that fails it ends the game, and every start
// after it.
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tools/fuzz/FuzzFolder.h"
#include "util/SafePath.h"

#include <cstdio>

namespace {

UserDataCenter& start() {
    engine::Registry::erase<UserDataCenter>();
    engine::Registry::erase<SqliteDataCenter>();
    UserDataCenter* user = UserDataCenter::ShareUserDataCenter();
    user->initUserDataCenter();
    return *user;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::folder();
    engine::Settings::shared().clear();
    const std::string path = fuzz::folder() + SafePath::kDatabaseFile;
    for (const char* ending : {"", "-journal", "-wal", "-shm"}) {
        engine::Files::remove(path + ending);
    }
    start();
    engine::Registry::erase<UserDataCenter>();
    engine::Registry::erase<SqliteDataCenter>();
    fuzz::put(SafePath::kDatabaseFile, data, size);
    if (!start().checkUserInfo()) {
        std::fprintf(stderr, "the record read from the database fails its check after the repairs\n");
        std::abort();
    }
    return 0;
}
