/*
 * Plays the figures that go with the wilds of free spins. The big figure is made hidden on
 * entering, shown over reel 0 in the first free spin and hidden again when the round ends. For the
 * change effect, playChange() copies the cells, freespinChange() drops a small figure on each, and
 * after the drop the reels shake and the cells turn wild. These steps are chained by delayed calls
 * and share m_changeCells and m_nextChange, and the last one lets the next effect start.
 */
#include "themes/ruzavezazid/RuzavEzaZidGameLayer.h"

#include "machine/MachineServices.h"
#include "machine/screen/CCShake.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/CellLists.h"
#include "themes/common/HeldColumnWild.h"
#include "themes/common/MachineScreen.h"
#include "themes/ruzavezazid/RuzavezaZidMachine.h"
#include "util/SoundEffectControl.h"

using namespace machine;

namespace {

constexpr int kFirstReelZOrder = 5;
constexpr float kShakeStrength = 4;

std::string figureLayout(const char* suffix) {
    return "Score_" + levelKey() + suffix;
}

} // namespace

RuzavEzaZidGameLayer::~RuzavEzaZidGameLayer() {
    // The figure is a child of the npc layer, so it is taken out of there along with this screen.
    if (m_bigFigure) {
        m_bigFigure->removeFromParent();
    }
}

std::vector<OwnEffect> RuzavEzaZidGameLayer::ownEffects() {
    using namespace screenstep;
    return {{RuzavEzaZidRules::kChangeWilds, now<&RuzavEzaZidGameLayer::playChange>}};
}

void RuzavEzaZidGameLayer::onEnter() {
    ThemeScreenWith::onEnter();
    // Entering again must not make a second set. If there was no npc layer the figure is still
    // null, and the next entry tries again.
    if (!m_bigFigure) {
        createBigSymbol();
        createFourFixSymbol();
    }
    setReelZOrder(0, kFirstReelZOrder);
}

void RuzavEzaZidGameLayer::createBigSymbol() {
    engine::Node* npc = getNpcLayer();
    const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = 0});
    if (!npc) {
        return;
    }
    m_bigFigure = SymbolSpriteUnit::createWithName(figureLayout("_Big_Wild.ccbi"));
    if (bottom) {
        // It stands on the foot of reel 0, half a row under the middle of its lowest cell.
        const float rowHeight =
            reelConfig().getReelHeigth() / static_cast<float>(std::max(1, reelConfig().getReelSymbolNum(0)));
        // With a reel 400 high and 4 rows, a row is 100, so the figure stands 50 below the middle
        // of the cell.
        m_bigFigure->setPosition(bottom->positionIn(npc) - engine::Vec2{0, rowHeight / 2});
    }
    m_bigFigure->setVisible(false);
    m_bigFigure->runAnimation(ANIM_ACTION_1);
    npc->addChild(m_bigFigure.get());
}

void RuzavEzaZidGameLayer::createFourFixSymbol() {
    engine::Node* npc = getNpcLayer();
    if (!npc) {
        return;
    }
    for (auto& figure : m_smallFigures) {
        figure = SymbolSpriteUnit::createWithName(figureLayout("_Big_Wild2.ccbi"));
        figure->setVisible(false);
        npc->addChild(figure.get());
    }
}

// The small figures stay visible after their drop until this is called.
void RuzavEzaZidGameLayer::disShowSmallPerson() {
    for (auto& figure : m_smallFigures) {
        if (figure) {
            figure->setVisible(false);
        }
    }
}

void RuzavEzaZidGameLayer::showGameAnima() {
    if (m_bigFigureShown && m_bigFigure) {
        m_bigFigure->runAnimation(ANIM_ACTION_1);
    }
}

void RuzavEzaZidGameLayer::actionDoneSetGameBgAnima() {
    runLater(&RuzavEzaZidGameLayer::showFixBigSymbolStoneage);
}

// ---- The big figure over reel 0.

