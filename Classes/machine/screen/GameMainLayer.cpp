/*
 * Serves as the one object that layouts, timers, popups and rules call on a running machine, and
 * passes nearly all of the work to parts fetched with part. The life-cycle methods keep the
 * pointer behind Instance and hand loading, entering and leaving to the setup and wiring parts.
 * Effects circle through here: a handler finishes by calling showNewAllEffect, directly or through
 * the timed helpers, and that leads back to EffectPlayer for the next one. Besides forwarding, the
 * code looks up reels and symbols and turns the flying wilds.
 */
#include "machine/screen/GameMainLayer.h"

#include "devtools/ShowLogDataManager.h"
#include "devtools/ShowLogLayer.h"
#include "engine/core/Registry.h"
#include "jackpots/JackpotDisplay.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/FreeSpinRepeat.h"
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/EffectPlayer.h"
#include "machine/screen/MachineExit.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/ScreenSetup.h"
#include "machine/screen/ScreenWiring.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/BoostIndicators.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/SymbolServices.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/WinCelebrations.h"
#include "machine/wins/WinFrames.h"
#include "outcome/GameMode.h"
#include "reels/ReelRow.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

namespace {

constexpr int kStripCellsPerRow = 100;
/// How long the lines show before the next effect starts.
constexpr float kLinesLead = 0.3f;
// The longer wait belongs to AllEffectEnd, which shows the lines at once instead of after a delay.
constexpr float kLongLinesLead = 0.5f;

// A single weak slot for the whole game: once the screen is destroyed, Instance gives null rather
// than a dangling pointer, so callers must check it.
engine::WeakPtr<GameMainLayer>& currentScreen() {
    return engine::Registry::get<engine::WeakPtr<GameMainLayer>>();
}

} // namespace

// ---- Life cycle.

GameMainLayer* GameMainLayer::Instance() {
    return currentScreen();
}

GameMainLayer::GameMainLayer() {
    // The line logic has its own copy of the current effect, set here to match the EFFECT_NONE
    // that a new EffectPlayer starts with.
    lineLogic().setNowPlayEffectType(EFFECT_NONE);
    celebrations().drawDoubleWinStep();
    reelConfig().setReelMotion(reelRow().motion);
}

GameMainLayer::~GameMainLayer() = default;

bool GameMainLayer::init() {
    // Set this early so that the screen can be found before it enters the scene. onEnter sets it
    // again, because onExit clears it and a screen may come back.
    currentScreen() = this;
    enableTouches(0, false);
    // A grid of three rows gives 300.
    reelConfig().setSliderSymbolNum(static_cast<float>(reelConfig().getReelRowNum() * kStripCellsPerRow));
    gameState().setSceneType(SCENE_TYPE::Machine);
    gameState().setIsBackToMap(false);
    if (ShowLogDataManager::getInstance()->getIsShowLog()) {
        ShowLogLayer::open(&rootLayer());
    }
    return true;
}

void GameMainLayer::bind(engine::LayoutBinder& layout) {
    part<ScreenSetup>().bind(layout);
}

void GameMainLayer::onNodeLoaded() {
    part<ScreenSetup>().onLoaded();
}

void GameMainLayer::onEnter() {
    currentScreen() = this;
    part<ScreenWiring>().onEnter();
}

void GameMainLayer::onExit() {
    // If the next screen has entered before this one leaves, the slot already names the newcomer
    // and must not be emptied.
    if (currentScreen() == this) {
        currentScreen().reset();
    }
    part<ScreenWiring>().onExit();
}

void GameMainLayer::onCleanup() {
    ScreenWiring::endUnplayedSpins();
    part<TournamentPanel>().onCleanup();
}

// Turns each flying wild to face along its latest step. The elapsed time is not needed, since the
// direction comes from two positions.
void GameMainLayer::update(float /*dt*/) {
    const SpriteGrid& wilds = part<SetPieceState>().m_flyWildSprite;
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
            // A wild that has landed is set upright; one still in flight takes the other branch,
            // and an empty cell matches neither.
            if (SymbolSpriteUnit* wild = wilds.get(reel, row); wild && wild->getFlyIsEnd()) {
                wild->setRotation(0);
            } else if (wild) {
                // The angle is taken before the last point moves up to the present position. In
                // the other order the step would be zero and the wild would stay at -90 degrees.
                wild->setRotation(getWildAngle(wild->position(), wild->getLastPoint()));
                wild->setLastPoint(wild->position());
            }
        }
    }
}

