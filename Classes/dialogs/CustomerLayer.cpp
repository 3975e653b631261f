#include "dialogs/CustomerLayer.h"

#include "dialogs/DialogManager.h"
#include "dialogs/TouchWatch.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/ui/Menu.h"
#include "util/BaseUtil.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kGivingWayTag = 0x6976;

bool within(const std::optional<std::int64_t>& since, float seconds) {
    const auto frames = static_cast<std::int64_t>(seconds * engine::kFramesPerSecond);
    return since && engine::Clock::get().frame() - *since < frames;
}

/// Whether `world` lies on one of the framed panels that `node` shows, or where its close button and title
/// stand out over the frame's sides and top, or on any of its buttons, a wheel's SPIN beside the panel too.
/// Layouts name each such frame "panel"; `found` tells whether any is shown.
bool isOnAPanel(const engine::Node& node, engine::Vec2 world, bool& found) {
    constexpr float kOverhang = 20;
    constexpr float kTitleOverhang = 48;
    if (!node.isVisible()) {
        return false;
    }
    if (dynamic_cast<const engine::MenuItem*>(&node) && node.worldBounds().contains(world)) {
        return true;
    }
    if (node.name() == "panel" && !node.size().isEmpty()) {
        const engine::Rect frame = node.worldBounds();
        if (!frame.size.isEmpty()) {
            found = true;
            const engine::Rect around{frame.origin - engine::Vec2{kOverhang, 0},
                                      {frame.size.width + 2 * kOverhang, frame.size.height + kTitleOverhang}};
            if (around.contains(world)) {
                return true;
            }
        }
    }
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return isOnAPanel(*child, world, found); });
}

