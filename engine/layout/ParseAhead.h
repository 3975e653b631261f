// Parses a scene's layouts and fonts before the frame that builds it.
#pragma once

#include <chrono>
#include <deque>
#include <set>
#include <string>

namespace engine {

/// Parses layouts, the layouts nested in them and the bitmap fonts that their labels name into their caches
/// ahead of the build that reads them, a file at a time for as long as a frame can spare, so that the build
/// finds them parsed. A file that is missing is left for the build to report.
class ParseAhead {
public:
    /// Each file is parsed once, however often it is named.
    void addLayout(std::string_view name);
    void addFont(std::string_view name);
    /// Parses files until `budget` is spent, at least one; true while some are left.
    bool step(std::chrono::microseconds budget);
    /// Parses what is left.
    void finish();
    bool isDone() const { return m_queue.empty(); }

private:
    struct File {
        std::string name;
        bool isFont = false;
    };

    void add(std::string_view name, bool isFont);
    void parse(const File& file);

    std::deque<File> m_queue;
    std::set<std::string, std::less<>> m_named;
};

} // namespace engine
