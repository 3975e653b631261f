// A reward killed between its writes: whatever moment of the paid write the kill comes at, the next start has
// either neither its coins nor its mark, or both.

#include "dialogs/CustomerLayer.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "lobby/MainMenuSceneFixLayer.h"
#include "lobby/bar/SocialButton.h"
#include "machine/wins/BigWinEnhance.h"
#include "minigames/ActivityDataManager.h"
#include "minigames/ActivityLayer.h"
#include "minigames/ActivitySpinNode.h"
#include "minigames/HolidayReward.h"
#include "minigames/LobbyMiniGames.h"
#include "minigames/LottoLayer.h"
#include "minigames/LottoManager.h"
#include "minigames/LottoStoreLayer.h"
#include "minigames/ScratchCards.h"
#include "net/DataUploadAndDownload.h"
#include "outcome/OutcomeRecords.h"
#include "quests/QuestDataManager.h"
#include "quests/QuestLottoPopups.h"
#include "rewards/DailyBonusLayer.h"
#include "rewards/DoubleWinCoinVideo.h"
#include "rewards/ExciteLayer.h"
#include "rewards/MultipFunctionRolutette.h"
#include "rewards/MultipRotaryLayer.h"
#include "rewards/Privileges.h"
#include "rewards/PromCodeRewardLayer.h"
#include "rewards/UpdateRewardLayer.h"
#include "rewards/VideoReward.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderEvent.h"
#include "snakeladder/SnakeLadderLayer.h"
#include "snakeladder/SnakeLadderLevelListLayer.h"
#include "social/InboxItem.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "social/MailStore.h"
#include "state/DataCenter.h"
#include "state/GameCalendar.h"
#include "state/Purchases.h"
#include "state/RewardMarks.h"
#include "state/SqliteDataCenter.h"
#include "state/TimedOffers.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "store/PurchaseRoad.h"
#include "store/SaleDataManager.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"
#include "tests/support/Spoil.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/TempFolder.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/TournamentResultScene.h"
#include "tournaments/TournamentTipResult.h"
#include "util/GlobalConstants.h"
#include "util/TimeUtil.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Moment = RewardMarks::Moment;

constexpr int kStopped = 42;
constexpr std::int64_t kHourlyBonus = 300'000;
constexpr std::int64_t kFirstLoginCoins = 3'000'000;
constexpr const char* kNoteFile = "kill-note.txt";

engine::Settings& settings() {
    return engine::Settings::shared();
}

std::int64_t balance() {
    return std::stoll(DataCenter::SharedDataCenter()->getTotalCoinNum());
}

/// Plays `play` in a child process on the profile, and ends it there, as SIGKILL would, when the paid write
/// reaches `moment`. `play` may note a number on the profile for the parent. True when it was stopped there.
template <class Play>
bool killedAt(const std::string& profile, Moment moment, Play play) {
    ChildProcess child;
    if (child.isChild()) {
        Driver game;
        game.options.profile = profile;
        game.options.sendsReports = false;
        game.options.keepsRequests = false;
        // Past the first start, whose gifts would come again after a kill.
        if (!game.start()) {
            std::_Exit(EXIT_FAILURE);
        }
        game.quit();
        const std::function<void()> stopAt = [moment] {
            RewardMarks::shared().onMoment = [moment](Moment reached) {
                if (reached == moment) {
                    std::_Exit(kStopped);
                }
            };
        };
        play(game, stopAt);
        std::_Exit(EXIT_SUCCESS);
    }
    const std::optional<int> status = child.wait();
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == kStopped;
}

void note(const std::string& profile, std::int64_t value) {
    engine::Files::writeFile(profile + kNoteFile, std::to_string(value));
}

std::int64_t noted(const std::string& profile) {
    return std::stoll(engine::Files::readFile(profile + kNoteFile).value_or("-1"));
}

/// Sets the game to play on the profile without the server, whose mail would come again at each start.
void offlineOn(Driver& game, const std::string& profile) {
    game.options.profile = profile;
    game.options.online = false;
}

/// Through the greetings of the day, to the lobby itself.
void greet(Driver& game) {
    if (game.waitFor<DailyBonusLayer>(2)) {
        game.tapLabel("COLLECT");
        game.wait(15);
        game.tapLabel("COLLECT");
        game.tapLabel("COLLECT");
        game.waitUntil([&] { return !game.find<DailyBonusLayer>(); });
    }
    for (int popups = 0; popups < 6; ++popups) {
        game.wait(1.5f);
        if (!game.find<CustomerLayer>() || !game.tapMember("close")) {
            break;
        }
    }
}

/// Opens the inbox over the lobby with the welcome mail in it, and presses the button of its video. False
/// when the button was missed.
bool pressWelcomeVideo(Driver& game) {
    InboxMode& inbox = *InboxMode::SharedInboxMode();
    inbox.saveRewardVideo();
    InboxLayer::open(game.scene());
    game.wait(1);
    // The video's row shows no text of its own.
    for (InboxItem* row : game.findAll<InboxItem>()) {
        if (!game.find("label_content", row)->isVisible()) {
            game.tap(game.find("menu", row)->child(1));
        }
    }
    return !inbox.getDataById(Mail::kWelcomeId);
}

/// With the board event downloaded and open, on an empty scene.
bool openSnakeLadder(Driver& game) {
    if (!game.start()) {
        return false;
    }
    game.wait(2);
    game.show();
    settings().setBool("completed_first_quest", true);
    DataCenter::SharedDataCenter()->setCurrLevelIdx(5, true);
    return snakeLadderIsOpen(true);
}

/// Rolls `points` from `cell` of the first board, with `prize` as the draws of the chest it lands on.
void rollOnto(Driver& game, BoardCell cell, std::uint32_t points, std::vector<std::uint32_t> prize) {
    SnakeLadderLevelData& board = *snakeLadder().getLevelData("meadow");
    board.setValueForKey(SnakeLadderLevelData::kRowKey, cell.row);
    board.setValueForKey(SnakeLadderLevelData::kColumnKey, cell.column);
    addSnakeLadderLayer(game.scene(), "meadow");
    game.wait(1);
    prize.insert(prize.begin(), points - 1);
    game.scriptDraws(prize);
    game.tapLabel("ROLL");
    game.wait(8);
}

int vipPoints() {
    return UserDataCenter::ShareUserDataCenter()->getVipPoints();
}

/// The VIP level and points as one figure that grows with the points, also past a level.
int vipStanding() {
    constexpr int kPointsPerLevel = 1'000'000;
    return UserDataCenter::ShareUserDataCenter()->getVipLevel() * kPointsPerLevel + vipPoints();
}

constexpr std::int64_t kTournamentPrize = 700'000;

/// Opens a prize of the first tournament from the list of prizes, at its result popup.
bool openTournamentPrize(Driver& game) {
    if (!game.start()) {
        return false;
    }
    SqliteDataCenter& db = *SqliteDataCenter::getInstance();
    db.createTable("create table tourcalculateInfo(id integer primary key autoincrement,Tourid integer, "
                   "RewardCoin bigint,PlayerRank integer)",
                   "tourcalculateInfo");
    db.insertData({"insert into tourcalculateInfo(Tourid,RewardCoin,PlayerRank) values (?,?,?)", 0,
                   kTournamentPrize, 0});
    TournamentResultScene::open(game.show());
    game.wait(1);
    game.tapLabel("COLLECT");
    return game.waitFor<TournamentTipResult>(2);
}

