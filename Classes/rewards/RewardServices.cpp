/*
 * Holds the small helpers that the reward popups share: storing settings, reading server amounts,
 * announcing new balances, and placing or scaling nodes. The announcing functions build on each
 * other and only post notifications, so they change no balance themselves. The node helpers check
 * for null, which lets callers pass on optional nodes and failed layout loads.
 */
#include "rewards/RewardServices.h"

#include "engine/layout/Layout.h"
#include "machine/screen/ScreenMessages.h"
#include "state/RecordBounds.h"
#include "util/BaseUtil.h"
#include "util/NumAddAndSub.h"

namespace rewards {

void storeFlag(std::string_view key, bool value) {
    settings().setBool(key, value);
    settings().flush();
}

void storeInt(std::string_view key, std::int64_t value) {
    settings().setInt64(key, value);
    settings().flush();
}

bool hasEverBought() {
    return settings().getBool(Purchases::kBoughtSomethingKey);
}

std::int64_t serverAmount(std::string_view text) {
    // A longer text reads as the largest number, which is past the bound.
    const std::int64_t amount = NumAddAndSub::toInt64(text);
    // An amount that fails either test is refused whole, not cut down: "12a" gives 0, not 12.
    return NumAddAndSub::isAmount(text) && RecordBounds::isGems(amount) ? amount : 0;
}

void playEffect(const char* file) {
    sound().playEffectMusic(file);
}

void playRewardSound() {
    playEffect(kRewardSound);
}

void announceInLobby(PrizeKind gained) {
    if (gained == PrizeKind::Gems) {
        engine::post(StoreMessage::kBalanceEffect, StoreMessage::kGems);
    } else {
        // Without a payload the effect stands for coins.
        engine::post(StoreMessage::kBalanceEffect);
    }
    engine::post(StoreMessage::kCountBalanceUp);
}

void announceInMachine() {
    engine::post(ScreenMessage::kBalanceGained);
}

void announceCoins() {
    if (gameState().getSceneType() == SCENE_TYPE::Machine) {
        announceInMachine();
    } else if (gameState().getSceneType() == SCENE_TYPE::Lobby) {
        announceInLobby();
    }
}

void continueLobbyPopups() {
    engine::post(StoreMessage::kShowRemindBox);
    engine::post(StoreMessage::kShowDailyRate);
}

void showAmount(engine::Label* label, std::int64_t amount) {
    setLabel(label, DataCenter::changeNumToString(amount));
}

void showPrivilegeTimes(engine::Label* respin, engine::Label* doubleExperience) {
    setLabel(respin, BaseUtil::getFormatLeftTime(DataCenter::getRepeatTime()));
    setLabel(doubleExperience, BaseUtil::getFormatLeftTime(DataCenter::getDoubleExpTime()));
    // Comes last, so the labels show the times as they were before anything expired is cleared.
    Privileges::expire();
}

void setScale(engine::Node* node, float scale) {
    if (node) {
        node->setScale(scale);
    }
}

void limitWidth(engine::Node* node, float width) {
    if (node && node->bounds().size.width > width) {
        // Scales by the ratio of the widths, starting from the present scale: a node at 0.8 that
        // is 400 wide, with a limit of 300, goes to 0.6.
        node->setScale(node->scale() * width / node->bounds().size.width);
    }
}

void setPicture(engine::Sprite* sprite, std::string_view picture) {
    if (sprite) {
        sprite->setPicture(picture);
    }
}

void setEnabled(engine::Menu* menu, bool enabled) {
    if (menu) {
        menu->setEnabled(enabled);
    }
}

void setItemEnabled(engine::Menu* menu, engine::Number tag, bool enabled) {
    // A null menu and a null item both end here without effect.
    if (engine::MenuItem* item = menu ? menu->item(tag) : nullptr) {
        item->setEnabled(enabled);
    }
}

engine::Vec2 placeOf(const engine::Node* node, const engine::Node& space) {
    return node ? node->positionIn(&space) : engine::Vec2{};
}

void adopt(engine::Node& parent, engine::Node* node, int zOrder) {
    if (node) {
        // The place must be worked out while the node still hangs under its old parent; after
        // addChild its position would be read in the new parent's space.
        node->setPosition(node->positionIn(&parent));
        parent.addChild(node, zOrder);
    }
}

engine::Node* addLayout(engine::Node* parent, std::string_view file, engine::Vec2 position, int zOrder,
                        int tag) {
    // With no parent the file isn't loaded at all, and the caller gets null, the same as for a
    // layout that fails to load.
    engine::Node* node = parent ? engine::loadLayout(file) : nullptr;
    if (node) {
        node->setPosition(position);
        parent->addChild(node, zOrder, tag);
    }
    return node;
}

void addBurst(engine::Node* parent, std::string_view file, engine::Vec2 position, int zOrder, int tag) {
    if (engine::Node* effect = addLayout(parent, file, position, zOrder, tag)) {
        // The effect carries the callback that removes it, so the caller keeps no pointer to it.
        effect->onTimelineEnd([effect] { effect->removeFromParent(); });
    }
}

void addGuide(engine::Node& parent, const engine::Node* button, engine::Vec2 offset) {
    constexpr float kScale = 1.2f;
    // Without a button, placeOf gives the origin, and the hand stands at the bare offset. A layout
    // that didn't load is null here, which setScale ignores.
    setScale(addLayout(&parent, "Orchard_UserGuide", placeOf(button, parent) + offset, 1, kGuideTag), kScale);
}

void fitLoosely(engine::Node& popup) {
    constexpr float kAllowance = 0.1f;
    // A window scale of 0.8 gives the popup 0.9. This replaces the popup's scale instead of
    // multiplying it, and at 1 or above the popup is left alone.
    if (const float scale = BaseUtil::aspectScale(); scale < 1) {
        popup.setScale(scale + kAllowance);
    }
}

} // namespace rewards
