/*
 * Drives a layout's nodes through keyed tracks, one timeline at a time for each player. setTarget
 * records a node's own values, play picks a timeline and shows its start, and stepAll then moves
 * the listed players on once a frame: tracks first, then the cues that are due, then the end
 * callback and the timeline that follows. A generation counter, raised by play and stop, tells the
 * code after a callback that the player was given other work.
 */
#include "engine/layout/TimelinePlayer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Misses.h"
#include "engine/core/Registry.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

using Property = Track::Property;

struct ActivePlayers {
    std::vector<WeakPtr<TimelinePlayer>> list;
};

// Counts the keys already reached: the last of them gives the value that holds, and the one after
// it the value it heads for. Before the first key the first one holds, and after the last key the
// last one. The track needs at least one key.
Track::Key valueAt(const Track& track, float time) {
    std::size_t next = 0;
    while (next < track.keys.size() && track.keys[next].time <= time + kTimeTolerance) {
        ++next;
    }
    if (next == 0) {
        return track.keys.front();
    }
    Track::Key value = track.keys[next - 1];
    // Flags and pictures have nothing in between, so they switch at their key. The next key lies
    // later than the present one, so the division is never by zero: with keys at 0 and 2 seconds,
    // time 0.5 gives 0.25.
    if (next < track.keys.size() && track.property != Property::Visible &&
        track.property != Property::Picture) {
        const Track::Key& to = track.keys[next];
        const float t = ease(value.ease, (time - value.time) / (to.time - value.time));
        if (track.property == Property::Color) {
            value.color = mix(value.color, to.color, t);
        } else {
            value.numbers = mix(value.numbers, to.numbers, t);
        }
    }
    return value;
}

bool animates(const Timeline& timeline, const Track& like) {
    return std::ranges::any_of(timeline.tracks, [&](const Track& track) {
        return track.slot == like.slot && track.property == like.property;
    });
}

} // namespace

TimelinePlayer::TimelinePlayer(Node& root, std::shared_ptr<const LayoutDocument> document,
                               CallbackRoutes routes)
    : m_root(&root), m_document(std::move(document)), m_routes(std::move(routes)),
      m_targets(m_document->slotCount) {}

void TimelinePlayer::setTarget(std::size_t slot, Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    // The opacity is kept as the alpha of the colour, where restore reads it back. Called after a
    // timeline has moved the node, this would take the moved values for its rest. The slot must be
    // below the document's slotCount.
    m_targets[slot] = {&node,
                       node.position(),
                       {node.scaleX(), node.scaleY()},
                       node.rotation(),
                       node.color().withAlpha(node.opacity()),
                       node.isVisible(),
                       sprite ? sprite->pictureName() : ""};
}

float TimelinePlayer::duration(std::string_view name) const {
    const Timeline* timeline = m_document->timeline(name);
    return timeline ? timeline->duration : 0;
}

bool TimelinePlayer::play(std::string_view name) {
    const Timeline* timeline = m_document->timeline(name);
    misses::askTimeline(name, m_document->file, timeline != nullptr);
    if (!timeline) {
        return false;
    }
    // What the last started timeline animates and this one does not goes back to the layout's
    // values, even if that timeline has ended or was stopped. Tracks that both have need no
    // restoring, as showAt(0) sets them.
    if (m_lastStarted && m_lastStarted != timeline && !timeline->over) {
        for (const Track& track : m_lastStarted->tracks) {
            if (!animates(*timeline, track)) {
                restore(track);
            }
        }
    }
    ++m_generation;
    m_running = m_lastStarted = timeline;
    m_startedInFrame = Clock::get().frame();
    m_frames = 0;
    m_nextCue = 0;
    showAt(0);
    // The flag keeps a player from being listed, and so stepped, twice.
    if (!std::exchange(m_isListed, true)) {
        Registry::get<ActivePlayers>().list.emplace_back(this);
    }
    return true;
}

void TimelinePlayer::stop() {
    ++m_generation;
    m_running = nullptr;
}

