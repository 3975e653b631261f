/*
 * Drives the director frame by frame and feeds it input between frames. Waits, touches and keys
 * all come down to step(), which lets the worker threads finish before each frame and once more
 * after the last. Looking starts from nodes(), whose order is the drawing order, so the searches
 * take the last match as the front-most. A touch is sent to the dispatcher at a point, not to a
 * node, and frames are stepped after it so that the game can react.
 */
#include "tools/driver/Stage.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TouchTargets.h"
#include "tools/driver/MissRecord.h"

#include <climits>
#include <thread>
#include <unistd.h>

using engine::InputDispatcher;
using engine::Label;
using engine::Node;
using engine::Vec2;

namespace {

constexpr std::chrono::seconds kSettleLimit{30};
constexpr std::chrono::microseconds kSettlePoll{100};

// Rounds up, but takes the tolerance off first, so that a float slightly above a whole number of
// frames does not cost one more. At 60 frames a second, 0.25 s would be 15 frames and 0.26 s,
// which is 15.6, would be 16. Zero seconds gives no frame.
int framesIn(float seconds) {
    return static_cast<int>(std::ceil((seconds - engine::kTimeTolerance) * engine::kFramesPerSecond));
}

Vec2 middleOf(const Node& node) {
    return node.toWorld(node.size().center());
}

bool isOnScreen(Vec2 point) {
    return engine::Rect{{}, engine::visibleSize()}.contains(point);
}

// A parent comes before its children, and these in their own order; find() relies on that when it
// takes the last match. Null adds nothing, so a stage without a scene gives an empty list.
void collect(Node* node, std::vector<Node*>& into) {
    if (node) {
        into.push_back(node);
        for (Node* child : node->children()) {
            collect(child, into);
        }
    }
}

std::string describeNode(const Node& node) {
    const Vec2 middle = middleOf(node);
    std::string line = fmt::format("{} at {:.0f},{:.0f}", engine::classNameOf(node), middle.x, middle.y);
    if (!node.name().empty()) {
        line += " name=" + node.name();
    }
    if (node.tag() != engine::kNoTag) {
        line += fmt::format(" tag={}", node.tag());
    }
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        line += fmt::format(" \"{}\"", label->text());
    }
    if (node.isTouchEnabled()) {
        line += fmt::format(" touch={}", node.touchPriority());
    }
    // What takes no touch though it shows: the usual cause of a screen that answers nothing.
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    const auto* menu = dynamic_cast<const engine::Menu*>(&node);
    if ((item && !item->isEnabled()) || (menu && !menu->isEnabled())) {
        line += " disabled";
    }
    return node.isVisible() ? line : line + " hidden";
}

} // namespace

std::string packFolder() {
    std::array<char, PATH_MAX> program{};
    // readlink writes no terminating zero: the zeroed array and the byte held back supply it.
    if (readlink("/proc/self/exe", program.data(), program.size() - 1) < 0) {
        return "pack/";
    }
    const std::string bin = engine::Files::folderOf(program.data());
    // The slash is cut off so that the second call goes one folder up: /a/bin/driver gives
    // /a/bin/, then /a/, then /a/pack/.
    return engine::Files::folderOf(bin.substr(0, bin.size() - 1)) + "pack/";
}

// Defined here, as the destructor is, because the header only declares Offscreen, and unique_ptr
// needs the whole type to delete it.
Stage::Stage() = default;

Stage::~Stage() = default;

void Stage::beginRun(std::uint64_t seed, std::int64_t now, engine::Size window) {
    engine::director().setWindowSize(window);
    engine::Clock::get().setNow(now);
    engine::Clock::get().setUtcOffset(0);
    engine::Random::get().seed(seed);
    // Another seed derived from the same number: the two sources do not start alike, yet both
    // repeat with the run.
    engine::Random::decoration().seed(~seed);
    MissRecord::listen();
}

void Stage::endRun() {
    engine::Director::endRun();
    // The surface keeps the size it was opened with, so the next run, whose window may differ,
    // must open its own.
    m_offscreen.reset();
}