// ---- Rules and reels.

void GameMainLayer::setGameMode(GameMode* rules) {
    // Null is accepted and takes the rules away; only real rules are told their owner.
    m_gameMode = rules;
    if (rules) {
        rules->setOwner(this);
    }
}

SlotReelLayer* GameMainLayer::reelLayer(int reel) const {
    // Null until the reels' mode is set, so callers check the result, as getReelCopySymbol does.
    return m_layerGameMode ? m_layerGameMode->reel(reel) : nullptr;
}

engine::Sprite* GameMainLayer::reelUnit(int reel) {
    // Reels -1 and kMaxReels both give null, so a caller may ask for a neighbour past either end.
    // The test must come before the cast, which would turn -1 into a huge index.
    return reel >= 0 && reel < kMaxReels ? nodes().m_spriteReelUnit[static_cast<std::size_t>(reel)].get()
                                         : nullptr;
}

SpinStage GameMainLayer::getSpinStage() const {
    // Before the reels' mode exists the stage reads as idle, so the touch shield sees no running
    // spin to stop.
    return m_layerGameMode ? m_layerGameMode->getSpinStage() : SPIN_STAGE_IDLE;
}

SymbolSpriteUnit* GameMainLayer::getReelCopySymbol(const MatrixPos& cell) const {
    // A cell holds its reel in y and its row in x: x = 2, y = 0 is row 2 of the first reel.
    const SlotReelLayer* reel = reelLayer(cell.y);
    return reel ? reel->getSpUnitInRow(cell.x) : nullptr;
}

engine::Vec2 GameMainLayer::switchToNodePoint(const engine::Node* target, const engine::Node* node) {
    return node->positionIn(target);
}

float GameMainLayer::getWildAngle(engine::Vec2 current, engine::Vec2 previous) {
    constexpr float kAtRest = -90;
    const engine::Vec2 step = current - previous;
    // With x passed first, the angle runs from the positive y axis towards positive x: a step of
    // (0, 5) gives 0, (5, 0) gives 90 and (-5, 0) gives -90. A zero step has no direction and gets
    // the fixed angle.
    return step == engine::Vec2{} ? kAtRest : engine::toDegrees(std::atan2(step.x, step.y));
}

// ---- Handing the effect queue back.

void GameMainLayer::showNextEffectTime(float delay) {
    // Here the delay counts to the lines: with 1 they show after 1 second and the next effect
    // starts after 1.3.
    endDisPlayCallBack(delay);
    runLater(&GameMainLayer::showNewAllEffect, delay + kLinesLead);
}

void GameMainLayer::endEffectCallBack(float delay) {
    // Here the delay counts to the next effect, and the lines come before it: with 2 they show
    // after 1.7 seconds. A delay of at least 0.3 keeps their wait from going negative.
    runLater(&GameMainLayer::showNewAllEffect, delay);
    endDisPlayCallBack(delay - kLinesLead);
}

void GameMainLayer::AllEffectEnd() {
    runLater(&GameMainLayer::showNewAllEffect, kLongLinesLead);
    displayValidLine();
}

void GameMainLayer::endDisPlayCallBack(float delay) {
    runLater(&GameMainLayer::displayValidLine, delay);
}

// ---- Shakes.

void GameMainLayer::runShakeScreenAni() {
    playTimeline("thunder");
}

// ---- The rest is the parts' work.

// clang-format off
ScreenNodes& GameMainLayer::nodes() { return part<ScreenNodes>(); }
// Each accessor reaches the screen's own instance of a part, so what one part writes, such as the
// win in SpinWin, the others read.
SpinState& GameMainLayer::spinState() { return part<SpinState>(); }
SpinWin& GameMainLayer::spinWin() { return part<SpinWin>(); }
VisitStats& GameMainLayer::visitStats() { return part<VisitStats>(); }
SpinFlow& GameMainLayer::spinFlow() { return part<SpinFlow>(); }
SpinSettlement& GameMainLayer::settlement() { return part<SpinSettlement>(); }
EffectPlayer& GameMainLayer::effects() { return part<EffectPlayer>(); }
ReelGeometry& GameMainLayer::geometry() { return part<ReelGeometry>(); }
BetSelector& GameMainLayer::bets() { return part<BetSelector>(); }
BalanceDisplay& GameMainLayer::balance() { return part<BalanceDisplay>(); }
EventHooks& GameMainLayer::events() { return part<EventHooks>(); }
LineDisplay& GameMainLayer::lines() { return part<LineDisplay>(); }
WinFrames& GameMainLayer::winFrames() { return part<WinFrames>(); }
WinCelebrations& GameMainLayer::celebrations() { return part<WinCelebrations>(); }
FreeSpinRound& GameMainLayer::freeSpins() { return part<FreeSpinRound>(); }
FreeSpinRepeat& GameMainLayer::freeSpinRepeat() { return part<FreeSpinRepeat>(); }
RewardSpins& GameMainLayer::rewardSpins() { return part<RewardSpins>(); }
BonusHandOff& GameMainLayer::bonus() { return part<BonusHandOff>(); }
JackpotDisplay& GameMainLayer::jackpots() { return part<JackpotDisplay>(); }

