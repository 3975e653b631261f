#pragma once

#include "state/SqlStatement.h"

#include <map>
#include <memory>
#include <mutex>

struct sqlite3;
class SaveDataThread;
class SqlConnection;

/// The game's one database. Each owner of a table creates it and writes its own statements.
///
/// A statement that fails is logged and reported as a content fault; the caller reads its default or finds
/// the row unchanged. A statement run here waits for the batches that the save thread was given before it,
/// so an older batch never overwrites it.
class SqliteDataCenter {
public:
    static constexpr std::string_view kFileName = "quillmoss_db";
    /// Posted on the main thread, once a run, when a write fails because the profile's storage is full or
    /// cannot be written, with the database's result code; the settings store's owner posts it with none.
    static constexpr const char* kMsgCannotSave = "progress_cannot_be_saved";

    /// Every cell, row after row. NULL reads as the empty text.
    using Cells = std::vector<std::string>;
    /// Cells by column name.
    using Row = std::map<std::string, std::string>;

    static SqliteDataCenter* getInstance();
    /// Stores what is queued, closes the database and forgets the instance.
    static void destoryInstance();

    SqliteDataCenter();
    ~SqliteDataCenter();

    /// Opens a file of the profile in place of the one that is open. Without a profile folder it closes the
    /// database and reports that.
    void openDBWithName(std::string_view fileName);
    /// Stores what is queued and stops the save thread first.
    void closeDB();
    /// Goes on with a copy in memory and writes the file no more; batches then run as they are pushed.
    /// For simulations.
    void keepInMemory();

    /// Names the connection open now. It changes whenever the database is opened again, salvaged, moved to
    /// memory or closed, and a new instance never takes an old one's: an owner that made its tables on one
    /// connection knows to make them again on the next. 0 when closed.
    std::uint64_t opening() const;

    bool isExistTableByName(std::string_view table);
    /// Runs the statement unless the table exists.
    void createTable(const SqlStatement& statement, std::string_view table);
    /// Runs the statement if the table exists.
    void deleteTable(const SqlStatement& statement, std::string_view table);

    // Each tells whether it succeeded.
    bool insertData(const SqlStatement& statement);
    bool updateData(const SqlStatement& statement);
    bool deleteData(const SqlStatement& statement);
    /// One transaction, rolled back if any statement fails.
    bool updateDatas(const SqlBatch& batch);

    // Each gives an SQLite result code. Hold `lock` from the one to the other.
    int beginTransaction();
    int comitTransaction(int rollBack);

    /// The first cell of the last row as a number; 0 when there is no row.
    int searchDataCount(const SqlStatement& query);
    Cells searchWhereData(const SqlStatement& query);
    std::vector<Row> searchData(const SqlStatement& query);

    // The first cell, or the fallback when there is none.
    static int getInt(const Cells& cells, int fallback);
    static std::int64_t getInt64_t(const Cells& cells, std::int64_t fallback);
    static std::string getString(const Cells& cells, std::string_view fallback);

    /// Keeps the save thread off the connection. Do not push a batch and then run a statement under it.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> lock();
    /// The raw connection, to be used under `lock`; null when closed.
    sqlite3* getDataBase();

private:
    friend class SaveDataThread;

    /// The connection, once the save thread has run all that it was given.
    SqlConnection& settled();
    /// For a write: what waits in the save thread for its retry is stored first, so that nothing lands out of
    /// order. Null when that still cannot be, and the write is refused with it.
    SqlConnection* forWriting();

    std::unique_ptr<SqlConnection> m_connection;
    std::unique_ptr<SaveDataThread> m_saveThread;
};
