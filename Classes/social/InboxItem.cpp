/*
 * Builds one row of the inbox and carries out what its buttons ask for. setData copies the mail
 * and picks a variant by type; the variant shows its own groups through showOnly and fills their
 * labels. A press goes through onPressBtn, except on the video button, which calls clickShowVideo
 * directly. Collect and dismiss slide the row away first, and only then does actionDoneCallback
 * change InboxMode and ask for a reload, with a shield raised in between.
 */
#include "social/InboxItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "social/InboxLayer.h"
#include "social/InboxMode.h"
#include "state/DataCenter.h"
#include "store/StoreMessages.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"
#include "util/StringUtil.h"

namespace {

constexpr std::size_t kTitleBytes = 20;
constexpr std::size_t kLineBytes = 50;
constexpr std::size_t kMostLines = 3;
// More than the 1280 width of a row in InboxLayer, so that the row leaves the list completely.
constexpr float kSlideDistance = 1300;
constexpr float kSlideSeconds = 0.3f;
// Has to stay longer than kSlideSeconds, or the reload would replace the row while it still
// slides.
constexpr float kHandOverDelay = 0.4f;

InboxMode& inbox() {
    return *InboxMode::SharedInboxMode();
}

/// A line of the server's text as the label can draw it: a tab or another control character is a space, where
/// it would draw as nothing and join two words, and the return of a two-character line end goes.
std::string drawable(std::string line) {
    // The unsigned parameter matters: as a signed char, a byte of a UTF-8 letter would be
    // negative, pass for a control character and become a space.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
    // On a line of nothing but spaces the search gives npos, and npos + 1 is 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string awardText(std::int64_t amount) {
    return amount <= 1000 ? std::to_string(amount)
                          : DataCenter::SharedDataCenter()->getStarLevelCoin(amount, 1);
}

} // namespace

InboxItem* InboxItem::create(int touchPriority) {
    auto* item = engine::loadLayoutAs<InboxItem>("InboxItem", "Orchard_InboxItem");
    for (engine::Menu* menu : {item->m_menu.get(), item->m_updateMenu.get(), item->m_discountMenu.get()}) {
        menu->setTouchPriority(touchPriority);
    }
    item->m_title->setVisible(false);
    // Kept before a variant can change it; setDiscountType puts it back.
    item->m_contentFontSize = item->m_content->fontSize();
    return item;
}

std::string InboxItem::getNewFormatStr(const std::string& text, std::size_t width) {
    if (text.size() <= width) {
        return text;
    }
    // The text is longer than width here, so the second substr starts inside it and cannot throw.
    const std::string lines = text.substr(0, width) + "\n" + text.substr(width, width);
    return text.size() > 2 * width + 1 ? lines.substr(0, lines.size() - 2) + "..." : lines;
}

void InboxItem::bind(engine::LayoutBinder& layout) {
    layout.member("item_bg", m_background);
    layout.member("menu", m_menu);
    layout.member("menu_update", m_updateMenu);
    layout.member("menu_discount", m_discountMenu);
    layout.member("label_title", m_title);
    layout.member("label_content", m_content);
    layout.member("node_coin", m_coinGroup);
    layout.member("node_sprite_coin", m_coinIconHolder);
    layout.member("sprite_coin", m_coinIcon);
    layout.member("label_coin", m_coinAmount);
    layout.member("node_gem", m_gemGroup);
    layout.member("label_gem", m_gemAmount);
    layout.member("node_update", m_updateGroup);
    layout.member("sprite_type_unknow", m_noticeIcon);
    layout.member("node_discount", m_discountGroup);
    layout.member("label_left_time", m_timeLeft);
    layout.member("sprite_gift", m_gift);
    layout.member("sprite_gift_bg", m_giftBackground);
    layout.callback("pressBtn", this, &InboxItem::onPressBtn);
}

