/*
 * Turns a reel by moving four sprites down in short steps and recycling the one at the bottom to
 * the top with a new picture. A sprite's tag is its row, 0 at the top and 2 on the pay row, and
 * symbol() finds sprites by it. init() must have made them before setSymbols() or spin() is
 * called. spin() stores the count and the callbacks, and step() repeats itself until the count is
 * used up.
 */
#include "minigames/ActivitySlotReelNode.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "minigames/ActivityDataManager.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr float kStepSeconds = 0.1f;
constexpr int kSymbolZOrder = 9999;
constexpr float kRaisedBy = 8;
constexpr float kShortenedBy = 11;
constexpr int kDrawnAt = 2;

// Height of a row above the pay row: tag 0 gives 400, tag 2 gives 0 and tag 3 gives -200.
float rowY(int tag) {
    return ActivitySlotReelNode::kStep * static_cast<float>(2 - tag);
}

} // namespace

ActivitySlotReelNode::ActivitySlotReelNode(engine::Size visible) : m_visibleSize(visible) {}

bool ActivitySlotReelNode::init() {
    // The window's corner is the frame's, raised a little, as the frame's picture has its rim there.
    m_window = engine::create<engine::ScissorClip>(
        engine::Size{m_visibleSize.width, m_visibleSize.height - kShortenedBy});
    m_window->setAnchor({0, 0});
    m_window->setPosition(-m_visibleSize.width / 2, -m_visibleSize.height / 2 + kRaisedBy);
    addChild(m_window);
    for (int tag = 0; tag < kSymbols; ++tag) {
        auto* sprite = engine::create<engine::Sprite>();
        // The raise taken off here cancels the window's own, so row 2 sits at the reel's origin.
        sprite->setPosition(m_visibleSize.width / 2, m_visibleSize.height / 2 - kRaisedBy + rowY(tag));
        m_window->addChild(sprite, kSymbolZOrder, tag);
    }
    return true;
}

engine::Sprite* ActivitySlotReelNode::symbol(int tag) const {
    return m_window->child<engine::Sprite>(tag);
}

void ActivitySlotReelNode::setSymbols(const std::array<std::string, kSymbols>& pictures) {
    for (int tag = 0; tag < kSymbols; ++tag) {
        symbol(tag)->reset(pictures[static_cast<std::size_t>(tag)]);
    }
}

std::string ActivitySlotReelNode::payRowPicture() const {
    return symbol(2) ? symbol(2)->pictureName() : "";
}

// Needs at least three steps: with fewer the countdown never meets kDrawnAt and drawn() is not
// called.
void ActivitySlotReelNode::spin(int steps, std::function<std::string()> drawn,
                                std::function<void()> stopped) {
    m_stepsLeft = steps;
    m_drawn = std::move(drawn);
    m_stopped = std::move(stopped);
    step();
}

void ActivitySlotReelNode::step() {
    --m_stepsLeft;
    for (int tag = 0; tag < kSymbols; ++tag) {
        symbol(tag)->run(act::moveBy(kStepSeconds, {0, -kStep}));
    }
    after(kStepSeconds, [this] {
        // Collected before any tag changes, as symbol() searches by tag and two sprites would
        // share one halfway through.
        std::array<engine::RefPtr<engine::Sprite>, kSymbols> symbols;
        for (int tag = 0; tag < kSymbols; ++tag) {
            symbols[static_cast<std::size_t>(tag)] = symbol(tag);
        }
        for (int tag = 0; tag < kSymbols; ++tag) {
            engine::Sprite* moved = symbols[static_cast<std::size_t>(tag)];
            moved->stopAllActions();
            moved->setTag((tag + 1) % kSymbols);
            moved->setPosition(m_visibleSize.width / 2,
                               m_visibleSize.height / 2 - kRaisedBy + rowY(moved->tag()));
        }
        engine::Sprite* recycled = symbols[kSymbols - 1];
        // With 10 steps the eighth leaves 2, so the drawn picture enters at row 0 and the ninth
        // and tenth bring it to row 2.
        recycled->setPicture(m_stepsLeft == kDrawnAt
                                 ? m_drawn()
                                 : ActivityDataManager::symbolPicture(engine::Random::decoration().below(
                                       ActivityDataManager::kSymbolCount)));
        // The last step moves too, so that the drawn symbol stops on the pay row.
        if (m_stepsLeft > 0) {
            step();
        } else {
            sound().playEffectMusic("Orchard_reel_stop_1.mp3");
            if (m_stopped) {
                m_stopped();
            }
        }
    });
}
