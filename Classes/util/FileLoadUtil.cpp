/*
 * Reads a data file through BaseUtil, which gets the key and marker for scrambled content, and
 * splits the text into lines.
 */
#include "util/FileLoadUtil.h"

#include "engine/core/Registry.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/StringUtil.h"

FileLoadUtil* FileLoadUtil::shareFileLoadUtil() {
    return &engine::Registry::get<FileLoadUtil>();
}

std::vector<std::string> FileLoadUtil::getDataLines(const std::string& fileName) const {
    const auto content = BaseUtil::getFileData(fileName, AppSettings::current().tableKey, kScrambleMarker);
    if (!content) {
        return {};
    }
    // Without a zero byte, find gives npos and substr keeps everything.
    auto lines = StringUtil::tokenizeStr(std::string_view(*content).substr(0, content->find('\0')), "\n");
    std::erase(lines, std::string());
    return lines;
}
