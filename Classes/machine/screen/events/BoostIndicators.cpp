#include "machine/screen/events/BoostIndicators.h"

#include "engine/actions/Actions.h"
#include "engine/scene/DrawnArea.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/WindowFit.h"
#include "machine/screen/progress/ProgressBar.h"
#include "rewards/Privileges.h"
#include "rewards/SpecialPrivilegeLayer.h"

#include <algorithm>

using namespace machine;

namespace {

constexpr int kTipTag = 134;
constexpr int kTipZOrder = 3;
constexpr int kEffectTag = 135;
constexpr int kEffectZOrder = 4;

/// The panel's fold button stands at the window's right edge just above the bottom bar, where its panel
/// folds out above it: higher up, on a narrow window, it stood over the foot of what a machine stands
/// beside its frame there, a figure, a lamp or a ladder.
void standOnTheBottomBar(engine::Node& panel, const engine::Node* bar) {
    constexpr float kGap = 4;
    const auto drawn = engine::drawnArea(&panel);
    if (!drawn || !bar || !panel.parent()) {
        return;
    }
    const engine::Node& parent = *panel.parent();
    const float floor = parent.toLocal({0, bar->worldBounds().maxY() + kGap}).y;
    panel.setPosition(panel.position() + engine::Vec2{0, floor - parent.toLocal(drawn->origin).y});
}

/// Where a machine's frame stands wider on a narrow window than the others' (Frame Fortune's at 0.9), the
/// column that it leaves at the window's right edge is narrower than the fold button: the panel stands a
/// little smaller there, as small as it must be to keep clear of the frame as drawn, from the same edge.
void fitBesideTheFrame(engine::Node& panel, const engine::Node* frame) {
    constexpr float kGap = 2;
    constexpr float kLeastScale = 0.75f;
    const auto drawn = engine::drawnArea(&panel);
    const auto machine = frameAsDrawn(frame);
    if (!drawn || !machine || !panel.parent() || drawn->minX() >= machine->maxX() + kGap) {
        return;
    }
    // It shrinks towards its place at the edge; its folded drawer waits beyond the edge.
    const float edge = panel.parent()->toWorld(panel.position()).x;
    if (edge <= drawn->minX()) {
        return;
    }
    const float shrink =
        std::clamp((edge - machine->maxX() - kGap) / (edge - drawn->minX()), kLeastScale, 1.0f);
    panel.setScale(panel.scaleX() * shrink, panel.scaleY() * shrink);
}

/// On a narrow window what stands beside the frame at the right (Frame Fortune's small board, a figure) is
/// raised over the button, with no room beside it: the panel stands as much smaller as it must to leave a gap
/// under the lowest of them, down to the least scale that it takes beside a frame, its feet still on the bar.
/// The panel's fold button, by its layout's name: the panel's drawn area holds its folded drawer too.
const engine::Node* foldButton(const engine::Node& node) {
    if (node.name() == "menu_btn") {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (const engine::Node* found = foldButton(*child)) {
            return found;
        }
    }
    return nullptr;
}

void keepBelowWhatStandsOver(engine::Node& panel, const engine::Node* frame, const engine::Node* bar) {
    constexpr float kGap = 4;
    constexpr float kLeastScale = 0.75f;
    const engine::Node* button = foldButton(panel);
    const auto drawn = button ? engine::drawnArea(button) : std::nullopt;
    const engine::Node* body = frame ? frame->parent() : nullptr;
    if (!drawn || !body || drawn->size.height <= 0 || panel.scaleY() <= 0) {
        return;
    }
    float limit = drawn->maxY() + kGap;
    for (const auto& piece : body->children()) {
        const auto over = engine::drawnArea(piece.get());
        // Only what stands over it: what reaches down beside it, or under it at the design's width with the
        // clear margin of its picture, is not lifted off it by a smaller button.
        if (over && over->size.width < engine::visibleSize().width / 3 && over->maxX() > drawn->minX() &&
            over->minX() < drawn->maxX() && over->minY() >= drawn->center().y) {
            limit = std::min(limit, over->minY());
        }
    }
    if (limit - kGap >= drawn->maxY()) {
        return;
    }
    const float shrink = std::clamp((limit - kGap - drawn->minY()) / drawn->size.height,
                                    std::min(kLeastScale / panel.scaleY(), 1.0f), 1.0f);
    panel.setScale(panel.scaleX() * shrink, panel.scaleY() * shrink);
    standOnTheBottomBar(panel, bar);
}

} // namespace

