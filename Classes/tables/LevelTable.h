#pragma once

#include "tables/CsvLevelsInfo.h"
#include "tables/LevelTableKeys.h"

#include <map>
#include <memory>

/// The record of the machine in play. Every change publishes a new record, so a snapshot never changes under
/// its reader. Parsed files are kept, so going back to a tier during play touches no file.
class LevelTable {
public:
    const std::shared_ptr<const CsvLevelsInfo>& snapshot() const { return m_csvLevelInfo; }

    void edit(const LevelSetting& change);
    void clear();
    /// Lays a file's rows over the record. False, with nothing changed, when it has none.
    bool overlay(const std::string& fileName);
    /// The same on a cleared record; false, with nothing changed, too when the
    /// record would have no pay lines or no slot mode.
    bool reload(const std::string& fileName);
    /// Has the files read again, since a download may have replaced them.
    void forgetFiles() { m_parsedFiles.clear(); }

    int resultWeight(int symbolType, int reel) const;
    int fillerWeight(int symbolType, int reel) const;

private:
    const std::vector<LevelSetting>& settingsOf(const std::string& fileName);
    bool apply(const std::string& fileName, bool clearFirst);

    std::shared_ptr<const CsvLevelsInfo> m_csvLevelInfo = std::make_shared<const CsvLevelsInfo>();
    std::map<std::string, std::vector<LevelSetting>> m_parsedFiles;
};