/// The prize's result, taken to the win wheel with one wheel in hand, once the wheel stands ready.
bool openTournamentPrizeOnTheWheel(Driver& game) {
    if (!openTournamentPrize(game)) {
        return false;
    }
    settings().setInt(Privileges::kMultiplierWheelsKey, 1);
    settings().flush();
    game.wait(1);
    game.tapMember("menu", 2);
    if (!game.waitFor<BigWinEnhance>(2)) {
        return false;
    }
    game.wait(2);
    return true;
}

bool tournamentPrizeWaits() {
    return TournamentManager::instance()->getTournamentRewardListSize() > 0;
}

std::int64_t gems() {
    return DataCenter::SharedDataCenter()->getTotalDiamondNum();
}

/// The multiplier wheels owned, less the gems that buy spins of the bonus wheel.
std::int64_t wheelsLessGems() {
    constexpr std::int64_t kAboveZero = 1'000;
    constexpr std::int64_t kWheelWorth = 100;
    return kAboveZero + kWheelWorth * Privileges::multiplierWheels() - gems();
}

/// Shows the bonus wheel to a player who has seen it before, whose next spins of it are preset on `presets`
/// (the wheel's indices, each with ";" after it).
void openPresetWheel(Driver& game, const char* presets) {
    settings().setBool(MultipRotaryLayer::kVisitedKey, true);
    settings().setString(UserDataCenter::kMultiplierOrderKey, presets);
    settings().flush();
    game.show(MultipRotaryLayer::createMultipRotaryLayer());
    game.wait(1);
}

constexpr const char* kOnRespinTime = "1;7;";

constexpr std::int64_t kGiftCodeCoinsAndGems = 2'000'000 + 10;

/// The coins and the gems together, so that neither may be stored without the other.
std::int64_t coinsAndGems() {
    return balance() + gems();
}

/// Whether the code would be asked of the server, and paid, were it entered now.
bool giftCodeWouldPay(const std::string& code) {
    bool refused = false;
    engine::Object listener;
    listener.observe(DataUploadAndDownload::kMsgRequestCompleted, [&](const engine::Payload& result) {
        refused |= static_cast<DataUploadAndDownload::Result>(result.asInt()) ==
                   DataUploadAndDownload::Result::CodeRefused;
    });
    DataUploadAndDownload::getInstance()->getPromCodeReward(code);
    return !refused;
}

bool storeOffersItsGift(Driver& game) {
    CoinStoreLayer::openOn(Currency::Coins, game.scene());
    game.wait(1);
    const engine::Node* gift = game.find("gift_rootnode");
    return gift && gift->isVisible();
}

bool firstPurchaseBonusOffered() {
    return DataCenter::SharedDataCenter()->getSaleDataManager()->offersFirstPurchaseBonus();
}

/// The settings name of the promoted card game, whose install the cross-promotion list rewards; empty when
/// the list was not downloaded.
std::string promotedCardGame() {
    const DownloadCsvInfoTag& apps = CsvUtil::sharedCsvUtil()->getExciteInfo();
    const auto found = std::ranges::find(apps.urlSchemes, "com.example.cards");
    return found == apps.urlSchemes.end() ? std::string() : apps.appNames[found - apps.urlSchemes.begin()];
}

// Buys `offer` with its coins noted as what the relaunch must show, and keeps `remembered` under `key` for
// the check after the kill, which falls between the purchase and the store's answer.
void buyAcrossTheKill(Driver& game, PurchaseOffer offer, const std::function<void()>& stopAt,
                      const std::string& profile, const char* key, int remembered) {
    note(profile, balance() + offer.coins);
    settings().setInt(key, remembered);
    settings().flush();
    PurchaseRoad::get().buy(std::move(offer), game.scene(), nullptr);
    stopAt();
    game.platform.finishPurchase();
    game.wait(1);
}

/// A reward that the child takes and the next run looks for.
struct RewardCase {
    const char* name;
    /// Reaches the reward, notes the balance that taking it gives, calls `stopAt` and takes it. Returns
    /// early when it cannot be reached, which fails the test.
    std::function<void(Driver& game, const std::function<void()>& stopAt, const std::string& profile)> take;
    /// In the next run: whether the reward is still there to take.
    std::function<bool(Driver& game)> isOffered;
    /// What taking it raises and the note holds; the coins, unless the reward pays something else.
    std::function<std::int64_t()> measure = balance;
};

