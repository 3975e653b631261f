/*
 * Registers the mini-game moments in a screen table: each entry pairs a name with a function that
 * drives the game to that moment, and some add a delay before the shot or the lobby or machine the
 * moment stands on. The helpers build on one another, so the shop and the lotto draws start from
 * the lotto scene and the holiday screens from a prepared date and archive. What a moment should
 * show is first written to the game's own singletons and settings, and then the layer is created.
 */
#include "app/SampleMachines.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/LevelBgLayer.h"
#include "minigames/ActivityButtonNode.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ActivityLayer.h"
#include "minigames/EraserSprite.h"
#include "minigames/HolidayPayTable.h"
#include "minigames/HolidayRewardTip.h"
#include "minigames/LobbyMiniGames.h"
#include "minigames/LottoBuyTip.h"
#include "minigames/LottoInfoLayer.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/LottoStoreLayer.h"
#include "minigames/ScratchCardLayer.h"
#include "minigames/ScratchCardNode.h"
#include "minigames/ScratchCardOver.h"
#include "minigames/ScratchCardTip.h"
#include "minigames/ScratchCardVideo.h"
#include "minigames/ScratchCards.h"
#include "rewards/DailyBonusLayer.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"
#include "util/TimeUtil.h"

namespace {

void openLotto(Driver& game) {
    game.show(LottoLayer::createScene());
}

// The tier and the timeline have to agree, as nothing here derives one from the other: the screens
// below pair Silver with "Silver1" and Golden with "gold1".
void openLottoShop(Driver& game, LottoStoreType tier, const char* timeline) {
    openLotto(game);
    LottoManager::getInstance()->setLottoStoreType(tier);
    // Where no shop is made, the plain lotto scene stays up.
    if (auto* shop = LottoStoreLayer::create(game.scene())) {
        shop->showShopByName(timeline);
        // The shop is a child of the lotto layer, not of the scene it was created with, so
        // openLotto must have run first.
        game.find<LottoLayer>()->addChild(shop);
    }
}

void openScratchCard(Driver& game, int cards) {
    // The count is stored before the popup is created, so that the popup starts from it.
    engine::Settings::shared().setInt(ScratchCards::kCardsKey, cards);
    game.scene()->addChild(ScratchCardLayer::create(game.scene()), 0, ScratchCardLayer::kLobbyTag);
}

/// Inside the holiday week, with the event's archive fetched and unpacked.
void prepareHoliday(Driver& game) {
    // The clock moves first, so that the download and the scene after it already run on the
    // event's date.
    game.setTime(TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00"));
    ActivityDataManager& holiday = *DataCenter::SharedDataCenter()->getActivityDataManager();
    // The stored flag decides whether to fetch: an archive already unpacked is not downloaded
    // again.
    if (!engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey)) {
        holiday.downloadActivitZip();
        game.waitUntil([] { return engine::Settings::shared().getBool(ActivityDataManager::kUnpackedKey); });
    }
}

void openHoliday(Driver& game) {
    prepareHoliday(game);
    game.show(ActivityLayer::createScene());
}

} // namespace

