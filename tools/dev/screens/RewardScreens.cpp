#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/AppRaterLayer.h"
#include "rewards/AppRaterLayerNew.h"
#include "rewards/BonusRoulette.h"
#include "rewards/CRewardLayer.h"
#include "rewards/CRewardRecordLayer.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DailyRewardLayer.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/DownloadAdAskLayer.h"
#include "rewards/ExciteLayer.h"
#include "rewards/GamePromotionLayer.h"
#include "rewards/GoBonusWheelLayer.h"
#include "rewards/GoTreasureLayer.h"
#include "rewards/LevelUp.h"
#include "rewards/LevelUpBonusLayer.h"
#include "rewards/LuckyVideoLayer.h"
#include "rewards/MultipRotaryLayer.h"
#include "rewards/MysteryAwardTip.h"
#include "rewards/NewReviewLayer.h"
#include "rewards/NewScrollViewPromLayer.h"
#include "rewards/NewVideoReward.h"
#include "rewards/NoRewardVideo.h"
#include "rewards/NormalPromotion.h"
#include "rewards/PomotionInDouble.h"
#include "rewards/PromCodeLayer.h"
#include "rewards/PromCodeRewardLayer.h"
#include "rewards/QuestionNaireLayer.h"
#include "rewards/RotaryTableLayer.h"
#include "rewards/RouletteTip.h"
#include "rewards/SpecialPrivilegeLayer.h"
#include "rewards/TimedPromotion.h"
#include "rewards/TreasureChest.h"
#include "rewards/UpdateRewardLayer.h"
#include "rewards/VideoReward.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"

namespace {

constexpr const char* kMachine = "OrchardNew";

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

void addAt(Driver& game, engine::Node* node, engine::Vec2 position) {
    if (node) {
        node->setPosition(position);
        game.scene()->addChild(node);
    }
}

/// Waits for the downloads that a popup shows, and opens it.
template <class T>
void openDownloaded(Driver& game) {
    game.wait(1);
    T::open(game.scene());
}

void addBonuses(ScreenTable& screens) {
    screens.popup<DailyBonusLayer>("rewards/daily-bonus").shotAfter(14);
    screens.popup<DailyRewardLayer>("rewards/daily-calendar");
    screens.popup<UpdateRewardLayer>("rewards/update-gift");
    screens.popup<MysteryAward>("rewards/next-mystery-award");
    screens.popup<MysteryAwardTip>("rewards/mystery-award");
    screens
        .add("rewards/level-up",
             [](Driver& game) {
                 state().setLastLevel(state().getCurrLevelIdx());
                 state().setCurrLevelIdx(state().getCurrLevelIdx() + 1, false);
                 game.scene()->addChild(LevelUp::create());
             })
        .onMachine(kMachine)
        .shotAfter(1);
    screens.add("rewards/level-up-game", [](Driver& game) {
        state().setCurrLevelIdx(9, false);
        game.scene()->addChild(LevelUpBonusLayer::create(nullptr, false));
    });
    screens.add("rewards/ladder", [](Driver& game) {
        game.scene()->addChild(CRewardLayer::createLayer(nullptr));
        game.tapMember("hide_btn");
    });
    screens.add("rewards/ladder-record",
                [](Driver& game) { game.scene()->addChild(CRewardRecordLayer::create(nullptr, 3)); });
    screens.popup<PromCodeLayer>("rewards/gift-code");
    screens.add("rewards/gift-code-reward", [](Driver& game) {
        DataUploadAndDownload::getInstance()->promReply = R"({"moneyNum":"2000000","gemNum":"10"})";
        PromCodeRewardLayer::open(game.scene());
    });
}

void addWheels(ScreenTable& screens) {
    screens.add("rewards/bonus-wheel", [](Driver& game) { game.show(MultipRotaryLayer::createScene()); })
        .shotAfter(3);
    screens.add("rewards/win-wheel", [](Driver& game) {
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        addAt(game, BonusRoulette::createBonusRoulette(nullptr, 0), engine::screenCenter());
    });
    screens.add("rewards/gamble", [](Driver&) {
        state().addLastWin(250'000);
        engine::director().pushScene(engine::create<RouletteScene>());
    });
    screens
        .add("rewards/privileges",
             [](Driver& game) {
                 Privileges::grant(PrizeKind::RespinTime, 1800);
                 game.wait(1.5f);
                 game.tap(game.find("menu_btn", game.find<SpecialPrivilegeLayer>())->childAt(0));
             })
        .onMachine(kMachine);
    screens.popup<RouletteTip>("rewards/privileges-explained");
    screens.popup<GoBonusWheelLayer>("rewards/go-to-wheel");
    screens.popup<GoTreasureLayer>("rewards/leave-for-wheel");
}

void addVideos(ScreenTable& screens) {
    screens
        .add("rewards/double-win",
             [](Driver& game) {
                 state().addLastWin(450'000);
                 DoubleWinCoinVideo::open(game.scene());
             })
        .shotAfter(3.5f);
    screens.popup<DownloadAdAskLayer>("rewards/download-video");
    screens.popup<LuckyVideoLayer>("rewards/lucky-video");
    screens.popup<RewardVideoLayer>("rewards/video-offer");
    screens.popup<NewVideoReward>("rewards/video-offer-reward").shotAfter(3);
    screens.popup<VideoReward>("rewards/video-reward");
    screens.popup<NoRewardVideo>("rewards/no-video");
    screens.add("rewards/treasure-chest",
                [](Driver& game) { addAt(game, TreasureChest::create(), engine::screenCenter()); });
}

void addPromotions(ScreenTable& screens) {
    screens.add("rewards/timed-offer", [](Driver& game) {
        engine::Settings::shared().setInt64(TimedOffers::kOpenPromotionTimeKey,
                                            DataCenter::getCurrSystemTime());
        TimedPromotion::open(game.scene());
    });
    screens.popup<NormalPromotion>("rewards/store-invitation");
    screens.popup<PomotionInDouble>("rewards/store-reminder");
    screens.add("rewards/promotion-pager", [](Driver& game) { game.scene()->add<NewScrollViewPromLayer>(); });
    screens.add("rewards/more-games", [](Driver& game) {
        openDownloaded<ExciteLayer>(game);
        game.wait(1);
        game.tapLabel("OK");
    });
    screens.add("rewards/other-games", openDownloaded<GamePromotionLayer>);
    screens.popup<AppRaterLayer>("rewards/rate");
    screens.popup<AppRaterLayerNew>("rewards/rate-with-stars");
    screens.popup<QuestionNaireLayer>("rewards/questionnaire");
    screens.add("rewards/review", openDownloaded<NewReviewLayer>).shotAfter(12);
}

} // namespace

void addRewardScreens(ScreenTable& screens) {
    addBonuses(screens);
    addWheels(screens);
    addVideos(screens);
    addPromotions(screens);
}