// Not only a finger leads here: EffectPlayer calls it at the end of a cycle to start a granted
// spin.
void GameMainLayer::normalSpinBtnCall() { spinFlow().onPress(); }
void GameMainLayer::SpinBtnEnProc() { spinFlow().request(); }
void GameMainLayer::MoveAllSymbolToSpin() { spinFlow().startMoveAllSymbolSpin(); }
// The next grid is drawn anew, so whatever is still needed from the present spin's draw must be
// read before this call.
void GameMainLayer::prepareNextSpinInfo() { spinFlow().prepareNextGrid(); }
// Needs the reels' mode to be set; there is no fallback as in getSpinStage.
void GameMainLayer::restartProbalitiyCtrl() { m_layerGameMode->RestartProbalitiyCtrl(); }
void GameMainLayer::setDoneCallBackOver(bool done) { spinFlow().onReelsDone(done); }

// EffectPlayer credits the win held in SpinWin soon after this call, so the settlement has to
// leave the current total there.
void GameMainLayer::calculateLastWinCoin() { settlement().calculateLastWinCoin(); }
void GameMainLayer::calculateOneLineWinCoin(const LineInfoTag& line) {
    // Adds to the total instead of setting it, so a line must be passed once only: a line priced
    // at 50 takes a win of 200 to 250.
    spinWin().m_lWinCoin += settlement().priceLine(line);
}
void GameMainLayer::addLastWinSomeEffect() { settlement().addLastWinSomeEffect(); }
void GameMainLayer::saveUpdateSqlToDB() { settlement().saveUpdateSqlToDB(); }
void GameMainLayer::addWinToServerStatistics(std::int64_t win) { settlement().bookFeatureWin(win); }
void GameMainLayer::addTestWinMultiple() { settlement().addTestWinMultiple(); }
void GameMainLayer::sendSpinInfoLog(std::int64_t win, const std::string& kind) {
    events().sendSpinInfoLog(win, kind);
}

// Timers name this method, and playNext cancels waiting calls by the same name. A hand-back
// scheduled under another name would survive that and start an effect too early.
void GameMainLayer::showNewAllEffect() { effects().playNext(); }
// Reached for an effect without a handler. Passing it to skip keeps the queue moving; code that
// shows the effect instead has to call showNewAllEffect when it is done, or the spin never ends.
void GameMainLayer::showGameSpecialEffect(SymbolLinkTypeTag effect) { effects().skip(effect); }
// While the flag is set, the touch shield neither ends auto spin nor stops the reels. The end of
// an effect cycle clears it.
void GameMainLayer::setPlayingEffectFlag(bool playing) { effects().m_bIsPlayingEffect = playing; }
bool GameMainLayer::isPlayingEffect() { return effects().m_bIsPlayingEffect; }

bool GameMainLayer::ButtonIsCanClicked() { return part<ScreenControls>().ButtonIsCanClicked(); }
void GameMainLayer::onButtonClicked(engine::Node* sender) {
    // The tag is converted straight to a BarButton, so the tags in the layout must agree with the
    // enum's values.
    part<ScreenControls>().onButtonClicked(BarButton{sender->tag()});
}
void GameMainLayer::addShieldLayer() { part<ScreenControls>().addShieldLayer(); }
void GameMainLayer::removeShieldLayer() { part<ScreenControls>().removeShieldLayer(); }
void GameMainLayer::addSwallowLayer() { part<ScreenControls>().addSwallowLayer(); }
void GameMainLayer::removeSwallowLayer() { part<ScreenControls>().removeSwallowLayer(); }
// The yes of DemoLeaveTip comes through here as well, so both ways of leaving run the same steps
// in MachineExit.
void GameMainLayer::clickBackHomeButton() { part<MachineExit>().clickBackHomeButton(); }

