/*
 * Shows what is left of three privileges and refreshes it every second. updateLeftTime() writes
 * the numbers and passes to light() which pictures are lit. fold() opens or closes the panel by
 * timeline, and uses the timeline's end callback for work that must wait until the panel is
 * closed.
 */
#include "rewards/SpecialPrivilegeLayer.h"

#include "rewards/RewardServices.h"
#include "rewards/RouletteTip.h"

using namespace rewards;

SpecialPrivilegeLayer* SpecialPrivilegeLayer::create(engine::Node* /*owner*/) {
    return engine::loadLayoutAs<SpecialPrivilegeLayer>("SpecialPrivilegeLayer",
                                                       "Orchard_SpecialPrivilegeLayer");
}

void SpecialPrivilegeLayer::bind(engine::LayoutBinder& layout) {
    layout.member("lab_respintime", m_respinLabel);
    layout.member("lab_doubletime", m_doubleLabel);
    layout.member("lab_multipnum", m_wheelsLabel);
    layout.member("spr_respintime", m_respinPicture);
    layout.member("spr_doubletime", m_doublePicture);
    layout.member("spr_multip", m_wheelsPicture);
    layout.callback("button", this, &SpecialPrivilegeLayer::fold);
    layout.callback("buttonInfo", this, &SpecialPrivilegeLayer::explain);
}

void SpecialPrivilegeLayer::onNodeLoaded() {
    // Fills the labels at once instead of leaving them until the first tick a second later.
    updateLeftTime();
    schedule(&SpecialPrivilegeLayer::updateLeftTime, 1);
}

void SpecialPrivilegeLayer::updateLeftTime() {
    showPrivilegeTimes(m_respinLabel, m_doubleLabel);
    showAmount(m_wheelsLabel, Privileges::multiplierWheels());
    light(DataCenter::getIsBuyRepeat(), DataCenter::getDoubleExpTime() > 0,
          Privileges::multiplierWheels() != 0);
}

void SpecialPrivilegeLayer::light(bool respin, bool doubleExperience, bool wheels) {
    const auto show = [](engine::Sprite* sprite, const char* name, bool lit) {
        // An unlit picture has a 2 after its name: Orchard_privilege_font_wheel.png becomes
        // Orchard_privilege_font_wheel2.png.
        setPicture(sprite, fmt::format("Orchard_privilege_font_{}{}.png", name, lit ? "" : "2"));
    };
    show(m_respinPicture, "respin", respin);
    show(m_doublePicture, "double", doubleExperience);
    show(m_wheelsPicture, "wheel", wheels);
}

void SpecialPrivilegeLayer::fold() {
    playClickSound();
    m_isOpen = !m_isOpen;
    if (m_isOpen) {
        updateLeftTime();
        // Drops the callback of a closing that was interrupted; otherwise the end of the opening
        // would light all three pictures.
        onTimelineEnd(nullptr);
        playTimeline("ShowAnima");
    } else {
        playTimeline("HideAnima");
        onTimelineEnd([this] {
            // Once closed, all three take their lit form until updateLeftTime() next runs. The
            // callback then removes itself, so that it serves this closing only.
            light(true, true, true);
            onTimelineEnd(nullptr);
        });
    }
}

void SpecialPrivilegeLayer::explain() {
    playClickSound();
    RouletteTip::open(parent(), RouletteTip::kTag);
}
