#include "state/SqliteDataCenter.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "state/SaveDataThread.h"
#include "state/SqlConnection.h"
#include "util/NumAddAndSub.h"

#include <sqlite3.h>

namespace {

std::string cellText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Moves a damaged file, and the journal that belongs to it, to a name that nothing reads. Gives that name,
/// or nothing when it cannot be moved.
std::string keepAside(const std::string& path) {
    std::string aside = path + ".bad";
    for (int copy = 2; engine::Files::isFile(aside) || engine::Files::isFolder(aside); ++copy) {
        aside = path + ".bad" + std::to_string(copy);
    }
    const std::string journal = path + "-journal";
    if (engine::Files::isFile(journal)) {
        engine::Files::rename(journal, aside + "-journal");
    }
    return engine::Files::rename(path, aside) ? aside : std::string();
}

std::string quotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) {
        quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    }
    return quoted + '"';
}

/// Runs a table's creation as the damaged file recorded it, if it is one statement that creates a table and
/// does nothing else.
bool createTableAs(sqlite3* database, const std::string& creation) {
    constexpr std::string_view kCreateTable = "create table ";
    if (creation.size() <= kCreateTable.size() ||
        sqlite3_strnicmp(creation.c_str(), kCreateTable.data(), static_cast<int>(kCreateTable.size())) != 0) {
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    bool created = sqlite3_prepare_v2(database, creation.c_str(), -1, &statement, &rest) == SQLITE_OK &&
                   statement != nullptr &&
                   std::string_view(rest).find_first_not_of(" \t\r\n;") == std::string_view::npos;
    created = created && sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return created;
}

/// Copies each table of the damaged file that can still be read whole into the new one, a transaction each.
void salvage(SqlConnection& connection, const std::string& damaged) {
    sqlite3* database = connection.handle();
    const auto guard = connection.lock();
    // A file cut short still says in its header how long it was, and SQLite then refuses all of it, the
    // pages that survived whole among them; told that the schema may be unsound, it reads what is there.
    sqlite3_exec(database, "pragma writable_schema = on", nullptr, nullptr, nullptr);
    sqlite3_stmt* attach = nullptr;
    sqlite3_prepare_v2(database, "attach database ? as damaged", -1, &attach, nullptr);
    sqlite3_bind_text(attach, 1, damaged.c_str(), -1, SQLITE_TRANSIENT);
    const int attached = sqlite3_step(attach);
    sqlite3_finalize(attach);
    if (attached != SQLITE_DONE) {
        sqlite3_exec(database, "pragma writable_schema = off", nullptr, nullptr, nullptr);
        engine::log::warning("Nothing can be read from {}", damaged);
        return;
    }
    std::vector<std::pair<std::string, std::string>> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(database,
                       "select name, sql from damaged.sqlite_master where type = 'table' and "
                       "name not like 'sqlite_%'",
                       -1, &list, nullptr);
    while (list != nullptr && sqlite3_step(list) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        if (name != nullptr && text != nullptr) {
            tables.emplace_back(name, text);
        }
    }
    sqlite3_finalize(list);
    for (const auto& [name, creation] : tables) {
        sqlite3_exec(database, "begin", nullptr, nullptr, nullptr);
        // SQLite copies a plain "select *" between tables of one shape page by page, indexes and all, and a
        // damaged index would come along; with a condition each row is inserted, and the indexes are built
        // anew from the rows.
        const bool copied = createTableAs(database, creation) &&
                            sqlite3_exec(database,
                                         ("insert into main." + quotedName(name) + " select * from damaged." +
                                          quotedName(name) + " where true")
                                             .c_str(),
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(database, copied ? "commit" : "rollback", nullptr, nullptr, nullptr);
        if (!copied) {
            engine::log::warning("The table {} could not be carried over from {}", name, damaged);
        }
    }
    sqlite3_exec(database, "detach database damaged", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "pragma writable_schema = off", nullptr, nullptr, nullptr);
}

/// SQLite keeps the last row number of each table that numbers its rows itself. A count that is no whole
/// number, below nothing or near the most a row number holds was damaged: at the most, every insert into that
/// table fails as a full disk, and with it every batch that holds one. Each such count is set back to its
/// table's rows; a sound one, even past them, stays.
void mendRowCounts(SqlConnection& connection) {
    constexpr std::int64_t kSoundCount = std::int64_t{1} << 62;
    sqlite3* database = connection.handle();
    const auto guard = connection.lock();
    std::vector<std::pair<std::string, std::string>> damaged;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(database,
                       "select name, quote(seq) from sqlite_sequence where typeof(seq) != 'integer' or "
                       "seq < 0 or seq >= ?1",
                       -1, &list, nullptr);
    sqlite3_bind_int64(list, 1, kSoundCount);
    while (list != nullptr && sqlite3_step(list) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
        const auto* count = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        damaged.emplace_back(name ? name : "", count ? count : "null");
    }
    sqlite3_finalize(list);
    for (const auto& [name, count] : damaged) {
        sqlite3_stmt* mend = nullptr;
        // Of a table that the file does not hold, the count is dropped.
        const bool isTable =
            !name.empty() &&
            sqlite3_prepare_v2(database, ("select max(rowid) from " + quotedName(name)).c_str(), -1, &mend,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(mend) == SQLITE_ROW;
        const std::int64_t rows = isTable ? sqlite3_column_int64(mend, 0) : 0;
        sqlite3_finalize(mend);
        sqlite3_stmt* store = nullptr;
        sqlite3_prepare_v2(database,
                           isTable ? "update sqlite_sequence set seq = ?2 where name = ?1"
                                   : "delete from sqlite_sequence where name = ?1",
                           -1, &store, nullptr);
        sqlite3_bind_text(store, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(store, 2, rows);
        const bool stored = sqlite3_step(store) == SQLITE_DONE;
        sqlite3_finalize(store);
        engine::log::warning("The row count of the table {} was {}: {}", name, count,
                             !stored   ? "it could not be mended"
                             : isTable ? "set back to its rows"
                                       : "dropped");
    }
}

template <class Value>
Value logFallback(Value fallback) {
    engine::log::debug("当前数据库中没有该字段的值,返回默认值 {}", fallback);
    return fallback;
}

} // namespace

SqliteDataCenter* SqliteDataCenter::getInstance() {
    return &engine::Registry::get<SqliteDataCenter>();
}

void SqliteDataCenter::destoryInstance() {
    engine::Registry::erase<SqliteDataCenter>();
}

SqliteDataCenter::SqliteDataCenter()
    : m_connection(std::make_unique<SqlConnection>()),
      m_saveThread(std::make_unique<SaveDataThread>(*m_connection)) {
    openDBWithName(kFileName);
}

SqliteDataCenter::~SqliteDataCenter() {
    closeDB();
}

SqlConnection& SqliteDataCenter::settled() {
    m_saveThread->waitUntilIdle();
    return *m_connection;
}

SqlConnection* SqliteDataCenter::forWriting() {
    SqlConnection& connection = settled();
    return m_saveThread->runWaiting() ? &connection : nullptr;
}

void SqliteDataCenter::openDBWithName(std::string_view fileName) {
    const std::string profile = engine::Files::shared().writablePath();
    if (profile.empty()) {
        // The name alone would open, or create, a database in whatever folder the game was started from.
        settled().close();
        engine::log::fault("打开数据库失败，错误码:{}，错误原因:{} ({})", SQLITE_CANTOPEN,
                           "no profile folder is set", fileName);
        return;
    }
    const std::string path = profile + std::string(fileName);
    SqlConnection& connection = settled();
    // An empty file opens as an empty database, and a folder as none: either is a record lost, not a first
    // start, and is kept aside as a damaged file is.
    const bool lost = engine::Files::isFolder(path) || engine::Files::fileSize(path) == 0u;
    if (lost) {
        engine::log::warning("The database {} is {}", path,
                             engine::Files::isFolder(path) ? "a folder" : "an empty file");
    } else {
        connection.open(path);
        if (connection.handle() == nullptr || !engine::Files::isFile(path)) {
            return;
        }
        if (connection.isSound()) {
            mendRowCounts(connection);
            return;
        }
    }
    // Writing on would only spread the damage. What can still be read is carried into a new file; a user
    // record that cannot is seeded again from the game-state file.
    connection.close();
    const std::string aside = keepAside(path);
    if (aside.empty()) {
        engine::log::error("The database {} is damaged and cannot be moved aside", path);
        connection.open(path);
        return;
    }
    engine::log::warning("The database {} is damaged: it is kept aside as {}, and a new one is begun", path,
                         aside);
    connection.open(path);
    if (lost) {
        // The record is nowhere else on the device: the player starts anew, or restores a cloud save.
        engine::log::warning("Nothing can be read from {}", aside);
        return;
    }
    salvage(connection, aside);
}

void SqliteDataCenter::closeDB() {
    m_saveThread->stop();
    m_connection->close();
}

void SqliteDataCenter::keepInMemory() {
    m_saveThread->stop();
    m_connection->moveToMemory();
}

std::uint64_t SqliteDataCenter::opening() const {
    return m_connection->opening();
}

bool SqliteDataCenter::isExistTableByName(std::string_view table) {
    bool exists = false;
    if (getDataBase() != nullptr) {
        settled().run({"select count(type) from sqlite_master where type = 'table' and name = ?", table},
                      "查询表是否存在失败",
                      [&](sqlite3_stmt* row) { exists = sqlite3_column_int(row, 0) > 0; });
    }
    return exists;
}

void SqliteDataCenter::createTable(const SqlStatement& statement, std::string_view table) {
    if (isExistTableByName(table)) {
        engine::log::debug("=-===== 当前表已经存在");
    } else if (SqlConnection* connection = forWriting();
               connection && connection->run(statement, "创建表失败") == SQLITE_OK) {
        engine::log::debug("------ 创建表成功！");
    }
}

void SqliteDataCenter::deleteTable(const SqlStatement& statement, std::string_view table) {
    if (SqlConnection* connection = isExistTableByName(table) ? forWriting() : nullptr) {
        connection->run(statement, "删除表失败");
    }
}

bool SqliteDataCenter::insertData(const SqlStatement& statement) {
    SqlConnection* connection = forWriting();
    if (!connection || connection->run(statement, "插入记录失败") != SQLITE_OK) {
        return false;
    }
    engine::log::debug("==== 插入成功！");
    return true;
}

bool SqliteDataCenter::updateData(const SqlStatement& statement) {
    SqlConnection* connection = forWriting();
    return connection && connection->run(statement, "修改记录失败") == SQLITE_OK;
}

bool SqliteDataCenter::deleteData(const SqlStatement& statement) {
    SqlConnection* connection = forWriting();
    return connection && connection->run(statement, "删除记录失败") == SQLITE_OK;
}

bool SqliteDataCenter::updateDatas(const SqlBatch& batch) {
    SqlConnection* connection = forWriting();
    return connection && connection->runBatch(batch);
}

int SqliteDataCenter::beginTransaction() {
    SqlConnection* connection = forWriting();
    return connection ? connection->begin() : SQLITE_FULL;
}

int SqliteDataCenter::comitTransaction(int rollBack) {
    return m_connection->finish(rollBack != 0);
}

int SqliteDataCenter::searchDataCount(const SqlStatement& query) {
    int count = 0;
    settled().run(query, "查询记录条数失败", [&](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); });
    return count;
}

SqliteDataCenter::Cells SqliteDataCenter::searchWhereData(const SqlStatement& query) {
    Cells cells;
    settled().run(query, "查询失败", [&](sqlite3_stmt* row) {
        for (int column = 0; column < sqlite3_column_count(row); ++column) {
            cells.push_back(cellText(row, column));
        }
    });
    return cells;
}

std::vector<SqliteDataCenter::Row> SqliteDataCenter::searchData(const SqlStatement& query) {
    std::vector<Row> rows;
    settled().run(query, "查询失败", [&](sqlite3_stmt* row) {
        Row& cells = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(row); ++column) {
            cells.emplace(sqlite3_column_name(row, column), cellText(row, column));
        }
    });
    return rows;
}

int SqliteDataCenter::getInt(const Cells& cells, int fallback) {
    return static_cast<int>(getInt64_t(cells, fallback));
}

std::int64_t SqliteDataCenter::getInt64_t(const Cells& cells, std::int64_t fallback) {
    return cells.empty() ? logFallback(fallback) : NumAddAndSub::toInt64(cells.front());
}

std::string SqliteDataCenter::getString(const Cells& cells, std::string_view fallback) {
    return cells.empty() ? std::string(logFallback(fallback)) : cells.front();
}

std::unique_lock<std::recursive_mutex> SqliteDataCenter::lock() {
    return settled().lock();
}

sqlite3* SqliteDataCenter::getDataBase() {
    return m_connection->handle();
}
