/*
 * Shows three dragons and turns the one touched into a free spin count and a symbol. A touch
 * stores the prize at once, while the animation and the closing run on timers of one and two
 * seconds. Closing takes the layer off and then sets the screen going again, so the prize must be
 * stored before that.
 */
#include "machine/freespins/choices/SelectLayer.h"

#include "machine/MachineServices.h"
#include "machine/setpieces/layers/Overlays.h"

using namespace machine;

namespace {

struct DragonPrize {
    int freeSpins;
    TAG_SYMBOL_TYPE symbol;
};

// The order is that of the places on the layer: touching the second, index 1, gives 8 free spins
// with SYMBOL_SCORE_7.
constexpr DragonPrize kPrizes[SelectLayer::kDragons] = {
    {5, SYMBOL_SCORE_9}, {8, SYMBOL_SCORE_7}, {12, SYMBOL_SCORE_5}};

constexpr float kFadeDelay = 1;
constexpr float kCloseDelay = 2;

} // namespace

SelectLayer* SelectLayer::create(GameMainLayer* screen) {
    auto* layer = engine::loadLayoutAs<SelectLayer>("BonusGameQDragon", "BonusGameQDragon");
    // A layout that lacks a place is refused here, because entering and touching use each place
    // without a check.
    if (!layer || !std::ranges::all_of(layer->m_areas, &engine::RefPtr<Node>::get)) {
        return nullptr;
    }
    layer->m_screen = screen;
    return layer;
}

void SelectLayer::bind(engine::LayoutBinder& layout) {
    layout.members("node{}", m_areas, 1);
}

void SelectLayer::onEnter() {
    CustomerLayer::onEnter();
    for (std::size_t index = 0; index < kDragons; ++index) {
        // The dragons are numbered from 1 and the arrays from 0. A dragon that fails to load
        // leaves its slot empty, and its place can still be chosen.
        if (QDragonChooseAni* dragon = QDragonChooseAni::create(static_cast<int>(index) + 1)) {
            dragon->setPosition(m_areas[index]->size().center());
            m_areas[index]->addChild(dragon);
            m_dragons[index] = dragon;
        }
    }
}

bool SelectLayer::onTouchBegan(const engine::Touch& touch) {
    // choose() sets m_chosen, which ends this loop at the first hit and turns later touches into
    // no choice.
    for (std::size_t index = 0; index < kDragons && !m_chosen; ++index) {
        if (isContainsTouchPoint(m_areas[index], touch)) {
            choose(index);
        }
    }
    return true;
}

void SelectLayer::choose(std::size_t index) {
    m_chosen = true;
    setSelectLayer(index);
    if (m_dragons[index]) {
        m_dragons[index]->playAnima();
    }
    after(kFadeDelay, [this] { playTimeLine2(); });
    after(kCloseDelay, [this] { remove(); });
}

void SelectLayer::playTimeLine2() {
    playTimeline("level2");
}

void SelectLayer::onPressBtn(engine::Node* sender) {
    playClickSound();
    // The tag is checked while still signed, since a negative one would become a huge index after
    // the cast.
    if (const int index = sender->tag(); index >= 0 && index < static_cast<int>(kDragons)) {
        setSelectLayer(static_cast<std::size_t>(index));
    }
}

void SelectLayer::setSelectLayer(std::size_t index) {
    lineLogic().setCurrFreeSpinTimes(kPrizes[index].freeSpins);
    gameState().freeSpin.freeSpinSelectSymbol = kPrizes[index].symbol;
}

void SelectLayer::remove() {
    removeFromParent();
    if (m_screen) {
        m_screen->restartProbalitiyCtrl();
        m_screen->showNewAllEffect();
    }
}
