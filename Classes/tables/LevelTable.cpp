/*
 * Keeps the level record in play as an immutable shared snapshot and answers symbol weights from
 * it. Each change copies the current record, alters the copy and hands it to `publish`, which
 * swaps the pointer and rebuilds the weight table, so earlier snapshots stay as they were. A file
 * is parsed once into a list of setters, kept by file name, which `apply` runs on the copy; a
 * refused file costs only that copy.
 */
#include "tables/LevelTable.h"

#include "tables/CsvTable.h"
#include "tables/SlotModeTexts.h"
#include "tables/SymbolType.h"

#include <array>

namespace {

// Indexed by symbol type, which runs against the level number: type 0 takes the level 9 weight and
// type 8 the level 1 weight.
constexpr std::array<int CsvLevelsInfo::*, kPaySymbolCount> kPaySymbolWeights = {
    &CsvLevelsInfo::iReelSymLev9Pro, &CsvLevelsInfo::iReelSymLev8Pro, &CsvLevelsInfo::iReelSymLev7Pro,
    &CsvLevelsInfo::iReelSymLev6Pro, &CsvLevelsInfo::iReelSymLev5Pro, &CsvLevelsInfo::iReelSymLev4Pro,
    &CsvLevelsInfo::iReelSymLev3Pro, &CsvLevelsInfo::iReelSymLev2Pro, &CsvLevelsInfo::iReelSymLev1Pro,
};

int weightOnReel(const CsvLevelsInfo::Row& weights, int reel) {
    // A negative reel turns into a huge index, so it fails the bound check and weighs 0, as does a
    // reel beyond a short row.
    const auto index = static_cast<std::size_t>(reel);
    return index < weights.size() ? weights[index] : 0;
}

} // namespace

LevelTable::LevelTable() {
    publish(std::make_shared<const CsvLevelsInfo>());
}

void LevelTable::publish(std::shared_ptr<const CsvLevelsInfo> record) {
    m_csvLevelInfo = std::move(record);
    for (unsigned type = 0; type < kWeighedTypes; ++type) {
        for (unsigned reel = 0; reel < kWeighedReels; ++reel) {
            m_resultWeights[type][reel] =
                weightOf(*m_csvLevelInfo, static_cast<int>(type), static_cast<int>(reel));
        }
    }
}

void LevelTable::edit(const LevelSetting& change) {
    auto next = std::make_shared<CsvLevelsInfo>(*m_csvLevelInfo);
    change(*next);
    publish(std::move(next));
}

void LevelTable::clear() {
    edit(clearLevelSettings);
}

bool LevelTable::overlay(const std::string& fileName) {
    return apply(fileName, false);
}

bool LevelTable::reload(const std::string& fileName) {
    return apply(fileName, true);
}

bool LevelTable::apply(const std::string& fileName, bool clearFirst) {
    const std::vector<LevelSetting>& settings = settingsOf(fileName);
    if (settings.empty()) {
        return false;
    }
    auto next = std::make_shared<CsvLevelsInfo>(*m_csvLevelInfo);
    if (clearFirst) {
        clearLevelSettings(*next);
    }
    // Setters run in file order, so the later of two rows for one field wins.
    for (const LevelSetting& setting : settings) {
        setting(*next);
    }
    // Every bet and every win is counted in pay lines, and the slot mode chooses the rules that the machine's
    // screen is built for: a machine without either, with more lines than a bet can be counted in, or with a
    // mode that names no rules, cannot be played.
    const bool lined = next->iLineTotalNum > 0 && next->iLineTotalNum <= kMostPayLines;
    // Only a reload is checked, for an overlay may hold just a few rows and leaves the rest of the
    // record standing.
    if (clearFirst && (!lined || !slotModeIndexOfText(next->sSlotMode))) {
        return false;
    }
    publish(std::move(next));
    return true;
}

const std::vector<LevelSetting>& LevelTable::settingsOf(const std::string& fileName) {
    // An empty list means not read yet or nothing usable, so such a file is looked for again at
    // the next call. Map entries do not move, so the returned reference survives the parsing of
    // other files.
    std::vector<LevelSetting>& settings = m_parsedFiles[fileName];
    if (!settings.empty()) {
        return settings;
    }
    for (const CsvRow& row : csv::load(fileName)) {
        if (row.size() < 2) {
            continue;
        }
        if (LevelSetting setting = parseLevelSetting(row[0], row[1])) {
            settings.push_back(std::move(setting));
        }
    }
    return settings;
}

int LevelTable::weightOf(const CsvLevelsInfo& record, int symbolType, int reel) {
    switch (symbolType) {
    case SYMBOL_SCATTER:
        return weightOnReel(record.vecReelScatterPro, reel);
    case SYMBOL_BONUS:
        return weightOnReel(record.vecReelBonusPro, reel);
    case SYMBOL_WILD:
        return weightOnReel(record.vecReelWildProb, reel);
    default:
        // A pay symbol has one weight for all reels, so `reel` plays no part here.
        return isPaySymbol(symbolType) ? record.*kPaySymbolWeights[static_cast<std::size_t>(symbolType)] : 0;
    }
}

int LevelTable::fillerWeight(int symbolType, int reel) const {
    switch (symbolType) {
    case SYMBOL_SCATTER:
        return weightOnReel(m_csvLevelInfo->vecInvalidScatterProb, reel);
    case SYMBOL_BONUS:
        return weightOnReel(m_csvLevelInfo->vecInvalidBonusProb, reel);
    default:
        return resultWeight(symbolType, reel);
    }
}