void BoostIndicators::onEnter() {
    m_screen.listen("collectact_collect_doubleexp", &BoostIndicators::updateDoubleExpUI);
    updateDoubleExpUI();
    m_screen.runEvery(&BoostIndicators::addSpecialPrivilege, 1);
    addSpecialPrivilege();
}

void BoostIndicators::updateDoubleExpUI() {
    m_screen.runEvery(&BoostIndicators::updateDoubleExp, 1);
    updateDoubleExp();
}

void BoostIndicators::updateDoubleExp() {
    constexpr float kFadeOutSeconds = 1.5f;
    if (!DataCenter::getIsDoubleExp()) {
        m_screen.cancel(&BoostIndicators::updateDoubleExp);
        return;
    }
    if (!m_nodeDoubleExp) {
        addDoubleExpTip();
    }
    if (DataCenter::getDoubleExpTime() <= 0) {
        DataCenter::clearDoubleExpData();
        removeDooubleExpTip(kFadeOutSeconds);
    }
    m_screen.part<ScreenMeters>().levelBar()->showDoubleProgress(DataCenter::getIsDoubleExp());
}

void BoostIndicators::addDoubleExpTip() {
    constexpr engine::Vec2 kOffset{-90, -16};
    constexpr float kFadeInSeconds = 2;
    const ScreenNodes& nodes = m_screen.nodes();
    const float scale = nodes.m_spriteShotTop->scale();
    m_nodeDoubleExp = engine::create<engine::Sprite>("Orchard_exptip.png");
    m_nodeDoubleExp->setAnchor({0, 0.5f});
    m_nodeDoubleExp->setPosition(nodes.m_labelLevel->worldPosition() +
                                 engine::Vec2{kOffset.x * scale, kOffset.y});
    m_nodeDoubleExp->setScale(scale);
    m_nodeDoubleExp->setOpacity(0);
    m_nodeDoubleExp->run(act::fadeIn(kFadeInSeconds));
    rootLayer().addChild(m_nodeDoubleExp, kTipZOrder, kTipTag);
}

void BoostIndicators::removeDooubleExpTip(float fadeSeconds) {
    engine::Node* tip = std::exchange(m_nodeDoubleExp, nullptr);
    tip->stopAllActions();
    tip->run(act::sequence(act::fadeTo(fadeSeconds, 0), act::removeSelf()));
}

void BoostIndicators::addDoubleExpEffect() {
    if (engine::Node* effect = m_nodeDoubleExp ? engine::loadLayout("Orchard_ExpTip") : nullptr) {
        effect->setPosition(m_nodeDoubleExp->position());
        effect->onTimelineEnd([effect] { effect->removeFromParent(); });
        rootLayer().addChild(effect, kEffectZOrder, kEffectTag);
    }
}

void BoostIndicators::addSpecialPrivilege() {
    const bool anyRuns = DataCenter::getIsDoubleExp() || Privileges::multiplierWheels() != 0 ||
                         DataCenter::getRepeatTime() > 0;
    if (m_nodeSpecialPrivilege && !anyRuns) {
        std::exchange(m_nodeSpecialPrivilege, nullptr)->removeFromParent();
    } else if (!m_nodeSpecialPrivilege && anyRuns &&
               (m_nodeSpecialPrivilege = SpecialPrivilegeLayer::create(&m_screen))) {
        const engine::Size window = engine::visibleSize();
        m_nodeSpecialPrivilege->setPosition(window.width, window.height / 2);
        rootLayer().addChild(m_nodeSpecialPrivilege);
        fitBesideTheFrame(*m_nodeSpecialPrivilege, m_screen.nodes().m_spriteInvalidReel.get());
        standOnTheBottomBar(*m_nodeSpecialPrivilege, m_screen.nodes().m_spriteMiddleBg.get());
        keepBelowWhatStandsOver(*m_nodeSpecialPrivilege, m_screen.nodes().m_spriteInvalidReel.get(),
                                m_screen.nodes().m_spriteMiddleBg.get());
    }
}
