/*
 * Shows a symbol by keeping one layout as a child under a fixed tag, in step with the record that
 * the node holds. A reload stores the new record first and then reads the layout, because both the
 * layout's name and its timelines come from that record. Playback, text and callbacks look the
 * root up by its tag at every call, so they act on whatever layout is there and do nothing when
 * there is none.
 */
#include "reels/SymbolSpriteUnit.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "reels/ReelContext.h"

using namespace reels;

namespace {
constexpr int kLayoutZOrder = 1;
/// By how much a win lifts a symbol above its reel.
constexpr int kWinLift = 9999;
} // namespace

SymbolSpriteUnit* SymbolSpriteUnit::create(SymbolInfoTag info) {
    return engine::create<SymbolSpriteUnit>(std::move(info));
}

SymbolSpriteUnit* SymbolSpriteUnit::createWithName(std::string layout) {
    return create(SymbolInfoTag::named(std::move(layout)));
}

SymbolSpriteUnit::SymbolSpriteUnit(SymbolInfoTag info) : m_enumSymbolSel(std::move(info)) {}

SymbolSpriteUnit::~SymbolSpriteUnit() {
    onAnimationEnd(nullptr);
}

bool SymbolSpriteUnit::init() {
    // A bonus that has no variant yet gets one from the outcome, and the chosen variant is noted
    // in the game state. This has to come before the name is copied and the layout read, since the
    // whole record is replaced. Reloads skip the step and show the record as it is given.
    if (symbolType() == SYMBOL_BONUS && m_enumSymbolSel.variantIndex == SymbolInfoTag::kNoVariant &&
        reelRow().bonusKinds) {
        m_enumSymbolSel = outcome().changeBonusCCBName(m_enumSymbolSel);
        gameState().setRioBonusType(m_enumSymbolSel.variantIndex);
    }
    m_ccbFileName = m_enumSymbolSel.ccbName;
    replaceLayout(ANIM_IDLE);
    return true;
}

engine::Node* SymbolSpriteUnit::readSymbolLayout(SymbolAnim timeline) const {
    engine::Node* root =
        m_enumSymbolSel.ccbName.empty() ? nullptr : engine::loadLayout(m_enumSymbolSel.ccbName);
    // A record whose timeline has no name plays nothing as it is loaded.
    if (root && !m_enumSymbolSel.animName[timeline].empty()) {
        root->playTimeline(m_enumSymbolSel.animName[timeline]);
    }
    return root;
}

void SymbolSpriteUnit::replaceLayout(SymbolAnim timeline) {
    // The old root goes first: both roots carry the same tag, and a lookup by tag must find the
    // new one.
    removeChildByTag(VALID_SYMBOL_TAG);
    addChild(readSymbolLayout(timeline), kLayoutZOrder, VALID_SYMBOL_TAG);
}

void SymbolSpriteUnit::reLoadeSymbolSprite(SymbolInfoTag info) {
    // At this point the lookup still finds the old root, so its callback is dropped before that
    // root is taken away.
    onAnimationEnd(nullptr);
    m_enumSymbolSel = std::move(info);
    m_ccbFileName = m_enumSymbolSel.ccbName;
    replaceLayout(ANIM_IDLE);
}

void SymbolSpriteUnit::reLoadeSymbolSpriteTwo(SymbolInfoTag info) {
    m_enumSymbolSel = std::move(info);
    replaceLayout(ANIM_ACTION_1);
}

// The outer layout stays, but the node now holds the new record. `symbolType` therefore answers
// for the nested symbol, and `runAnimation` plays the new record's timeline names on the outer
// root. The node is raised even when it has no layout and null is returned.
engine::Node* SymbolSpriteUnit::AddSymbolSprite(SymbolInfoTag info) {
    m_enumSymbolSel = std::move(info);
    setZOrder(depth::kRaised);
    engine::Node* root = getFirstNode();
    if (!root) {
        return nullptr;
    }
    root->removeChildByTag(VALID_SYMBOL_TAG);
    engine::Node* overlay = readSymbolLayout(ANIM_IDLE);
    root->addChild(overlay, VALID_SYMBOL_TAG, VALID_SYMBOL_TAG);
    return overlay;
}

engine::Node* SymbolSpriteUnit::layoutChild(int tag) const {
    engine::Node* root = getFirstNode();
    return root ? root->child(tag) : nullptr;
}

void SymbolSpriteUnit::setValueText(const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(layoutChild(ReelTag::kValueLabel))) {
        label->setText(text);
    }
}

std::string SymbolSpriteUnit::valueText() const {
    const auto* label = dynamic_cast<engine::Label*>(layoutChild(ReelTag::kValueLabel));
    return label ? label->text() : std::string();
}

void SymbolSpriteUnit::runAnimation(int index) {
    if (index >= 0 && index < ANIM_COUNT) {
        runAnimationByName(m_enumSymbolSel.animName[static_cast<std::size_t>(index)]);
    }
}

void SymbolSpriteUnit::runAnimationByName(std::string_view name) {
    if (engine::Node* root = getFirstNode()) {
        root->playTimeline(name);
    }
}

void SymbolSpriteUnit::runAnimationThen(std::string_view name, std::function<void()> then) {
    runAnimationByName(name);
    onAnimationEnd([this, then = std::move(then)] {
        const std::function<void()> once = then; // clearing the callback destroys this closure
        // Clearing comes before the call, so that `once` may itself set a new callback, for
        // instance by another `runAnimationThen`, without losing it.
        onAnimationEnd(nullptr);
        once();
    });
}

void SymbolSpriteUnit::onAnimationEnd(std::function<void()> callback) {
    if (engine::Node* root = getFirstNode()) {
        root->onTimelineEnd(std::move(callback));
    }
}

// Undoes exactly one lift: a node raised from 5 to 10004 returns to 5. Call it once for each lift,
// as every call on a node with a layout subtracts again.
void SymbolSpriteUnit::resetZorder() {
    if (getFirstNode()) {
        onAnimationEnd(nullptr);
        setZOrder(zOrder() - kWinLift);
    }
}

bool SymbolSpriteUnit::isPlsySctterAni() const {
    return symbolType() == SYMBOL_SCATTER && reelRow().stillScatters;
}

void SymbolSpriteUnit::runJackpotLightningLockBigSymbolAni(int /*row*/, int reel, bool idle) {
    const bool isCoin = symbolType() == SYMBOL_SPECIAL_1;
    // Number 9 gives "action9" at rest and "action9_actionframe" for a win; the bonus number takes
    // "_actionframe2" instead.
    if (isMiddleReel(reel) && gameState().spin.bigSymbolShown) {
        // Under the big symbol a cell plays its kind's timeline where its layout has one, and else nothing:
        // a coin locked there has none of its own.
        const int number = wideSymbolNumber(symbolType());
        const char* win = number == SYMBOL_BONUS ? "_actionframe2" : "_actionframe";
        const std::string name = fmt::format("action{}{}", number, idle ? "" : win);
        if (engine::Node* root = getFirstNode(); root && root->hasTimeline(name)) {
            root->playTimeline(name);
        }
    } else if (!idle) {
        // Away from the big symbol, a scatter that the screen animates stays at rest during a win.
        // A coin gets no rest timeline, so what it is playing goes on.
        runAnimation(isPlsySctterAni() ? ANIM_IDLE : ANIM_ACTION);
    } else if (!isCoin) {
        runAnimation(ANIM_IDLE);
    }
}
