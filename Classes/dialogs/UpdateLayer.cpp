/*
 * Prompts for a newer version in a forced or a normal mode and shows the matching release note in
 * a scroll view. After create, the caller picks the mode, which hides the other mode's buttons and
 * selects the note. Putting the update off hides the prompt at once, then removes it and announces
 * that a moment later.
 */
#include "dialogs/UpdateLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/core/Notifications.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/ScrollView.h"
#include "tables/CsvUtil.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kLaterTag = 0;
constexpr int kUpdateTag = 1;
constexpr float kPutOffDelay = 0.2f;
constexpr const char* kNoteFont = "微软雅黑";
constexpr float kNoteFontSize = 28;
constexpr float kNoteHeight = 500;

} // namespace

UpdateLayer* UpdateLayer::create() {
    return engine::loadLayoutAs<UpdateLayer>("UpdateLayer", "Orchard_UpdateLayer");
}

void UpdateLayer::bind(engine::LayoutBinder& layout) {
    layout.member("force", m_forcedButtons);
    layout.member("normal", m_normalButtons);
    layout.member("scroll", m_notes);
    layout.callback("button", this, &UpdateLayer::onPress);
}

void UpdateLayer::showForceUpdateUI() {
    showMode(m_normalButtons, DownLoadVersionCsvInfo::kForced);
}

void UpdateLayer::showNormalUpdateUI() {
    showMode(m_forcedButtons, DownLoadVersionCsvInfo::kNormal);
}

// The row serves as the index into the version table's messages. If the table has no such row, the
// buttons are still switched but no note is set.
void UpdateLayer::showMode(engine::Node* otherButtons, size_t row) {
    showIf(otherButtons, false);
    const auto& notes = CsvUtil::sharedCsvUtil()->getDownloadVersionInfo().messageTexts;
    if (m_notes && row < notes.size()) {
        showNote(notes[row]);
    }
}

void UpdateLayer::showNote(std::string note) {
    // A table cell can hold neither a comma nor a line break.
    BaseUtil::strrpc(note, "0xffff", ",");
    // Turns the two characters backslash and n into a real line break. With the replacement above,
    // a cell holding "Faster0xffff safer\nNew" is shown as "Faster, safer" with "New" below it.
    BaseUtil::strrpc(note, "\\n", "\n");

    // The width follows the scroll view but the height is fixed, so the page can be taller than
    // the view. The caller has already checked m_notes for null.
    const engine::Size box{m_notes->width(), kNoteHeight};
    auto* page = engine::create<engine::Node>();
    page->setSize(box);
    page->add<engine::TextLabel>(note, kNoteFont, kNoteFontSize, box, engine::Align::Left)
        ->setPosition(box.center());
    m_notes->setContainer(page);
    m_notes->scrollToTop();
}

void UpdateLayer::onPress(engine::Node* button) {
    playClickSound();
    if (button->tag() == kUpdateTag) {
        // The prompt stays up after this press; only the other button takes it away.
        JniGameForAndroidNS::rateUsForSetting();
    } else if (button->tag() == kLaterTag) {
        setVisible(false);
        scheduleOnce(&UpdateLayer::putOff, kPutOffDelay);
    }
}

void UpdateLayer::putOff() {
    removeFromParent();
    // Uses a static constant and no member, since the removal above may have destroyed the prompt.
    engine::post(kMsgCancelled);
}
