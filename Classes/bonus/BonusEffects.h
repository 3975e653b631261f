// The sounds, sparks and small steps that the bonus games have in common.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace bonus {

inline constexpr const char* kSafeSound = "Orchard_sound_coin_safe.mp3";
inline constexpr const char* kFailSound = "Orchard_sound_coin_fail.mp3";
inline constexpr const char* kSelectSound = "Orchard_sound_select_jar.mp3";
inline constexpr const char* kBombSound = "Orchard_sound_slots_bomb.mp3";
inline constexpr const char* kVatBombSound = "sound_vat_bomb.mp3";
inline constexpr const char* kLastWinSound = "Orchard_sound_penguin_lastwin.mp3";

/// Null plays nothing.
void playSound(const char* file);

/// A sprite that a faulty layout left null is skipped.
void showPicture(engine::Sprite* sprite, std::string_view picture);

/// Adds a layout of particles that go when they have burnt out; null when it cannot be read.
engine::Node* addEffect(engine::Node& parent, std::string_view layout, int z = 0);
/// The sparks of a coin that pays.
engine::Node* addCoinEffect(engine::Node& parent, engine::Vec2 scale, int z = 0);

/// Plays a timeline and calls `next` at its end, once. A layout that lacks it does not hold the game up.
void playThen(engine::Node& node, std::string_view timeline, std::function<void()> next);
/// Plays a timeline and calls `atEveryEnd` at its end and at the end of every later timeline of the node,
/// until the callback is replaced or the node's actions stop. A layout that lacks it calls once, on the next
/// frame.
void playCallingBack(engine::Node& node, std::string_view timeline, std::function<void()> atEveryEnd);

} // namespace bonus
