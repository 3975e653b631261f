/*
 * Keeps a set of labels and masks for each ladder and fills them from the jackpot pools on a timer
 * that runs on the owner node. Every refresh settles the locks for the current bet first, then
 * reads each row's value, records it and writes it to the label. The recorded values let an
 * animated update tell a fallen jackpot from a grown one. Binding must come first, as it finds the
 * nodes and starts the timer.
 */
#include "themes/rapid/RapidJackpotPanel.h"

#include "engine/scene/Label.h"
#include "jackpots/JackPotCenter.h"
#include "machine/MachineServices.h"
#include "themes/common/FeatureCredit.h"
#include "themes/rapid/RapidRules.h"
#include "util/SoundEffectControl.h"

#include <fmt/format.h>

// The rows are sized from the member, not the parameter, which has been moved from by then; this
// relies on m_ladders being declared before m_rows.
RapidJackpotPanel::RapidJackpotPanel(engine::Node& owner, std::vector<Ladder> ladders, Look look)
    : m_owner(owner), m_ladders(std::move(ladders)), m_look(std::move(look)), m_rows(m_ladders.size()) {}

void RapidJackpotPanel::bind(engine::LayoutBinder& layout) {
    constexpr float kRefreshInterval = 0.1f;
    for (std::size_t ladder = 0; ladder < m_ladders.size(); ++ladder) {
        for (int row = 0; row < kRows; ++row) {
            const std::string& word = m_ladders[ladder].member;
            // Labels are numbered by symbol count and masks from 1, so for "yin" row 0 is
            // "lab_jp_yinrange_5" and "yinmask1".
            layout.member(fmt::format("lab_jp_{}range_{}", word, row + rapid::kLowestRow),
                          m_rows[ladder].labels[row]);
            layout.member(fmt::format("{}mask{}", word, row + 1), m_rows[ladder].masks[row]);
        }
    }
    layout.optionalMember("qinglongbaihubg", m_figure);
    // Fills the labels at once, so they need not wait for the timer's first tick.
    updateJackpotData();
    m_owner.schedule(this, &RapidJackpotPanel::updateJackpotData, kRefreshInterval);
}

void RapidJackpotPanel::playJackPotAnima(int number, int side) {
    // Sides count from 1, so side 2 reads ladder 1; a side outside the ladders falls back to the
    // idle timeline.
    if (side <= 0 || static_cast<std::size_t>(side) > m_ladders.size()) {
        m_owner.playTimeline("idleframe");
        return;
    }
    m_owner.playTimeline(
        fmt::format("{}jackPot{}", m_ladders[static_cast<std::size_t>(side - 1)].member, number));
}

void RapidJackpotPanel::playAnima() {
    m_owner.playTimeline("actionframe");
}

void RapidJackpotPanel::playQingLongBaihuAnima(const std::string& timeline) {
    if (m_figure) {
        m_figure->playTimeline(timeline);
    }
}

void RapidJackpotPanel::judgeLockJackPot(int betIndex) {
    bool opened = false;
    for (int row = 0; row < kRows; ++row) {
        const bool locked = !rapid::rowOpen(row + rapid::kLowestRow, betIndex);
        // All rows start as unlocked, so the first refresh can only lock rows and plays no unlock
        // sound. Rows whose state is unchanged keep their masks untouched.
        if (locked == m_locked[row]) {
            continue;
        }
        m_locked[row] = locked;
        opened = opened || !locked;
        for (Rows& rows : m_rows) {
            if (rows.masks[row]) {
                rows.masks[row]->setVisible(locked);
            }
        }
    }
    // Played after the loop, so a bet that opens three rows at once sounds once.
    if (opened && !m_look.unlockSound.empty()) {
        sound().playEffectMusic(m_look.unlockSound);
    }
}

bool RapidJackpotPanel::getJackPotIsLock(int row) const {
    return row >= 0 && row < kRows && m_locked[row];
}

// The ladder and row are used as indexes unchecked, so callers must keep them in range. The row
// number is also the pool's tier, with row 0 the lowest.
std::int64_t RapidJackpotPanel::valueOf(int ladder, int row) const {
    const std::string pool = machine::levelKey() + m_ladders[ladder].poolSuffix;
    const auto tier = static_cast<JACKPOT_TYPE>(row);
    // A lit row that is owed has left its pool: it shows the value that it pays until the payment.
    return FeatureCredit::takenPoolJackpot(pool, tier)
        .value_or(JackPotCenter::getInstance()->valueInPlay(pool, tier));
}

std::string RapidJackpotPanel::shownText(int ladder, int row) const {
    return DataCenter::changeNumToString(valueOf(ladder, row));
}

void RapidJackpotPanel::updataJackPotNum(bool animate) {
    // Replaces the timer that bind() started; the slower interval is not restored here.
    m_owner.unschedule(this, &RapidJackpotPanel::updateJackpotData);
    for (int ladder = 0; ladder < std::ssize(m_rows); ++ladder) {
        Rows& rows = m_rows[ladder];
        for (int row = 0; row < kRows; ++row) {
            const std::int64_t value = valueOf(ladder, row);
            // With 500 shown, a pool now at 520 keeps 500 for the moment, while one reset to 100
            // is written straight away.
            if (animate && value >= rows.shown[row]) {
                continue;
            }
            rows.shown[row] = value;
            if (engine::Label* label = rows.labels[row]) {
                label->setText(DataCenter::changeNumToString(value));
            }
        }
    }
    m_owner.schedule(this, &RapidJackpotPanel::updateJackpotData);
}

void RapidJackpotPanel::updateJackpotData() {
    judgeLockJackPot(machine::gameState().getLastBetValueIdx());
    for (int ladder = 0; ladder < std::ssize(m_rows); ++ladder) {
        for (int row = 0; row < kRows; ++row) {
            // Locked rows are refreshed too, so a row already has its current value when its mask
            // is lifted.
            m_rows[ladder].shown[row] = valueOf(ladder, row);
            if (engine::Label* label = m_rows[ladder].labels[row]) {
                label->setText(DataCenter::changeNumToString(m_rows[ladder].shown[row]));
            }
        }
    }
}
