#pragma once

// What the sources of the rewards all use. For source files only.

#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "rewards/Privileges.h"
#include "rewards/RewardMessages.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

namespace rewards {

namespace host = JniGameForAndroidNS;

inline constexpr const char* kCelebrationSound = "Orchard_daily_bonus.mp3";
inline constexpr const char* kLevelUpSound = "Orchard_sound_slots_levelup.mp3";
/// The points that a popup has for an amount.
inline constexpr float kWidestAmount = 300;

inline DataCenter& gameState() {
    return *DataCenter::SharedDataCenter();
}

inline engine::Settings& settings() {
    return engine::Settings::shared();
}

inline std::int64_t now() {
    return DataCenter::getCurrSystemTime();
}

/// These set a value and flush.
void storeFlag(std::string_view key, bool value = true);
void storeInt(std::string_view key, std::int64_t value);
bool hasEverBought();
/// An amount that a server sent; 0 unless it is digits only, and within what the player's record holds
/// (`RecordBounds::kMaxAmount`), where any two amounts add within 64 bits.
std::int64_t serverAmount(std::string_view text);

void playEffect(const char* file);
void playRewardSound();

/// Has the top bar of the lobby, or of a screen like it, count up to the balance.
void announceInLobby(PrizeKind gained = PrizeKind::Coins);
void announceInMachine();
/// One of the two, by the kind of screen that is showing; nothing on any other.
void announceCoins();
/// Hands over to the last popups of the lobby's chain.
void continueLobbyPopups();

// As in dialogs/NodeSetters.h, a null node is ignored.

/// Grouped by thousands.
void showAmount(engine::Label* label, std::int64_t amount);
/// Shows the time left of both, and switches off what has run out.
void showPrivilegeTimes(engine::Label* respin, engine::Label* doubleExperience);
void setScale(engine::Node* node, float scale);
/// Shrinks a node that is wider than that.
void limitWidth(engine::Node* node, float width);
void setPicture(engine::Sprite* sprite, std::string_view picture);
void setEnabled(engine::Menu* menu, bool enabled);
void setItemEnabled(engine::Menu* menu, engine::Number tag, bool enabled);
/// Where `node` lies for a child of `space`.
engine::Vec2 placeOf(const engine::Node* node, const engine::Node& space);
/// Moves a node to another parent, and keeps its place on screen.
void adopt(engine::Node& parent, engine::Node* node, int zOrder);

/// Loads a layout as a child.
engine::Node* addLayout(engine::Node* parent, std::string_view file, engine::Vec2 position, int zOrder = 0,
                        int tag = engine::kNoTag);
/// The same for an effect, which leaves when its timeline ends.
void addBurst(engine::Node* parent, std::string_view file, engine::Vec2 position, int zOrder = 0,
              int tag = engine::kNoTag);
/// The hand that points at a button, under `kGuideTag`.
inline constexpr int kGuideTag = 10000;
void addGuide(engine::Node& parent, const engine::Node* button, engine::Vec2 offset);
/// Shrinks a popup on a narrow window, but a little less than the window asks for.
void fitLoosely(engine::Node& popup);

/// The one T that is on stage.
template <class T>
engine::WeakPtr<T>& onStage() {
    struct Slot {
        engine::WeakPtr<T> node;
    };
    return engine::Registry::get<Slot>().node;
}

} // namespace rewards
