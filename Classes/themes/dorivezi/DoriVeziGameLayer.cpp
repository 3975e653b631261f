/*
 * Shows the frames that bonus symbols leave on the reels, their change into wilds at the end of a
 * cycle, and the free-spin round with its choice of options and its flying frames. The rules own
 * the cells; the screen keeps one list of sprites for each kind of decoration and reads the cells
 * as an effect starts. An effect from ownEffects hands on through showNextEffectTime, or through
 * startLine after the free-spin change. showGameAnima clears what the last spin left,
 * reelStopEffect follows the stopping reels, and the bet guard hears of spins and bet changes
 * because frames belong to one bet.
 */
#include "themes/dorivezi/DoriVeziGameLayer.h"
#include "themes/common/LevelDataSeconds.h"

#include "dialogs/PopUpLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Settings.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/choices/ChooseFsNumLayer.h"
#include "machine/screen/CCShake.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/LineDisplay.h"
#include "machine/wins/ParticleCoin3DLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolArt.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

#include "themes/common/MachineScreen.h"
#include "themes/dorivezi/DoriVeziMachine.h"
#include <algorithm>

using namespace machine;
namespace act = engine::act;

namespace {

// Added to half the window, so that a waiting frame stands clear of the edge: in a window 1000
// wide the left-hand frames start at x = -(500 + 300) = -800.
constexpr float kOutside = 300;
constexpr float kFrameStep = 0.2f;
constexpr float kFrameBecomesWild = 1.3333334f;
// Counted from the last frame's burst. The wilds start looping at 1.3 + 1.66 = 2.96 s after it,
// when the next effect has already been asked for.
constexpr float kSettleLasts = 1.3f;
constexpr float kSettleLoop = 1.66f;
constexpr float kScattersCelebrate = 4.5f;
constexpr float kTakeOffLasts = 4.0f;
constexpr int kChooseLayerZOrder = 100;
// Lifts a bonus over its neighbours while it turns into a frame: 1900 + 1000 passes the wild's
// 2000. addNormalWildFrame takes the same amount off again.
constexpr int kTopSymbolAbove = 1000;
constexpr int kLandEffectZOrder = 2500;
// Shared by the scaling of a reel and of its anticipation frame, so that a running one can be
// found and stopped without touching other actions.
constexpr int kReelScaleTag = 123;

using reels::keyed;

/// A frame is the wild's frame, and lies with the wild.
std::string frameLayout() {
    return keyed("Socre_%s_WildFrame.ccbi");
}

// symbolZOrders has no entry for the frame's layout, so a frame is looked up under the wild's
// name; other layouts pass through unchanged.
std::string layeredAs(const std::string& layout) {
    return layout == frameLayout() ? keyed(reels::art::kWild) : layout;
}

// Reads the cell stored on each sprite, so setSymbolPos must have been called before. Sprites that
// compare equal keep their order.
void sortByCell(std::vector<engine::RefPtr<SymbolSpriteUnit>>& sprites) {
    std::ranges::stable_sort(sprites, [](const auto& a, const auto& b) {
        return DoriVeziRules::sortByPos(a->getSymbolPos(), b->getSymbolPos());
    });
}

template <class Node>
void removeAll(std::vector<engine::RefPtr<Node>>& nodes) {
    // The member is emptied before the first node is removed, so nothing that runs during the
    // removal can find a half-cleared list. The temporary list holds the references until the loop
    // ends.
    for (Node* node : std::exchange(nodes, {})) {
        if (node) {
            node->removeFromParent();
        }
    }
}

/// 0, step, -step, 2 step, -2 step, ...
float fanned(int k, float step) {
    // Integer division pairs the values: with a step of 300, k = 3 gives 1 * 300 + 300 = 600 and k
    // = 4 gives -2 * 300 = -600.
    return k % 2 == 0 ? -static_cast<float>(k / 2) * step : static_cast<float>(k / 2) * step + step;
}

} // namespace

// These are base orders, to which cellZOrder works in the cell. Symbols 1 to 8 share one base, so
// only their cells decide which of them overlaps; scatter, bonus and wild lie above them in that
// order.
std::map<std::string, int> DoriVeziGameLayer::symbolZOrders() {
    std::map<std::string, int> table;
    for (int symbol = 1; symbol <= 8; ++symbol) {
        table["Socre_DoriVezi_" + std::to_string(symbol) + ".ccbi"] = 100;
    }
    table["Socre_DoriVezi_9.ccbi"] = 300;
    table["Socre_DoriVezi_Scatter.ccbi"] = 1800;
    table["Socre_DoriVezi_Bonus.ccbi"] = 1900;
    table["Socre_DoriVezi_Wild.ccbi"] = 2000;
    return table;
}

// A cell's x is its row and its y is its reel. The nine pieces form a block of three by three: 0
// to 2 lie towards the last row, 6 to 8 towards row 0, and 0, 3 and 6 towards the first reel.
std::vector<int> DoriVeziGameLayer::hiddenGlowPieces(const MatrixPos& cell, int rows, int reels) {
    std::vector<int> hidden;
    if (cell.x == 0) {
        hidden.insert(hidden.end(), {6, 7, 8});
    }
    if (cell.x == rows - 1) {
        hidden.insert(hidden.end(), {0, 1, 2});
    }
    if (cell.y == 0) {
        hidden.insert(hidden.end(), {0, 3, 6});
    }
    if (cell.y == reels - 1) {
        hidden.insert(hidden.end(), {2, 5, 8});
    }
    // A corner cell meets two edges and lists their shared piece twice; unique drops only
    // neighbouring duplicates, hence the sort. Cell (0, 0) collects 6, 7, 8, 0, 3, 6 and ends as
    // 0, 3, 6, 7, 8.
    std::sort(hidden.begin(), hidden.end());
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    return hidden;
}

