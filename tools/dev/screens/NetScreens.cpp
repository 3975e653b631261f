/*
 * Adds the download popup and the comparison of two saves, whose remote side is a fixed record
 * written here.
 */
#include "net/ContrastDataLayer.h"
#include "net/DownloadLayer.h"
#include "state/UserDataCenter.h"
#include "tools/dev/ScreenTable.h"

void addNetScreens(ScreenTable& screens) {
    screens.popup<DownloadLayer>("net/download");
    screens.add("net/compare-saves", [](Driver& game) {
        // Stored before the layer opens, as the layer is handed only the scene. Coins and time are
        // text, the rest numbers.
        UserDataCenter::ShareUserDataCenter()->setRemoteRecord({.coins = "1234567890",
                                                                .time = "2025-01-12 18:30:00",
                                                                .level = 42,
                                                                .vipLevel = 4,
                                                                .diamond = 250});
        ContrastDataLayer::open(game.scene());
    });
}