engine::Node* GameMainLayer::getNpcLayer() { return nodes().m_npcLayer; }
engine::Node* GameMainLayer::createClipNpc() { return geometry().createClipNpc(); }
void GameMainLayer::initAllSymbolBlockPos() { geometry().initAllSymbolBlockPos(); }
MatrixPos GameMainLayer::getSymbolMatrixPos(const SymbolSpriteUnit* symbol) {
    return geometry().getSymbolMatrixPos(symbol);
}
// Takes the row first, whereas the wild grid in update is asked by reel first. The result is the
// cell's centre in the coordinates of the npc layer.
engine::Vec2 GameMainLayer::getSymbolMatrixPosChangeNpcLayerPos(int row, int reel) {
    return geometry().cellCenterIn(getNpcLayer(), row, reel);
}

void GameMainLayer::setBetCoinNum(int step, bool withSound) { bets().setBetCoinNum(step, withSound); }
void GameMainLayer::updateBetLable() { bets().updateBetLable(); }
void GameMainLayer::setBetBtnStatus(bool canChange) { bets().setBetBtnStatus(canChange); }
void GameMainLayer::updataShowCoin() { balance().updataShowCoin(); }
void GameMainLayer::updateFSOverAddCoin() { balance().updateFSOverAddCoin(); }
void GameMainLayer::updateDoubleExpUI() { part<BoostIndicators>().updateDoubleExpUI(); }
void GameMainLayer::addDoubleExpEffect() { part<BoostIndicators>().addDoubleExpEffect(); }

void GameMainLayer::prepareSpinAfterValidLine() { lines().prepareSpinAfterValidLine(); }
void GameMainLayer::displayValidLine() { lines().displayValidLine(); }
void GameMainLayer::displayHideAllLine() { lines().displayHideAllLine(); }
void GameMainLayer::displayValidLineSequenceLightning() { lines().displayValidLineSequenceLightning(); }
void GameMainLayer::clearBeforLineInfo() { lines().clearBeforLineInfo(); }
bool GameMainLayer::judgePosIsInLine(const MatrixPos& cell) { return lines().judgePosIsInLine(cell); }
void GameMainLayer::prepareValidSymbolFrame() { winFrames().prepareValidSymbolFrame(); }
void GameMainLayer::cleanValidSymbolFrameInfo() { winFrames().cleanValidSymbolFrameInfo(); }
void GameMainLayer::playNormalWinEffect() { celebrations().playNormalWinEffect(); }

// awardFreeSpins comes through here once the multiplier bar is up, while the row for
// EFFECT_PROGRESS_MODE_FREE_SPIN names the FreeSpinRound method itself and shows no bar.
void GameMainLayer::playFreeSpinEffect() { freeSpins().playFreeSpinEffect(); }
void GameMainLayer::showFreeSpinLayer() { freeSpins().showFreeSpinLayer(); }
void GameMainLayer::initFreeSpinTime() { freeSpins().initFreeSpinTime(); }
void GameMainLayer::addFreeSpinOverEffect() { freeSpins().addFreeSpinOverEffect(); }
void GameMainLayer::generatoRewardAutoSpin() { rewardSpins().generatoRewardAutoSpin(); }
// The effect table's EFFECT_BONUS row names the BonusHandOff method itself, so a change made here
// does not reach a bonus played from the queue.
void GameMainLayer::playBonusEffect() { bonus().playBonusEffect(); }
// clang-format on

SymbolSpriteUnit* GameMainLayer::changeSpiteToWild(SymbolSpriteUnit* old, const MatrixPos& cell) {
    return part<SymbolServices>().changeSpiteToWild(old, cell);
}

SymbolSpriteUnit* GameMainLayer::createBigSymbol(int reel, engine::Node* parent) {
    return part<SymbolServices>().createBigSymbol(reel, parent);
}

void GameMainLayer::playSpecialSymbolSpriteAnima(SymbolSpriteUnit* symbol, const std::string& timeline,
                                                 float seconds, bool bounces) {
    part<SymbolServices>().playSpecialSymbolSpriteAnima(symbol, timeline, seconds, bounces);
}

void GameMainLayer::specialSymbolCallBack(engine::Node* symbol) {
    part<SymbolServices>().specialSymbolCallBack(symbol);
}