void RuzavEzaZidGameLayer::showFixBigSymbolStoneage() {
    // The figure is shown once per round, but registered on column 0 at each call in free spins.
    if (gameState().getCurrSpinMode() == SPIN_MODE::Free && m_bigFigure) {
        if (!m_bigFigureShown) {
            m_bigFigure->setVisible(true);
            m_bigFigureShown = true;
            // The reel stop may already have taken the fixed copy away.
            SlotReelLayer* first = reelLayer(0);
            if (SymbolSpriteUnit* copy = first ? first->getFixCopySymbol() : nullptr) {
                copy->setVisible(false);
            }
        }
        HeldColumnWild::registerOnColumn(m_bigFigure.get(), 0);
    }
    // Not an alternative to the block above: on the last free spin both run, and the figure gives
    // way to the column's big wild. Clearing the flag lets the next round show the figure again.
    if (lineLogic().checkCopyCurrSpinEffectType(EFFECT_FREE_SPIN_OVER)) {
        if (m_bigFigureShown && m_bigFigure) {
            m_bigFigure->setVisible(false);
        }
        m_bigFigureShown = false;
        const SymbolSpriteUnit* bottom = getReelCopySymbol({.x = 0, .y = 0});
        // The class name is needed, since this class's own createBigSymbol() hides the base one.
        GameMainLayer::createBigSymbol(0, bottom ? bottom->parent() : nullptr);
    }
}

// ---- 88: the small figures.

void RuzavEzaZidGameLayer::playChange() {
    // A copy, so the delayed steps keep working on the same cells.
    m_changeCells = rules().rules().getVecChangeWildPos();
    m_nextChange = 0;
    runLater(&RuzavEzaZidGameLayer::freespinChange);
}

void RuzavEzaZidGameLayer::freespinChange() {
    sound().playEffectSound("sound_ruzavezazid_fly_person.mp3");
    if (m_bigFigure) {
        m_bigFigure->runAnimation(ANIM_ACTION);
    }
    engine::Node* npc = getNpcLayer();
    for (const MatrixPos& cell : m_changeCells) {
        // Reel 0 has the big figure, so reels 1 to 4 use small figures 0 to 3; a cell on reel 3
        // takes figure 2.
        const int figure = cell.y - 1;
        const SymbolSpriteUnit* symbol = getReelCopySymbol(cell);
        // A cell without a figure or symbol only misses the drop; it still turns wild in
        // playFreespinChangWildAnima().
        if (!npc || !symbol || figure < 0 || figure >= kSmallFigures || !m_smallFigures[figure]) {
            continue;
        }
        SymbolSpriteUnit& small = *m_smallFigures[static_cast<std::size_t>(figure)];
        // Half a reel width to the left of the symbol: 60 for a reel 120 wide.
        small.setPosition(symbol->positionIn(npc) - engine::Vec2{reelConfig().getReelWidth() / 2, 0});
        small.setVisible(true);
        small.runAnimationByName("xiahua");
    }
    runLater(&RuzavEzaZidGameLayer::shakeAllSymbol, kDropSeconds);
    // The same delay as the shake, so the cells turn wild as the figures land.
    runLater(&RuzavEzaZidGameLayer::playFreespinChangWildAnima, kDropSeconds);
}

void RuzavEzaZidGameLayer::shakeAllSymbol() {
    for (int reel = 1; reel < reelConfig().getReelColumnNum(); ++reel) {
        SlotReelLayer* layer = reelLayer(reel);
        for (int row = 0; layer && row < reelConfig().getReelSymbolNum(reel); ++row) {
            if (SymbolSpriteUnit* symbol = layer->getSpUnitInRow(row)) {
                symbol->run(CCShake::createWithStrength(kShakeSeconds, kShakeStrength, 0));
            }
        }
    }
    playTimeline("thunder");
}

void RuzavEzaZidGameLayer::playFreespinChangWildAnima() {
    for (; m_nextChange < m_changeCells.size(); ++m_nextChange) {
        putWildOver(m_changeCells[m_nextChange]);
    }
    // Reached even with no cells to change, so the chain begun in playChange() always hands on to
    // the next effect.
    showNextEffectTime(kLinesAfter);
}

MachineScreen RuzavezaZidMachine::screen() {
    return screenOf<RuzavEzaZidGameLayer>();
}
