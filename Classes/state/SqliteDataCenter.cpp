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

void SqliteDataCenter::openDBWithName(std::string_view fileName) {
    const std::string profile = engine::Files::shared().writablePath();
    if (profile.empty()) {
        // The name alone would open, or create, a database in whatever folder the game was started from.
        settled().close();
        engine::log::fault("打开数据库失败，错误码:{}，错误原因:{} ({})", SQLITE_CANTOPEN,
                           "no profile folder is set", fileName);
        return;
    }
    settled().open(profile + std::string(fileName));
}

void SqliteDataCenter::closeDB() {
    m_saveThread->stop();
    m_connection->close();
}

void SqliteDataCenter::keepInMemory() {
    m_saveThread->stop();
    m_connection->moveToMemory();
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
    } else if (settled().run(statement, "创建表失败") == SQLITE_OK) {
        engine::log::debug("------ 创建表成功！");
    }
}

void SqliteDataCenter::deleteTable(const SqlStatement& statement, std::string_view table) {
    if (isExistTableByName(table)) {
        settled().run(statement, "删除表失败");
    }
}

bool SqliteDataCenter::insertData(const SqlStatement& statement) {
    if (settled().run(statement, "插入记录失败") != SQLITE_OK) {
        return false;
    }
    engine::log::debug("==== 插入成功！");
    return true;
}

bool SqliteDataCenter::updateData(const SqlStatement& statement) {
    return settled().run(statement, "修改记录失败") == SQLITE_OK;
}

bool SqliteDataCenter::deleteData(const SqlStatement& statement) {
    return settled().run(statement, "删除记录失败") == SQLITE_OK;
}

bool SqliteDataCenter::updateDatas(const SqlBatch& batch) {
    return settled().runBatch(batch);
}

int SqliteDataCenter::beginTransaction() {
    return settled().begin();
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
