/*
 * Registers the reward moments in four groups: bonuses, wheels, videos and promotions. Popups that
 * need no preparation are registered by type alone; the others get a function that first writes
 * the state, setting or privilege to be shown and then opens the layer, or plays the moment on a
 * running machine. Layers that show downloaded pictures are opened after a short wait. The
 * promotion pager is a subclass defined here, which fills and turns the pages itself.
 */
#include "app/SampleMachines.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "lobby/NormalLevelLayer.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/LevelProgress.h"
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
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

#include <cmath>

namespace {

constexpr const char* kMachine = SampleMachines::kShipped;

DataCenter& state() {
    return *DataCenter::SharedDataCenter();
}

// A factory that returns null leaves the scene as it was, so callers can pass its result straight
// in.
void addAt(Driver& game, engine::Node* node, engine::Vec2 position) {
    if (node) {
        node->setPosition(position);
        game.scene()->addChild(node);
    }
}

/// Waits for the downloads that a popup shows, and opens it.
template <class T>
void openDownloaded(Driver& game) {
    // A fixed second, not a check on the downloads: the popup opens with whatever has arrived by
    // then.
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
             [](Driver&) {
                 // The old level is recorded before the new one is set; the other way round both
                 // would be equal. From level 7 this leaves 7 as the last and 8 as the current.
                 state().setLastLevel(state().getCurrLevelIdx());
                 state().setCurrLevelIdx(state().getCurrLevelIdx() + 1, false);
                 // Where the machine puts it, in the top bar.
                 GameMainLayer::Instance()->part<LevelProgress>().playLevelUpEffect();
             })
        .onMachine(kMachine)
        .shotAfter(1);
    // A level reached on a spin whose wins show in every row, as the machine shows it during play.
    screens
        .add("rewards/level-up-over-wins",
             [](Driver& game) {
                 // Upper limit for the reels to stop and the win to be counted.
                 constexpr float kSecondsToStop = 30;
                 // Each row begins with three 8s and ends in two other symbols, so every row holds
                 // a run of three.
                 spinOntoDrawn(game, {"88876", "88854", "88832"});
                 // The last win is kept as text, so "0" is compared as a string. Waiting for it to
                 // change puts the level-up on top of the wins and not on turning reels.
                 if (!game.waitUntil([] { return state().getLastWin() != "0"; }, kSecondsToStop)) {
                     engine::log::fault("The spin did not pay along every row");
                 }
                 state().setLastLevel(state().getCurrLevelIdx());
                 state().setCurrLevelIdx(state().getCurrLevelIdx() + 1, false);
                 GameMainLayer::Instance()->part<LevelProgress>().playLevelUpEffect();
             })
        .onMachine(kMachine)
        .shotAfter(1);
    screens.add("rewards/level-up-game", [](Driver& game) {
        // Set before the layer is created, which is given no level of its own.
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
        // Puts a reply in place as if the server had just accepted a code, with 2,000,000 in money
        // and 10 gems, both written as text in the JSON. It must be there before the layer opens.
        DataUploadAndDownload::getInstance()->promReply = R"({"moneyNum":"2000000","gemNum":"10"})";
        PromCodeRewardLayer::open(game.scene());
    });
}

