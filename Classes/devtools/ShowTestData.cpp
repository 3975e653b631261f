/*
 * Writes outcome schedules into labels and counts spins against them. Binding attaches the labels
 * by their layout names, an init method fills a schedule's lists and rewinds its cycle, and
 * addSpinTimes then moves the total and every cycle on together.
 */
#include "devtools/ShowTestData.h"

namespace {

// Skips a null label, so callers need not check the ones they write to.
void write(engine::Label* label, std::string text) {
    if (label) {
        label->setText(std::move(text));
    }
}

std::string listed(const ShowTestData::Spins& spins) {
    std::string text;
    for (const int spin : spins) {
        text += fmt::format("{} ", spin);
    }
    return text;
}

// Spins 4 and 9 read "2 / 4 9 ", and an empty list reads "0 / ".
std::string countedAndListed(const ShowTestData::Spins& spins) {
    return fmt::format("{} / {}", spins.size(), listed(spins));
}

} // namespace

ShowTestData* ShowTestData::create(engine::Object* /*owner*/) {
    return engine::loadLayoutAs<ShowTestData>("ShowTestData", "ShowTestData.ccbi");
}

void ShowTestData::bind(engine::LayoutBinder& layout) {
    layout.member("spin_times", m_spinLabel);
    m_bonus.bind(layout, "bonus");
    m_scatter.bind(layout, "scatter");
    layout.member("total_five_of_kind", m_fiveOfKind.label);
    layout.member("total_vaild_five_of_kind", m_fiveOfKindCount);
    layout.member("five_of_kind_times", m_fiveOfKindList);
    for (std::size_t reel = 0; reel < kCases; ++reel) {
        // Layout names count reels from 1, the arrays from 0.
        layout.member(fmt::format("big_symble_{}", reel + 1), m_bigSymbols[reel].label);
    }
    layout.members("big_symble_middle_{}", m_middleLists, 1);
    layout.members("big_symble_vaild_{}", m_validLists, 1);
}

// Loading sets the total to -1 and the increment comes first, so the first spin shows 0.
void ShowTestData::addSpinTimes() {
    write(m_spinLabel, std::to_string(++m_spinCount));
    for (Cycle* cycle : {&m_bonus.cycle, &m_scatter.cycle, &m_fiveOfKind}) {
        cycle->advance();
    }
    std::ranges::for_each(m_bigSymbols, &Cycle::advance);
}

void ShowTestData::initFiveOfKindData(int cycle, const Spins& spins) {
    m_fiveOfKind.restart(cycle);
    write(m_fiveOfKindCount, std::to_string(spins.size()));
    write(m_fiveOfKindList, listed(spins));
}

void ShowTestData::initBigSymbleData(std::size_t reel, int cycle, const Spins& middle, const Spins& valid) {
    m_bigSymbols[reel].restart(cycle);
    write(m_middleLists[reel], countedAndListed(middle));
    write(m_validLists[reel], countedAndListed(valid));
}

// Leaves the label alone: the old text stays until the next spin.
void ShowTestData::Cycle::restart(int newLength) {
    length = newLength;
    position = -1;
}

// After a restart at length 10 the label reads "0/10", then "1/10". Nothing wraps the position, so
// it runs past the length until the next restart.
void ShowTestData::Cycle::advance() {
    write(label, fmt::format("{}/{}", ++position, length));
}

void ShowTestData::TriggerRows::bind(engine::LayoutBinder& layout, const std::string& symbol) {
    layout.member("total_" + symbol, cycle.label);
    // The symbol is joined on around the placeholder, which stays for the binder to fill:
    // "{}_bonus" here, "bonus{}" for the lists.
    layout.members("{}_" + symbol, counts, 1);
    layout.members(symbol + "{}", lists, 1);
}

void ShowTestData::TriggerRows::start(int length, const SpinsByCount& spins) {
    cycle.restart(length);
    for (std::size_t index = 0; index < kCases; ++index) {
        write(counts[index], std::to_string(spins[index].size()));
        write(lists[index], listed(spins[index]));
    }
}