// Decides whether the scatter on this reel can still be one of three. On five reels a lone scatter
// on reel 3 stays quiet, since the last reel could only make it two; scatters on reels 1 and 3
// celebrate. The list must be in reel order.
bool DoriVeziGameLayer::scatterCelebrates(const std::vector<MatrixPos>& scatters, int reel, int reels) {
    if (scatters.size() >= 3) {
        return true;
    }
    if (reel == reels - 1) {
        return false;
    }
    const auto early = [](const MatrixPos& scatter) { return scatter.y <= 2; };
    // The smaller of 2 and the size keeps the end of the range inside a list that holds no scatter
    // or only one.
    const auto firstTwo = scatters.begin() + std::min<std::ptrdiff_t>(2, std::ssize(scatters));
    return reel != 3 || std::any_of(scatters.begin(), firstTwo, early);
}

// True while the reel still runs and the second scatter from the left, if there is one, stands
// before it. With scatters on reels 1 and 3, reel 3 gives false and reel 4 true. The size test
// comes first, so that entry 1 is read only when it exists.
bool DoriVeziGameLayer::scalesInLongRun(const std::vector<MatrixPos>& scatters, int reel, int lastStopReel) {
    return lastStopReel < reel && (scatters.size() < 2 || scatters[1].y < reel);
}

// The remainder of i by 4 picks the side (top, left, bottom, right) and the quotient the place
// along it, measured from the window's centre. In a window of 1000 by 600, i = 5 gives side 1 and
// k = 1, so (-800, 200).
engine::Vec2 DoriVeziGameLayer::freeSpinFrameStart(int i, engine::Size window) {
    const int k = i / 4;
    const float w = window.width / 2 + kOutside;
    const float h = window.height / 2 + kOutside;
    switch (i % 4) {
    case 0:
        return {fanned(k, 300), h};
    case 1:
        return {-w, fanned(k, 200)};
    case 2:
        return {fanned(k, 300), -h};
    default:
        return {w, fanned(k, 200)};
    }
}

// ---- The screen.

DoriVeziGameLayer::DoriVeziGameLayer() {
    // The table has to be in place before the first sprite is made, because frameAt asks
    // ProbabilityCtrl for its order as early as onEnter.
    ProbabilityCtrl::SharedProbaInfo()->setSymbolZorder(symbolZOrders());
}

// Each effect starts on the next frame, when the reels show their stopped symbols. The measuring tools have
// nothing to settle: the rules wrote every wild before the spin was paid, and a free-spin choice they make
// themselves.
std::vector<OwnEffect> DoriVeziGameLayer::ownEffects() {
    using namespace screenstep;
    return {{DoriVeziRules::kFramesAppear, nextFrame<&DoriVeziGameLayer::startAddNormalWildFrameSchedule>,
             [](GameMainLayer&) {}},
            {DoriVeziRules::kFreeSpinFrames, nextFrame<&DoriVeziGameLayer::startFreespinChageWild>,
             [](GameMainLayer&) {}},
            {DoriVeziRules::kFramesSettle, nextFrame<&DoriVeziGameLayer::startNormalChageWild>,
             [](GameMainLayer&) {}},
            {DoriVeziRules::kScatterCelebration, nextFrame<&DoriVeziGameLayer::showScatterAction>,
             [](GameMainLayer&) {}},
            {DoriVeziRules::kReelsSlideAway, nextFrame<&DoriVeziGameLayer::hideSlot>}};
}

void DoriVeziGameLayer::bind(engine::LayoutBinder& layout) {
    ThemeScreenWith::bind(layout);
    // These nodes may be absent from a layout, so each use of them below tests for null first.
    layout.optionalMember("luoshi", m_luoshi);
    layout.optionalMember("yanchen", m_yanchen);
    layout.optionalMember("bottom_node", m_bottomNode);
    layout.optionalMember("topdescribe", m_topDescribe);
    layout.optionalMember("currspinnum", m_currSpinNum);
    layout.optionalMember("settlementspinnum", m_settlementSpinNum);
    layout.optionalMember("shuzitexiao", m_shuzitexiao);
}

// The cast only lets a const method reach rules(); the level data is read and not changed. 0 is
// the fallback value.
float DoriVeziGameLayer::levelFloat(const char* key) const {
    return static_cast<float>(const_cast<DoriVeziGameLayer*>(this)->rules().getLevelData()[key].toDouble(0));
}

// Durations go through levelDataSeconds, which levelFloat does not apply, so a time from the level
// data has to be read here.
float DoriVeziGameLayer::levelSeconds(const char* key) const {
    return levelDataSeconds(const_cast<DoriVeziGameLayer*>(this)->rules().getLevelData()[key].toDouble(0));
}

void DoriVeziGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    listen(PopUpLayer::kMsgStarted, &DoriVeziGameLayer::removePopUpLayer);
    listen(PopUpLayer::kMsgCancelled, &DoriVeziGameLayer::removePopUpLayerCancel);
    listen(FeatureMessage::kFreeSpinsChosen, &DoriVeziGameLayer::addFreespinNum);
    listen(FeatureMessage::kFreeSpinChoiceOver, &DoriVeziGameLayer::addFrameTakeOffLayer);
    initWildFrame();
    // This must follow initWildFrame, which reads the stored bet index to bring back the bet of
    // the frames. Writing the key earlier would replace that index with the bet the screen
    // happened to open at.
    m_betGuard.follow(gameState().getLastBetValueIdx());
    settings().setInt(GameModeDoriVezi::kBetIdxKey, m_betGuard.frameBetIdx());
    // The loop has no count of its own: it ends at the first index for which reelLayer gives null.
    for (int reel = 0; SlotReelLayer* layer = reelLayer(reel); ++reel) {
        layer->setShowReelSymbolType({SYMBOL_SCATTER, SYMBOL_BONUS});
    }
    runEvery(&DoriVeziGameLayer::updateReelData);
    if (m_yanchen) {
        m_yanchen->playTimeline("quanpingyan");
    }
    setCurrSpinNum(-1);
    setSettlementSpinNum();
}

