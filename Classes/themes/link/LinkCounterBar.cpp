/*
 * Shows the respins left and the running win of a link round on a bar loaded from a layout, and
 * plays the timelines and sounds that go with them. open builds the bar and either shows the count
 * at once or starts a scheduled count of three steps. Counts told during those steps wait until
 * the last one; after that showCount goes straight to present, which alone decides on the pulse at
 * 3. close clears the view, and open calls it first.
 */
#include "themes/link/LinkCounterBar.h"

#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "state/AmountText.h"
#include "themes/link/LinkRound.h"
#include "util/SoundEffectControl.h"

namespace {

constexpr int kCountTag = 100;
constexpr int kWinTag = 101;
constexpr int kFullCount = 3;
constexpr const char* kOpeningKey = "link_counter_opening";

} // namespace

LinkCounterBar::~LinkCounterBar() {
    // The scheduled step captures this object, so it must not outlive it. The bar itself is left
    // in its host.
    m_owner.unschedule(kOpeningKey);
}

void LinkCounterBar::open(engine::Node* host) {
    // An earlier bar goes first, even when the host is null and no new one comes.
    close();
    if (!host || !m_look.layout) {
        return;
    }
    engine::Node* bar = engine::loadLayout(linkName(m_look.layout));
    if (!bar) {
        return;
    }
    host->addChild(bar, m_look.zOrder, m_look.tag);
    m_bar = bar;
    m_countLabel = bar->child<engine::Label>(kCountTag);
    m_winLabel = bar->child<engine::Label>(kWinTag);
    showWin(0);
    m_count = 0;
    m_openingStep = 0;
    m_toldDuringOpening.reset();
    if (m_countLabel) {
        m_countLabel->setText(m_look.openingText ? m_look.openingText : "0");
    }
    if (m_look.openingTimeline) {
        play(m_look.openingTimeline);
    }
    if (!m_look.countsIn) {
        const int respins = machine::gameState().respin.rewardSpinNum;
        if (m_look.pulsesAsItOpens) {
            present(respins);
        } else {
            // writeCount skips the pulse but still records the count: opened on 3, the bar stays
            // quiet when 3 is told again and pulses only after a drop, as in 3, 2, 3.
            writeCount(respins);
        }
        return;
    }
    m_opening = true;
    m_owner.schedule(
        kOpeningKey, m_look.countStep, [this] { countOpening(); }, kFullCount - 1, m_look.countStep * 2);
}

// The opening counts its own steps: the rules tell the respins left as the round starts, which must neither
// move the count on past 3 nor be lost when it ends.
void LinkCounterBar::countOpening() {
    ++m_openingStep;
    if (m_openingStep == 1 && m_look.firstCountTimeline) {
        play(m_look.firstCountTimeline);
    }
    present(m_openingStep);
    if (m_openingStep < kFullCount) {
        return;
    }
    m_opening = false;
    // The stored count is taken out once. Told 2 during the opening, the bar goes 1, 2, 3 and then
    // 2; a stored 3 already stands on the label.
    if (const auto told = std::exchange(m_toldDuringOpening, std::nullopt); told && *told != kFullCount) {
        present(*told);
    }
}

void LinkCounterBar::showCount(int respins) {
    if (m_opening) {
        m_toldDuringOpening = respins;
    } else {
        present(respins);
    }
}

void LinkCounterBar::present(int respins) {
    if (!m_bar) {
        return;
    }
    // The same count shown again (told by the rules and again as the respins go on) pulses no more.
    const bool comesToFull = respins == kFullCount && m_count != kFullCount;
    // The comparison above needs the old m_count, which this overwrites.
    writeCount(respins);
    if (comesToFull && m_bar->timelines()) {
        if (m_look.threeSound) {
            sound().playEffectMusic(linkName(m_look.threeSound));
        }
        // A null name can't make a string_view, so an empty one stands in, which play ignores.
        play(m_look.threeTimeline ? m_look.threeTimeline : "");
    }
}

void LinkCounterBar::writeCount(int respins) {
    m_count = respins;
    if (m_countLabel) {
        m_countLabel->setText(std::to_string(respins));
    }
}

void LinkCounterBar::showWin(std::int64_t win) {
    m_win = win;
    if (m_winLabel) {
        m_winLabel->setText(AmountText::changeNumToString(win));
    }
}

void LinkCounterBar::land(std::int64_t win) {
    showWin(win);
    if (!m_bar) {
        return;
    }
    if (m_look.landSound) {
        sound().playEffectMusic(linkName(m_look.landSound));
    }
    // With a lead above 0 the timeline belongs before the landing, through a separate call of
    // playLanding, so it isn't started here.
    if (m_look.landTimelineAhead <= 0) {
        playLanding();
    }
}

void LinkCounterBar::playLanding() {
    if (m_bar && m_look.landTimeline && m_bar->hasTimeline(m_look.landTimeline)) {
        play(m_look.landTimeline);
    }
}

void LinkCounterBar::play(std::string_view timeline) {
    if (m_bar && !timeline.empty()) {
        m_bar->playTimeline(timeline);
    }
}

bool LinkCounterBar::playThen(std::string_view timeline, std::function<void()> done) {
    engine::Node* bar = m_bar.get();
    if (!bar || timeline.empty() || !bar->hasTimeline(timeline)) {
        return false;
    }
    bar->onTimelineEnd([bar, done = std::move(done)] {
        bar->onTimelineEnd(nullptr);
        done();
    });
    bar->playTimeline(timeline);
    return true;
}

const engine::Node* LinkCounterBar::landing() const {
    if (!m_bar || !m_bar->isVisible()) {
        return nullptr;
    }
    if (const engine::Label* win = m_winLabel.get()) {
        return win;
    }
    return m_bar.get();
}

void LinkCounterBar::setVisible(bool visible) {
    if (m_bar) {
        m_bar->setVisible(visible);
    }
}

void LinkCounterBar::close() {
    m_opening = false;
    m_owner.unschedule(kOpeningKey);
    if (m_bar) {
        m_bar->removeFromParent();
    }
    m_bar = nullptr;
    m_countLabel = nullptr;
    m_winLabel = nullptr;
    m_count = 0;
    m_win = 0;
}
