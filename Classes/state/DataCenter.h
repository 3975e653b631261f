#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Registry.h"
#include "state/AmountText.h"
#include "state/CellLists.h"
#include "state/DeveloperCounters.h"
#include "state/GameCalendar.h"
#include "state/GameEnums.h"
#include "state/LobbyFields.h"
#include "state/MachineFields.h"
#include "state/MachineTiles.h"
#include "state/PlayerEconomy.h"
#include "state/Purchases.h"
#include "state/TimedOffers.h"
#include "state/WeightedPickers.h"

#include <map>
#include <memory>

class ActivityDataManager;
class NoCoinProcessManager;
class SaleDataManager;
class SendInfo2Server;
class UserBehaviorAnalyze;

/// How a square-symbol machine presents and counts its square.
struct SquareModeInfo {
    std::string soundFile;
    int delaySeconds = 0;
    bool fullSquareOnly = true; ///< Only a square over all three leading reels counts.
};

/// The running game: the player's economy, the machine in play, and the flags by which screens, rules and
/// popups talk to each other. Main thread only.
///
/// Each concern is a base class with its own header, and the shared flags are the public records below.
/// What runs while the instance is being built (the user record, the inbox, the machine catalogue, the owned
/// managers) may call the static operations, but must not ask for the instance.
class DataCenter : public AmountText,
                   public CellLists,
                   public DeveloperCounters,
                   public GameCalendar,
                   public MachineTiles,
                   public PlayerEconomy,
                   public Purchases,
                   public TimedOffers,
                   public WeightedPickers {
public:
    /// What a gem is worth wherever a gem bet is compared with coins.
    static constexpr std::int64_t kCoinsPerGem = 900'000;

    /// The run's instance. Inline, for the spin loop asks for it many times a spin.
    static DataCenter* SharedDataCenter() {
        DataCenter* made = engine::Registry::find<DataCenter>();
        return made != nullptr ? made : makeShared();
    }

    DataCenter();
    ~DataCenter();

    MachineFields machine;
    SpinFields spin;
    FreeSpinFields freeSpin;
    RespinFields respin;
    BonusFields bonus;
    OutcomeFields outcome;
    ProgressFields progress;
    LobbyFields lobby;
    PopupFields popups;
    AdFields ads;
    WheelFields wheels;
    QuestFields quest;
    TournamentFields tournament;
    ControlFields control;
    /// Ties the behaviour reports of one visit together; empty until a screen starts one.
    std::string behaviorSessionId;

    /// The features' managers of the run, which the run's registry owns. The game state names them for
    /// the features' sake, and includes none of them: they are defined with the features' calls, in app/.
    SaleDataManager* getSaleDataManager() const;
    NoCoinProcessManager* getNoCoinProcessManager() const;
    ActivityDataManager* getActivityDataManager() const;
    SendInfo2Server* getSendInfo2Server() const;
    UserBehaviorAnalyze* getUserBehaviorAnalyze() const;

    // Bets.

    /// The chosen step of `Config::getBetCoinNum`.
    int getLastBetValueIdx() const { return m_betIndex; }
    void setLastBetValueIdx(int index) { m_betIndex = index; }
    /// The chosen step's value: coins a line, or gems. A step beyond the ladder counts as its nearest end.
    std::int64_t getLineBetNum() const;
    /// What a spin costs, in coins.
    std::int64_t getTotalBetNum() const;
    /// Whether the next spin can be paid. If so it fills the piggy bank for it, but debits nothing.
    bool getCurrTotalBetCanSpin();
    /// The step that suits the balance.
    int calculateMaxBetValueIdx() const;
    /// How many spins of that step the balance should last.
    int calculateCurrBetPro(std::int64_t coins, int purchaseTotal) const;
    /// "1.5K", "25M", "12B".
    std::string getStarLevelCoin(std::int64_t amount, int decimals) const;

    // The spin.

    SPIN_MODE getCurrSpinMode() const { return m_spinMode; }
    SPIN_MODE getBeforeSpinMode() const { return m_beforeSpinMode; }
    void setCurrSpinMode(SPIN_MODE mode);
    /// Whether the reels may be stopped early now.
    bool getQuickStopSlotMode() const;
    /// Brings `freeSpin.isInFreeSpin` into step with the spin just evaluated.
    void changeIsInFreeSpinFlag();
    /// Forgets what a machine leaves behind. The named int lists stay.
    void clearGameFIFO();
    /// The pay of 3 to 6 of a kind; 0 for any other count.
    int getSymbolWinRate(TAG_SYMBOL_TYPE symbol, int count) const;
    int getRewardAutoSpinNum() const { return respin.rewardSpinNum; }
    int getFinalMulty() const { return m_finalMultiplier; }
    void setFinalMulty(int multiplier) { m_finalMultiplier = multiplier; }
    int getLineColorNum() const { return m_lineColor; }
    void setLineColorNum(int index) { m_lineColor = index; }
    /// The kind of big wild that a reel draws.
    int getWildType(int reel) const;
    void setWildType(int reel, int type);

    // The win of a round of free spins as first played, and of its bought repeat. On a machine whose free
    // spins can be continued, the setters also store it.

    std::int64_t getFreeSpinWinCoinFirst() const { return m_freeSpinWinFirst; }
    void setFreeSpinWinCoinFirst(std::int64_t win);
    void addFreeSpinWinCoinFirst(std::int64_t win) { m_freeSpinWinFirst += win; }
    std::int64_t getFreeSpinWinCoinSecond() const { return m_freeSpinWinSecond; }
    void setFreeSpinWinCoinSecond(std::int64_t win);
    void addFreeSpinWinCoinSecond(std::int64_t win) { m_freeSpinWinSecond += win; }

    // Bonuses.

    /// Pushes the machine's bonus game, if `BonusGameTable` has one for it.
    void setCurrLevelBonusGame() const;
    std::int64_t getBonusCollectCoin() const { return m_bonusCollectCoins; }
    void addBonusCollectCoin(std::int64_t coins) { m_bonusCollectCoins += coins; }
    void clearBonusCollectCoin() { m_bonusCollectCoins = 0; }
    int getBonusCurNum() const { return m_bonusCollectCount; }
    void addBonusCurNum(int count) { m_bonusCollectCount += count; }
    void clearBonusCurNum() { m_bonusCollectCount = 0; }
    /// Whether this machine still owes a newcomer a first taste of its free spins, or of its bonus.
    bool getExperienceFreeCtrl() const;
    bool getExperienceBonusCtr() const;

    // What the machine in play sounds and looks like. A name is empty when it has none.

    std::string getCurrLevelFreeSpinMusic() const;
    std::string getCurrLevelReelStopMusic() const;
    std::string getCurrLevelReelRunMusic() const;
    engine::Color getCurrLevelFreeSpinReelColor() const;
    /// One of five variants, drawn at every call.
    std::string getCurrFallModeExplodeCCB() const;
    std::string getCurrFallModeSmokeCCB() const;
    SquareModeInfo getSquareModeInfo() const;
    bool getCurrIsLightningLockLevelFs() const;
    /// Whether it has the three added symbols.
    bool getCurrIsHaveNewSpecSymbolScore() const;
    /// Whether its reels and lines change with the bet.
    bool getCurrIsChangeReelLineCsvLevel() const;

    // State of single machines.

    bool getCandyProgressVisible() const { return m_candyProgressVisible; }
    void setCandyProgressVisible(bool visible) { m_candyProgressVisible = visible; }
    int getCandyProgressTimer() const { return m_candyProgressTimer; }
    void setCandyProgressTimer(int level) { m_candyProgressTimer = level; }
    bool getIsChoiceBorsk() const { return m_choiceBorsk; }
    void setIsChoiceBorsk(bool chosen) { m_choiceBorsk = chosen; }
    bool getIsChoiceGirl() const { return m_choiceGirl; }
    void setIsChoiceGirl(bool chosen) { m_choiceGirl = chosen; }
    bool getIsShowChoiceLayer() const { return m_choiceLayerShown; }
    void setIsShowChoiceLayer(bool shown) { m_choiceLayerShown = shown; }
    bool getIsShowCamera() const { return m_cameraShown; }
    void setIsShowCamera(bool shown) { m_cameraShown = shown; }
    int getRioBonusType() const { return m_rioBonusType; }
    void setRioBonusType(int type) { m_rioBonusType = type; }
    bool getOneStateTag() const { return m_oneStateTag; }
    void setOneStateTag(bool state) { m_oneStateTag = state; }
    static bool getIsRedBall() { return false; }

    // Screens.

    SCENE_TYPE getSceneType() const { return m_sceneType; }
    void setSceneType(SCENE_TYPE type) { m_sceneType = type; }
    /// Whether the window is 4:3 or narrower.
    static bool isGameInIPad();
    /// The player has asked to go back to the lobby.
    bool getIsBackToMap() const { return m_backToMap; }
    void setIsBackToMap(bool leaving) { m_backToMap = leaving; }
    /// Whether the machine list is built.
    bool isLevelInitOk() const { return m_levelListReady; }
    void setLevelInitOk() { m_levelListReady = true; }
    void setLevelInitNo() { m_levelListReady = false; }
    /// Newly unlocked machines are waiting to be announced.
    bool getNewWorldUnlock() const { return m_newWorldUnlock; }
    void setNewWorldUnlock(bool waiting) { m_newWorldUnlock = waiting; }
    bool getIsActivityVipLevelUp() const { return m_activityVipLevelUp; }
    void setIsActivityVipLevelUp(bool rose) { m_activityVipLevelUp = rose; }

    /// Where the new-player guide points; (-1, -1) and 1 for an unknown name.
    engine::Vec2 getGuidePos(const std::string& name) const;
    void setGuidePos(const std::string& name, engine::Vec2 position) { m_guidePositions[name] = position; }
    float getGuideScale(const std::string& name) const;
    void setGuideScale(const std::string& name, float scale) { m_guideScales[name] = scale; }
    int getGuidePosSize() const { return static_cast<int>(m_guidePositions.size()); }

    /// The best win on each machine.
    using BestWins = std::map<std::string, std::int64_t>;
    std::int64_t getStarLevelInfo(const std::string& levelKey) const;
    void setStarLevelInfo(BestWins wins) { m_bestWins = std::move(wins); }
    void updateStarLevelInfo(const std::string& levelKey, std::int64_t win) { m_bestWins[levelKey] = win; }

    // Offers and ads.

    /// Decides whether the lobby shows the trial machine, and retires one that is over. The room is ignored.
    void updateVecLevelInfo(int room = 0);
    /// Restarts the special offer's countdown, for a player who has used the first-purchase bonus.
    void updateSaleLeftTime();
    std::int64_t getAdsShowTime() const { return m_adsShowTime; }
    void setAdsShowTime() { m_adsShowTime = getCurrSystemTime(); }
    void setCurrRewardVideoScene(REWARD_VIDEO_CALLBACK_SCENE scene) { m_rewardVideoScene = scene; }
    /// Reports a finished video under the feature that asked for it.
    void handleRewardVideoCallBackScene();

private:
    static DataCenter* makeShared();
    void storeContinuedFreeSpinWin(std::int64_t win) const;

    int m_betIndex = 0;
    SPIN_MODE m_spinMode = SPIN_MODE::Normal;
    SPIN_MODE m_beforeSpinMode = SPIN_MODE::Normal;
    int m_finalMultiplier = 1;
    int m_lineColor = 0;
    std::array<int, kMaxReels> m_wildTypes{};
    std::int64_t m_freeSpinWinFirst = 0;
    std::int64_t m_freeSpinWinSecond = 0;
    std::int64_t m_bonusCollectCoins = 0;
    int m_bonusCollectCount = 0;

    bool m_candyProgressVisible = false;
    int m_candyProgressTimer = 2;
    bool m_choiceBorsk = false;
    bool m_choiceGirl = false;
    bool m_choiceLayerShown = false;
    bool m_cameraShown = false;
    int m_rioBonusType = 1;
    bool m_oneStateTag = false;

    SCENE_TYPE m_sceneType = SCENE_TYPE::Lobby;
    bool m_backToMap = false;
    bool m_levelListReady = false;
    bool m_newWorldUnlock = false;
    bool m_activityVipLevelUp = false;
    std::map<std::string, engine::Vec2> m_guidePositions;
    std::map<std::string, float> m_guideScales;
    BestWins m_bestWins;
    std::int64_t m_adsShowTime = 0;
    REWARD_VIDEO_CALLBACK_SCENE m_rewardVideoScene = REWARD_VIDEO_CALLBACK_SCENE::None;
};
