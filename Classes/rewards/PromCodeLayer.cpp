/*
 * Puts an edit box where the layout has its placeholder, checks the length of the code on
 * confirmation, and sends a full code to the server. While the request is out, a layer over the
 * parent swallows touches. The answer lifts that layer and decides which popup takes this one's
 * place.
 */
#include "rewards/PromCodeLayer.h"

#include "dialogs/SwallowTouchLayer.h"
#include "engine/ui/EditBox.h"
#include "net/DataUploadAndDownload.h"
#include "rewards/PromCodeRewardLayer.h"
#include "rewards/RewardServices.h"

namespace {

constexpr int kCodeLength = 8;

} // namespace

void PromCodeLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("node", m_boxPlace);
}

void PromCodeLayer::onNodeLoaded() {
    constexpr const char* kBackground = "Orchard_daily_collect_coin_bg.png";
    constexpr float kFontSize = 26;
    if (!m_boxPlace) {
        return;
    }
    // This sprite is made only to measure the picture, so that the box gets the size of its
    // background.
    const engine::Size size = engine::create<engine::Sprite>(kBackground)->size();
    m_box = m_boxPlace->parent()->add<engine::EditBox>(size, kBackground);
    m_box->setPosition(m_boxPlace->position());
    m_box->setMaxLength(kCodeLength);
    m_box->setInput(engine::EditBox::Input::Capitals);
    m_box->setFont("Georgia-Bold", kFontSize);
    m_box->setPlaceholder("Please enter GIFT CODE");
    addControl(m_box);
}

void PromCodeLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() != kConfirmTag) {
        // Any button but the confirming one closes the popup.
        remove();
    } else if (!m_box || std::ssize(m_box->text()) < kCodeLength) {
        // Without a placeholder in the layout there is no box, and that counts as a short code.
        // The box takes at most 8 characters, so just a full one gets past here; 7 bring the
        // notice without a request.
        replaceWith(InvaildSerialNumLayer::create(this));
    } else {
        playTimeline("loding");
        SwallowTouchLayer::raise(parent());
        // Only from now, or the answer to an earlier code's drop request could be taken for this one's.
        observe(DataUploadAndDownload::kMsgRequestCompleted, &PromCodeLayer::requestCompleted);
        DataUploadAndDownload::getInstance()->getPromCodeReward(m_box->text());
    }
}

void PromCodeLayer::requestCompleted(const engine::Payload& result) {
    using Result = DataUploadAndDownload::Result;
    // Lifted ahead of the switch, so that every result, also one that opens no notice, undoes the
    // raise made in onPress.
    SwallowTouchLayer::lift(parent());
    switch (static_cast<Result>(result.asInt())) {
    case Result::NoReply:
        replaceWith(RestoreFailLayer::create(this));
        break;
    case Result::CodeAccepted:
        replaceWith(PromCodeRewardLayer::create(this));
        break;
    case Result::CodeRefused:
        replaceWith(InvaildSerialNumLayer::create(this));
        break;
    case Result::ReplyRefused:
        replaceWith(ReplyRefusedLayer::create(this));
        break;
    default:
        break;
    }
}
