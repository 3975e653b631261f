/*
 * Plays the sweep over the stopped reels: the scatter is animated, flying symbols go from it to
 * the cells of its line, and those cells turn into wilds with scores. playSweep copies the cells
 * and scores from the rules once; the later steps read these copies and each schedules the next,
 * until showNextEffectTime lets the spin go on. The flying symbols are hidden and reused between
 * sweeps, and the npc layer owns them, while this class holds weak pointers.
 */
#include "themes/retired/taobao/TaobaoGameLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "reels/SymbolSpriteUnit.h"

#include "themes/common/MachineScreen.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/taobao/TaobaoMachine.h"
#include <fmt/format.h>

using namespace machine;
namespace act = engine::act;

namespace {

// The change is timed to the flight, 0.5 seconds each, so a cell turns as its symbol arrives.
// Hiding at 0.6 leaves the flying symbol over the swap for 0.1 seconds.
constexpr float kFlySeconds = 0.5f;
constexpr float kHideAfter = 0.6f;
constexpr float kChangeAfter = 0.5f;
constexpr float kGoOnAfter = 1;
constexpr int kOverReels = 1;

SymbolInfoTag specialOf(TAG_SYMBOL_TYPE type) {
    return SymbolInfoTag::named(TaobaoGameLayer::kSpecialLayout, type);
}

} // namespace

std::vector<OwnEffect> TaobaoGameLayer::ownEffects() {
    using namespace screenstep;
    return {{TaobaoRules::kSweep, now<&TaobaoGameLayer::playSweep>}};
}

void TaobaoGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // The screen enters again when a bonus game pops: the wilds of its last entry go.
    for (const engine::WeakPtr<SymbolSpriteUnit>& wild : m_flyingWilds) {
        if (SymbolSpriteUnit* left = wild.get()) {
            left->removeFromParent();
        }
    }
    // Emptied so that the loop below makes new symbols, as flyingWild creates one only for an
    // index past the list's end.
    m_flyingWilds.clear();
    for (std::size_t index = 0; index < kFlyingWilds; ++index) {
        flyingWild(index);
    }
}

SymbolSpriteUnit* TaobaoGameLayer::flyingWild(std::size_t index) {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return nullptr;
    }
    // With five symbols made on entry, a line of six cells asks for index 5 and the loop adds one
    // more.
    while (m_flyingWilds.size() <= index) {
        SymbolSpriteUnit* wild = SymbolSpriteUnit::create(specialOf(SYMBOL_SCATTER));
        wild->setVisible(false);
        npc->addChild(wild, kOverReels);
        m_flyingWilds.emplace_back(wild);
    }
    return m_flyingWilds[index].get();
}

void TaobaoGameLayer::copyFromRules() {
    m_scatterPos = rules().rules().getscatterPosStore();
    m_changeWildPos = rules().rules().getvecChangeWildPos();
    m_dir = rules().rules().getenumDirStore();
}

void TaobaoGameLayer::playSweep() {
    copyFromRules();
    m_wildScores = rules().rules().getVecWildScore();
    runLater(&TaobaoGameLayer::playScatterAni);
}

void TaobaoGameLayer::playScatterAni() {
    if (SymbolSpriteUnit* scatter = getReelCopySymbol(m_scatterPos)) {
        scatter->runAnimation(ANIM_ACTION_2);
    }
    sound().playEffectMusic("sound_taobao_scatter_fly.mp3");
    runLater(&TaobaoGameLayer::moveScatterAni);
}

void TaobaoGameLayer::moveScatterAni() {
    const SymbolSpriteUnit* scatter = getReelCopySymbol(m_scatterPos);
    engine::Node* npc = getNpcLayer();
    if (scatter && npc) {
        const engine::Vec2 from = scatter->positionIn(npc);
        for (std::size_t index = 0; index < m_changeWildPos.size(); ++index) {
            if (SymbolSpriteUnit* flying = flyingWild(index)) {
                flying->setPosition(from);
                flying->setVisible(true);
                flying->runAnimation(ANIM_ACTION_2);
                runMoveAni(flying, m_changeWildPos[index]);
            }
        }
    }
    // Scheduled outside the condition, so a missing scatter or layer costs only the flight and the
    // sweep still finishes.
    runLater(&TaobaoGameLayer::playChangeToWildAni, kChangeAfter);
}

void TaobaoGameLayer::runMoveAni(SymbolSpriteUnit* flying, const MatrixPos& target) {
    const SymbolSpriteUnit* cell = getReelCopySymbol(target);
    engine::Node* npc = getNpcLayer();
    if (!cell || !npc) {
        // The symbol was already shown at the scatter, and no timed hide follows on this path.
        flying->setVisible(false);
        return;
    }
    flying->run(act::moveTo(kFlySeconds, cell->positionIn(npc)));
    flying->run(act::sequence(act::delay(kHideAfter), act::call([flying] { flying->setVisible(false); })));
}

void TaobaoGameLayer::playChangeToWildAni() {
    sound().playEffectMusic("sound_taobao_change_wild.mp3");
    for (std::size_t index = 0; index < m_changeWildPos.size(); ++index) {
        SymbolSpriteUnit* cell = getReelCopySymbol(m_changeWildPos[index]);
        if (!cell) {
            continue;
        }
        // Reloading comes before the label is looked up, because the score label belongs to the
        // special layout.
        cell->reLoadeSymbolSprite(specialOf(SYMBOL_WILD));
        cell->runAnimation(ANIM_ACTION_1);
        // Scores and cells share an index; a score of 0.5 reads "0.5M".
        if (index < m_wildScores.size()) {
            if (auto* score = dynamic_cast<engine::Label*>(cell->layoutChild(kScoreLabelTag))) {
                score->setText(fmt::format("{:.1f}M", m_wildScores[index]));
            }
        }
    }
    // Called even if no cell was found, since the spin's lines wait for it.
    showNextEffectTime(kGoOnAfter);
}

// Joins the reel screen to the scene of its bonus game.
MachineScreen TaobaoMachine::screen() {
    return screenOf<TaobaoGameLayer>(&TaobaoBonusGame::scene);
}