void addMiniGameScreens(ScreenTable& screens) {
    screens.add("minigames/lotto", openLotto);
    // One opener serves all five draw moments, which differ only in the delay before the shot,
    // counted from the tap.
    const auto openCard = [](Driver& game) {
        openLotto(game);
        game.wait(1);
        game.tapMember("menu_copper", LottoLayer::OpenCopper);
    };
    // The second number called over the drum, the first on the card; the second, a miss, dropping to the
    // tray; the third on its way to the card; then all three drawn; then the prize.
    screens.add("minigames/lotto-draw", openCard).shotAfter(1.95f);
    screens.add("minigames/lotto-draw-miss", openCard).shotAfter(2.22f);
    screens.add("minigames/lotto-draw-landing", openCard).shotAfter(3.1f);
    screens.add("minigames/lotto-drawn", openCard).shotAfter(5.2f);
    screens.add("minigames/lotto-card", openCard).shotAfter(7.4f);
    screens.add("minigames/lotto-shop",
                [](Driver& game) { openLottoShop(game, LottoStoreType::Silver, "Silver1"); });
    screens.add("minigames/lotto-shop-golden",
                [](Driver& game) { openLottoShop(game, LottoStoreType::Golden, "gold1"); });
    screens.add("minigames/lotto-prizes", [](Driver& game) {
        openLotto(game);
        LottoInfoLayer::open(game.find<LottoLayer>());
    });
    // Tier and product are both chosen before the tip opens, since the tip is given only the layer
    // it stands on.
    screens.add("minigames/lotto-bought", [](Driver& game) {
        LottoManager::getInstance()->setLottoStoreType(LottoStoreType::Golden);
        LottoManager::getInstance()->setProductID(1);
        openLotto(game);
        LottoBuyTip::open(game.find<LottoLayer>());
    });
    screens.add("minigames/scratch-card", [](Driver& game) { openScratchCard(game, 2); }).shotAfter(2);
    screens.add("minigames/scratch-card-none", [](Driver& game) { openScratchCard(game, 0); }).shotAfter(2);
    screens.add("minigames/scratch-card-scratched", [](Driver& game) {
        openScratchCard(game, 1);
        game.wait(1.5f);
        // The popup and its eraser are looked up after the wait, so the strokes start from where
        // the card stands by then.
        auto* popup = game.find<ScratchCardLayer>();
        const engine::Vec2 centre = popup->eraser()->worldPosition();
        // Two strokes, each 300 units wide: the first level at 60 from the centre, the second
        // sloping from -40 to -120, so that they cross different parts of the card.
        game.drag(centre + engine::Vec2{-150, 60}, centre + engine::Vec2{150, 60});
        game.drag(centre + engine::Vec2{-150, -40}, centre + engine::Vec2{150, -120});
    });
    screens.add("minigames/scratch-card-won", [](Driver& game) {
        // The result is shown without a card being played: its symbols are set directly, before it
        // joins the scene.
        if (auto* result = ScratchCardOver::create(game.scene())) {
            result->initSymbols(REWARD_SYMBOL_TYPE::FourHundredK);
            game.scene()->addChild(result);
        }
    });
    screens.popup<ScratchCardVideo>("minigames/scratch-card-video");
    screens.popup<ScratchCardTip>("minigames/scratch-card-tip");
    screens.add("minigames/holiday", openHoliday);
    // The first spin's coins and gems, each on its reel, before the golden egg's popup.
    screens.add("minigames/holiday-coins", [](Driver& game) {
        openHoliday(game);
        game.wait(1);
        // Starts the spin by posting the button's notification, with no tap on the button itself.
        engine::post("activity_click_spin_btn");
        game.wait(6);
    });
    // The same spin as the coins moment, left to run for 12 seconds instead of 6.
    screens.add("minigames/holiday-prize", [](Driver& game) {
        openHoliday(game);
        game.wait(1);
        engine::post("activity_click_spin_btn");
        game.wait(12);
    });
    screens.add("minigames/holiday-pay-table", [](Driver& game) {
        openHoliday(game);
        HolidayPayTable::open(game.find<ActivityLayer>());
    });
    screens.add("minigames/holiday-tip", [](Driver& game) {
        openHoliday(game);
        HolidayRewardTip::open(game.find<ActivityLayer>());
    });
    // In the lobby's corner, where the lobby puts it during the week.
    screens
        .add("minigames/holiday-button",
             [](Driver& game) {
                 // A daily bonus that the lobby has already opened is taken away, so that it does
                 // not cover the button.
                 if (auto* bonus = game.find<DailyBonusLayer>()) {
                     bonus->removeFromParent();
                 }
                 // Only the date is needed here; the event's archive is not fetched, unlike for
                 // the holiday scene itself.
                 game.setTime(TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00"));
                 LobbyMiniGames::addHolidayButton(MainMenuSceneFixLayer::Instance());
             })
        .over(Screen::Base::Lobby);
    screens
        .add("minigames/scratch-card-button",
             [](Driver&) {
                 // Created for the machine's main layer but placed on its background layer; both
                 // are there because the screen is registered on a machine.
                 if (auto* button = ScratchCardNode::create(GameMainLayer::Instance())) {
                     button->setScale(0.65f);
                     button->setPosition(75, 160);
                     LevelBgLayer::Instance()->addChild(button, 0, RootTag::kScratchCardButton);
                 }
             })
        .onMachine(SampleMachines::kShipped);
}
