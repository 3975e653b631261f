// The servers' replies, each read by the game as it is running: the first byte chooses the call ('0' the
// cloud save's record, which is then taken over as the player's; '1' a gift code's grant; '2' the inbox's
// mail; '3' the migration check; '4' the friends list, then searched and all chosen), and the stand-in
// answers it with the rest. The game plays headless through the driver.
#include "app/AccountMigration.h"
#include "engine/core/Registry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/DataUploadAndDownload.h"
#include "social/InboxMode.h"
#include "social/InviteMode.h"
#include "tools/fuzz/FuzzGame.h"
#include "tools/standin/Routes.h"
#include "tools/standin/StandinServer.h"

namespace {

constexpr const char* kSaveId = "fuzz-save-id";

Driver& game() {
    static Driver* driver = fuzz::startGame();
    return *driver;
}

struct Call {
    const char* path;
    void (*ask)();
    void (*after)();
};

const Call kCalls[] = {
    {"/backsserver/server/resetGameData",
     [] {
         DataUploadAndDownload::getInstance()->restoreSaveGameId = kSaveId;
         DataUploadAndDownload::getInstance()->downloadUserData();
     },
     [] { DataUploadAndDownload::getInstance()->takeOverRemoteRecord(); }},
    {"/codeserver/code/useCode", [] { DataUploadAndDownload::getInstance()->getPromCodeReward("FUZZ2027"); },
     [] {}},
    {"/support/v3/mail/get", [] { InboxMode::SharedInboxMode()->initInboxIfo(); }, [] {}},
    {"/migration/v1/migration/check",
     [] {
         auto* migration = engine::create<AccountMigration>([] {});
         engine::director().runningScene()->addChild(migration);
         migration->sendMigrationCheckMessage();
     },
     [] {}},
    {"/me",
     [] {
         engine::Registry::erase<InviteMode>();
         InviteMode::SharedInviteMode()->initFriends();
     },
     [] {
         InviteMode::SharedInviteMode()->updateSearchData("a");
         InviteMode::SharedInviteMode()->setSelectAll(true);
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& driver = game();
    if (size == 0) {
        return 0;
    }
    const Call& call = kCalls[static_cast<unsigned char>(data[0] - '0') % std::size(kCalls)];
    driver.server().answer(
        call.path, standin::Reply(200, std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
    call.ask();
    driver.step(20);
    call.after();
    driver.step(2);
    return 0;
}