void DoriVeziGameLayer::onExit() {
    ThemeScreenWith::onExit();
    for (engine::Node* node : {m_yanchen.get(), m_luoshi.get(), m_shuzitexiao.get()}) {
        if (node) {
            node->removeFromParent();
        }
    }
}

/// A frame, bonus or scatter sprite on a cell of the npc layer, layered by its layout and its cell.
SymbolSpriteUnit* DoriVeziGameLayer::frameAt(const std::string& layout, const MatrixPos& cell,
                                             int zOrderAbove) {
    SymbolSpriteUnit* sprite = SymbolSpriteUnit::createWithName(layout);
    sprite->setPosition(getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    // The cell is kept on the sprite because sorting, the glow and the test for a framed cell read
    // it back later.
    sprite->setSymbolPos(cell);
    const int zOrder = ProbabilityCtrl::SharedProbaInfo()->getSymbolZorder(layeredAs(layout));
    getNpcLayer()->addChild(sprite, cellZOrder(zOrder, cell) + zOrderAbove);
    return sprite;
}

/// The stored frames come back on entry, at the bet they were collected at.
void DoriVeziGameLayer::initWildFrame() {
    // Clearing first keeps a repeated call from laying a second set of sprites over the first.
    removeNormalAllWildFrame();
    if (!getNpcLayer()) {
        return;
    }
    for (const MatrixPos& cell : rules().rules().getVecNormalAllWildFramePos()) {
        SymbolSpriteUnit* frame = frameAt(frameLayout(), cell);
        frame->runAnimationByName("frameaction");
        m_normalWildFrames.emplace_back(frame);
    }
    // -1 stands for no stored bet. The index is also held against the present list of bets, and
    // the bet is left alone when no frame came back, as nothing then ties the player to it.
    const int stored = settings().getInt(GameModeDoriVezi::kBetIdxKey, -1);
    if (!m_normalWildFrames.empty() && stored >= 0 && stored < std::ssize(reelConfig().getBetCoinNum())) {
        setBetCoinNum(stored, false);
    }
}

// -1 means the count the rules hold; another number is shown as it is, which lets showGameAnima
// show the spin that is just starting.
void DoriVeziGameLayer::setCurrSpinNum(int n) {
    if (m_currSpinNum) {
        m_currSpinNum->setText(std::to_string(n == -1 ? rules().rules().currSpinNum() : n));
    }
}

void DoriVeziGameLayer::setSettlementSpinNum() {
    if (m_settlementSpinNum) {
        m_settlementSpinNum->setText(std::to_string(rules().settlementSpinNum()));
    }
}

// 0 shows the description and 1 hides it; other values leave it as it is.
void DoriVeziGameLayer::setTopDescribeLabel(int n) {
    if (m_topDescribe && (n == 0 || n == 1)) {
        m_topDescribe->setVisible(n == 0);
    }
}

void DoriVeziGameLayer::setNormalWildFrameVisible(bool visible) {
    for (SymbolSpriteUnit* frame : m_normalWildFrames) {
        frame->setVisible(visible);
    }
}

// Takes away the sprites only. The cells belong to the rules, so code that gives the frames up
// must also call the method of the same name there, or initWildFrame would bring them back.
void DoriVeziGameLayer::removeNormalAllWildFrame() {
    removeAll(m_normalWildFrames);
}

void DoriVeziGameLayer::removeTopScatter() {
    removeAll(m_topScatters);
}

void DoriVeziGameLayer::removeTopSymbol() {
    removeAll(m_topSymbols);
}

void DoriVeziGameLayer::removeChangeWildEffect() {
    removeAll(m_changeWildEffects);
}

/// A glow under a cell that turns wild; its pieces beyond the window's edges are hidden.
void DoriVeziGameLayer::addChangeWildEffect(const MatrixPos& cell) {
    // Without a bottom node the glow goes on the npc layer, so that it still shows.
    engine::Node* parent = m_bottomNode ? m_bottomNode.get() : getNpcLayer();
    if (!parent) {
        return;
    }
    SymbolSpriteUnit* glow = SymbolSpriteUnit::createWithName(keyed("%s_Bg_guang.ccbi"));
    // Cell positions are in the npc layer's coordinates, so under the bottom node they are shifted
    // by where that layer lies in it.
    glow->setPosition(m_bottomNode ? switchToNodePoint(parent, getNpcLayer()) +
                                         getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)
                                   : getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
    for (const int piece :
         hiddenGlowPieces(cell, reelConfig().getReelRowNum(), reelConfig().getReelColumnNum())) {
        if (engine::Node* node = glow->layoutChild(piece)) {
            node->setVisible(false);
        }
    }
    parent->addChild(glow);
    m_changeWildEffects.emplace_back(glow);
}

// ---- The spin.

void DoriVeziGameLayer::showGameAnima() {
    m_betGuard.spinStarted();
    // -1 means that no reel has stopped yet, so scalesInLongRun treats them all as running and the
    // catch-up in actionDoneSetGameBgAnima starts from reel 0.
    m_lastStopReel = -1;
    removeTopScatter();
    removeTopSymbol();
    freespinWildFrameTakeOff();
    // The rules end a finished cycle as the spin is drawn; the frames they no longer hold go with it.
    if (rules().rules().cycleOver(rules().settlementSpinNum()) ||
        (rules().rules().getVecNormalAllWildFramePos().empty() && !m_normalWildFrames.empty())) {
        // The sprites go, then the rules' cells, and the write comes last so that it takes the
        // emptied state; the old frames would otherwise come back on the next entry.
        removeNormalAllWildFrame();
        rules().removeNormalAllWildFrame();
        rules().writeWildData();
    }
    if (!gameState().freeSpin.isInFreeSpin) {
        // The rules' count does not yet include the spin that starts here, hence the one added.
        // Free spins leave the counter as it stands.
        setCurrSpinNum(rules().rules().currSpinNum() + 1);
        if (m_shuzitexiao) {
            m_shuzitexiao->playTimeline("blast");
        }
    }
    removeChangeWildEffect();
    // updateReelData measures each reel's run from here, and reelStopEffect switched the watch off
    // in the last spin, so both need resetting for the new one.
    m_quickRunTime.fill(0);
    m_isQuickRunWatch.fill(true);
}

bool DoriVeziGameLayer::betIsCanChange(BarButton button) {
    // The cast needs Press to keep the same numeric values as BarButton; a button added to one has
    // to be added to the other.
    const auto press = static_cast<DoriVeziBetGuard::Press>(button);
    const DoriVeziBetGuard::Answer answer = m_betGuard.ask(
        press, gameState().getLastBetValueIdx(), static_cast<int>(reelConfig().getBetCoinNum().size()),
        !m_normalWildFrames.empty(), rules().rules().cycleOver(rules().settlementSpinNum()));
    if (answer == DoriVeziBetGuard::Answer::Allow) {
        return true;
    }
    // The press is refused for now and the player is asked. The 1 comes back in the popup's
    // message, where removePopUpLayer and removePopUpLayerCancel use it to tell this popup from
    // others.
    if (PopUpLayer* popup = PopUpLayer::createLayer(keyed("%s_Freespin_tishi.ccbi"), 1)) {
        rootLayer().addChild(popup);
    }
    return false;
}

void DoriVeziGameLayer::removePopUpLayer(const engine::Payload& number) {
    if (number.asInt() == 1) {
        // The guard is told before the bet moves, so that it already knows the change is agreed
        // when setBetChangeData and spinAfterChangeData ask it. The target is the bet of the press
        // that raised the popup.
        m_betGuard.confirm();
        setBetCoinNum(m_betGuard.targetBetIdx(), true);
    }
}

void DoriVeziGameLayer::removePopUpLayerCancel(const engine::Payload& number) {
    if (number.asInt() == 1) {
        m_betGuard.cancel();
    }
}

void DoriVeziGameLayer::setBetChangeData() {
    m_betGuard.betChanged(gameState().getLastBetValueIdx());
}

/// A confirmed bet change gives the frames up, and the spin is drawn again without them.
void DoriVeziGameLayer::spinAfterChangeData() {
    // An ordinary bet change, with no frames at stake, leaves the reels as they are.
    if (!m_betGuard.givesFramesUp()) {
        return;
    }
    removeNormalAllWildFrame();
    rules().removeNormalAllWildFrame();
    lineLogic().setFreeSpinBeginFlag(false);
    gameModeOne()->redrawIdleReels();
}

void DoriVeziGameLayer::actionDoneSetGameBgAnima() {
    // Makes up for reels whose stop was not reported one by one: if reel 2 was the last of five,
    // reels 3 and 4 get their effect here. After a normal stop the loop has nothing to do.
    for (int reel = m_lastStopReel + 1; reel < reelConfig().getReelColumnNum(); ++reel) {
        reelStopEffect(reel);
    }
    // Keeps the guard and the stored index at the bet just played, since frames won by this spin
    // belong to it.
    m_betGuard.follow(gameState().getLastBetValueIdx());
    settings().setInt(GameModeDoriVezi::kBetIdxKey, m_betGuard.frameBetIdx());
}

/// A scatter that may still lead to free spins celebrates; a bonus symbol where no frame stands shines.
void DoriVeziGameLayer::reelStopEffect(int reel) {
    m_lastStopReel = reel;
    // The watch array has kWatchedReels entries, so other indexes must not reach it. Once it is
    // off, updateReelData no longer scales this reel.
    if (reel >= 0 && reel < kWatchedReels) {
        m_isQuickRunWatch[static_cast<std::size_t>(reel)] = false;
    }
    if (engine::Sprite* unit = reelUnit(reel)) {
        // The reel may stop in the middle of its scaling; ending the action and setting the size
        // outright keeps it from staying enlarged.
        unit->stopAction(kReelScaleTag);
        unit->setScale(1);
    }
    const std::vector<MatrixPos> scatters = grid::holding(grid::byReel(), {SYMBOL_SCATTER});
    const auto onReel = [reel](const MatrixPos& cell) { return cell.y == reel; };
    const auto framed = [this](const MatrixPos& cell) {
        return std::ranges::any_of(m_normalWildFrames,
                                   [&](const auto& frame) { return frame->getSymbolPos() == cell; });
    };
    bool bonusShines = false;
    for (const MatrixPos& cell : grid::holding(grid::ofReel(reel), {SYMBOL_BONUS})) {
        if (!framed(cell)) {
            // getSprite takes the reel before the row, the reverse of the order in a MatrixPos.
            if (SymbolSpriteUnit* unit = gameState().getSprite(cell.y, cell.x)) {
                unit->runAnimationByName("buling");
            }
            bonusShines = true;
        }
    }
    const auto scatter = std::ranges::find_if(scatters, onReel);
    // One sound plays for a reel. If it holds a celebrating scatter and a shining bonus, the
    // scatter's sound is taken, though both animations run.
    if (scatter != scatters.end() && scatterCelebrates(scatters, reel, reelConfig().getReelColumnNum())) {
        sound().playEffectSound(keyed("%s_scatterbulling_effect.mp3"));
        if (SymbolSpriteUnit* unit = gameState().getSprite(scatter->y, scatter->x)) {
            unit->runAnimationByName("buling");
        }
    } else if (bonusShines) {
        sound().playEffectSound(keyed("%s_bonusbulling_effect.mp3"));
    }
}

void DoriVeziGameLayer::showFastReelBg(int reel) {
    const std::vector<MatrixPos> scatters = grid::holding(grid::byReel(), {SYMBOL_SCATTER});
    if (scalesInLongRun(scatters, reel, m_lastStopReel)) {
        return setScaleReel(reel, levelFloat("quickrun_scalenum"), levelSeconds("quickrun_scaletime"));
    }
    // The third scatter can no longer come: the reel runs long without its frame.
    if (engine::Node* frame = gameModeOne()->child(SlotGameModeOne::anticipationFrameTag(reel))) {
        frame->removeFromParent();
    }
}

void DoriVeziGameLayer::setScaleReel(int reel, float scale, float seconds) {
    constexpr int kFirstScaledReel = 2;
    engine::Sprite* unit = reelUnit(reel);
    // Calls for the first two reels are dropped, and so are calls during a running scale, which
    // would otherwise start it afresh from its present size.
    if (!unit || reel < kFirstScaledReel || unit->hasAction(kReelScaleTag)) {
        return;
    }
    unit->run(act::scaleTo(seconds, scale), kReelScaleTag);
    // The frame takes the same scale over the same time, so that it keeps fitting round its reel.
    if (engine::Node* frame = gameModeOne()->child(SlotGameModeOne::anticipationFrameTag(reel))) {
        frame->run(act::scaleTo(seconds, scale), kReelScaleTag);
    }
}

// Brings a reel enlarged by showFastReelBg back to its size just before it stops. The time is
// added up for each watched reel; only a reel with an anticipation frame is scaled.
void DoriVeziGameLayer::updateReelData(float dt) {
    constexpr int kFirstScaledReel = 2;
    constexpr float kBackBeforeStop = 0.2f;
    const float scaleTime = levelSeconds("quickrun_scaletime");
    // The smaller count keeps the indexes inside the two watch arrays on a machine with more reels
    // than they cover.
    const int reels = std::min(reelConfig().getReelColumnNum(), kWatchedReels);
    for (int reel = kFirstScaledReel; reel < reels; ++reel) {
        const auto index = static_cast<std::size_t>(reel);
        if (!m_isQuickRunWatch[index]) {
            continue;
        }
        // Counted even while the reel has no frame, because the planned run time below is compared
        // with the whole run, not with the part since the frame came.
        m_quickRunTime[index] += dt;
        SlotReelLayer* layer = reelLayer(reel);
        if (!layer || !gameModeOne()->child(SlotGameModeOne::anticipationFrameTag(reel))) {
            continue;
        }
        const float remaining = layer->reelRunNormalTimeCalc() - m_quickRunTime[index];
        // With a scale time of 0.3 s the return starts once 0.5 s or less remains. It lasts 0.3 s,
        // or only what remains if that is shorter, and never less than 0.
        if (scaleTime + kBackBeforeStop >= remaining) {
            m_isQuickRunWatch[index] = false;
            setScaleReel(reel, 1, std::max(0.0f, std::min(scaleTime, remaining)));
        }
    }
}

void DoriVeziGameLayer::playNormalWinEffect() {
    // The draw gives 0 to 3, so with the 1 added the sound names run from lastwin1 to lastwin4.
    constexpr int kWinSounds = 4;
    constexpr int kCoinShowerZOrder = 100;
    constexpr int kCoinShowerTag = 2222;
    // Which of its sounds a small win plays is look alone: drawn from the decoration's stream, so that the
    // spins after it draw as they would have.
    sound().playEffectMusic(fmt::format("{}_lastwin{}_effect.mp3", levelKey(),
                                        1 + Draw::below(engine::Random::decoration(), kWinSounds)));
    if (ParticleCoin3DLayer* coins = ParticleCoin3DLayer::create(PARTICLE_WIN_7)) {
        rootLayer().addChild(coins, kCoinShowerZOrder, kCoinShowerTag);
    }
    showNewAllEffect();
}

void DoriVeziGameLayer::addLevelModeTestCode(SymbolLinkTypeTag effect) {
    // This effect has no second handler in ownEffects. Where no choice is shown, the first option
    // is applied directly, so that the round has its spins and frames.
    if (effect == DoriVeziRules::kReelsSlideAway) {
        addFreespinNum(engine::Payload(0));
    }
}

// ---- Frames appear (59): one every 0.2 s, each a bonus that becomes a frame 1.33 s later.

void DoriVeziGameLayer::startAddNormalWildFrameSchedule() {
    m_addFrameIdx = 0;
    // With no cell there would be no last frame to end the effect, so it hands on at once.
    if (rules().rules().getVecNormalAddWildFramePos().empty()) {
        return showNextEffectTime(0);
    }
    // The first step is taken here because the timer waits a full interval: three cells start at
    // 0, 0.2 and 0.4 s.
    addNormalWildFrameStep();
    runEvery(&DoriVeziGameLayer::addNormalWildFrameStep, kFrameStep);
}

void DoriVeziGameLayer::addNormalWildFrameStep() {
    const std::vector<MatrixPos>& cells = rules().rules().getVecNormalAddWildFramePos();
    // With a single cell the step above finishes before the timer is even started; the timer's
    // first tick then lands here and ends it without reading past the list.
    if (m_addFrameIdx >= cells.size()) {
        cancel(&DoriVeziGameLayer::addNormalWildFrameStep);
        return;
    }
    const MatrixPos cell = cells[m_addFrameIdx++];
    // The reel's own symbol would show beneath the animated copy; addNormalWildFrame makes it
    // visible again.
    if (SymbolSpriteUnit* unit = getReelCopySymbol(cell)) {
        unit->setVisible(false);
    }
    SymbolSpriteUnit* bonus = frameAt(keyed("Socre_%s_Bonus.ccbi"), cell, kTopSymbolAbove);
    bonus->runAnimationByName("frameaction");
    m_topSymbols.emplace_back(bonus);
    sound().playEffectSound(keyed("%s_changewildframe_effect.mp3"));
    // The reference keeps the sprite alive through the delay, even if the list of top symbols is
    // cleared in the meantime.
    after(kFrameBecomesWild, [this, bonus = engine::RefPtr<SymbolSpriteUnit>(bonus), cell] {
        addNormalWildFrame(bonus.get(), cell);
    });
    if (m_addFrameIdx >= cells.size()) {
        cancel(&DoriVeziGameLayer::addNormalWildFrameStep);
    }
}

void DoriVeziGameLayer::addNormalWildFrame(SymbolSpriteUnit* bonus, const MatrixPos& cell) {
    if (SymbolSpriteUnit* unit = getReelCopySymbol(cell)) {
        unit->setVisible(true);
    }
    bonus->runAnimationByName("idleframe");
    // Back to the ordinary bonus order, which is below the frame that is laid on the same cell
    // next.
    bonus->setZOrder(bonus->zOrder() - kTopSymbolAbove);
    SymbolSpriteUnit* frame = frameAt(frameLayout(), cell);
    frame->runAnimationByName("frameaction");
    m_normalWildFrames.emplace_back(frame);
    const std::vector<MatrixPos>& cells = rules().rules().getVecNormalAddWildFramePos();
    // Cells turn in the order they started, so the last cell ends the effect: with three of them
    // at 0.4 + 1.33 = 1.73 s. The test for an empty list guards back().
    if (!cells.empty() && cells.back() == cell) {
        showNextEffectTime(0);
    }
}

// ---- The settlement (69): every frame bursts into a wild, one every 0.2 s.

void DoriVeziGameLayer::startNormalChageWild() {
    m_changeWildIdx = 0;
    sortByCell(m_normalWildFrames);
    // The frames that this spin added stay frames: their cells are still bonus symbols, paid as nothing, and
    // go with the others at the next spin. Those the spin pays as wilds come first, in their order.
    const std::vector<MatrixPos>& added = rules().rules().getVecNormalAddWildFramePos();
    const auto settles = [&](const engine::RefPtr<SymbolSpriteUnit>& frame) {
        return std::ranges::find(added, frame->getSymbolPos()) == added.end();
    };
    // Counts the frames that settle, which now lie at the front: five frames of which this spin
    // added two give 3. The later steps stop at this count.
    m_settlingFrames = static_cast<std::size_t>(
        std::stable_partition(m_normalWildFrames.begin(), m_normalWildFrames.end(), settles) -
        m_normalWildFrames.begin());
    normalChangeWildStep();
    // With one frame or none, the step above has already handed on, and a timer would hand on a
    // second time.
    if (m_changeWildIdx < m_settlingFrames) {
        runEvery(&DoriVeziGameLayer::normalChangeWildStep, kFrameStep);
    }
}

void DoriVeziGameLayer::normalChangeWildStep() {
    if (m_changeWildIdx < m_settlingFrames) {
        SymbolSpriteUnit* frame = m_normalWildFrames[m_changeWildIdx];
        frame->runAnimationByName("blast");
        addChangeWildEffect(frame->getSymbolPos());
        sound().playEffectSound(fmt::format("{}_changewild{}_effect.mp3", levelKey(),
                                            changeWildSound(static_cast<int>(m_changeWildIdx))));
        ++m_changeWildIdx;
    }
    if (m_changeWildIdx >= m_settlingFrames) {
        cancel(&DoriVeziGameLayer::normalChangeWildStep);
        // Reached once, at the last burst. With three frames that is at 0.4 s, so the next effect
        // is due at 1.7 s and the loop at 3.36 s.
        showNextEffectTime(kSettleLasts);
        runLater(&DoriVeziGameLayer::normalPlayWildLoopAction, kSettleLasts + kSettleLoop);
    }
}

void DoriVeziGameLayer::normalPlayWildLoopAction() {
    sound().playEffectSound(keyed("%s_wildstartloop_effect.mp3"));
    // A new spin may have cleared the frames during the wait while the count still stands, so the
    // list's present size limits the loop too.
    for (std::size_t index = 0; index < std::min(m_settlingFrames, m_normalWildFrames.size()); ++index) {
        m_normalWildFrames[index]->runAnimation(ANIM_ACTION);
    }
}

// ---- Free spins: the scatters celebrate (88) and the reels make way for the choice (89).

void DoriVeziGameLayer::showScatterAction() {
    // Three or more scatters already standing are used again; fewer are replaced by a full set
    // from the rules' cells.
    if (m_topScatters.size() < 3) {
        removeTopScatter();
        for (const MatrixPos& cell : rules().rules().getScatterPos()) {
            m_topScatters.emplace_back(frameAt(keyed("Socre_%s_Scatter.ccbi"), cell));
        }
    }
    for (SymbolSpriteUnit* scatter : m_topScatters) {
        scatter->runAnimation(ANIM_ACTION);
    }
    sound().stopBackgroudMusic();
    sound().playEffectSound(keyed("%s_scatter_effect.mp3"));
    showNextEffectTime(kScattersCelebrate);
    // Runs half a second after the next effect is due and reads the list then, so scatters removed
    // meanwhile are simply not in it.
    after(kScattersCelebrate + 0.5f, [this] {
        for (SymbolSpriteUnit* scatter : m_topScatters) {
            scatter->runAnimationByName("idleframe");
        }
    });
}

// Climbs from the first reel to the ancestor that is a direct child of this screen, so that moving
// it carries all that hangs below it. Gives null if there is no first reel or it is not under this
// screen.
engine::Node* DoriVeziGameLayer::reelPanel() {
    engine::Node* node = reelUnit(0);
    while (node && node->parent() != this) {
        node = node->parent();
    }
    return node;
}

/// The reels slide down off the window, and the choice of the free-spin options comes where they stood.
void DoriVeziGameLayer::hideSlot() {
    const float seconds = levelSeconds("slotmove_time");
    if (m_luoshi) {
        m_luoshi->playTimeline("luoshi");
    }
    if (m_yanchen) {
        m_yanchen->playTimeline("quanpingyan");
    }
    sound().playEffectSound(keyed("%s_showhideslot_effect.mp3"));
    endWinShow();
    engine::Node* panel = reelPanel();
    if (!panel) {
        // With nothing to slide, the choice still waits for the time of the slide, so that the
        // sound and the dust play out.
        return after(seconds, [this] { showChooseFSLayer(); });
    }
    // Stored only the first time. Reading it at each slide could take a place in mid-move for
    // home, and showSlot would bring the reels back there.
    if (!m_panelHome) {
        m_panelHome = panel->position();
    }
    // A window's height in the screen's own units takes the panel clear of the window however it is scaled.
    const float away = engine::director().visibleSize().height / std::max(scale(), 0.1f);
    panel->stopAllActions();
    panel->run(act::sequence(act::moveTo(seconds, *m_panelHome - engine::Vec2{0, away}),
                             act::call([this] { showChooseFSLayer(); })));
}

/// The trigger spin's win frames and lines stand on the screen, not on the panel: their show ends here, or
/// they would go on lighting where the reels stood, behind the choice.
void DoriVeziGameLayer::endWinShow() {
    // The timers are cancelled before the frames and lines are cleared, since one that fired
    // afterwards would light them again.
    cancel(&LineDisplay::hideAllValidLine);
    cancel(&LineDisplay::hideNormalAllLine);
    cancel(&LineDisplay::displayValidLineSequence);
    cancel(&GameMainLayer::displayValidLineSequenceLightning);
    cleanValidSymbolFrameInfo();
    clearBeforLineInfo();
}

void DoriVeziGameLayer::showChooseFSLayer() {
    // Level data that lists no option, as a damaged file can, would give a choice with nothing to touch.
    const bool offersOptions = !rules().getLevelData()["freespinwildframe_num"].toString().empty();
    ChooseFsNumLayer* layer = offersOptions ? ChooseFsNumLayer::create(this) : nullptr;
    if (!layer) {
        // Without its layout, or its options, the first option is taken, so that the round still starts.
        addFreespinNum(engine::Payload(0));
        // The slide back ends in removeChooseFSLayer, which also hands on to the next effect when
        // there is no choice layer.
        return showSlot();
    }
    m_chooseLayer = layer;
    rootLayer().addChild(layer, kChooseLayerZOrder);
}

/// Applies option n of "freespinwildframe_num". An option that is missing or not three numbers falls back
/// on the first that is whole; with none the table's award stands, without frames.
void DoriVeziGameLayer::addFreespinNum(const engine::Payload& index) {
    const engine::Json& levelData = rules().getLevelData();
    m_chosenOption = DoriVeziFreeSpinOption::fromLevelData(levelData, index.asInt());
    int kind = index.asInt();
    if (!m_chosenOption) {
        m_chosenOption = DoriVeziFreeSpinOption::fromLevelData(levelData, 0);
        // The kind follows the fallback, so that setProData is given the option applied and not
        // the one asked for.
        kind = 0;
    }
    if (!m_chosenOption) {
        // Sets the frames and added spins to 0 explicitly, so that nothing remains from an earlier
        // round's option.
        rules().rules().setFreeSpinOption(0, 0);
        return;
    }
    rules().rules().setFreeSpinOption(m_chosenOption->frames, m_chosenOption->addSpins);
    rules().addFreeSpinNum(m_chosenOption->spins, m_chosenOption->addSpins);
    rules().setProData(kind);
}

void DoriVeziGameLayer::addFrameTakeOffLayer() {
    // The take-off is an effect, not a symbol: it plays its own animation as it loads.
    if (engine::Node* takeOff = m_chooseLayer ? engine::loadLayout(keyed("%s_FrameTakeOff.ccbi")) : nullptr) {
        m_chooseLayer->addChild(takeOff);
        sound().playEffectSound(keyed("%s_flywildframe_effect.mp3"));
    }
    // The wait runs even if the take-off layout did not load; the way back to the reels must not
    // depend on it.
    after(kTakeOffLasts, [this] { showSlot(); });
}

/// The reels slide back, and the round starts as they stand.
void DoriVeziGameLayer::showSlot() {
    if (m_yanchen) {
        m_yanchen->playTimeline("quanpingyan");
    }
    sound().playEffectSound(keyed("%s_showhideslot_effect.mp3"));
    engine::Node* panel = reelPanel();
    // hideSlot leaves the home unset when it finds no panel. There is nothing to slide back then,
    // and the flow goes straight on.
    if (!panel || !m_panelHome) {
        return removeChooseFSLayer();
    }
    panel->stopAllActions();
    panel->run(act::sequence(act::moveTo(levelSeconds("slotmove_time"), *m_panelHome),
                             act::call([this] { removeChooseFSLayer(); })));
}

void DoriVeziGameLayer::removeChooseFSLayer() {
    if (m_chooseLayer) {
        m_chooseLayer->removeFromParent();
        m_chooseLayer = nullptr;
    }
    // Both ways through the choice end here, and this call is what lets the spin go on after the
    // reels slid away.
    showNextEffectTime(0);
}

/// The round starts without a banner: the frames wait outside the window. A retrigger shows the machine's
/// banner of the spins the chosen option adds, which goes on with the round as it closes.
void DoriVeziGameLayer::showFreeSpinLayer() {
    if (gameState().getCurrSpinMode() == SPIN_MODE::Free) {
        if (!CustomFreeSpinLayer::show(this, keyed("%s_FreespinMore.ccbi"),
                                       rules().rules().getAddFreeSpinNum(), true)) {
            return ThemeScreenWith::showFreeSpinLayer();
        }
        sound().playEffectMusic(keyed("%s_popupstart_effect.mp3"));
        return;
    }
    // The new style hides the collected frames before the free-spin ones are made. Their number
    // comes from the chosen option, so addFreespinNum must have run by now.
    setLayerStyleType(1);
    setTopDescribeLabel(1);
    addFreespinWildFrame();
    initFreeSpinTime();
}

void DoriVeziGameLayer::setFsOverEffectChange() {
    OwnEffectsScreenWith::setFsOverEffectChange();
    setLayerStyleType(2);
    setTopDescribeLabel(0);
}

void DoriVeziGameLayer::setLayerStyleType(int style) {
    // Asking for the present style again must not restart its timeline or touch the frames.
    if (m_layerStyleType == style) {
        return;
    }
    m_layerStyleType = style;
    static constexpr const char* kTimelines[] = {"normal", "change_freespin", "change_normal"};
    if (style >= 0 && style < std::ssize(kTimelines)) {
        playTimeline(kTimelines[style]);
    }
    // The collected frames are only hidden during free spins, not removed, so that the paid cycle
    // goes on with them afterwards. Style 0 changes the timeline alone.
    if (style == 1) {
        setNormalWildFrameVisible(false);
    } else if (style == 2) {
        setNormalWildFrameVisible(true);
        removeFreespinAllWildFrame();
    }
}

void DoriVeziGameLayer::addFreespinWildFrame() {
    removeFreespinAllWildFrame();
    if (!getNpcLayer()) {
        return;
    }
    const engine::Size window = engine::director().visibleSize();
    for (int i = 0; i < rules().rules().fsWildFrameNum(); ++i) {
        SymbolSpriteUnit* frame = SymbolSpriteUnit::createWithName(frameLayout());
        frame->runAnimationByName("frameaction");
        // Hidden until freespinWildFrameTakeOff gives the frame a cell.
        frame->setVisible(false);
        frame->setPosition(freeSpinFrameStart(i, window));
        getNpcLayer()->addChild(frame);
        m_freeSpinWildFrames.emplace_back(frame);
    }
}

void DoriVeziGameLayer::removeFreespinAllWildFrame() {
    removeAll(m_freeSpinWildFrames);
    // Landing effects are found by their frame's index, so they go together with the frames.
    removeAll(m_landEffects);
}

/// At a free spin's start the frames take off, fly to the cells drawn for the spin and land there. A frame
/// without a cell (more frames than cells) waits where it is.
void DoriVeziGameLayer::freespinWildFrameTakeOff() {
    if (!gameState().freeSpin.isInFreeSpin || m_freeSpinWildFrames.empty()) {
        return;
    }
    const std::vector<MatrixPos>& cells = rules().rules().getVecFreespinAllWildFramePos();
    const float takeOff = levelSeconds("freespinwildframe_takeofftime");
    const float move = levelSeconds("freespinwildframe_movetime");
    const float land = levelSeconds("freespinwildframe_landtime");
    const int zOrder = ProbabilityCtrl::SharedProbaInfo()->getSymbolZorder(keyed(reels::art::kWild));
    for (std::size_t i = 0; i < m_freeSpinWildFrames.size(); ++i) {
        SymbolSpriteUnit* frame = m_freeSpinWildFrames[i];
        // A flight that has not ended would otherwise go on pulling the frame towards the last
        // spin's cell.
        frame->stopAllActions();
        if (i >= cells.size()) {
            frame->setVisible(false);
            continue;
        }
        const MatrixPos cell = cells[i];
        // startFreespinChageWild sorts by this cell and puts the glow on it, so it has to be set
        // for every spin.
        frame->setSymbolPos(cell);
        frame->setZOrder(cellZOrder(zOrder, cell));
        frame->runAnimationByName("frameaction");
        frame->setVisible(true);
        frame->run(act::sequence(
            act::scaleTo(takeOff, 1.2f),
            act::moveTo(move, getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y)), act::scaleTo(land, 1.0f),
            act::call([this, i, cell] {
                // The effect is loaded at the first landing at this index and used again in later
                // spins. The list grows first, so a layout that fails to load leaves a null entry
                // and is not tried again. This counts on lower indexes landing first, which the
                // equal flight times give.
                if (m_landEffects.size() <= i) {
                    m_landEffects.resize(i + 1);
                    if (engine::Node* effect = engine::loadLayout(keyed("%s_wild_LDtexiao.ccbi"))) {
                        getNpcLayer()->addChild(effect, kLandEffectZOrder);
                        m_landEffects[i] = effect;
                    }
                }
                if (engine::Node* effect = m_landEffects[i].get()) {
                    effect->setPosition(getSymbolMatrixPosChangeNpcLayerPos(cell.x, cell.y));
                    effect->playTimeline("actionframe");
                }
            })));
    }
}