const RewardCase kRewards[] = {
    {"DailyBonus",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start() || !game.waitFor<DailyBonusLayer>(2)) {
             return;
         }
         game.tapLabel("COLLECT");
         game.wait(15);
         std::string total = game.textOf("lab_totalwin");
         std::erase(total, ',');
         note(profile, balance() + std::stoll(total));
         stopAt();
         game.tapLabel("COLLECT");
         game.tapLabel("COLLECT");
         game.wait(2);
     },
     [](Driver& game) {
         const bool offered = game.waitFor<DailyBonusLayer>(2);
         // The streak and the time move with the coins.
         EXPECT_EQ(settings().getInt(DailyBonusLayer::kStreakKey), offered ? 0 : 1);
         EXPECT_EQ(settings().getInt64(DailyBonusLayer::kLastCollectKey) > 0, !offered);
         return offered;
     }},
    {"HourlyBonus",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start() || !MainMenuSceneFixLayer::Instance()->isHourlyBonusReady()) {
             return;
         }
         note(profile, balance() + kHourlyBonus);
         stopAt();
         MainMenuSceneFixLayer::Instance()->collectHourReward();
         game.wait(3);
     },
     [](Driver&) { return MainMenuSceneFixLayer::Instance()->isHourlyBonusReady(); }},
    {"StoreFreeGift",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kGift = 1'000'000;
         if (!game.start()) {
             return;
         }
         // The day's bonus first, whose popup gives the gift back each time it opens.
         greet(game);
         if (!storeOffersItsGift(game)) {
             return;
         }
         note(profile, balance() + kGift);
         stopAt();
         game.tapMember("menu_gift");
         game.wait(2);
     },
     storeOffersItsGift},
    {"ScratchCard",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start()) {
             return;
         }
         // A player who has scratched before, whose free card is spent once it is finished.
         settings().setInt(ScratchCards::kCardsKey, 1);
         settings().setBool(ScratchCards::kFirstFinishedKey, true);
         settings().flush();
         note(profile, balance() + ScratchCards::prizeOf(REWARD_SYMBOL_TYPE::OneFiftyK));
         stopAt();
         ScratchCards::finishCard(REWARD_SYMBOL_TYPE::OneFiftyK);
     },
     [](Driver&) { return ScratchCards::cardsInHand() > 0; }},
    {"QuestLotto",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kWon = 5'000;
         if (!game.start()) {
             return;
         }
         settings().setInt64(QuestDataManager::kLottoRewardKey, kWon);
         settings().flush();
         if (!QuestLottoRewardLayer::open(game.scene())) {
             return;
         }
         game.wait(1);
         note(profile, balance() + kWon);
         stopAt();
         game.tapMember("menu_btn");
         game.wait(1);
     },
     [](Driver&) { return settings().getInt64(QuestDataManager::kLottoRewardKey) > 0; }},
    {"InboxGift",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start() || !game.waitUntil([] { return InboxMode::SharedInboxMode()->getDataById(1); })) {
             return;
         }
         note(profile, balance() + InboxMode::SharedInboxMode()->getDataById(1)->coins);
         stopAt();
         InboxMode::SharedInboxMode()->collectReward({1});
     },
     [](Driver&) { return MailStore::contains(1); }},
    {"FirstLogin",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start()) {
             return;
         }
         note(profile, balance() + kFirstLoginCoins);
         stopAt();
         game.platform.finishLogin();
         game.wait(2);
     },
     [](Driver&) { return !settings().getBool(SocialButton::kFirstLoginKey); }},
    {"SnakeLadderCoinChest",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openSnakeLadder(game)) {
             return;
         }
         // The chest five cells on pays its second kind, coins, at its first amount: a tenth of the base.
         note(profile, balance() + snakeLadder().getLevelData("meadow")->baseReward(0) / 10);
         stopAt();
         rollOnto(game, {0, 5}, 5, {1, 0});
     },
     [](Driver&) {
         // A roll that was not ended is played again from its start, onto the same chest.
         return snakeLadder().getLastDiceNum() > 0;
     }},
    {"SnakeLadderClearance",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openSnakeLadder(game)) {
             return;
         }
         note(profile, balance() + snakeLadder().getLevelData("meadow")->reward(0));
         stopAt();
         rollOnto(game, {5, 1}, 6, {});
     },
     [](Driver&) { return snakeLadder().getLevelData("meadow")->state() < BoardState::JustCleared; }},
    {"SnakeLadderAllBoards",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openSnakeLadder(game)) {
             return;
         }
         snakeLadder().clearBoard("summit");
         note(profile, balance() + snakeLadder().allBoardsReward());
         stopAt();
         addSnakeLadderLevelListLayer(game.scene());
         game.wait(1);
     },
     [](Driver&) { return snakeLadder().getisHaveAdditionalReward(); }},
    {"PurchaseWithVipPoints",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kCoins = 2'000'000;
         if (!game.start()) {
             return;
         }
         PurchaseOffer offer{.kind = BuyKind::CoinStore,
                             .productId = "coins_1",
                             .cents = 199,
                             .baseAmount = kCoins,
                             .coins = kCoins,
                             .vipPoints = 40};
         buyAcrossTheKill(game, std::move(offer), stopAt, profile, "kill-test-vip-points", vipPoints());
     },
     [](Driver&) {
         // The points and the books go with the coins.
         const bool bought = vipPoints() != settings().getInt("kill-test-vip-points");
         EXPECT_EQ(vipPoints(), settings().getInt("kill-test-vip-points") + (bought ? 40 : 0));
         EXPECT_EQ(Purchases::getInappPurchaseTotal(), bought ? 199 : 0);
         return !bought;
     }},
    {"CoinPurchaseOnAnOffer",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kCoins = 2'000'000;
         if (!game.start()) {
             return;
         }
         // An offer of a screen (here a tournament's, after no rank) books its purchase with the coins.
         PurchaseOffer offer{.kind = BuyKind::TournamentNoRank,
                             .productId = "coins_1",
                             .cents = 199,
                             .baseAmount = kCoins,
                             .coins = kCoins,
                             .coinPurchaseReason = _INAPP_TYPE::TourFail};
         buyAcrossTheKill(game, std::move(offer), stopAt, profile, "kill-test-vip-standing", vipStanding());
     },
     [](Driver&) {
         // The points and the books go with the coins.
         const bool bought = Purchases::getInappPurchaseTotal() > 0;
         EXPECT_EQ(vipStanding() > settings().getInt("kill-test-vip-standing"), bought);
         EXPECT_EQ(Purchases::getInappPurchaseCount(), bought ? 1 : 0);
         return !bought;
     }},
    {"TournamentPrize",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openTournamentPrize(game)) {
             return;
         }
         game.wait(1);
         note(profile, balance() + kTournamentPrize);
         stopAt();
         game.tapMember("menu", 1);
         game.wait(2);
     },
     [](Driver&) { return tournamentPrizeWaits(); }},
    {"TournamentPrizeOnTheWheel",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openTournamentPrizeOnTheWheel(game)) {
             return;
         }
         stopAt();
         // What the wheel drew is known only when it pays.
         RewardMarks::shared().onMoment = [&profile, stop = RewardMarks::shared().onMoment](Moment moment) {
             note(profile, balance());
             stop(moment);
         };
         game.tapLabel("SPIN");
         game.wait(15);
     },
     [](Driver&) {
         // The wheel's spin goes with the prize.
         const bool waits = tournamentPrizeWaits();
         EXPECT_EQ(Privileges::multiplierWheels(), waits ? 1 : 0);
         return waits;
     }},
    {"TournamentPrizeWheelLeftUnspun",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!openTournamentPrizeOnTheWheel(game)) {
             return;
         }
         note(profile, balance() + kTournamentPrize);
         stopAt();
         // Collected without a spin, the wheel pays the prize as it stands.
         game.tapLabel("COLLECT");
         game.wait(3);
     },
     [](Driver&) {
         EXPECT_EQ(Privileges::multiplierWheels(), 1) << "the wheel's spin was not used";
         return tournamentPrizeWaits();
     }},
    {"BonusWheelPreset",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start()) {
             return;
         }
         // A newcomer whose first spin is preset on one multiplier wheel.
         openPresetWheel(game, "7;1;");
         note(profile, wheelsLessGems() + 100 + MultipFunctionRolutette::kGemsPerSpin);
         stopAt();
         game.tapLabel("SPIN");
         game.wait(2);
     },
     [](Driver&) {
         const int used = settings().getInt(MultipFunctionRolutette::kPresetsUsedKey);
         EXPECT_EQ(used > 0, gems() < 10) << "the preset is used up with the gems that pay for it";
         return used == 0;
     },
     wheelsLessGems},
    {"DailyTask",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start()) {
             return;
         }
         constexpr int kBigWinTask = 2;
         TaskDateManager::getInstance()->updateTaskData(kDailyTasks[kBigWinTask].name);
         note(profile, balance() + kDailyTasks[kBigWinTask].reward);
         stopAt();
         TaskTip::showNext(game.scene(), {}, 0);
     },
     [](Driver&) {
         // The completed task waits for its toast until the toast has paid it.
         return !settings().getString(TaskDateManager::kToastQueueKey).empty();
     }},
    {"CrossPromotion",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kInstallReward = 2'000'000;
         game.options.online = true; // the downloaded list of apps
         if (!game.start() || promotedCardGame().empty()) {
             return;
         }
         // Installed from its download button: the list offers its reward first.
         settings().setBool("click_excite_download_" + promotedCardGame(), true);
         settings().flush();
         game.platform.installedApps = {"com.example.cards"};
         if (!ExciteLayer::open(game.scene())) {
             return;
         }
         game.wait(1);
         game.tapLabel("PICK A GAME");
         game.wait(1);
         const std::vector<engine::Node*> rows = game.findAll("app_menu");
         if (rows.empty()) {
             return;
         }
         note(profile, balance() + kInstallReward);
         stopAt();
         game.tap(std::ranges::max(rows, {}, [](engine::Node* row) {
                      return row->worldPosition().y;
                  })->childAt(0));
         game.wait(1);
     },
     [](Driver& game) {
         // Again with the list, which names the app.
         game.quit();
         game.options.online = true;
         if (!game.start()) {
             return false;
         }
         EXPECT_FALSE(promotedCardGame().empty());
         return !settings().getBool("collect_excite_reward_" + promotedCardGame());
     }},
    {"UpdateReward",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         constexpr std::int64_t kUpdateGift = 1'500'000;
         // The first start of a new version.
         game.platform.facts[Platform::Info::VersionName] = "9.9.9";
         if (!game.start()) {
             return;
         }
         // The day's bonus first, so that the next start's greetings pay nothing before the gift.
         greet(game);
         if (!game.waitFor<UpdateRewardLayer>(3)) {
             return;
         }
         note(profile, balance() + kUpdateGift);
         stopAt();
         game.tapMember("menu_btn");
         game.wait(1);
     },
     [](Driver& game) {
         // Its version now stored, the next start is no update; only the gift left owed brings it back, in
         // the lobby's greetings.
         greet(game);
         const bool offered = game.waitFor<UpdateRewardLayer>(3);
         EXPECT_EQ(offered, UpdateRewardLayer::isOwed());
         return offered;
     }},
    {"GiftCode",
     [](Driver& game, const std::function<void()>& stopAt, const std::string& profile) {
         if (!game.start()) {
             return;
         }
         DataUploadAndDownload& service = *DataUploadAndDownload::getInstance();
         service.getPromCodeReward("WELCOME1");
         if (!game.waitUntil([&] { return !service.promReply.empty(); })) {
             return;
         }
         note(profile, coinsAndGems() + kGiftCodeCoinsAndGems);
         stopAt();
         PromCodeRewardLayer::open(game.scene());
         game.wait(1);
     },
     [](Driver&) {
         // The server, told of the drop or not, never pays the code twice: this device refuses it first.
         return giftCodeWouldPay("WELCOME1");
     },
     coinsAndGems},
};