void TimelinePlayer::stepAll() {
    auto& players = Registry::get<ActivePlayers>().list;
    const std::int64_t frame = Clock::get().frame();
    for (std::size_t i = 0; i < players.size(); ++i) { // by index: callbacks start more timelines
        // The strong reference keeps the player alive should a callback drop the last other one. A
        // timeline started in this frame has already shown its start and waits for the next frame.
        const RefPtr<TimelinePlayer> player = players[i];
        if (player && player->m_running && player->m_startedInFrame != frame) {
            player->step();
        }
    }
    std::erase_if(players, [](const WeakPtr<TimelinePlayer>& player) {
        if (player && !player->m_running) {
            player->m_isListed = false;
        }
        return !player || !player->m_running;
    });
}

void TimelinePlayer::step() {
    const RefPtr<Node> root = m_root;
    if (!root || root->isPaused()) {
        return;
    }
    const Timeline& timeline = *m_running;
    // Counting frames instead of adding up steps keeps rounding errors from growing. Paused frames
    // are not counted, so the timeline goes on where it stood.
    const float time = static_cast<float>(++m_frames) / kFramesPerSecond;
    const bool ends = time + kTimeTolerance >= timeline.duration;
    showAt(ends ? timeline.duration : time);

    const unsigned generation = m_generation;
    // At the end every cue left is run, even one timed after the duration. The index moves on
    // before the call, since a callback may play again and reset it.
    while (m_nextCue < timeline.cues.size() &&
           (ends || timeline.cues[m_nextCue].time <= time + kTimeTolerance)) {
        const Timeline::Cue& cue = timeline.cues[m_nextCue++];
        if (cue.sound.empty()) {
            m_routes.call(cue.callback, root);
        } else {
            Audio::shared().playEffect(cue.sound);
        }
        if (generation != m_generation) {
            return;
        }
    }
    if (ends) {
        finish();
    }
}

void TimelinePlayer::finish() {
    // Cleared before the callback, so that it finds nothing running and may start a timeline of
    // its own, which then takes the place of the next one.
    m_lastEnded = std::exchange(m_running, nullptr);
    const unsigned generation = m_generation;
    if (const auto callback = m_onEnd) { // a copy: it may replace itself
        callback();
    }
    if (generation == m_generation && !m_lastEnded->next.empty()) {
        play(m_lastEnded->next);
    }
}

void TimelinePlayer::showAt(float time) {
    for (const Track& track : m_running->tracks) {
        apply(track, valueAt(track, time));
    }
}

void TimelinePlayer::apply(const Track& track, const Track::Key& value) {
    const Target& target = m_targets[track.slot];
    Node* node = target.node;
    if (!node) {
        return;
    }
    // A move adds to the resting position and a scale multiplies the resting scale, so a move of
    // 20 puts a node that rests at 100 on 120. The other properties replace the node's value
    // outright.
    switch (track.property) {
    case Property::Move:
        node->setPosition(target.position + value.numbers);
        break;
    case Property::Scale:
        node->setScale(target.scale.x * value.numbers.x, target.scale.y * value.numbers.y);
        break;
    case Property::Rotation:
        node->setRotation(value.numbers.x);
        break;
    case Property::Opacity:
        node->setOpacity(static_cast<int>(std::lround(value.numbers.x)));
        break;
    case Property::Color:
        node->setColor(value.color);
        break;
    case Property::Visible:
        node->setVisible(value.numbers.x != 0);
        break;
    case Property::Picture:
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->pictureName() != value.picture) {
            sprite->setPicture(value.picture);
        }
        break;
    }
}

void TimelinePlayer::restore(const Track& track) {
    const Target& target = m_targets[track.slot];
    // Colour and picture are complete from here, and a move needs no case either: its numbers keep
    // their default, an offset of nothing.
    Track::Key rest{.color = target.color, .picture = target.picture};
    switch (track.property) {
    case Property::Scale:
        rest.numbers = {1, 1};
        break;
    case Property::Rotation:
        rest.numbers.x = target.rotation;
        break;
    case Property::Opacity:
        rest.numbers.x = target.color.a;
        break;
    case Property::Visible:
        rest.numbers.x = target.visible ? 1 : 0;
        break;
    default:
        break;
    }
    apply(track, rest);
}

} // namespace engine
