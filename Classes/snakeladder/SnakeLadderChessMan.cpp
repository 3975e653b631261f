/*
 * Moves the piece as a chain of short straight hops, each replaying the jump timeline and ending
 * with a sound. Both public moves end in hopTo, which calls itself from the landing callback until
 * no hops are left and then calls the caller's Done.
 */
#include "snakeladder/SnakeLadderChessMan.h"

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"
#include "snakeladder/SnakeLadderData.h"
#include "snakeladder/SnakeLadderPopup.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr const char* kGlowTimeline = "guang";
constexpr const char* kPlayerPicture = "usericon.png";
constexpr int kMaskTag = 1;
constexpr float kMostHops = 60;
// Indexed by Walk, so the order must stay Plain, Ladder, Snake.
constexpr const char* kHopSounds[] = {"xiaorenmove.mp3", "snakeladder_stepladder.mp3",
                                      "snakeladder_stepsnake.mp3"};

} // namespace

float SnakeLadderChessMan::hopSeconds() {
    // A configured 6 gives 0.2 seconds. The floor of one frame keeps the result above zero,
    // because moveToPos divides by it.
    return std::max(snakeLadder().config().chessmanJumpTime / 30, engine::kFrameSeconds);
}

bool SnakeLadderChessMan::init() {
    m_figure = engine::loadLayout("xiaorendonghua.ccbi");
    if (!m_figure) {
        return false;
    }
    addChild(m_figure);
    m_figure->onTimelineEnd([this] {
        // Other timelines of the figure, such as the jump, end here too and must not report a
        // stop.
        if (m_figure->lastTimeline() == kGlowTimeline) {
            engine::post(SnakeMessage::kPieceStopped);
        }
    });
    requestHeadIcon();
    return true;
}

void SnakeLadderChessMan::requestHeadIcon() {
    const engine::Node* holder = m_figure->child(kMaskTag);
    const auto* mask = holder ? holder->child<engine::Sprite>(kMaskTag) : nullptr;
    if (mask && engine::Files::shared().exists(kPlayerPicture)) {
        auto* clip = add<engine::StencilClip>(engine::create<engine::Sprite>(mask->picture()));
        clip->setAlphaThreshold(0.05f);
        clip->add<engine::Sprite>(kPlayerPicture);
    }
}

void SnakeLadderChessMan::jumpToPos(engine::Vec2 target, Done done) {
    hopTo(target, 1, Walk::Plain, std::move(done));
}

void SnakeLadderChessMan::moveToPos(engine::Vec2 target, Walk kind, Done done) {
    // The speed is at least 1, so a missing one cannot divide by zero. A distance of 300 at speed
    // 200 takes 1.5 seconds; with hops of 0.2 seconds that is 7.5, rounded up to 8 hops.
    const float seconds =
        position().distanceTo(target) / std::max(snakeLadder().config().chessmanMovingSpeed, 1.0f);
    hopTo(target, static_cast<int>(std::clamp(std::ceil(seconds / hopSeconds()), 1.0f, kMostHops)), kind,
          std::move(done));
}

void SnakeLadderChessMan::hopTo(engine::Vec2 target, int hops, Walk kind, Done done) {
    m_figure->playTimeline("jump");
    const auto landed = [=, this] {
        sound().playEffectMusic(kHopSounds[static_cast<int>(kind)]);
        if (hops > 1) {
            hopTo(target, hops - 1, kind, done);
        } else {
            done();
        }
    };
    // Each hop covers the distance still left divided by the hops still left, so rounding does not
    // add up and the last one ends on the target.
    run(act::sequence(act::moveBy(hopSeconds(), (target - position()) / static_cast<float>(hops)),
                      act::call(landed)));
}

void SnakeLadderChessMan::glow() {
    // A timeline that does not start has no end to report, so the message goes out at once and a
    // listener is not left waiting.
    if (!m_figure->playTimeline(kGlowTimeline)) {
        engine::post(SnakeMessage::kPieceStopped);
    }
}
