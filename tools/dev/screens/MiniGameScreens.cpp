#include "engine/scene/Scene.h"
#include "minigames/LottoBuyTip.h"
#include "minigames/LottoInfoLayer.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/LottoStoreLayer.h"
#include "tools/dev/ScreenTable.h"

namespace {

void openLotto(Driver& game) {
    game.show(LottoLayer::createScene());
}

void openLottoShop(Driver& game, LottoStoreType tier, const char* timeline) {
    openLotto(game);
    LottoManager::getInstance()->setLottoStoreType(tier);
    if (auto* shop = LottoStoreLayer::create(game.scene())) {
        shop->showShopByName(timeline);
        game.find<LottoLayer>()->addChild(shop);
    }
}

} // namespace

void addMiniGameScreens(ScreenTable& screens) {
    screens.add("minigames/lotto", openLotto);
    screens.add("minigames/lotto-card", [](Driver& game) {
        openLotto(game);
        game.wait(1);
        game.tapMember("menu_copper", LottoLayer::OpenCopper);
    });
    screens.add("minigames/lotto-shop",
                [](Driver& game) { openLottoShop(game, LottoStoreType::Silver, "Silver1"); });
    screens.add("minigames/lotto-shop-golden",
                [](Driver& game) { openLottoShop(game, LottoStoreType::Golden, "gold1"); });
    screens.add("minigames/lotto-prizes", [](Driver& game) {
        openLotto(game);
        LottoInfoLayer::open(game.find<LottoLayer>());
    });
    screens.add("minigames/lotto-bought", [](Driver& game) {
        LottoManager::getInstance()->setLottoStoreType(LottoStoreType::Golden);
        LottoManager::getInstance()->setProductID(1);
        openLotto(game);
        LottoBuyTip::open(game.find<LottoLayer>());
    });
}