void InboxItem::setData(const Mail& mail) {
    m_mail = mail;
    // Asked first, because a type that fits no branch below would be shown as a common mail.
    if (!mail.isValidType()) {
        setUnKnowType();
    } else if (mail.type == Mail::kRewardVideo) {
        setVideoType();
    } else if (mail.type == Mail::kUpdate) {
        setUpdateType();
    } else {
        setCommonType();
    }
}

void InboxItem::showOnly(std::initializer_list<const engine::Node*> parts) {
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             m_menu, m_coinGroup, m_gemGroup, m_updateGroup, m_noticeIcon, m_discountGroup, m_timeLeft}) {
        // Sets each part both ways, so nothing stays visible from an earlier variant. A nullptr in
        // the list matches no bound part and is simply passed over.
        part->setVisible(std::ranges::find(parts, part) != parts.end());
    }
}

void InboxItem::setCommonType() {
    const bool hasBoth = m_mail.coins != 0 && m_mail.gems != 0;
    showOnly({m_menu, m_coinGroup, hasBoth ? m_gemGroup.get() : nullptr});
    m_title->setText(StringUtil::cut(m_mail.title, kTitleBytes));
    setContent(m_mail.content);

    // Gems alone take the coins' place.
    m_coinAmount->setText(awardText(m_mail.coins != 0 ? m_mail.coins : m_mail.gems));
    m_gemAmount->setText(awardText(m_mail.gems));
    m_coinIcon->setVisible(m_mail.coins != 0);
    if (m_mail.coins == 0) {
        m_coinIconHolder->add<engine::Sprite>("Orchard_close_baoshi.png")->setScale(0.657f);
    }
}

void InboxItem::setUpdateType() {
    showOnly({m_updateGroup, m_noticeIcon});
    setContent(m_mail.content);
}

void InboxItem::setUnKnowType() {
    showOnly({m_updateGroup, m_noticeIcon});
    m_content->setFontSize(38);
    // Set directly and not through setContent, whose cut at 50 bytes would shorten the first line
    // of 52.
    m_content->setText("You have a Mystery Gift! You need to update to open \nit. Please click UPDATE button "
                       "and update the game.");
}

void InboxItem::setDiscountType(const Mail& mail) {
    m_mail = mail;
    showOnly({m_discountGroup, m_timeLeft});
    // In the layout's size, also on a row that showed the mail as one for a newer app.
    m_content->setFontSize(m_contentFontSize);
    setContent(mail.content);
    // An offer that the store cannot sell shows, but is not for sale.
    m_discountMenu->item(Button::Buy)->setEnabled(InboxMode::offerOf(mail).has_value());
    // Stores a start only if the mail has none yet, so a row built again goes on with the same
    // countdown. With an expire of 3600 and a start 600 seconds ago, 3000 are left.
    InboxMode::setDiscountStartTime(mail.id);
    m_secondsLeft = InboxMode::getDisCountLeftTime(mail);
    schedule(&InboxItem::updateDiscountTime, 1.0f);
    // Fills the label without waiting a second. It follows schedule because, with no time left, it
    // has to stop the timer that was just started.
    updateDiscountTime();
}

void InboxItem::updateDiscountTime() {
    // The time left is negative for an offer that has run out; the clamp turns that into 0, which
    // ends the timer below.
    m_secondsLeft = std::max<std::int64_t>(0, m_secondsLeft - 1);
    m_timeLeft->setText(BaseUtil::getFormatLeftTime(m_secondsLeft));
    if (m_secondsLeft == 0) {
        unschedule(&InboxItem::updateDiscountTime);
    }
}

