#pragma once

#include "tables/CsvLevelsInfo.h"
#include "tables/LevelTableKeys.h"
#include "tables/SymbolType.h"

#include <array>
#include <map>
#include <memory>

/// The record of the machine in play. Every change publishes a new record, so a snapshot never changes under
/// its reader. Parsed files are kept, so going back to a tier during play touches no file.
class LevelTable {
public:
    /// The most pay lines a machine may have: a line bet of the ladder times these, times the largest
    /// multiple that a win or a jackpot pays of it, stays within 64 bits. The pack's machines have 80 at
    /// most.
    static constexpr int kMostPayLines = 100;

    LevelTable();

    const std::shared_ptr<const CsvLevelsInfo>& snapshot() const { return m_csvLevelInfo; }

    void edit(const LevelSetting& change);
    void clear();
    /// Lays a file's rows over the record. False, with nothing changed, when it has none.
    bool overlay(const std::string& fileName);
    /// The same on a cleared record; false, with nothing changed, too when the
    /// record would have no pay lines, more than kMostPayLines, or no slot mode.
    bool reload(const std::string& fileName);
    /// Has the files read again, since a download may have replaced them.
    void forgetFiles() { m_parsedFiles.clear(); }

    /// A symbol's weight on a reel in the drawn window. Some forty cells a spin ask it, so the weights of the
    /// record in force are kept as a table.
    int resultWeight(int symbolType, int reel) const {
        const auto type = static_cast<unsigned>(symbolType);
        const auto onReel = static_cast<unsigned>(reel);
        return type < kWeighedTypes && onReel < kWeighedReels ? m_resultWeights[type][onReel]
                                                              : weightOutsideTable(symbolType, reel);
    }
    int fillerWeight(int symbolType, int reel) const;

private:
    /// The types and reels whose weights are kept as a table: the pay symbols, the scatter, the bonus and the
    /// wild, on as many reels as the largest window has; any other is read from the record.
    static constexpr unsigned kWeighedTypes = SYMBOL_WILD + 1;
    static constexpr unsigned kWeighedReels = 6;

    static int weightOf(const CsvLevelsInfo& record, int symbolType, int reel);
    int weightOutsideTable(int symbolType, int reel) const {
        return weightOf(*m_csvLevelInfo, symbolType, reel);
    }
    /// Publishes a record, and the table of its weights.
    void publish(std::shared_ptr<const CsvLevelsInfo> record);

    const std::vector<LevelSetting>& settingsOf(const std::string& fileName);
    bool apply(const std::string& fileName, bool clearFirst);

    std::shared_ptr<const CsvLevelsInfo> m_csvLevelInfo;
    std::array<std::array<int, kWeighedReels>, kWeighedTypes> m_resultWeights{};
    std::map<std::string, std::vector<LevelSetting>> m_parsedFiles;
};
