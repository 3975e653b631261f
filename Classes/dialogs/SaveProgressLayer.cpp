/*
 * Puts the player's own save id on a label and, on a press, can hand the same id to the platform.
 */
#include "dialogs/SaveProgressLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "net/DataUploadAndDownload.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

void SaveProgressLayer::bind(engine::LayoutBinder& layout) {
    NoticeLayer::bind(layout);
    layout.member("uuid", m_saveId);
}

void SaveProgressLayer::onNodeLoaded() {
    setLabel(m_saveId, DataUploadAndDownload::getInstance()->ownSaveGameId);
}

void SaveProgressLayer::onPress(engine::Node* button) {
    constexpr int kCloseTag = 0;
    playClickSound();
    // Every tag but 0 sends the id, and each press closes the dialog, whether it sent or not.
    if (button->tag() != kCloseTag) {
        JniGameForAndroidNS::jniSendUuid(DataUploadAndDownload::getInstance()->ownSaveGameId);
    }
    remove();
}
