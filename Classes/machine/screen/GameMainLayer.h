#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "lines/SymbolLinkType.h"
#include "machine/screen/ScreenPart.h"
#include "machine/screen/SpinStage.h"
#include "state/MatrixPos.h"
#include "state/SlotMode.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

class BalanceDisplay;
class BetSelector;
class BonusHandOff;
class EffectPlayer;
class EventHooks;
class FreeSpinRepeat;
class FreeSpinRound;
class GameMode;
class JackpotDisplay;
class LineDisplay;
class ReelGeometry;
class RewardSpins;
class SlotGameModeOne;
class SlotGameModeTwo;
class SlotReelLayer;
class SpinFlow;
class SpinSettlement;
class SymbolSpriteUnit;
class WinCelebrations;
class WinFrames;
struct LineInfoTag;
struct ScreenNodes;
struct SpinState;
struct SpinWin;
struct VisitStats;

/// The tags of the buttons of both bars.
enum class BarButton {
    RaiseBet = 1,
    LowerBet = 2,
    PayTable = 3,
    GemStore = 4,
    Home = 5,
    CoinStore = 6,
    Options = 7,
    Sale = 9,
    MaxBet = 10,
    Tournament = 11,
    PiggyBank = 12,
};

/// The machine screen, and the base of every themed one. It lives for one visit to a machine.
///
/// A spin closes two gates. The reels open one when they have stopped and paid; the effects open the other
/// when their queue runs empty. Whoever is handed an effect must hand the queue back, once.
///
/// This is a facade: the work and the state belong to its parts, which `part<T>()` makes on first use, so a
/// new feature is a new part and no change here. A theme overrides the hooks; its `init`, `bind`, `onEnter`
/// and `onExit` call the base's. Popups and banners go on `LevelBgLayer::Instance()`, never on the screen.
class GameMainLayer : public engine::Layer, public engine::LayoutOwner {
public:
    /// The screen on show, or null.
    static GameMainLayer* Instance();

    /// Puts the reel motion back to its defaults; a theme's constructor may then set its own.
    GameMainLayer();
    ~GameMainLayer() override;

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    /// These two also run when a bonus game covers the screen and uncovers it; `onCleanup` only on leaving.
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;
    /// Turns the wilds in flight along their paths, while a set piece has scheduled it.
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    // ---- Parts, and their timers.

    /// The screen's one T: a `ScreenPart`, or a plain record of state.
    template <class T>
    T& part() {
        return m_parts.get<T>(*this);
    }

    /// Timers of the screen on a step of the screen, a theme or a part:
    /// `runLater(&LineDisplay::hideAllValidLine, 2)`. A step that the screen itself offers is always named as
    /// the screen's, so that everyone means the same timer.
    template <class Owner, class F>
    void runLater(F Owner::*step, float delay = 0) {
        scheduleOnce(stepOwner<Owner>(), step, delay);
    }
    template <class Owner, class F>
    void runEvery(F Owner::*step, float interval = 0) {
        schedule(stepOwner<Owner>(), step, interval);
    }
    template <class Owner, class F>
    void cancel(F Owner::*step) {
        unschedule(stepOwner<Owner>(), step);
    }
    /// Has a step answer a notification until the screen goes off stage.
    template <class Owner, class F>
    void listen(std::string_view name, F Owner::*step) {
        observe(name, stepOwner<Owner>(), step);
    }

    ScreenNodes& nodes();
    SpinState& spinState();
    SpinWin& spinWin();
    VisitStats& visitStats();

    SpinFlow& spinFlow();
    SpinSettlement& settlement();
    EffectPlayer& effects();
    ReelGeometry& geometry();
    BetSelector& bets();
    BalanceDisplay& balance();
    EventHooks& events();
    LineDisplay& lines();
    WinFrames& winFrames();
    WinCelebrations& celebrations();
    FreeSpinRound& freeSpins();
    FreeSpinRepeat& freeSpinRepeat();
    RewardSpins& rewardSpins();
    BonusHandOff& bonus();
    JackpotDisplay& jackpots();

    // ---- Rules and reels.