/// The free spin's frames turn their cells wild (64), with a shake of the screen.
void DoriVeziGameLayer::startFreespinChageWild() {
    sortByCell(m_freeSpinWildFrames);
    for (SymbolSpriteUnit* frame : m_freeSpinWildFrames) {
        // A hidden frame got no cell in this spin, so it must neither burst nor leave a glow.
        if (frame->isVisible()) {
            frame->runAnimationByName("action");
            addChangeWildEffect(frame->getSymbolPos());
        }
    }
    after(2.0f, [this] {
        for (SymbolSpriteUnit* frame : m_freeSpinWildFrames) {
            frame->runAnimation(ANIM_ACTION);
        }
    });
    slotShake();
}

/// The screen shakes for two seconds while it swells and settles back.
void DoriVeziGameLayer::slotShake() {
    constexpr float kShakeSeconds = 2.0f;
    constexpr float kShakeStrength = 5.0f;
    // The screen may already be scaled to fit its window, so it swells from that value and returns
    // to it: 0.8 goes to 0.88 and back. The three parts, 0.5 + 1 + 0.5 s, last as long as the
    // shake.
    const float base = scale();
    run(CCShake::create(kShakeSeconds, kShakeStrength));
    run(act::sequence(act::scaleTo(0.5f, base * 1.1f), act::delay(1.0f), act::scaleTo(0.5f, base),
                      act::call([this] { startLine(); })));
}

void DoriVeziGameLayer::startLine() {
    // The lines are put up within this call, while the remaining effects are left to a later one;
    // this is how the free-spin change hands on.
    runLater(&GameMainLayer::showNewAllEffect);
    displayValidLine();
}

MachineScreen DoriVeziMachine::screen() {
    return screenOf<DoriVeziGameLayer>();
}
