#include "lobby/VipLevelUpTip.h"

#include "engine/core/Notifications.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "lobby/VipCards.h"
#include "state/DataCenter.h"
#include "tables/VipInfoManager.h"
#include "tournaments/TaskTip.h"
#include "util/SoundEffectControl.h"

#include <algorithm>
#include <fmt/format.h>

void VipLevelUpTip::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("spr_level", m_levelNumber);
    layout.member("spr_vipcard", m_card);
    layout.callback("button", this, &VipLevelUpTip::onPress);
}

void VipLevelUpTip::onNodeLoaded() {
    m_level = VipCards::playerLevel();
    // A level that the pack has no number for keeps the layout's.
    const std::string number = fmt::format("vip_levelup_font_{}.png", m_level);
    const engine::Picture* frame = engine::FrameCache::get().find(number);
    if (engine::Picture picture = frame ? *frame : engine::Picture::optional(number);
        picture && m_levelNumber) {
        // The number stands right after the words before it, at whatever width its digits take.
        const engine::Vec2 anchor = m_levelNumber->anchor();
        m_levelNumber->reset(picture);
        m_levelNumber->setAnchor(anchor);
    }
    // A level beyond the table shows the highest card, and an empty table the first.
    const int levels = VipInfoManager::getInstance()->getVipLevelSize();
    if (m_card) {
        m_card->setTexture(VipCards::cardPicture(std::clamp(m_level - 1, 0, std::max(0, levels - 1))));
    }
    DataCenter::SharedDataCenter()->vipLevelUpFlag = false;
}

void VipLevelUpTip::onPress() {
    playClickSound();
    DataCenter::SharedDataCenter()->setIsActivityVipLevelUp(false);
    m_covered.uncover();
    remove();
    engine::post(TaskTip::kMsgShowNext);
}

namespace {

bool holdsLevelUpTip(const engine::Node& node) {
    return std::ranges::any_of(node.children(), [](const engine::RefPtr<engine::Node>& child) {
        return (dynamic_cast<const VipLevelUpTip*>(child.get()) != nullptr && child->parent() != nullptr) ||
               holdsLevelUpTip(*child);
    });
}

} // namespace

bool VipLevelUpTip::isShown() {
    const engine::Scene* scene = engine::Director::get().runningScene();
    return scene != nullptr && holdsLevelUpTip(*scene);
}