void InboxItem::setVideoType() {
    showOnly({m_menu});
    m_background->setPicture("Orchard_inbox_info_3.png");
    m_gift->setVisible(false);
    m_giftBackground->setVisible(false);
    m_content->setVisible(false);

    auto* watch = engine::create<engine::MenuItem>("Orchard_inbox_bt_0.png", "Orchard_inbox_bt_02.png",
                                                   "Orchard_inbox_bt_03.png");
    // The position is read while the old collect button is still in the menu. The new button then
    // takes over its tag, by which clickShowVideo finds it to disable it.
    watch->setPosition(m_menu->item(Button::Collect)->position());
    watch->onPress([this] { clickShowVideo(); });
    watch->setEnabled(InboxMode::canOfferVideo());
    m_menu->removeChildByTag(Button::Collect);
    m_menu->addChild(watch, 0, Button::Collect);
    if (!watch->isEnabled()) {
        // Takes the mail out of the inbox and the store. The row itself stays, with its button
        // disabled, until the list is reloaded, as the popup works on its own copy of the mails.
        inbox().deleteDataById(Mail::kWelcomeId);
    }
}

// The first three lines, each cut to its first bytes, with a break between two lines and none after the last:
// the label centres its lines, and an empty line after them would lift the text by half a line.
void InboxItem::setContent(const std::string& text) {
    const std::vector<std::string> lines = StringUtil::tokenizeStr(text, "\n");
    std::string shown;
    for (std::size_t index = 0; index < std::min(lines.size(), kMostLines); ++index) {
        // Cut first and cleaned after, so that spaces left at the end by the cut are trimmed too.
        shown += (index > 0 ? "\n" : "") + drawable(StringUtil::cut(lines[index], kLineBytes));
    }
    m_content->setText(shown);
}

void InboxItem::clickShowVideo() {
    playClickSound();
    engine::post(kMsgPlayVideo);
    // Disabled at once, so that a second press cannot ask for another video and count it.
    m_menu->item(Button::Collect)->setEnabled(false);
    // While a video plays this only takes the mail off the list; it stays stored until the video
    // ends, so that a broken-off video can be offered again.
    inbox().noteVideoStarted();
}

void InboxItem::onPressBtn(engine::Node* button) {
    playClickSound();
    // The buttons' tags in the layout have to equal the values of Button. A tag without a case
    // gives only the click.
    switch (static_cast<Button>(button->tag())) {
    case Button::Collect:
    case Button::Dismiss:
        runItemAction();
        break;
    case Button::Update:
        engine::Settings::shared().setString(InboxMode::kUpdateMailKey, std::to_string(m_mail.id));
        JniGameForAndroidNS::rateUsForSetting();
        break;
    case Button::Buy:
        // Selling is left to the popup, so a row outside an InboxLayer sells nothing.
        if (auto* popup = ancestor<InboxLayer>()) {
            popup->buy(m_mail);
        }
        break;
    }
}

void InboxItem::runItemAction() {
    // Stays up until actionDoneCallback, so that no other button is pressed while this mail is
    // still uncollected.
    engine::post(kMsgAddShield);
    run(act::moveBy(kSlideSeconds, {x() - kSlideDistance, 0}));
    // The row may scroll out of the list meanwhile, so the timer is the popup's.
    engine::Node* popup = ancestor<InboxLayer>();
    (popup ? popup : this)->after(kHandOverDelay, [row = engine::RefPtr<InboxItem>(this)] {
        row->actionDoneCallback();
    });
}

void InboxItem::actionDoneCallback() {
    if (m_mail.isGift()) {
        // Pays the mail, removes it and reports it as read, all by its id; if the mail has left
        // the inbox meanwhile, nothing is paid.
        inbox().collectReward({m_mail.id});
        sound().playEffectMusic(kRewardSound);
    } else {
        // Of the mails without a gift, only update notices are reported to the server as read.
        if (m_mail.type == Mail::kUpdate) {
            InboxMode::sendHttpRequestReadInbox({m_mail.id});
        }
        inbox().deleteDataById(m_mail.id);
    }
    // The reload is asked for before the shield goes, so that touches come back to the new rows
    // and not to the used one.
    engine::post(InboxLayer::kMsgReload);
    engine::post(kMsgRemoveShield);
}