class RewardKillTest : public testing::TestWithParam<std::tuple<int, Moment>> {
protected:
    TempFolder m_profile;
};

TEST_P(RewardKillTest, IsPaidOnceOrNotAtAll) {
    const auto [index, moment] = GetParam();
    const RewardCase& reward = kRewards[index];
    const std::string profile = m_profile.path();
    const bool stopped = killedAt(profile, moment, [&](Driver& game, const std::function<void()>& stopAt) {
        reward.take(game, stopAt, profile);
    });
    ASSERT_TRUE(stopped) << "the run never reached that moment";
    const std::int64_t paid = noted(profile);
    ASSERT_GT(paid, 0);

    Driver game;
    offlineOn(game, profile);
    ASSERT_TRUE(game.start());
    const bool offered = reward.isOffered(game);
    if (moment == Moment::BeforePayment) {
        EXPECT_TRUE(offered) << "lost before it was paid, it is there to take again";
        EXPECT_LT(reward.measure(), paid);
    } else {
        EXPECT_FALSE(offered) << "paid, it is not there to take again";
        EXPECT_EQ(reward.measure(), paid);
    }
}

std::string caseName(const testing::TestParamInfo<std::tuple<int, Moment>>& info) {
    constexpr std::array kMoments{"BeforePayment", "AfterPayment", "AfterMarks"};
    const auto [index, moment] = info.param;
    return std::string(kRewards[index].name) + "_" + kMoments[static_cast<std::size_t>(moment)];
}

INSTANTIATE_TEST_SUITE_P(Moments, RewardKillTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kRewards))),
                                          testing::Values(Moment::BeforePayment, Moment::AfterPayment,
                                                          Moment::AfterMarks)),
                         caseName);

// Rewards whose kills have a test of their own, below.
const RewardCase kDamagedSettingsRewards[] = {
    {"WelcomeVideo",
     [](Driver& game, const std::function<void()>& /*stopAt*/, const std::string& profile) {
         game.platform.videoReady = true;
         game.options.online = true; // the inbox that shows the mail
         if (!game.start()) {
             return;
         }
         greet(game);
         if (!pressWelcomeVideo(game) || settings().getInt("reward_video_watch_times") != 1) {
             return;
         }
         note(profile, balance() + VideoReward::kLobbyCoins);
         game.platform.finishVideo();
         game.wait(1);
     },
     [](Driver& game) {
         // Again with the server whose control table offers videos. The video rests ten minutes after each
         // one watched, and the mail with it.
         game.quit();
         game.options.online = true;
         game.platform.videoReady = true;
         if (!game.start()) {
             return false;
         }
         game.wait(2);
         EXPECT_TRUE(InboxMode::canOfferVideo());
         InboxMode::SharedInboxMode()->initInboxIfo();
         return InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId) != nullptr;
     }},
    {"FirstPurchaseBonus",
     [](Driver& game, const std::function<void()>& /*stopAt*/, const std::string& profile) {
         constexpr int kCents = 199;
         game.options.online = true; // the sales table that offers the bonus
         if (!game.start() || !firstPurchaseBonusOffered()) {
             return;
         }
         CoinStoreLayer::openOn(Currency::Coins, game.scene());
         game.wait(1);
         if (game.tapLabel("$1.99")) {
             game.platform.finishPurchase();
             game.wait(1);
         }
         if (!firstPurchaseBonusOffered()) {
             note(profile, Purchases::getInappPurchaseTotal());
             EXPECT_EQ(Purchases::getInappPurchaseTotal(), kCents);
         }
     },
     [](Driver& game) {
         // Again with the sales table, without which no bonus is offered at all.
         game.quit();
         game.options.online = true;
         return game.start() && firstPurchaseBonusOffered();
     },
     [] { return std::int64_t{Purchases::getInappPurchaseTotal()}; }},
};

const RewardCase& rewardNamed(std::string_view name) {
    const auto found = std::ranges::find(kRewards, name, &RewardCase::name);
    return found != std::end(kRewards) ? *found
                                       : *std::ranges::find(kDamagedSettingsRewards, name, &RewardCase::name);
}

// A settings file turned to garbage after a reward was taken and paid: the reward's marks come back from the
// database, where they were stored with its payment, so that it is not offered again.
class DamagedSettingsRewardTest : public testing::TestWithParam<std::string_view> {
protected:
    TempFolder m_profile;
};

TEST_P(DamagedSettingsRewardTest, ATakenRewardIsNotOfferedAgain) {
    const RewardCase& reward = rewardNamed(GetParam());
    const std::string profile = m_profile.path();
    {
        Driver game;
        offlineOn(game, profile);
        ASSERT_TRUE(game.start());
        game.quit();
        reward.take(
            game, [] {}, profile);
        game.quit();
    }
    const std::int64_t paid = noted(profile);
    ASSERT_GT(paid, 0) << "the reward was not taken";
    ASSERT_TRUE(garbleSettings(profile));

    Driver game;
    offlineOn(game, profile);
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(settings().keptAside());
    EXPECT_FALSE(reward.isOffered(game)) << "taken and paid, it is not there to take again";
    EXPECT_EQ(reward.measure(), paid);
}

