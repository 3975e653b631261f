/*
 * Runs SQL on one SQLite handle under a recursive lock, so that methods can call each other while
 * a whole batch stays undivided. `run` is the common path: it reopens a file that has become
 * writable, picks kept or one-time preparation, and reports what fails. Failures for want of
 * storage are also flagged for the save thread and announced to the main thread. `runBatch` wraps
 * its statements in `begin` and `finish`, which rolls back when asked to or when a commit is
 * refused.
 */
#include "state/SqlConnection.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "state/SqliteDataCenter.h"

#include <sqlite3.h>
#include <unistd.h>

namespace {

/// The save thread's news reaches the main thread after HTTP's answers of the same frame.
constexpr int kSavingLane = 2;

constexpr const char* kBegin = "begin transaction";
constexpr const char* kCommit = "commit transaction";
constexpr const char* kRollBack = "rollback transaction";

/// The steps of a transaction, which every batch takes, are prepared once like the statements with values.
bool isKeptPrepared(const SqlStatement& statement) {
    return !statement.values.empty() || statement.text == kBegin || statement.text == kCommit ||
           statement.text == kRollBack;
}

void report(std::string_view failure, int code, std::string_view reason, std::string_view subject) {
    engine::log::fault("{}，错误码:{}，错误原因:{} ({})", failure, code, reason, subject);
}

int bindValue(sqlite3_stmt* statement, int position, const SqlStatement::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, position, *real);
    }
    const auto& text = std::get<std::string>(value);
    // SQLite keeps only a pointer to the text, so the value must outlive the stepping; `runBound`
    // clears the bindings before it returns.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int stepThrough(sqlite3_stmt* statement, const SqlConnection::RowReader& onRow) {
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        if (onRow) {
            onRow(statement);
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Counts from 1 and across all connections, which leaves 0 to mean closed.
std::uint64_t nextOpening() {
    static std::atomic<std::uint64_t> openings = 0;
    return ++openings;
}

} // namespace

void SqlConnection::open(const std::string& path) {
    const auto guard = lock();
    close();
    m_path = path;
    if (const int code = sqlite3_open(path.c_str(), &m_database); code != SQLITE_OK) {
        report("打开数据库失败", code, sqlite3_errstr(code), path);
        // SQLite usually gives a handle even when opening fails; it is released here, and the null
        // handle then marks the connection as closed.
        close();
        return;
    }
    // A backup tool, or a test, may be reading the file just now.
    constexpr int kBusyMilliseconds = 2000;
    sqlite3_busy_timeout(m_database, kBusyMilliseconds);
    m_opening = nextOpening();
}

bool SqlConnection::isSound() {
    const auto guard = lock();
    if (m_database == nullptr) {
        return false;
    }
    std::string verdict;
    // Goes past `run`, so a damaged file is neither reported as a fault nor taken for a lack of
    // storage.
    const int code = runText("pragma integrity_check(1)", [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        verdict = text != nullptr ? text : "";
    });
    if (code != SQLITE_OK || verdict != "ok") {
        engine::log::warning("The database fails its check: {}",
                             code != SQLITE_OK ? sqlite3_errmsg(m_database) : verdict);
        return false;
    }
    return true;
}

void SqlConnection::close() {
    const auto guard = lock();
    // Prepared statements belong to the handle and are finalized before it; one left over would
    // keep the old database open behind `sqlite3_close_v2`.
    for (const auto& [text, statement] : m_prepared) {
        sqlite3_finalize(statement);
    }
    m_prepared.clear();
    sqlite3_close_v2(std::exchange(m_database, nullptr));
    m_opening = 0;
    m_inMemory = false;
    // The next connection announces its first storage failure anew.
    m_cannotSave = false;
}

