#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads data files, plain or scrambled, through the search paths.
class FileLoadUtil {
public:
    /// A file that begins with this and goes on is scrambled with AppSettings::tableKey.
    static constexpr std::string_view kScrambleMarker = "ootbgwpla";

    static FileLoadUtil* shareFileLoadUtil();

    /// The lines of the plain content up to its first zero byte. Empty lines are skipped, and a line keeps a
    /// trailing "\r". No lines for a file that cannot be read.
    std::vector<std::string> getDataLines(const std::string& fileName) const;
};