// Those that a start on the profile can take in one run; each marks itself taken in the settings alone.
INSTANTIATE_TEST_SUITE_P(Rewards, DamagedSettingsRewardTest,
                         testing::Values("DailyBonus", "HourlyBonus", "StoreFreeGift", "ScratchCard",
                                         "WelcomeVideo", "FirstLogin", "PurchaseWithVipPoints",
                                         "CoinPurchaseOnAnOffer", "FirstPurchaseBonus", "CrossPromotion"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

// The first place of the prize completes the day's tournament task, which its toast pays after the prize: a
// settings file turned to garbage then must not begin the day's tasks again, and pay that one a second time.
TEST(DamagedSettingsTaskTest, ATournamentPrizesTaskIsNotPaidAgainThatDay) {
    TempFolder profile;
    Driver game;
    offlineOn(game, profile.path());
    ASSERT_TRUE(game.start());
    game.quit();
    ASSERT_TRUE(openTournamentPrize(game));
    const std::int64_t before = balance();
    game.wait(1);
    game.tapMember("menu", 1);
    game.wait(3);
    const std::int64_t paid = balance();
    const int task = TaskDateManager::getTaskIndex("task_tournament");
    ASSERT_EQ(paid, before + kTournamentPrize + kDailyTasks.at(task).reward) << "the prize, then its task";
    game.quit();
    ASSERT_TRUE(garbleSettings(profile.path()));

    ASSERT_TRUE(game.start());
    EXPECT_TRUE(settings().keptAside());
    EXPECT_EQ(balance(), paid);
    EXPECT_FALSE(tournamentPrizeWaits());
    TaskDateManager::getInstance()->updateTaskData("task_tournament");
    EXPECT_FALSE(TaskTip::showNext(game.scene(), {}, 0)) << "another first place that day pays no task";
    EXPECT_EQ(balance(), paid);
}

// A new day gives the store's gift back: a settings file damaged after the day began still offers it.
TEST(DamagedSettingsNewDayTest, TheStoresGiftOfANewDayIsStillOffered) {
    TempFolder profile;
    Driver game;
    offlineOn(game, profile.path());
    ASSERT_TRUE(game.start());
    game.quit();
    ASSERT_TRUE(game.start());
    greet(game);
    ASSERT_TRUE(storeOffersItsGift(game));
    game.tapMember("menu_gift");
    game.wait(2);
    ASSERT_FALSE(storeOffersItsGift(game));
    game.quit();

    game.options.startTime += TimeUtil::kSecondsPerDay;
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor<DailyBonusLayer>(2)) << "a new day";
    greet(game);
    ASSERT_FALSE(game.find<DailyBonusLayer>());
    ASSERT_TRUE(storeOffersItsGift(game));
    game.quit();
    ASSERT_TRUE(garbleSettings(profile.path()));

    ASSERT_TRUE(game.start());
    EXPECT_TRUE(settings().keptAside());
    EXPECT_FALSE(game.waitFor<DailyBonusLayer>(2)) << "the day's bonus was collected";
    EXPECT_TRUE(storeOffersItsGift(game)) << "the day's gift is not yet taken";
}

// The bonus wheel's respin time is owed from its spin until the turn ends. A settings file turned to garbage
// afterwards grants it once: kept, and not again, when the turn had ended and granted it, and for its own
// length when a kill left it owed (the lost settings also lose the old profile's form, which read an hour
// longer).
TEST(DamagedSettingsBonusWheelTest, ItsRespinTimeIsGrantedOnce) {
    constexpr std::int64_t kGranted = MultipFunctionRolutette::kPrivilegeSeconds;
    {
        SCOPED_TRACE("a turn that ended");
        TempFolder profile;
        Driver game;
        offlineOn(game, profile.path());
        ASSERT_TRUE(game.start());
        game.quit();
        ASSERT_TRUE(game.start());
        openPresetWheel(game, kOnRespinTime);
        game.tapLabel("SPIN");
        game.wait(20);
        ASSERT_EQ(settings().getString(MultipFunctionRolutette::kOwedKey), "") << "granted";
        ASSERT_GT(TimedOffers::getRepeatTime(), kGranted - 60);
        game.quit();
        ASSERT_TRUE(garbleSettings(profile.path()));

        ASSERT_TRUE(game.start());
        EXPECT_TRUE(settings().keptAside());
        EXPECT_EQ(settings().getString(MultipFunctionRolutette::kOwedKey), "");
        EXPECT_GT(TimedOffers::getRepeatTime(), kGranted - 60) << "kept with the settings lost";
        EXPECT_LE(TimedOffers::getRepeatTime(), kGranted) << "and not granted again";
    }
    {
        SCOPED_TRACE("a turn that a kill cut short");
        TempFolder profile;
        ASSERT_TRUE(
            killedAt(profile.path(), Moment::AfterMarks, [&](Driver& game, const std::function<void()>&) {
                if (game.start()) {
                    openPresetWheel(game, kOnRespinTime);
                    game.tapLabel("SPIN");
                    game.wait(1);
                    std::_Exit(kStopped); // while the wheel turns
                }
            }));
        ASSERT_TRUE(garbleSettings(profile.path()));

        Driver game;
        offlineOn(game, profile.path());
        ASSERT_TRUE(game.start());
        EXPECT_TRUE(settings().keptAside());
        EXPECT_EQ(settings().getString(MultipFunctionRolutette::kOwedKey), "");
        EXPECT_GT(TimedOffers::getRepeatTime(), kGranted - 60) << "the time that was owed";
        EXPECT_LE(TimedOffers::getRepeatTime(), kGranted) << "for its own length";
    }
}

/// What the player was given without a payment, and the settings that hold it.
struct GivenCase {
    const char* name;
    std::vector<std::string> keys;
    /// Gives it in a started game, and checks that it was given.
    std::function<void(Driver& game)> give;

    friend void PrintTo(const GivenCase& given, std::ostream* out) { *out << given.name; }
};

/// Opens the lotto from the lobby, its cards preset with `opened` of them towards the full bar's silver card.
bool enterLotto(Driver& game, int opened) {
    settings().setInt(LottoManager::kOpenedCardsKey, opened);
    settings().flush();
    LobbyMiniGames::openLotto();
    if (!game.waitFor<LottoLayer>(10)) {
        return false;
    }
    game.wait(1);
    return true;
}

const std::vector<std::string> kLottoKeys{std::begin(g_lottoTicketCountKeys),
                                          std::end(g_lottoTicketCountKeys)};

/// The settings of a boost's time and switch.
std::vector<std::string> boostKeys(std::string_view end, const char* extendedAt, const char* converted,
                                   const char* on) {
    return {std::string(end), extendedAt, converted, on};
}

const std::vector<std::string> kRepeatKeys =
    boostKeys(TimedOffers::kRepeatTimeKey, "start_respin_time", "new_respin_calculate", "IsRepeating");
const std::vector<std::string> kDoubleExpKeys =
    boostKeys(TimedOffers::kDoubleExpTimeKey, "start_double_time", "new_double_calculate", "IsDoubleExp");

/// A saved game of this player's as another device would bring it back, with its boosts and wheels.
RemoteUserRecord savedElsewhere(std::int64_t boostsEnd, int wheels) {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    const UserDataCenter& user = *UserDataCenter::ShareUserDataCenter();
    RemoteUserRecord record;
    record.uuid = DataUploadAndDownload::getInstance()->ownSaveGameId;
    record.coins = data.getTotalCoinNum();
    record.level = data.getCurrLevelIdx();
    record.diamond = data.getTotalDiamondNum();
    record.experience = data.getCurrLevelExper();
    record.vipLevel = user.getVipLevel();
    record.vipPoint = user.getVipPoints();
    record.respinTime = boostsEnd;
    record.doubleTimeExp = boostsEnd + 60;
    record.multipWheel = wheels;
    return record;
}

const GivenCase kGiven[] = {
    {"ScratchCardByVideo",
     {ScratchCards::kCardsKey},
     [](Driver& game) {
         const int before = ScratchCards::cardsInHand();
         DataCenter::SharedDataCenter()->ads.videoForScratchCard = true;
         DataCenter::SharedDataCenter()->ads.videoFromButton = true;
         LobbyMiniGames::takeScratchCardVideo(game.scene(), true);
         game.wait(1);
         EXPECT_EQ(ScratchCards::cardsInHand(), before + 1);
     }},
    {"LottoCardsBought", kLottoKeys,
     [](Driver& game) {
         constexpr int kSilver = static_cast<int>(LottoStoreType::Silver);
         ASSERT_TRUE(enterLotto(game, 0));
         const int before = LottoManager::cardCount(LottoStoreType::Silver);
         ASSERT_TRUE(game.tapMember("menu_silver", LottoLayer::BuyCopper + 100 * kSilver));
         game.wait(1);
         ASSERT_TRUE(game.tapMember("menu", 1)) << "the shop's first pack";
         game.platform.finishPurchase();
         game.wait(2);
         EXPECT_EQ(LottoManager::cardCount(LottoStoreType::Silver), before + LottoStoreLayer::cardsOf(0));
     }},
    {"LottoCardOpened", kLottoKeys,
     [](Driver& game) {
         // The first cards' prizes are a wheel's spin or respin time, which the database does not hold.
         ASSERT_TRUE(enterLotto(game, 0));
         const int before = LottoManager::cardCount(LottoStoreType::Copper);
         ASSERT_TRUE(game.tapMember("menu_copper", LottoLayer::OpenCopper));
         game.wait(6.5f);
         ASSERT_TRUE(game.tapLabel("COLLECT"));
         game.wait(4);
         EXPECT_EQ(LottoManager::cardCount(LottoStoreType::Copper), before - 1);
     }},
    {"LottoSilverCardOfAFullBar",
     [] {
         std::vector<std::string> keys = kLottoKeys;
         keys.emplace_back(LottoManager::kOpenedCardsKey);
         return keys;
     }(),
     [](Driver& game) {
         ASSERT_TRUE(enterLotto(game, LottoLayer::kCardsPerSilver - 1));
         const int before = LottoManager::cardCount(LottoStoreType::Silver);
         ASSERT_TRUE(game.tapMember("menu_copper", LottoLayer::OpenCopper));
         game.wait(6.5f);
         ASSERT_TRUE(game.tapLabel("COLLECT"));
         game.wait(4);
         EXPECT_EQ(settings().getInt(LottoManager::kOpenedCardsKey), 0);
         EXPECT_EQ(LottoManager::cardCount(LottoStoreType::Silver), before + 1) << "the full bar's card";
     }},
    {"RespinTimeOfALottoCard", kRepeatKeys,
     [](Driver& game) {
         // Of the first two cards, one gives respin time.
         ASSERT_TRUE(enterLotto(game, 0));
         for (int card = 0; card < 2; ++card) {
             ASSERT_TRUE(game.tapMember("menu_copper", LottoLayer::OpenCopper));
             game.wait(6.5f);
             ASSERT_TRUE(game.tapLabel("COLLECT"));
             game.wait(4);
         }
         EXPECT_GT(TimedOffers::getRepeatTime(), 0);
         EXPECT_TRUE(TimedOffers::getIsBuyRepeat());
     }},
    {"DoubleExperienceOfAPrize", kDoubleExpKeys,
     [](Driver&) {
         Privileges::grant(PrizeKind::DoubleExperience, 1800);
         EXPECT_EQ(TimedOffers::getDoubleExpTime(), 1800);
         EXPECT_TRUE(TimedOffers::getIsDoubleExp());
     }},
    {"BoostsAndWheelsOfARestoredGame",
     [] {
         std::vector<std::string> keys = kRepeatKeys;
         keys.resize(1);
         keys.emplace_back("new_respin_calculate");
         keys.emplace_back(TimedOffers::kDoubleExpTimeKey);
         keys.emplace_back("new_double_calculate");
         keys.emplace_back(Privileges::kMultiplierWheelsKey);
         return keys;
     }(),
     [](Driver&) {
         {
             // Wheels paid with coins are kept before the restore replaces them.
             const RewardMarks::Paying paying({});
             Privileges::grant(PrizeKind::Coins, 1000);
             Privileges::grant(PrizeKind::MultiplierWheels, 2);
         }
         const std::int64_t end = GameCalendar::getCurrSystemTime() + 3000;
         UserDataCenter::ShareUserDataCenter()->setRemoteRecord(savedElsewhere(end, 5));
         ASSERT_TRUE(DataUploadAndDownload::getInstance()->takeOverRemoteRecord());
         EXPECT_EQ(settings().getInt64(TimedOffers::kRepeatTimeKey), end);
         EXPECT_EQ(Privileges::multiplierWheels(), 5);
     }},
    {"DoubleWinOffersOfTheDay",
     {DoubleWinCoinVideo::kTimesKey, DoubleWinCoinVideo::kNextTimeKey},
     [](Driver& game) {
         game.scene()->addChild(DoubleWinCoinVideo::create());
         game.wait(15); // it runs out
         EXPECT_EQ(game.find<DoubleWinCoinVideo>(), nullptr);
         EXPECT_EQ(settings().getInt(DoubleWinCoinVideo::kTimesKey), 1);
     }},
};

class DamagedSettingsGivenTest : public testing::TestWithParam<GivenCase> {};

// A settings file turned to garbage keeps what the player was given without a payment, as a paid reward's
// marks are kept: cards earned or bought are not lost, nor a lotto card spent given back, the day's count of
// doubled wins does not begin again, and boosts granted or restored from a saved game run on.
TEST_P(DamagedSettingsGivenTest, IsKept) {
    const GivenCase& given = GetParam();
    TempFolder profile;
    Driver game;
    offlineOn(game, profile.path());
    ASSERT_TRUE(game.start());
    game.quit();
    ASSERT_TRUE(game.start());
    greet(game);
    given.give(game);
    std::vector<std::int64_t> held;
    for (const std::string& key : given.keys) {
        held.push_back(settings().getInt64(key, -1));
    }
    game.quit();
    ASSERT_TRUE(garbleSettings(profile.path()));

    ASSERT_TRUE(game.start());
    EXPECT_TRUE(settings().keptAside());
    for (std::size_t i = 0; i < given.keys.size(); ++i) {
        EXPECT_EQ(settings().getInt64(given.keys[i], -1), held[i]) << given.keys[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Given, DamagedSettingsGivenTest, testing::ValuesIn(kGiven),
                         [](const testing::TestParamInfo<GivenCase>& info) {
                             return std::string(info.param.name);
                         });

// A card earned by a video before any card was scratched is the player's until the next start, which sets
// the cards back to the one of every start: a settings file turned to garbage after that start does not
// bring the earned card back.
TEST(DamagedSettingsScratchCardTest, ACardSetBackAtAStartIsNotBroughtBackByGarbage) {
    TempFolder profile;
    Driver game;
    offlineOn(game, profile.path());
    ASSERT_TRUE(game.start());
    game.quit();
    ASSERT_TRUE(game.start());
    greet(game);
    DataCenter::SharedDataCenter()->ads.videoForScratchCard = true;
    DataCenter::SharedDataCenter()->ads.videoFromButton = true;
    LobbyMiniGames::takeScratchCardVideo(game.scene(), true);
    game.wait(1);
    ASSERT_EQ(ScratchCards::cardsInHand(), 2);
    game.quit();
    ASSERT_TRUE(game.start());
    ASSERT_EQ(ScratchCards::cardsInHand(), 1) << "a start without a card scratched sets them back";
    game.quit();
    ASSERT_TRUE(garbleSettings(profile.path()));

    ASSERT_TRUE(game.start());
    EXPECT_TRUE(settings().keptAside());
    EXPECT_EQ(ScratchCards::cardsInHand(), 1);
}
// The holiday slot's spin owes what its symbols pay from the moment it is taken: a newcomer's first, coins,
// the golden egg and gems, is paid once, in full, whether the kill comes while the reels turn, while the egg
// waits for its collect, or at any moment of the egg's payment.
TEST(HolidayPrizeKillTest, ASpinsPrizesArePaidOnceWhereverTheKillComes) {
    struct Standing {
        std::int64_t coins;
        std::int64_t gems;
        int vip;
        int wheels;
        /// The VIP level before the points, so that a level passed still counts as more.
        static Standing now() {
            constexpr int kPointsPerLevel = 1'000'000;
            return {balance(), ::gems(),
                    UserDataCenter::ShareUserDataCenter()->getVipLevel() * kPointsPerLevel + vipPoints(),
                    Privileges::multiplierWheels()};
        }
    };
    enum class When { ReelsTurn, EggWaits, Paying };
    struct Case {
        When when;
        Moment moment;
    };
    for (const Case kill :
         {Case{When::ReelsTurn, Moment::BeforePayment}, Case{When::EggWaits, Moment::BeforePayment},
          Case{When::Paying, Moment::BeforePayment}, Case{When::Paying, Moment::AfterPayment},
          Case{When::Paying, Moment::AfterMarks}}) {
        const TempFolder profile;
        const bool stopped =
            killedAt(profile.path(), kill.moment, [&](Driver& game, const std::function<void()>& stopAt) {
                if (!game.start()) {
                    return;
                }
                game.setTime(TimeUtil::getTimeByFormatedString("2017-12-22 18:30:00"));
                DataCenter::SharedDataCenter()->getActivityDataManager()->downloadActivitZip();
                game.wait(3);
                game.show(ActivityLayer::createScene());
                game.wait(1);
                const Standing before = Standing::now();
                engine::Files::writeFile(
                    profile.path() + kNoteFile,
                    fmt::format("{} {} {} {}", before.coins, before.gems, before.vip, before.wheels));
                game.tap(game.find<ActivitySpinNode>());
                if (kill.when == When::ReelsTurn) {
                    game.wait(1);
                    std::_Exit(kStopped);
                }
                if (!game.waitUntil([&] { return game.find<HolidayReward>(); }, 20)) {
                    return;
                }
                game.wait(0.5f);
                if (kill.when == When::EggWaits) {
                    std::_Exit(kStopped);
                }
                stopAt();
                game.tapLabel("COLLECT");
                game.wait(1);
            });
        ASSERT_TRUE(stopped) << "the run never reached that moment";
        Standing before{};
        std::istringstream(engine::Files::readFile(profile.path() + kNoteFile).value_or("")) >>
            before.coins >> before.gems >> before.vip >> before.wheels;
        ASSERT_GT(before.coins, 0);

        Driver game;
        offlineOn(game, profile.path());
        for (int start = 0; start < 2; ++start) {
            ASSERT_TRUE(game.start());
            const Standing after = Standing::now();
            EXPECT_EQ(after.coins, before.coins + 15'000'000 + 8'000'000) << "once, at start " << start;
            EXPECT_EQ(after.gems, before.gems + 8);
            EXPECT_GT(after.vip, before.vip);
            EXPECT_EQ(after.wheels, before.wheels + 1);
            EXPECT_GT(settings().getInt64(ActivityDataManager::kLastSpinTimeKey), 0) << "the spin is spent";
            game.quit();
        }
    }
}

// Taking a saved game over replaces the record in one write: wherever a kill comes, the next start has this
// device's coins, gems, VIP points, boosts, relief count, purchase mark and wheels, or all of the saved
// game's, never some of each.
TEST(RestoredGameKillTest, IsTakenOverWholeOrNotAtAll) {
    struct Standing {
        std::int64_t coins;
        std::int64_t gems;
        int vipPoints;
        std::int64_t repeatEnd;
        int reliefs;
        bool bought;
        int wheels;
        static Standing now() {
            return {balance(),
                    ::gems(),
                    ::vipPoints(),
                    settings().getInt64(TimedOffers::kRepeatTimeKey),
                    settings().getInt(kReliefFundsTimesKey),
                    settings().getBool(DataCenter::kBoughtSomethingKey),
                    Privileges::multiplierWheels()};
        }
        bool operator==(const Standing&) const = default;
    };
    for (const Moment moment : {Moment::BeforePayment, Moment::AfterPayment, Moment::AfterMarks}) {
        const TempFolder profile;
        const bool stopped =
            killedAt(profile.path(), moment, [&](Driver& game, const std::function<void()>& stopAt) {
                if (!game.start()) {
                    return;
                }
                const Standing here = Standing::now();
                RemoteUserRecord saved = savedElsewhere(GameCalendar::getCurrSystemTime() + 3000, 0);
                saved.coins = std::to_string(here.coins + 1000);
                saved.diamond = here.gems + 7;
                saved.vipPoint = here.vipPoints + 3;
                saved.reliefFundsTimes = here.reliefs + 2;
                saved.hasPurchase = !here.bought;
                saved.multipWheel = here.wheels + 4;
                UserDataCenter::ShareUserDataCenter()->setRemoteRecord(saved);
                engine::Files::writeFile(profile.path() + kNoteFile,
                                         fmt::format("{} {} {} {} {} {} {} {}", here.coins, here.gems,
                                                     here.vipPoints, here.repeatEnd, saved.respinTime,
                                                     here.reliefs, here.bought ? 1 : 0, here.wheels));
                stopAt();
                DataUploadAndDownload::getInstance()->takeOverRemoteRecord();
            });
        ASSERT_TRUE(stopped) << "the run never reached that moment";
        Standing here{};
        std::int64_t savedRepeatEnd = 0;
        int bought = 0;
        std::istringstream(engine::Files::readFile(profile.path() + kNoteFile).value_or("")) >> here.coins >>
            here.gems >> here.vipPoints >> here.repeatEnd >> savedRepeatEnd >> here.reliefs >> bought >>
            here.wheels;
        here.bought = bought != 0;
        ASSERT_GT(here.coins, 0);
        const Standing saved{here.coins + 1000, here.gems + 7, here.vipPoints + 3, savedRepeatEnd,
                             here.reliefs + 2,  !here.bought,  here.wheels + 4};

        Driver game;
        offlineOn(game, profile.path());
        ASSERT_TRUE(game.start());
        const Standing after = Standing::now();
        EXPECT_EQ(after, moment == Moment::BeforePayment ? here : saved)
            << "killed at moment " << static_cast<int>(moment) << ": coins " << after.coins << ", gems "
            << after.gems << ", VIP points " << after.vipPoints << ", repeat until " << after.repeatEnd
            << ", reliefs " << after.reliefs << ", bought " << after.bought << ", wheels " << after.wheels;
    }
}

// A watched video's coins are owed from the moment its popup shows: a kill while it waits for the press, or
// at any moment of the payment, leaves them paid once by the next start.
TEST(VideoRewardKillTest, AWatchedVideoIsPaidOnceWhereverTheKillComes) {
    const std::optional<Moment> kWhileItWaits;
    for (const std::optional<Moment> moment :
         {kWhileItWaits, std::optional(Moment::BeforePayment), std::optional(Moment::AfterPayment),
          std::optional(Moment::AfterMarks)}) {
        const TempFolder profile;
        const bool stopped = killedAt(profile.path(), moment.value_or(Moment::BeforePayment),
                                      [&](Driver& game, const std::function<void()>& stopAt) {
                                          if (!game.start()) {
                                              return;
                                          }
                                          note(profile.path(), balance() + VideoReward::kLobbyCoins);
                                          VideoReward::open(game.scene());
                                          game.wait(1);
                                          if (!moment) {
                                              std::_Exit(kStopped);
                                          }
                                          stopAt();
                                          game.tapMember("menu_btn");
                                          game.wait(1);
                                      });
        ASSERT_TRUE(stopped) << "the run never reached that moment";

        Driver game;
        offlineOn(game, profile.path());
        ASSERT_TRUE(game.start());
        EXPECT_EQ(balance(), noted(profile.path()));
        EXPECT_EQ(settings().getInt64(VideoReward::kOwedKey), 0);
        game.quit();
        ASSERT_TRUE(game.start());
        EXPECT_EQ(balance(), noted(profile.path())) << "and only once";
    }
}

// The inbox's welcome mail goes only with the reward of its video: a kill while the video plays, or before
// the reward's write, gives the mail back to the next start as though it had not been pressed; a kill after
// that write leaves the mail gone and the reward paid.
TEST(VideoRewardKillTest, TheWelcomeMailGoesOnlyWithTheRewardOfItsVideo) {
    struct Case {
        std::optional<Moment> moment; ///< None: while the video plays.
        bool paid;
    };
    for (const Case kill : {Case{std::nullopt, false}, Case{Moment::BeforePayment, false},
                            Case{Moment::AfterPayment, true}, Case{Moment::AfterMarks, true}}) {
        const TempFolder profile;
        const bool stopped = killedAt(profile.path(), kill.moment.value_or(Moment::BeforePayment),
                                      [&](Driver& game, const std::function<void()>& stopAt) {
                                          game.platform.videoReady = true;
                                          if (!game.start()) {
                                              return;
                                          }
                                          // Past the day's bonus, whose popup starts the day's count of
                                          // videos again.
                                          greet(game);
                                          note(profile.path(), balance());
                                          if (!pressWelcomeVideo(game)) {
                                              return;
                                          }
                                          if (!kill.moment) {
                                              std::_Exit(kStopped);
                                          }
                                          stopAt();
                                          game.platform.finishVideo();
                                          game.wait(1);
                                      });
        ASSERT_TRUE(stopped) << "the run never reached that moment";

        Driver game;
        game.options.profile = profile.path();
        game.options.sendsReports = false;
        game.platform.videoReady = true;
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitUntil([] { return InboxMode::SharedInboxMode()->getDataById(1); }))
            << "the server's mail has come";
        EXPECT_EQ(balance(), noted(profile.path()) + (kill.paid ? VideoReward::kLobbyCoins : 0));
        EXPECT_EQ(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId) != nullptr, !kill.paid)
            << "the mail is there exactly when its reward is not";
        EXPECT_EQ(settings().getInt("reward_video_watch_times"), kill.paid ? 1 : 0)
            << "a video that the end of the game cut off is not counted";
        game.quit();
    }
}

// While its video plays, the welcome mail stays stored, and off the list whatever rebuilds it. A video that
// is skipped counts as one watched does: the mail leaves the store for its rest, and the next start does not
// give the press back.
TEST(VideoRewardKillTest, TheWelcomeMailIsOffTheListWhileItsVideoPlaysAndASkippedVideoCounts) {
    Driver game;
    game.options.sendsReports = false;
    game.platform.videoReady = true;
    ASSERT_TRUE(game.start());
    greet(game);
    ASSERT_TRUE(pressWelcomeVideo(game));
    EXPECT_TRUE(MailStore::contains(Mail::kWelcomeId)) << "stored until the video ends";
    InboxMode::SharedInboxMode()->saveRewardVideo();
    EXPECT_FALSE(InboxMode::SharedInboxMode()->getDataById(Mail::kWelcomeId))
        << "a rebuild of the list leaves it out";

    game.platform.finishVideo(false);
    game.wait(1);
    EXPECT_FALSE(game.find<VideoReward>()) << "a skipped video pays nothing";
    EXPECT_FALSE(MailStore::contains(Mail::kWelcomeId));
    ASSERT_TRUE(game.restart());
    EXPECT_EQ(settings().getInt("reward_video_watch_times"), 1);
    EXPECT_FALSE(MailStore::contains(Mail::kWelcomeId)) << "it rests after a skipped video";
    game.quit();
}

// What the bonus wheel grants when the turn has ended, respin time or VIP points, is owed from the spin: a
// kill while the wheel turns leaves it owed, with the gems and the preset spent in the same step, and the
// next start grants it once.
TEST(BonusWheelKillTest, ARewardWonBeforeAKillIsGrantedOnceByTheNextStart) {
    struct Case {
        const char* presets;
        const char* prize;
    };
    for (const Case prize : {Case{"1;7;", "respin time"}, Case{"5;7;", "VIP points"}}) {
        const TempFolder profile;
        const bool stopped =
            killedAt(profile.path(), Moment::AfterMarks, [&](Driver& game, const std::function<void()>&) {
                if (!game.start()) {
                    return;
                }
                settings().setInt("kill-test-vip-standing", vipStanding());
                note(profile.path(), gems() - MultipFunctionRolutette::kGemsPerSpin);
                // A newcomer whose first spin is preset on the prize.
                openPresetWheel(game, prize.presets);
                game.tapLabel("SPIN");
                game.wait(1);
                std::_Exit(kStopped);
            });
        ASSERT_TRUE(stopped) << prize.prize;

        Driver game;
        offlineOn(game, profile.path());
        std::vector<int> standings;
        for (int start = 0; start < 2; ++start) {
            ASSERT_TRUE(game.start());
            EXPECT_EQ(gems(), noted(profile.path()))
                << prize.prize << ": the spin's gems, at start " << start;
            EXPECT_EQ(settings().getInt(MultipFunctionRolutette::kPresetsUsedKey), 1) << prize.prize;
            if (std::string_view(prize.prize) == "respin time") {
                EXPECT_GT(TimedOffers::getRepeatTime(), 0) << "the respin time that it won";
                EXPECT_LE(TimedOffers::getRepeatTime(), MultipFunctionRolutette::kPrivilegeSeconds) << "once";
            } else {
                // A newcomer's first points may pass a level: more than before, and no more at the next
                // start.
                EXPECT_GT(vipStanding(), settings().getInt("kill-test-vip-standing"))
                    << "the points that it won";
                standings.push_back(vipStanding());
                EXPECT_EQ(standings.back(), standings.front()) << "once, at start " << start;
            }
            game.quit();
        }
    }
}

// The respin time that the wheel's stop grants, with the settling of what its turn owed: a kill at any moment
// of that write leaves the time either granted by the next start or granted already, and never twice.
TEST(BonusWheelKillTest, TheTimeItsStopGrantsIsNeitherLostNorGivenTwice) {
    for (const Moment moment : {Moment::BeforePayment, Moment::AfterPayment, Moment::AfterMarks}) {
        const TempFolder profile;
        const bool stopped =
            killedAt(profile.path(), moment, [&](Driver& game, const std::function<void()>& stopAt) {
                if (!game.start()) {
                    return;
                }
                openPresetWheel(game, kOnRespinTime);
                game.tapLabel("SPIN");
                // Past the spin's own payment, while the wheel turns.
                game.wait(1);
                stopAt();
                game.wait(15);
            });
        ASSERT_TRUE(stopped) << static_cast<int>(moment);

        Driver game;
        offlineOn(game, profile.path());
        // Past the moment of the grant, which the killed run's clock reached: a boost granted later than
        // the clock reads runs for nothing.
        game.options.startTime += 60;
        for (int start = 0; start < 2; ++start) {
            ASSERT_TRUE(game.start());
            EXPECT_GT(TimedOffers::getRepeatTime(), 0) << static_cast<int>(moment) << ", start " << start;
            EXPECT_LE(TimedOffers::getRepeatTime(), MultipFunctionRolutette::kPrivilegeSeconds)
                << static_cast<int>(moment) << ", start " << start;
            EXPECT_TRUE(settings().getString(MultipFunctionRolutette::kOwedKey).empty());
            game.quit();
        }
    }
}

} // namespace
