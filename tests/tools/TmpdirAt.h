// Points TMPDIR elsewhere for a test, to see what is left in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Points TMPDIR at `folder` while it lives.
class TmpdirAt {
public:
    explicit TmpdirAt(const std::string& folder) {
        if (const char* was = std::getenv("TMPDIR")) {
            m_was = was;
        }
        setenv("TMPDIR", folder.c_str(), 1);
    }
    TmpdirAt(const TmpdirAt&) = delete;
    TmpdirAt& operator=(const TmpdirAt&) = delete;
    ~TmpdirAt() {
        if (m_was) {
            setenv("TMPDIR", m_was->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> m_was;
};

inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}