void SqlConnection::moveToMemory() {
    const auto guard = lock();
    sqlite3* copy = nullptr;
    sqlite3_open(":memory:", &copy);
    if (sqlite3_backup* backup =
            m_database ? sqlite3_backup_init(copy, "main", m_database, "main") : nullptr) {
        // Copies all pages in one step. With no database open there is no backup, and the copy
        // starts empty.
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    close();
    m_database = copy;
    // Set after `close`, which resets both this and the opening number.
    m_inMemory = true;
    m_opening = nextOpening();
}

/// A file that could not be written as it was opened is opened read-only, and stays so for the connection's
/// life: once it can be written again, a fresh connection stores what waits. Never inside a transaction.
void SqlConnection::reopenIfWritableAgain() {
    if (m_database == nullptr || m_inMemory || m_path.empty() ||
        sqlite3_db_readonly(m_database, "main") != 1 || sqlite3_get_autocommit(m_database) == 0 ||
        ::access(m_path.c_str(), W_OK) != 0) {
        return;
    }
    const std::string path = m_path;
    open(path);
    if (m_database != nullptr && sqlite3_db_readonly(m_database, "main") == 0) {
        engine::log::info("The database can be written again");
    }
}

int SqlConnection::run(const SqlStatement& statement, std::string_view failure, const RowReader& onRow) {
    const auto guard = lock();
    // May replace the handle or lose it, so the test for null comes after.
    reopenIfWritableAgain();
    if (m_database == nullptr) {
        report(failure, SQLITE_MISUSE, "the database is closed", statement.text);
        return SQLITE_MISUSE;
    }
    const int code = isKeptPrepared(statement) ? runBound(statement, onRow) : runText(statement.text, onRow);
    if (code != SQLITE_OK) {
        // `SQLITE_RANGE` can come from this class's own count of parameters, of which the handle's
        // last message knows nothing.
        report(failure, code, code == SQLITE_RANGE ? sqlite3_errstr(code) : sqlite3_errmsg(m_database),
               statement.text);
        noteStorageFailure(code);
    }
    return code;
}

void SqlConnection::noteStorageFailure(int code) {
    // The low byte is the primary code: `SQLITE_IOERR_WRITE`, 778, gives 10, which is
    // `SQLITE_IOERR`.
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        break;
    default:
        return;
    }
    m_storageFailed = true;
    // The main thread is told once until the connection is closed, while the flag above is raised
    // at each failure for `takeStorageFailure`.
    if (!m_cannotSave.exchange(true)) {
        m_mainQueue.post([code] { engine::post(SqliteDataCenter::kMsgCannotSave, code); }, kSavingLane);
    }
}

/// The text may hold several statements.
int SqlConnection::runText(const std::string& text, const RowReader& onRow) {
    int code = SQLITE_OK;
    // Each preparation moves `rest` past one statement, and the first failure ends the loop. A
    // stretch of blanks or comments gives a null statement and is passed over.
    for (const char* rest = text.c_str(); code == SQLITE_OK && *rest != '\0';) {
        sqlite3_stmt* statement = nullptr;
        code = sqlite3_prepare_v2(m_database, rest, -1, &statement, &rest);
        if (statement != nullptr) {
            // No values reach this path, and SQLite would read unbound parameters as null, so such
            // a text is refused.
            code =
                sqlite3_bind_parameter_count(statement) == 0 ? stepThrough(statement, onRow) : SQLITE_RANGE;
            sqlite3_finalize(statement);
        }
    }
    return code;
}

int SqlConnection::runBound(const SqlStatement& statement, const RowReader& onRow) {
    // A reference into the map, so the preparation below is kept for the next run; a failed one
    // leaves null and is tried again. `onRow` must not run the same text, since it would rebind
    // and reset the statement being read.
    sqlite3_stmt*& prepared = m_prepared[statement.text];
    int code = SQLITE_OK;
    if (prepared == nullptr) {
        code = sqlite3_prepare_v2(m_database, statement.text.c_str(), -1, &prepared, nullptr);
        if (code != SQLITE_OK) {
            return code;
        }
    }
    // Two `?` with one value end here, before anything is bound.
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(statement.values)) {
        return SQLITE_RANGE;
    }
    for (int i = 0; code == SQLITE_OK && i < std::ssize(statement.values); ++i) {
        code = bindValue(prepared, i + 1, statement.values[i]);
    }
    if (code == SQLITE_OK) {
        code = stepThrough(prepared, onRow);
    }
    // Also after a failure: a statement left unreset could hold its lock on the file and would
    // refuse new bindings.
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return code;
}

// The lock is let go on return, so `runBatch` holds its own from here to `finish`.
int SqlConnection::begin() {
    return run(kBegin, "开始事务记录失败");
}

int SqlConnection::finish(bool rollBack) {
    const auto guard = lock();
    if (rollBack) {
        // A full disk may already have rolled the transaction back.
        const bool isOpen = m_database != nullptr && sqlite3_get_autocommit(m_database) == 0;
        return isOpen ? run(kRollBack, "回滚事务记录失败") : SQLITE_OK;
    }
    const int code = run(kCommit, "提交事务记录失败");
    // A refused commit leaves its transaction open, and every later write would vanish into it.
    if (code != SQLITE_OK && m_database != nullptr && sqlite3_get_autocommit(m_database) == 0) {
        // Goes one level deep, as the rollback branch never calls `finish`. The commit's code is
        // still what is returned.
        finish(true);
    }
    return code;
}

bool SqlConnection::runBatch(const SqlBatch& batch) {
    if (batch.empty()) {
        return true;
    }
    const auto guard = lock();
    reopenIfWritableAgain();
    begin();
    bool failed = false;
    for (const SqlStatement& statement : batch) {
        failed |= run(statement, "修改记录失败") != SQLITE_OK;
    }
    // A rollback that works gives `SQLITE_OK`, so `failed` is asked as well: if the second of
    // three statements fails, the third is still tried, all are undone, and the answer is false.
    return finish(failed) == SQLITE_OK && !failed;
}
