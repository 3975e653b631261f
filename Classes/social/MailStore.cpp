#include "social/MailStore.h"

#include "engine/core/Log.h"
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
    // A damaged or restored database may hold a mail that was used, or one under another id than its own,
    // which collecting could not delete: neither is read, so that none pays twice.
    const SqliteDataCenter::Cells cells = database().searchWhereData(
        database().isExistTableByName(kUsedTable)
            ? "select id, jsonInfo from InboxInfo where id not in (select id from InboxUsed) order by id"
            : "select id, jsonInfo from InboxInfo order by id");
    std::vector<Mail> mails;
    for (std::size_t at = 0; at + 1 < cells.size(); at += 2) {
        std::optional<Mail> mail = Mail::from(engine::Json::parse(cells[at + 1]).value_or(engine::Json()));
        if (mail && std::to_string(mail->id) == cells[at]) {
            mails.push_back(std::move(*mail));
        } else if (mail) {
            engine::log::error("The stored mail {} is passed over: it is kept under the id {}", mail->id,
                               cells[at]);
        }
    }
    return mails;
}

} // namespace MailStore
