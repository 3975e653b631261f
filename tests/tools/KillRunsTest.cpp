// A killed child cannot clean up after itself: what its game and its stand-in made in TMPDIR, the throwaway
// profile and the dated copies of an event's archive, must go with it.

#include "tools/driver/KillRuns.h"
#include "tools/driver/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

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

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Four kills: a machine's spins, and then the random tapper from the lobby, whose event downloads have the
// stand-in make dated copies.
TEST(KillRunsTest, LeavesNothingInTmpdir) {
    const TempFolder scratch;
    KillReport report;
    {
        const TmpdirAt tmpdir(scratch.path());
        report = killAtRandom({.kills = 4, .seed = 1});
    }
    EXPECT_THAT(report.failures, testing::IsEmpty()) << report.toJson();
    EXPECT_THAT(namesIn(scratch.path()), testing::IsEmpty());
}

} // namespace
