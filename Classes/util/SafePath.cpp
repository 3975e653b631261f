/*
 * Decides whether a name from outside may become a path in the profile, by combining a check of
 * its form with a list of reserved beginnings.
 */
#include "util/SafePath.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "util/BaseUtil.h"
#include "util/StringUtil.h"

namespace SafePath {

bool isPlainName(std::string_view name) {
    // The character is taken as unsigned because iscntrl is undefined for negative values, which
    // bytes above 127 may otherwise become.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c) != 0; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool isProtectedName(std::string_view name) {
    constexpr std::array kOwnFiles = {kDatabaseFile, kSettingsFile,  kCredentialsFile, kHostStateFile,
                                      kLockFile,     kStandinFolder, kUnpackingPrefix};
    // Some file systems ignore case, and journals and temporaries add a suffix.
    const std::string lower = BaseUtil::CustomerTolower(std::string(name));
    // Compares beginnings, so "Settings.json.tmp" is refused, as is any longer name that starts
    // like a reserved one.
    return std::ranges::any_of(kOwnFiles, [&](const char* own) { return lower.starts_with(own); });
}

bool isSafeName(std::string_view name) {
    return isPlainName(name) && !isProtectedName(name);
}

bool isSafeRelativePath(std::string_view path) {
    // Each component is tested by itself, so "a/../b" and "a/settings.json" are both refused.
    return !path.empty() && std::ranges::all_of(StringUtil::tokenizeStr(path, "/"), isSafeName);
}

} // namespace SafePath