void addWheels(ScreenTable& screens) {
    screens.add("rewards/bonus-wheel", [](Driver& game) { game.show(MultipRotaryLayer::createScene()); })
        .shotAfter(3);
    screens.add("rewards/win-wheel", [](Driver& game) {
        // The wheel is granted before it is created, so that there is one to spin.
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        addAt(game, BonusRoulette::createBonusRoulette(nullptr, 0), engine::screenCenter());
    });
    screens.add("rewards/gamble", [](Driver&) {
        // Recorded before the roulette scene is built, since the scene is created without
        // arguments.
        state().addLastWin(250'000);
        engine::director().pushScene(engine::create<RouletteScene>());
    });
    screens
        .add("rewards/privileges",
             [](Driver& game) {
                 Privileges::grant(PrizeKind::RespinTime, 1800);
                 game.wait(1.5f);
                 // The wait above gives the privileges layer time to appear, as the button is
                 // searched for inside it. This tap is all that sets the moment apart from the
                 // folded one below.
                 game.tap(game.find("menu_btn", game.find<SpecialPrivilegeLayer>())->childAt(0));
             })
        .onMachine(kMachine);
    // Folded, beside a machine that stands its free spins' ladder at the window's right edge.
    screens
        .add("rewards/privileges-folded",
             [](Driver& game) {
                 Privileges::grant(PrizeKind::RespinTime, 1800);
                 game.wait(1.5f);
             })
        .onMachine("Egpyt");
    screens.popup<RouletteTip>("rewards/privileges-explained");
    screens.popup<GoBonusWheelLayer>("rewards/go-to-wheel");
    screens.popup<GoTreasureLayer>("rewards/leave-for-wheel");
}

void addVideos(ScreenTable& screens) {
    screens
        .add("rewards/double-win",
             [](Driver& game) {
                 // The win to be doubled has to be recorded first, as the popup is handed only the
                 // scene.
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

/// The pager as a lobby would fill it, for its screen: a page a downloaded promotion's tile, fitted to the
/// window, side by side, and turned every two seconds. The game's pager is only the frame, whose pages
/// nothing draws.
class ShownPromotionPager : public NewScrollViewPromLayer {
protected:
    // Well under the two seconds between turns, so a slide normally ends before the next begins.
    static constexpr float kTurnSeconds = 0.4f;

    void initPromViewSpr() override {
        const DownloadCsvInfoTag& record = CsvUtil::sharedCsvUtil()->getPromotionInfo();
        const engine::Size window = size();
        m_shown = 0;
        // Both lists are read at the same index, so the shorter one sets the limit.
        for (std::size_t app = 0; app < record.ccbNames.size() && app < record.zipNames.size(); ++app) {
            // Keeps m_shown a valid index: pages beyond the room in m_pictures are left out.
            if (m_shown == m_pictures.size()) {
                break;
            }
            // Made as the lobby's promotion slot makes its tile.
            engine::Node* tile = NormalLevelLayer::create(
                this, record.ccbNames[app], "Prom_" + record.zipNames[app], static_cast<int>(app));
            // A tile that cannot be made leaves no gap, because only m_shown counts pages. If the
            // second of three fails, the third takes page 1.
            if (!tile) {
                continue;
            }
            const engine::Size art = tile->size();
            // A tile without a size keeps its own scale, which also avoids dividing by zero.
            if (art.width > 0 && art.height > 0) {
                // The smaller ratio fits the whole tile. In a 600 by 300 window, art of 300 by 300
                // gives ratios 2 and 1, and is drawn at scale 1.
                tile->setScale(std::min(window.width / art.width, window.height / art.height));
            }
            // Centres the tile in its page: with a 600 wide window, page 0 stands at 300 and page
            // 1 at 900.
            tile->setPosition({window.width * (static_cast<float>(m_shown) + 0.5f), window.height / 2});
            addChild(tile);
            m_pictures[m_shown++] = tile;
        }
    }
    // Slides the row one page to the left. With fewer than two pages there is nothing to turn to,
    // and returning early also keeps the modulo below from dividing by zero.
    void autoChangeViewProm() override {
        if (m_shown < 2) {
            return;
        }
        // Every page moves a window to the left, and the one that leaves joins the row again at its right
        // end.
        const float width = size().width;
        // The page leaving is the current one, and the next becomes current, wrapping round: with
        // three pages and the current one at 2, page 2 leaves and page 0 follows.
        const std::size_t leaving = static_cast<std::size_t>(m_currentPage) % m_shown;
        m_currentPage = (m_currentPage + 1) % static_cast<int>(m_shown);
        for (std::size_t page = 0; page < m_shown; ++page) {
            engine::Node* picture = m_pictures[page].get();
            // Finds the nearest slot from where the picture is now. At x 880 in a 600 wide window,
            // 880 / 600 - 0.5 is about 0.97, so slot 1.
            const float slot = std::round(picture->position().x / width - 0.5f);
            // The old slide is stopped before the picture is snapped to its slot's centre;
            // otherwise it could go on moving it, and small offsets would add up from turn to
            // turn.
            picture->stopAllActions();
            picture->setPosition({width * (slot + 0.5f), picture->position().y});
            auto slide =
                engine::act::eased(engine::Ease::InOut, engine::act::moveBy(kTurnSeconds, {-width, 0}));
            if (page != leaving) {
                picture->run(std::move(slide));
                continue;
            }
            // Centre of the last slot, which the others have left free by sliding on: for three
            // pages of 600, x is 1500.
            const engine::Vec2 rejoin{width * (static_cast<float>(m_shown) - 0.5f), picture->position().y};
            // The move of zero duration comes after the slide, so the page jumps to the right end
            // only once it is out of view.
            picture->run(engine::act::sequence(std::move(slide), engine::act::moveTo(0, rejoin)));
        }
    }

private:
    // Pages filled so far; only the first m_shown entries of m_pictures are read when turning.
    std::size_t m_shown = 0;
};

void addPromotions(ScreenTable& screens) {
    screens.add("rewards/timed-offer", [](Driver& game) {
        // Sets the offer's opening time to the present before the popup opens, so that it shows an
        // offer that has only just begun.
        engine::Settings::shared().setInt64(TimedOffers::kOpenPromotionTimeKey,
                                            DataCenter::getCurrSystemTime());
        TimedPromotion::open(game.scene());
    });
    screens.popup<NormalPromotion>("rewards/store-invitation");
    screens.popup<PomotionInDouble>("rewards/store-reminder");
    screens
        .add("rewards/promotion-pager",
             [](Driver& game) {
                 game.wait(1); // the promotions' tiles come with the downloads
                 game.scene()->add<ShownPromotionPager>();
             })
        .shotAfter(3);
    screens.add("rewards/more-games-intro", openDownloaded<ExciteLayer>);
    screens.add("rewards/more-games", [](Driver& game) {
        openDownloaded<ExciteLayer>(game);
        game.wait(1);
        // Goes on from the introduction, the moment registered just above, by pressing its button
        // after a second.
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