    /// The theme keeps its rules alive; a generic machine has none.
    void setGameMode(GameMode* rules);
    GameMode* getGameMode() const { return m_gameMode; }
    TYPE_SLOT_GAME_MODE slotMode() const { return m_iSlotMode; }
    /// A machine has one of the two controllers: spinning or cascading.
    SlotGameModeOne* gameModeOne() const { return m_layerGameMode; }
    SlotGameModeTwo* gameModeTwo() const { return m_layerGameModeTwo; }
    /// A reel's moving layer, and the sprite behind it; null for a reel that the machine lacks.
    SlotReelLayer* reelLayer(int reel) const;
    engine::Sprite* reelUnit(int reel);
    /// The layer over the reels; null when the machine's layout has none.
    engine::Node* getNpcLayer();
    /// The height that the scene fits between the bars.
    float getReelHeight() const { return m_fReelHeight; }

    // ---- The spin.

    /// A press of the spin button: starts a spin, stops the running one early, or is ignored.
    void normalSpinBtnCall();
    /// The spin request, which does not ask the gates.
    void SpinBtnEnProc();
    void MoveAllSymbolToSpin();
    void prepareNextSpinInfo();
    void restartProbalitiyCtrl();
    SpinStage getSpinStage() const;
    void setDoneCallBackOver(bool done);

    // ---- Settling it, in the order that the controllers call.

    void calculateLastWinCoin();
    void addLastWinSomeEffect();
    void prepareSpinAfterValidLine();
    void prepareValidSymbolFrame();
    void saveUpdateSqlToDB();

    /// For a win that a feature pays by itself.
    void addWinToServerStatistics(std::int64_t win);
    void sendSpinInfoLog(std::int64_t win, const std::string& kind);

    // ---- Effects. The first four are the ways to hand the queue back.

    /// Plays the next effect, or ends the spin.
    void showNewAllEffect();
    /// The lines after `delay`, and the next effect 0.3 s later.
    void showNextEffectTime(float delay);
    /// The next effect after `delay`, and the lines 0.3 s earlier.
    void endEffectCallBack(float delay);
    /// The lines now, and the next effect after 0.5 s.
    void AllEffectEnd();
    /// Only the lines, after `delay`.
    void endDisPlayCallBack(float delay);
    void setPlayingEffectFlag(bool playing);
    bool isPlayingEffect();

    // ---- Input.

    bool ButtonIsCanClicked();
    /// Acts on the sender's tag, a `BarButton`.
    void onButtonClicked(engine::Node* sender);
    void addShieldLayer();
    void removeShieldLayer();
    void addSwallowLayer();
    void removeSwallowLayer();
    /// Saves, reports and leaves the machine, without asking.
    void clickBackHomeButton();

    // ---- Places.

    /// The stopped symbol on a cell, or null.
    SymbolSpriteUnit* getReelCopySymbol(const MatrixPos& cell) const;
    MatrixPos getSymbolMatrixPos(const SymbolSpriteUnit* symbol);
    /// The centre of a cell in the npc layer; rows outside the window lie above or below it.
    engine::Vec2 getSymbolMatrixPosChangeNpcLayerPos(int row, int reel);
    void initAllSymbolBlockPos();
    /// The node of the npc layer that cuts its children to the height of the reels; made once.
    engine::Node* createClipNpc();
    static engine::Vec2 switchToNodePoint(const engine::Node* target, const engine::Node* node);
    /// The heading of a flight from `previous` to `current`, in degrees clockwise from straight up.
    static float getWildAngle(engine::Vec2 current, engine::Vec2 previous);

    // ---- Shakes, for set pieces.

    void runShakeScreenAni();

    // ---- Bars.

    void setBetCoinNum(int step, bool withSound);
    void updateBetLable();
    void setBetBtnStatus(bool canChange);
    /// Stops the count-up and writes the balances and the last win.
    void updataShowCoin();
    /// Writes the last win.
    void updateFSOverAddCoin();
    void updateDoubleExpUI();
    void addDoubleExpEffect();
    void updateMysteryAwardUI() {}

    // ---- Lines and features: the steps that many themes use.

    void displayValidLine();
    void displayHideAllLine();
    void displayValidLineSequenceLightning();
    void clearBeforLineInfo();
    void cleanValidSymbolFrameInfo();
    bool judgePosIsInLine(const MatrixPos& cell);
    void playFreeSpinEffect();
    void initFreeSpinTime();
    void generatoRewardAutoSpin();
    void playBonusEffect();
    SymbolSpriteUnit* changeSpiteToWild(SymbolSpriteUnit* old, const MatrixPos& cell);
    SymbolSpriteUnit* createBigSymbol(int reel, engine::Node* parent);

