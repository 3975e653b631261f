#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

/// A profile's database read from its file, as the next start would find it, and with no game running: what a
/// kill or a quit left there. Opening it rolls back what a kill left half done, as the game's next start
/// would.
class SavedDatabase {
public:
    /// `profile` ends in '/'.
    explicit SavedDatabase(const std::string& profile);
    SavedDatabase(const SavedDatabase&) = delete;
    SavedDatabase& operator=(const SavedDatabase&) = delete;
    ~SavedDatabase();

    /// Whether the profile has a database at all.
    bool exists() const { return m_exists; }
    bool isOpen() const { return m_database != nullptr; }

    /// The first cell of the first row that `query` gives; none without a row.
    std::optional<std::string> cell(const char* query) const;
    /// The first two cells of every row that `query` gives.
    std::vector<std::pair<std::string, std::string>> pairs(const char* query) const;
    /// A value of the user record.
    std::optional<std::string> userValue(std::string_view key) const;

private:
    bool m_exists = false;
    sqlite3* m_database = nullptr;
};
