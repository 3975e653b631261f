/*
 * Opens a profile's SQLite file on its own connection and answers small queries from it as text.
 * The constructor settles whether there is a connection, the query methods share that one handle,
 * and the destructor closes it. Each query prepares, steps and finalizes a statement of its own,
 * so no call leaves a cursor open for the next.
 */
#include "tools/driver/SavedDatabase.h"

#include "engine/io/Files.h"
#include "state/SqliteDataCenter.h"

#include <sqlite3.h>

namespace {

std::string textOf(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // An SQL NULL arrives as a null pointer, from which no std::string may be built, so it reads
    // as empty text. `cell` thus gives "" for a NULL and none for a missing row.
    return text ? text : "";
}

} // namespace

SavedDatabase::SavedDatabase(const std::string& profile) {
    const std::string path = profile + std::string(SqliteDataCenter::kFileName);
    m_exists = engine::Files::isFile(path);
    // Without SQLITE_OPEN_CREATE no empty database is made here. A failed open can still hand back
    // a handle that must be closed; nulling it afterwards makes `isOpen` false and the
    // destructor's close a no-op.
    if (m_exists && sqlite3_open_v2(path.c_str(), &m_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_database);
        m_database = nullptr;
    }
}

SavedDatabase::~SavedDatabase() {
    sqlite3_close_v2(m_database);
}

std::optional<std::string> SavedDatabase::cell(const char* query) const {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> cell;
    if (sqlite3_prepare_v2(m_database, query, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        cell = textOf(statement, 0);
    }
    // Reached on failure too: finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return cell;
}

std::vector<std::pair<std::string, std::string>> SavedDatabase::pairs(const char* query) const {
    std::vector<std::pair<std::string, std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database, query, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace_back(textOf(statement, 0), textOf(statement, 1));
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

std::optional<std::string> SavedDatabase::userValue(std::string_view key) const {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> value;
    // Parameters count from 1, columns from 0. The key goes in with its length because a
    // string_view need not end in a NUL.
    if (sqlite3_prepare_v2(m_database, "select Value from userInfo where Key = ?", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = textOf(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}
