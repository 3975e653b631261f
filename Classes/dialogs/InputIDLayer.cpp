/*
 * Takes a 16-character save id and runs the download it asks for. Loading builds the edit box at
 * the placeholder node, and entering sets its touch priority and starts listening. The confirm
 * button hands the id to DataUploadAndDownload, whose answer comes back as a notification with a
 * result code that picks the next layer.
 */
#include "dialogs/InputIDLayer.h"

#include "devtools/ShowLogDataManager.h"
#include "dialogs/Notices.h"
#include "dialogs/SwallowTouchLayer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "net/ContrastDataLayer.h"
#include "net/DataUploadAndDownload.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kConfirmTag = 1;
constexpr int kSaveIdLength = 16;

} // namespace

void InputIDLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.member("node", m_fieldPlace);
    layout.member("spr_text_bg", m_fieldBackground);
    layout.callback("button", this, &InputIDLayer::onPress);
}

void InputIDLayer::onNodeLoaded() {
    // Without a background node the field is made with a default size.
    const engine::Size size = m_fieldBackground ? m_fieldBackground->bounds().size : engine::Size();
    m_field = engine::create<engine::EditBox>(size, "Orchard_daily_collect_coin_bg.png");
    m_field->setName("field");
    m_field->setMaxLength(kSaveIdLength);
    m_field->setPlaceholder("Please enter your UDID");
    if (m_fieldPlace) {
        m_field->setPosition(m_fieldPlace->position());
        m_fieldPlace->parent()->addChild(m_field);
    }
}

void InputIDLayer::onEnter() {
    CustomerLayer::onEnter();
    // The field shares the menu's priority.
    m_field->setTouchPriority(touchPriority() - 1);
    observe(DataUploadAndDownload::kMsgRequestCompleted, &InputIDLayer::requestCompleted);
}

void InputIDLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kConfirmTag) {
        requestRestore();
    } else {
        remove();
    }
}

void InputIDLayer::requestRestore() {
    auto* cloud = DataUploadAndDownload::getInstance();
    const std::string& id = m_field->text();
    // Fifteen characters are too few and sixteen pass, unless they are the player's own id. A
    // rejected id sends no request.
    if (std::ssize(id) < kSaveIdLength || id == cloud->ownSaveGameId) {
        replaceWith(InvaildSerialNumLayer::create());
        return;
    }
    playTimeline("loding");
    // The shield goes on the parent, so the answer has to lift it from that same node.
    SwallowTouchLayer::raise(parent());
    // downloadUserData takes no argument; the id has to be in this field before the call.
    cloud->restoreSaveGameId = id;
    cloud->downloadUserData();
}

void InputIDLayer::requestCompleted(const engine::Payload& code) {
    using Result = DataUploadAndDownload::Result;
    // Lifted before the code is looked at, so that a result without a branch below also frees the
    // screen.
    SwallowTouchLayer::lift(parent());
    const auto result = static_cast<Result>(code.asInt());
    if (result == Result::NoReply) {
        ShowLogDataManager::getInstance()->setIsShowLog(m_field->text());
        replaceWith(RestoreFailLayer::create());
    } else if (result == Result::RecordFound) {
        // Opened while this layer still has a parent to open it on.
        ContrastDataLayer::open(parent());
        remove();
    } else if (result == Result::RecordMissing) {
        replaceWith(InvaildSerialNumLayer::create());
    } else if (result == Result::ReplyRefused) {
        replaceWith(ReplyRefusedLayer::create());
    }
}
