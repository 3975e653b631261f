#include "social/MailStore.h"

#include "state/RewardMarks.h"
#include "state/SqliteDataCenter.h"

namespace MailStore {
namespace {

constexpr const char* kTable = "InboxInfo";
constexpr const char* kUsedTable = "InboxUsed";

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

/// Runs the statements with the payment of the reward that is being paid, or at once.
void storePaying(SqlBatch statements) {
    if (!RewardMarks::shared().hold(statements)) {
        database().updateDatas(statements);
    }
}

} // namespace

bool open() {
    const bool existed = database().isExistTableByName(kTable);
    database().createTable("create table InboxInfo(id integer primary key, jsonInfo VARCHAR(8000))", kTable);
    database().createTable("create table InboxUsed(id integer primary key)", kUsedTable);
    return existed;
}

void insert(std::int64_t id, const std::string& text) {
    database().insertData({"insert or ignore into InboxInfo(id, jsonInfo) values(?, ?)", id, text});
}

bool contains(std::int64_t id) {
    return database().searchDataCount({"select count(*) from InboxInfo where id = ?", id}) > 0;
}

int count() {
    return database().searchDataCount("select count(*) from InboxInfo");
}

void erase(std::int64_t id) {
    // A mail claimed goes in one step with its gift.
    SqlBatch deletion{{"delete from InboxInfo where id = ?", id}};
    if (!RewardMarks::shared().hold(deletion)) {
        database().deleteTable(deletion.front(), kTable);
    }
}

void markUsed(std::int64_t id) {
    storePaying({{"insert or ignore into InboxUsed(id) values(?)", id}});
}

bool wasUsed(std::int64_t id) {
    return database().isExistTableByName(kUsedTable) &&
           database().searchDataCount({"select count(*) from InboxUsed where id = ?", id}) > 0;
}

std::vector<Mail> readAll() {
    std::vector<Mail> mails;
    for (const std::string& text : database().searchWhereData("select jsonInfo from InboxInfo order by id")) {
        if (std::optional<Mail> mail = Mail::from(engine::Json::parse(text).value_or(engine::Json()))) {
            mails.push_back(std::move(*mail));
        }
    }
    return mails;
}

} // namespace MailStore