/// The first shown button named `name` under `node`.
engine::Node* findButton(const engine::Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (!child->isVisible()) {
            continue;
        }
        if (dynamic_cast<const engine::MenuItem*>(child.get()) && child->name() == name) {
            return child.get();
        }
        if (engine::Node* found = findButton(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

/// The popups of the tree that `popup` is in, but for itself and those it lies in.
std::vector<CustomerLayer*> popupsAround(const CustomerLayer& popup) {
    const engine::Node* root = &popup;
    std::vector<const engine::Node*> holders;
    while (root->parent()) {
        root = root->parent();
        holders.push_back(root);
    }
    std::vector<CustomerLayer*> found;
    std::vector<engine::Node*> pending;
    for (const auto& child : root->children()) {
        pending.push_back(child.get());
    }
    while (!pending.empty()) {
        engine::Node* next = pending.back();
        pending.pop_back();
        if (next == &popup) {
            continue;
        }
        if (auto* other = dynamic_cast<CustomerLayer*>(next);
            other && std::ranges::find(holders, next) == holders.end()) {
            found.push_back(other);
        }
        for (const auto& child : next->children()) {
            pending.push_back(child.get());
        }
    }
    return found;
}

} // namespace

void CustomerLayer::giveNextPriority(engine::Node* control) {
    if (control) {
        control->setTouchPriority(DialogManager::getInstance()->getTouchPriority());
    }
}

void CustomerLayer::onEnter() {
    const int priority = DialogManager::getInstance()->getTouchPriority();
    if (!m_laidDepth) {
        m_laidDepth = zOrder();
    }
    setZOrder(-priority);
    enableTouches(priority);
    for (const auto& control : m_controls) {
        giveNextPriority(control);
    }
    // Still hands mean that nothing the player did opened it.
    const TouchWatch* watch = TouchWatch::of(*this);
    m_arrivedUnasked.reset();
    m_letThrough.reset();
    if (watch && watch->letsArrivalThrough()) {
        m_arrivedUnasked = engine::Clock::get().frame();
    } else {
        // Opened by a tap that went through one still arriving, wherever on the screen either hangs: a
        // drop-down of the bar is no sibling of the lobby's offers.
        for (CustomerLayer* arriving : popupsAround(*this)) {
            if (arriving->isArriving()) {
                arriving->giveWayTo(*this);
            }
        }
    }
}

void CustomerLayer::giveWayTo(CustomerLayer& asked) {
    setVisible(false);
    m_givingWay = true;
    stopAction(kGivingWayTag);
    // The hand that closed the player's popup may be on its way to a button: the offer waits for it, as it
    // did when it first came, and lets the taps of its first moment through again.
    // Nor does it come back under another that the player opened meanwhile, such as the options menu
    // reached for as the one it stood aside for closed: one served before it. Those it came over, as the
    // store that a receipt comes over, stay beneath it and keep it away no more than they did when it came.
    const auto comeBack = [this, asked = engine::WeakPtr(&asked)] {
        const TouchWatch* watch = TouchWatch::of(*this);
        const auto showsInFront = [this](const CustomerLayer* other) {
            return other->isRunning() && other->isVisible() && !other->m_givingWay &&
                   other->touchPriority() < touchPriority();
        };
        if ((asked && asked->isRunning()) ||
            (watch && (!watch->letsArrivalThrough() || !watch->handsAreStill())) ||
            std::ranges::any_of(popupsAround(*this), showsInFront)) {
            return;
        }
        setVisible(true);
        m_givingWay = false;
        if (watch) {
            m_arrivedUnasked = engine::Clock::get().frame();
        }
        stopAction(kGivingWayTag);
    };
    constexpr float kLookSeconds = 0.1f;
    run(act::forever(act::sequence(act::delay(kLookSeconds), act::call(comeBack))), kGivingWayTag);
}

bool CustomerLayer::isArriving() const {
    return within(m_arrivedUnasked, kArrivalSeconds) || within(m_letThrough, kArrivalSeconds);
}

bool CustomerLayer::passesBy() const {
    return m_givingWay || isUnseen();
}

bool CustomerLayer::onTouchBegan(const engine::Touch& touch) {
    if (!passesBy()) {
        if (takesFromBeneath(touch.location)) {
            nudge(answeringButton());
        }
        return true;
    }
    if (!m_givingWay) {
        m_letThrough = engine::Clock::get().frame();
        if (TouchWatch* watch = TouchWatch::of(*this)) {
            watch->letThrough(touch);
        }
    }
    return false;
}

bool CustomerLayer::takesFromBeneath(engine::Vec2 world) const {
    bool found = false;
    return !isOnAPanel(*this, world, found) && found;
}

engine::Node* CustomerLayer::answeringButton() const {
    return findButton(*this, "close");
}

void CustomerLayer::nudge(engine::Node* button) {
    constexpr float kUpSeconds = 0.12f;
    constexpr float kDownSeconds = 0.3f;
    constexpr float kSwell = 1.18f;
    if (!button) {
        return;
    }
    if (!button->hasAction(kNudgeTag)) {
        m_nudgeRest = button->scale();
    }
    button->stopAction(kNudgeTag);
    button->setScale(m_nudgeRest);
    button->run(act::sequence(act::scaleTo(kUpSeconds, m_nudgeRest * kSwell),
                              act::eased(Ease::BackOut, act::scaleTo(kDownSeconds, m_nudgeRest))),
                kNudgeTag);
}

bool CustomerLayer::isUnseen() const {
    // It entered in one frame and was drawn at that frame's end; a touch of the frames after it began before
    // the player could react to the sight.
    constexpr auto kFramesUnseen = 1 + static_cast<std::int64_t>(kUnseenSeconds * engine::kFramesPerSecond);
    return m_arrivedUnasked && engine::Clock::get().frame() - *m_arrivedUnasked < kFramesUnseen;
}

bool CustomerLayer::isContainsTouchPoint(engine::Node* node, const engine::Touch& touch) {
    return node && node->parent() && node->bounds().contains(node->parent()->toLocal(touch.location));
}

void CustomerLayer::remove() {
    removeAllChildren();
    removeFromParent();
}

void CustomerLayer::removeAfter(std::string_view timeline) {
    if (playTimeline(timeline)) {
        onTimelineEnd([this] { remove(); });
    } else {
        remove();
    }
}

void CustomerLayer::clickAndRemove() {
    playClickSound();
    remove();
}

bool CustomerLayer::clickAndRemoveAfter(engine::Menu* menu, std::string_view timeline) {
    playClickSound();
    if (!menu || !menu->isEnabled()) {
        return false;
    }
    menu->setEnabled(false);
    removeAfter(timeline);
    return true;
}

void CustomerLayer::replaceWith(engine::Node* next) {
    if (parent()) {
        parent()->addChild(next);
    }
    remove();
}

void CustomerLayer::fitNarrowScreen(float slack) {
    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        setScale(scale + slack);
    }
}

void CustomerLayer::addControl(engine::Node* control) {
    if (control && std::ranges::find(m_controls, control, &engine::WeakPtr<Node>::get) == m_controls.end()) {
        m_controls.emplace_back(control);
        if (isRunning()) {
            giveNextPriority(control);
        }
    }
}
