/*
 * Draws one friend's row: a shortened name, a picture, and either a checkbox or a note that a gift
 * was sent. create() loads the layout first, because setData() writes to the members that bind()
 * names. The selection itself lives in InviteMode, so a press changes it there and the tick is
 * redrawn from the result. A picture is read from the file cache when it is there and requested
 * over HTTP otherwise.
 */
#include "social/InviteItem.h"

#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "util/SafePath.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

using engine::Files;

namespace {

constexpr std::size_t kNameBytes = 13;
constexpr int kTickTag = 333;
constexpr std::size_t kLargestPicture = 1 << 20;

InviteMode& friends() {
    return *InviteMode::SharedInviteMode();
}

} // namespace

InviteItem* InviteItem::create(const Friend& person, int touchPriority) {
    auto* item = engine::loadLayoutAs<InviteItem>("InviteItem", "Orchard_InviteItem");
    item->m_menu->setTouchPriority(touchPriority);
    item->setData(person);
    return item;
}

// The query is cut off, so a last part "a.jpg?x=1" is kept as "a.jpg". Without a "?" rfind gives
// npos and substr keeps the whole name. Callers must take an empty result as "do not cache".
std::string InviteItem::cachePathOf(const std::string& pictureUrl) {
    const std::string last = Files::nameOf(pictureUrl);
    const std::string name = last.substr(0, last.rfind('?'));
    return SafePath::isPlainName(name)
               ? Files::shared().writablePath() + SafePath::kFriendPicturesFolder + "/" + name
               : "";
}

void InviteItem::bind(engine::LayoutBinder& layout) {
    layout.member("menu", m_menu);
    layout.member("label_name", m_name);
    layout.member("label_gift_sent", m_giftSent);
    layout.member("sprite_head", m_head);
    layout.member("node_checkbox", m_checkbox);
    layout.callback("pressBtn", this, &InviteItem::onPressBtn);
}

void InviteItem::setData(const Friend& person) {
    m_friend = person;
    m_name->setText(person.name.size() > kNameBytes ? StringUtil::cut(person.name, kNameBytes) + ".."
                                                    : person.name);
    const bool hadGift = friends().isGifting() && !InviteMode::isValidFriendSendGift(person.id);
    m_giftSent->setVisible(hadGift);
    m_checkbox->setVisible(!hadGift);
    setHead();
    showSelectState();
    observe(kMsgSelectAll, &InviteItem::showSelectState);
}

void InviteItem::onPressBtn() {
    playClickSound();
    if (friends().isSelected(m_friend.id)) {
        friends().delSelectData(m_friend.id);
    } else {
        // This can refuse, as for a friend who cannot be sent to, so the tick is read back below
        // instead of being flipped.
        friends().saveSelectData(m_friend.id);
    }
    showSelectState();
}

void InviteItem::showSelectState() {
    // Removed first, so that repeated calls do not stack ticks.
    m_checkbox->removeChildByTag(kTickTag);
    if (friends().isSelected(m_friend.id)) {
        m_checkbox->addChild(engine::create<engine::Sprite>("Orchard_invite_xiaokuag_down.png"), 1, kTickTag);
    }
}

void InviteItem::setHead() {
    const std::string path = cachePathOf(m_friend.pictureUrl);
    if (const std::optional<std::string> cached = path.empty() ? std::nullopt : Files::readFile(path)) {
        showHead(*cached);
        return;
    }
    // The row may be gone when the reply arrives, so it is held weakly and the path by value: the
    // picture is then still cached for a later row.
    const auto onGetHead = [row = engine::WeakPtr<InviteItem>(this),
                            path](const engine::HttpResponse& response) {
        if (response.ok() && !path.empty()) {
            Files::writeFile(path, response.body);
        }
        if (response.ok() && row) {
            row->showHead(response.body);
        }
    };
    engine::Http::shared().send({.url = m_friend.pictureUrl, .tag = "GET PIC", .maxBytes = kLargestPicture},
                                onGetHead);
}

void InviteItem::showHead(std::string_view bytes) {
    // Bytes that do not decode leave the present picture in place.
    if (std::optional<engine::Image> image = engine::Image::decode(bytes)) {
        m_head->setTexture(engine::create<engine::Texture>(std::move(*image)));
    }
}