void Stage::settle() {
    // A request that a stalled server holds is waited for no longer; all else is, the other requests too,
    // so that what arrives before the next frame does not depend on the threads' timing.
    if (engine::BackgroundWork::busy().empty()) {
        return;
    }
    // Measured in real time, since no frame is stepped while this waits.
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    for (auto busy = engine::BackgroundWork::busyBeside(heldRequests()); !busy.empty();
         busy = engine::BackgroundWork::busyBeside(heldRequests())) {
        if (std::chrono::steady_clock::now() > deadline) {
            engine::log::fault("The background work \"{}\" does not finish", busy.front());
            // Ends the frame loop in step() and the wait in waitUntil() as well, which would
            // otherwise sit out the limit again at every frame.
            engine::director().end();
            return;
        }
        std::this_thread::sleep_for(kSettlePoll);
    }
}

void Stage::step(int frames) {
    for (int frame = 0; frame < frames && !engine::director().hasEnded(); ++frame) {
        settle();
        engine::director().step(present);
    }
    // Also after the last frame: what a test does next, such as changing the server's mood, moving the
    // clock or going to the background, then finds no request on its way.
    settle();
}

void Stage::wait(float seconds) {
    step(framesIn(seconds));
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
    // A condition that holds at once steps no frame, and so would let through no request: what the game sent
    // outside a frame, as it shows a purchase's receipt there and then, has arrived when the wait ends.
    settle();
    // The condition is asked before the frames left are checked, so one that comes true in the
    // last frame still counts. With two frames to spend it is asked up to three times; with none,
    // once.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0 || engine::director().hasEnded()) {
            return false;
        }
        step();
    }
    return true;
}

bool Stage::tapAtRandomUntil(engine::Random& whim, const std::function<bool()>& done, float seconds) {
    constexpr int kFramesBetweenTaps = 9;
    return waitUntil(
        [&] {
            // The list is made anew for each tap, since its nodes are good only until the next
            // step. Once `done` holds nothing more is tapped, as a further tap could undo it.
            if (const auto offered = tappables(); !offered.empty() && !done()) {
                tap(whim.pick(offered).point);
            }
            step(kFramesBetweenTaps);
            // Comes after the frames, so that what the tap made the game ask for can be answered
            // in the same round, and before `done` is asked again, which the answer may fulfil.
            answerHost(whim);
            return done();
        },
        seconds);
}

void Stage::scriptDraws(const std::vector<std::uint32_t>& draws) {
    engine::Random::get().script(draws);
}

void Stage::setTime(std::int64_t secondsSince1970) {
    settle();
    engine::Clock::get().setNow(secondsSince1970);
}

void Stage::skipTime(std::int64_t seconds) {
    settle();
    engine::Clock::get().advance(seconds);
}

engine::Scene* Stage::show(Node* content) {
    engine::director().replaceScene(engine::Scene::with(content));
    // Until the change is over, scene() may still give the scene before.
    waitUntil([] { return !engine::director().isChangingScene(); });
    return scene();
}

std::vector<Node*> Stage::nodes(Node* root) const {
    std::vector<Node*> all;
    collect(root ? root : scene(), all);
    // The overlay comes after the scene, so that find() prefers what lies on top. A search from a
    // given root leaves it out.
    if (!root) {
        for (Node* child : engine::director().overlay().children()) {
            collect(child, all);
        }
    }
    return all;
}

Label* Stage::findLabel(std::string_view text) const {
    Label* exact = nullptr;
    Label* partial = nullptr;
    for (Label* label : findAll<Label>()) {
        // Each match replaces the one before, which leaves the front-most of either kind. A label
        // "10" behind a label "100" is still the one found for "10", being exact.
        if (label->isShown() && label->text().find(text) != std::string::npos) {
            (label->text() == text ? exact : partial) = label;
        }
    }
    return exact ? exact : partial;
}

// Reads a hidden label too, unlike findLabel() and texts().
std::string Stage::textOf(std::string_view name, Node* root) const {
    const Label* label = find<Label>(name, root);
    return label ? label->text() : std::string();
}

std::vector<std::string> Stage::texts(Node* root) const {
    std::vector<std::string> all;
    for (const Label* label : findAll<Label>({}, root)) {
        if (label->isShown() && !label->text().empty()) {
            all.push_back(label->text());
        }
    }
    return all;
}