    // ---- Hooks: a spin starts.

    /// The outcome is drawn and the reels are about to move.
    virtual void spinAfterChangeData() {}
    /// The reels of a paid or free spin have started. Reward spins do not call it.
    virtual void showGameAnima() {}
    virtual void playGameScreenAnimation() {}
    virtual void spinBtnCallBackForSubclass() {}
    virtual void runMoveAllSymbolAnima() {}
    virtual void clearRunCopySymbol() {}
    virtual void playGameAnima() {}

    // ---- Hooks: the reels land.

    virtual void showFastReelBg(int /*reel*/) {}
    virtual void hideFastReelBg(int /*reel*/) {}
    virtual void reelStopEffect(int /*reel*/) {}
    virtual void symbolBlingUp(SymbolSpriteUnit* /*symbol*/, int /*row*/, int /*reel*/) {}
    /// A special or jackpot symbol on a reel that has just stopped.
    virtual void buildSpecialAni(SymbolSpriteUnit* /*symbol*/) {}
    virtual void setShowEffectQuickStop() {}
    /// Lifts the symbol into the npc layer for a timeline; `specialSymbolCallBack` puts it back.
    virtual void playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline,
                                              float seconds, bool bounces);
    virtual void specialSymbolCallBack(engine::Node* symbol);
    /// The last reel has stopped, and nothing is settled yet.
    virtual void actionDoneSetGameBgAnima() {}

    // ---- Hooks: the win.

    /// What the spin's win starts from before its lines are paid: what a feature of the machine put aside.
    virtual std::int64_t winBeforeLines() const { return 0; }
    /// Adds one line's pay to `spinWin().m_lWinCoin`.
    virtual void calculateOneLineWinCoin(const LineInfoTag& line);
    virtual bool getIsBigWin() const { return m_bIsBigWin; }
    virtual void setIsBigWin(bool big) { m_bIsBigWin = big; }
    virtual std::int64_t getBigWinCoinNum() const { return m_lBigWinCoinNum; }
    virtual void setBigWinCoinNum(std::int64_t coins) { m_lBigWinCoinNum = coins; }
    /// The lines are due. A theme whose effect changes the grid first holds them back here.
    virtual void setDisplayVaildLine() { displayValidLine(); }
    virtual void symbolLinePlayWildAni() {}
    virtual void playLineEffectSound(SymbolSpriteUnit* /*symbol*/) {}
    virtual void playNormalWinEffect();

    // ---- Hooks: features.

    /// An effect of the machine's own. Pass on what you do not know: the base logs it and goes on.
    virtual void showGameSpecialEffect(SymbolLinkTypeTag effect);
    virtual void showFreeSpinLayer();
    virtual void setFsEffectChange() {}
    virtual void addFreeSpinOverEffect();
    virtual void setFsOverEffectChange() {}
    virtual void hideUnitAndReset() {}
    virtual void clearFixUnitFreeSpinOver() {}
    virtual void removeCustomRespinOverLayer() { showNextEffectTime(0); }

    // ---- Hooks: bets.

    virtual bool betIsCanChange(BarButton /*button*/) { return true; }
    virtual void setBetChangeData() {}

    // ---- Hooks: measuring the return to player.

    /// Settles one of the machine's own effects at once, without showing it.
    virtual void addLevelModeTestCode(SymbolLinkTypeTag /*effect*/) {}
    virtual void addTestWinMultiple();

private:
    friend class ScreenSetup;

    template <class Owner>
    Owner* stepOwner() {
        if constexpr (std::is_base_of_v<ScreenPart, Owner>) {
            return &part<Owner>();
        } else {
            return static_cast<Owner*>(this);
        }
    }

    ScreenParts m_parts;
    GameMode* m_gameMode = nullptr;
    engine::RefPtr<SlotGameModeOne> m_layerGameMode;
    engine::RefPtr<SlotGameModeTwo> m_layerGameModeTwo;
    TYPE_SLOT_GAME_MODE m_iSlotMode = MODE_NONE;
    float m_fReelHeight = 603;
    std::int64_t m_lBigWinCoinNum = 0;
    bool m_bIsBigWin = false;
};

using CCbLoaderGameMainLayer = engine::Loader<GameMainLayer>;
