/*
 * Keeps the latest copy of each outcome schedule and pushes it to one layer, which the constructor
 * creates. The setters only store, so the screen changes when the matching update method runs, and
 * that update also restarts the schedule's cycle on the layer. Each use of the layer checks it for
 * null, so schedules can be stored even when there is nothing to show them on.
 */
#include "devtools/ShowProData.h"

#include "engine/core/Registry.h"

ShowProData* ShowProData::SharedProbaInfo() {
    return &engine::Registry::get<ShowProData>();
}

ShowProData::ShowProData() : m_layer(ShowTestData::create(this)) {}

// Counts start at 1 and slots at 0, so three symbols go to spins[2]. A count outside the array
// changes nothing.
void ShowProData::Trigger::set(int symbols, Spins dealt) {
    if (symbols >= 1 && symbols <= std::ssize(spins)) {
        spins[static_cast<std::size_t>(symbols - 1)] = std::move(dealt);
    }
}

// The one range check for reels: setters and update rely on its null for a reel they must skip.
ShowProData::BigSymbol* ShowProData::bigSymbolOf(int reel) {
    return reel >= 0 && reel < std::ssize(m_bigSymbols) ? &m_bigSymbols[static_cast<std::size_t>(reel)]
                                                        : nullptr;
}

void ShowProData::setTotalBigSymble(int reel, int cycle) {
    if (BigSymbol* symbol = bigSymbolOf(reel)) {
        symbol->cycle = cycle;
    }
}

void ShowProData::setStcMiddleBigSymble(int reel, Spins spins) {
    if (BigSymbol* symbol = bigSymbolOf(reel)) {
        symbol->middle = std::move(spins);
    }
}

void ShowProData::setStcVaildBigSymble(int reel, Spins spins) {
    if (BigSymbol* symbol = bigSymbolOf(reel)) {
        symbol->valid = std::move(spins);
    }
}

// The big-symbol and five-of-a-kind schedules stay as they were.
void ShowProData::cleanProData() {
    m_bonus = m_scatter = {};
}

void ShowProData::updateBonusShowTestLayer() const {
    if (m_layer) {
        m_layer->initBonusData(m_bonus.cycle, m_bonus.spins);
    }
}

void ShowProData::updateScatterShowTestLayer() const {
    if (m_layer) {
        m_layer->initScatterData(m_scatter.cycle, m_scatter.spins);
    }
}

void ShowProData::updateFiveOfKindShowTestLayer() const {
    if (m_layer) {
        m_layer->initFiveOfKindData(m_fiveOfKindCycle, m_fiveOfKindSpins);
    }
}

void ShowProData::updateBigSymbleShowTestLayer(int reel) {
    using Init = void (ShowTestData::*)(int, const Spins&, const Spins&);
    // Indexed by reel, so the order matters. The table has as many entries as m_bigSymbols, so a
    // non-null symbol also proves this index valid.
    constexpr std::array<Init, ShowTestData::kCases> kInits{
        &ShowTestData::initOneBigSymbleData, &ShowTestData::initTwoBigSymbleData,
        &ShowTestData::initThrBigSymbleData, &ShowTestData::initFouBigSymbleData,
        &ShowTestData::initFivBigSymbleData};
    if (const BigSymbol* symbol = bigSymbolOf(reel); symbol && m_layer) {
        (m_layer.get()->*kInits[static_cast<std::size_t>(reel)])(symbol->cycle, symbol->middle,
                                                                 symbol->valid);
    }
}

void ShowProData::addSpinTimes() const {
    if (m_layer) {
        m_layer->addSpinTimes();
    }
}