std::vector<Stage::Tappable> Stage::tappables(bool pastLayers) const {
    std::vector<Tappable> found;
    const auto offer = [&found](Node* node) {
        const Vec2 point = middleOf(*node);
        // The middle is where a tap would land, so a node that cannot be reached just there is not
        // offered, even if another part of it could be.
        if (isOnScreen(point) && engine::isReachable(*node, point)) {
            found.push_back({node, point});
        }
    };
    for (Node* handler : InputDispatcher::get().touchHandlers()) {
        // A hidden layer begins no touch, and holds back none from the handlers after it.
        if (dynamic_cast<engine::Layer*>(handler) && !handler->isShown()) {
            continue;
        }
        if (const auto* menu = dynamic_cast<engine::Menu*>(handler)) {
            for (engine::MenuItem* item : menu->childrenOf<engine::MenuItem>()) {
                // The menu says which item a touch at that point goes to: of two that overlap
                // there, only that one is offered.
                if (menu->isEnabled() && menu->itemAt(middleOf(*item)) == item) {
                    offer(item);
                }
            }
            continue;
        }
        if (const auto* board = dynamic_cast<engine::TouchTargets*>(handler)) {
            std::ranges::for_each(board->touchTargets(), offer);
        } else {
            offer(handler);
        }
        // Checked after the offer, so the swallowing layer itself is still in the list. Menus have
        // gone on to the next handler by now and never end it.
        if (!pastLayers && handler->swallowsTouches() && dynamic_cast<engine::Layer*>(handler)) {
            break;
        }
    }
    return found;
}

std::string Stage::describe(Node* root) const {
    std::string text;
    for (const Node* node : nodes(root)) {
        // Two spaces for each step up to `root`, or up to the topmost node when none is given: a
        // grandchild of `root` is indented by four.
        for (const Node* above = node; above != root && above->parent(); above = above->parent()) {
            text += "  ";
        }
        text += describeNode(*node) + '\n';
    }
    return text;
}

bool Stage::screenshot(const std::string& path) {
    const engine::Size world = engine::visibleSize();
    // Opened by the first screenshot and kept for later ones. If opening fails the pointer stays
    // null, and the next call tries again.
    if (!m_offscreen) {
        m_offscreen =
            engine::Offscreen::open({static_cast<int>(world.width), static_cast<int>(world.height)});
    }
    if (!m_offscreen) {
        return false;
    }
    m_offscreen->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
    return m_offscreen->savePng(path);
}

bool Stage::tap(const Node* node) {
    if (!node || !node->isRunning() || !node->isShown() || !isOnScreen(middleOf(*node))) {
        return false;
    }
    tap(middleOf(*node));
    return true;
}

bool Stage::tapMember(std::string_view name, engine::Number tag) {
    std::vector<Node*> named = findAll(name);
    // Hidden ones go first, or a hidden node in front would be picked over a visible one of the
    // same name.
    std::erase_if(named, [](const Node* node) { return !node->isShown(); });
    if (named.empty()) {
        return false;
    }
    const Node* node = named.back();
    if (tag.value != engine::kNoTag) {
        return tap(node->child(tag));
    }
    return tap(dynamic_cast<const engine::Menu*>(node) ? node->childAt(0) : node);
}

bool Stage::tapLabel(std::string_view text) {
    // No match gives null, which tap() answers with false.
    return tap(findLabel(text));
}

void Stage::hold(Vec2 point, float seconds) {
    InputDispatcher::get().touchBegan(point);
    // At least one frame passes between begin and end, however short the hold. A tap, held for 0
    // s, so takes two frames: one pressed and one after the release.
    step(std::max(1, framesIn(seconds)));
    InputDispatcher::get().touchEnded(point);
    step();
}

void Stage::drag(Vec2 from, Vec2 to, float seconds) {
    InputDispatcher::get().touchBegan(from);
    const int frames = std::max(1, framesIn(seconds));
    // Counts from 1, as the touch already began at `from`, and up to `frames`, so that the last
    // move lies on `to` before the touch ends there. Four frames move it to 1/4, 2/4, 3/4 and 4/4
    // of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        InputDispatcher::get().touchMoved(
            engine::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    InputDispatcher::get().touchEnded(to);
    step();
}

void Stage::pressBack() {
    // A key, like a touch, only reaches the dispatcher here; the frame after it gives the game
    // time to act on it.
    InputDispatcher::get().backKey();
    step();
}

void Stage::type(std::string text) {
    InputDispatcher::get().typeText(std::move(text));
    step();
}

void Stage::pressReturn() {
    InputDispatcher::get().returnKey();
    step();
}
