/*
 * Plays the two effects that the rules can add to a stopped spin, each in steps started by timers.
 * Each effect first copies the cells it needs from the rules' stored spin into members, and the
 * later steps work on those copies. In the tiger's run a sprite glides along the row while a
 * repeating timer puts a wild over one cell after another; in the big-wild pair the two symbols
 * animate and then a tall half-wild covers each reel. Both paths end by telling the effect queue
 * when to go on, which they must do even if a sprite is missing.
 */
#include "themes/retired/varozavo/VarozavoGameLayer.h"

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/setpieces/SymbolServices.h"
#include "reels/ReelTags.h"
#include "reels/SymbolSpriteUnit.h"
#include "themes/common/HeldColumnWild.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/varozavo/VarozavoMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kRunWait = 0.3f;
constexpr float kSecondsACell = 0.5f;
constexpr float kRunnerStays = 0.5f;
constexpr float kGoOnAfterRun = 1;
constexpr float kBigWildAfter = 1;
constexpr float kGoOnAfterBigWild = 2;
constexpr int kBigWildZOrder = 1;

} // namespace

std::vector<OwnEffect> VarozavoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{VarozavoRules::kTigerRun, now<&VarozavoGameLayer::playTigerRun>},
            {VarozavoRules::kBigWildPair, now<&VarozavoGameLayer::playBigWildPair>}};
}

void VarozavoGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    engine::Node* npc = getNpcLayer();
    // The screen can be entered more than once, so a runner that still exists is kept rather than
    // added a second time.
    if (m_tigerRunner || !npc) {
        return;
    }
    SymbolSpriteUnit* runner = SymbolSpriteUnit::create(SymbolInfoTag::named("Socre_Varozavo_Bonus.ccbi"));
    runner->setVisible(false);
    npc->addChild(runner);
    m_tigerRunner = runner;
}

std::string VarozavoGameLayer::bigWildLayout(int half) {
    return fmt::format("Score_{}_Big_Wild_{}.ccbi", themeName(), half);
}

void VarozavoGameLayer::playTigerRun() {
    // A copy, because `showChangeWildAni` erases cells from this list as it goes, while the rules'
    // store must stay whole until the next spin stops.
    m_changeWildCells = rules().rules().getChangeWildPosStore();
    m_bonusCell = rules().rules().getBonusPosStore();
    runLater(&VarozavoGameLayer::showBonusAni);
}

void VarozavoGameLayer::playBigWildPair() {
    m_pairCells = rules().rules().getSymbol9PosStore();
    m_shownFreespinType = rules().rules().getfreespinType();
    runLater(&VarozavoGameLayer::showTigerAni);
}

// ---- The tiger's run.

void VarozavoGameLayer::showBonusAni() {
    // The count is read before the timer starts to empty the list. The cells lie in running order,
    // the bonus cell first and the first reel last, so front and back are the two ends of the
    // path.
    const auto cells = static_cast<float>(m_changeWildCells.size());
    SymbolSpriteUnit* runner = m_tigerRunner.get();
    engine::Node* npc = getNpcLayer();
    const SymbolSpriteUnit* from =
        m_changeWildCells.empty() ? nullptr : getReelCopySymbol(m_changeWildCells.front());
    const SymbolSpriteUnit* to =
        m_changeWildCells.empty() ? nullptr : getReelCopySymbol(m_changeWildCells.back());
    if (runner && npc && from && to) {
        runner->setVisible(true);
        runner->runAnimationByName("actionframe1");
        runner->setPosition(from->positionIn(npc));
        // The glide lasts as long as the wilds take to appear. With three cells it waits 0.3 s,
        // moves for 1.5 s and stays for 0.5 s, so the runner is hidden at 2.3 s and the queue goes
        // on at 2.5 s.
        runner->run(act::sequence(act::delay(kRunWait),
                                  act::moveTo(cells * kSecondsACell, to->positionIn(npc)),
                                  act::call([this] { showBonusDisAni(); }), act::delay(kRunnerStays),
                                  act::call([runner] { SymbolServices::setSpDisVisable(runner); })));
    }
    // The wilds and the queue do not depend on the runner: without a sprite or a layer the cells
    // still turn and the spin goes on.
    runEvery(&VarozavoGameLayer::showChangeWildAni, kSecondsACell);
    showNextEffectTime(cells * kSecondsACell + kGoOnAfterRun);
}

void VarozavoGameLayer::showBonusDisAni() {
    if (SymbolSpriteUnit* runner = m_tigerRunner.get()) {
        runner->runAnimationByName("actionframe2");
    }
}

void VarozavoGameLayer::showChangeWildAni() {
    if (m_changeWildCells.empty()) {
        cancel(&VarozavoGameLayer::showChangeWildAni);
        return;
    }
    putWildOver(m_changeWildCells.front());
    m_changeWildCells.erase(m_changeWildCells.begin());
    // Stops the timer along with the last cell instead of one tick later; the check at the top
    // covers a run that began with no cells.
    if (m_changeWildCells.empty()) {
        cancel(&VarozavoGameLayer::showChangeWildAni);
    }
}

// ---- The big-wild pair of free spins.

void VarozavoGameLayer::showTigerAni() {
    for (const MatrixPos& cell : m_pairCells) {
        if (SymbolSpriteUnit* symbol = getReelCopySymbol(cell)) {
            symbol->runAnimation(ANIM_ACTION);
        }
    }
    runLater(&VarozavoGameLayer::changeBigWildAni, kBigWildAfter);
}

void VarozavoGameLayer::changeBigWildAni() {
    sound().playEffectMusic("sound_varozavo_big_wild.mp3");
    for (std::size_t index = 0; index < m_pairCells.size(); ++index) {
        // In a `MatrixPos`, x is the row and y the reel.
        const int reel = m_pairCells[index].y;
        SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = reel});
        engine::Node* parent = bottom ? bottom->parent() : nullptr;
        // A reel whose bottom symbol cannot be found gets no half, but the loop and the queue go
        // on.
        if (!parent) {
            continue;
        }
        // The top symbol's reel shows half 1, the other reel half 0.
        const bool firstHoldsTop = m_shownFreespinType == TIGER_PAIR_TOP_LEFT;
        // With the top symbol on the left, index 0 gets half 1 and index 1 gets half 0; with it on
        // the right, index 0 gets half 0 and index 1 gets half 1.
        const int half = (index == 0) == firstHoldsTop ? 1 : 0;
        SymbolSpriteUnit* wild = SymbolSpriteUnit::create(SymbolInfoTag::named(bigWildLayout(half)));
        const int rows = reelConfig().getReelSymbolNum(reel);
        const float rowHeight = rows > 0 ? reelConfig().getReelHeigth() / static_cast<float>(rows) : 0;
        // Half a row below the bottom symbol's position: a reel 300 high with 3 rows has rows of
        // 100, so the wild is set 50 lower.
        wild->setPosition(bottom->position() - engine::Vec2{0, rowHeight / 2});
        HeldColumnWild::registerOnColumn(wild, reel);
        wild->runAnimation(ANIM_ACTION_2);
        parent->addChild(wild, kBigWildZOrder, ReelTag::kRowOverlay);
    }
    showNextEffectTime(kGoOnAfterBigWild);
}

MachineScreen VarozavoMachine::screen() {
    return screenOf<VarozavoGameLayer>();
}
