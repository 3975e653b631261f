#include "state/RewardMarks.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "state/SqliteDataCenter.h"
#include "util/NumAddAndSub.h"

namespace {

constexpr std::string_view kTable = "pendingMarks";
/// The last value of each setting that a paid reward marked, kept with its payment and never cleared: what a
/// settings file that could not be read held of the rewards taken.
constexpr std::string_view kTakenTable = "takenMarks";

/// How a value is kept in its text column.
enum class Kind { Number = 0, Flag = 1, Text = 2, File = 3 };

engine::Settings& settings() {
    return engine::Settings::shared();
}

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

/// How many writes the marks take: one a file, and one for all the settings.
std::size_t writesOf(const std::vector<RewardMarks::Mark>& marks) {
    std::size_t files = 0;
    bool settingsToo = false;
    for (const RewardMarks::Mark& mark : marks) {
        const bool isFile = std::holds_alternative<RewardMarks::File>(mark.value);
        files += isFile ? 1 : 0;
        settingsToo |= !isFile;
    }
    return files + (settingsToo ? 1 : 0);
}

/// A value as its text column keeps it.
std::pair<Kind, SqlStatement::Value> storedForm(const RewardMarks::Value& value) {
    return std::visit(
        []<class Held>(const Held& held) -> std::pair<Kind, SqlStatement::Value> {
            if constexpr (std::is_same_v<Held, bool>) {
                return {Kind::Flag, std::int64_t{held ? 1 : 0}};
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return {Kind::Text, held};
            } else if constexpr (std::is_same_v<Held, RewardMarks::File>) {
                return {Kind::File, held.contents};
            } else {
                return {Kind::Number, held};
            }
        },
        value);
}

} // namespace

RewardMarks::Paying::Paying(std::vector<Mark> marks) {
    RewardMarks& shared = RewardMarks::shared();
    ++shared.m_open;
    for (Mark& mark : marks) {
        shared.stage(std::move(mark));
    }
}

RewardMarks::Paying::~Paying() {
    RewardMarks& shared = RewardMarks::shared();
    if (--shared.m_open == 0) {
        shared.pay();
    }
}

void RewardMarks::Paying::add(Mark mark) {
    shared().stage(std::move(mark));
}

RewardMarks& RewardMarks::shared() {
    return engine::Registry::get<RewardMarks>();
}

namespace {

/// The marks of a table of them, as they were stored.
std::vector<RewardMarks::Mark> marksIn(std::string_view table) {
    std::vector<RewardMarks::Mark> marks;
    if (!database().isExistTableByName(table)) {
        return marks;
    }
    for (const SqliteDataCenter::Row& row :
         database().searchData(fmt::format("select Key, Kind, Value from {}", table))) {
        const std::string& text = row.at("Value");
        switch (static_cast<Kind>(NumAddAndSub::toInt64(row.at("Kind")))) {
        case Kind::Number:
            marks.push_back({row.at("Key"), NumAddAndSub::toInt64(text)});
            break;
        case Kind::Flag:
            marks.push_back({row.at("Key"), text == "1"});
            break;
        case Kind::Text:
            marks.push_back({row.at("Key"), text});
            break;
        case Kind::File:
            marks.push_back({row.at("Key"), RewardMarks::File{text}});
            break;
        }
    }
    return marks;
}

} // namespace

void RewardMarks::recover() {
    if (std::vector<Mark> marks = marksIn(kTable); !marks.empty()) {
        engine::log::info(
            "{} marks of a paid reward were not written before the game ended; writing them now",
            marks.size());
        if (write(marks)) {
            database().deleteData("delete from pendingMarks");
        }
    }
    if (!settings().keptAside()) {
        return;
    }
    // The settings lost with a damaged file would offer again a reward that was taken and paid (the day's
    // bonus, the hourly bonus), so each one's last mark comes back where the file kept none.
    std::vector<Mark> lost = marksIn(kTakenTable);
    std::erase_if(lost, [](const Mark& mark) { return settings().has(mark.key); });
    if (lost.empty()) {
        return;
    }
    std::string keys;
    for (const Mark& mark : lost) {
        keys += (keys.empty() ? "" : ", ") + mark.key;
    }
    engine::log::warning(
        "The settings file could not be read: {} marks of rewards already taken are restored "
        "from the database ({})",
        lost.size(), keys);
    write(lost);
}

bool RewardMarks::hold(SqlBatch& payment) {
    if (m_open == 0) {
        return false;
    }
    m_held.insert(m_held.end(), std::make_move_iterator(payment.begin()),
                  std::make_move_iterator(payment.end()));
    return true;
}

void RewardMarks::store(Mark mark) {
    if (m_open > 0) {
        stage(std::move(mark));
    } else {
        setBack({std::move(mark)});
    }
}

void RewardMarks::keep(std::vector<Mark> marks) {
    if (m_open > 0) {
        for (Mark& mark : marks) {
            stage(std::move(mark));
        }
        m_keepsAll = true;
    } else if (!marks.empty()) {
        journal({}, marks);
    }
}

void RewardMarks::setBack(const std::vector<Mark>& marks) {
    keepAlso(marks);
    write(marks);
}

void RewardMarks::keepAlso(const std::vector<Mark>& marks) {
    // The kept values first: a game ended between the two writes has its kept value already moved on (an owed
    // prize settled, a new day's gift set back), which only ever loses the reward of that moment, never gives
    // it twice.
    SqlBatch keeping;
    for (const Mark& mark : marks) {
        const auto [kind, text] = storedForm(mark.value);
        if (kind != Kind::File && keptKeys().contains(mark.key)) {
            SqlStatement row("update takenMarks set Kind = ?, Value = ? where Key = ?");
            row.values = {std::int64_t{static_cast<int>(kind)}, text, mark.key};
            keeping.push_back(std::move(row));
        }
    }
    if (!keeping.empty()) {
        database().updateDatas(keeping);
    }
}

const std::set<std::string, std::less<>>& RewardMarks::keptKeys() {
    // Read once on each connection: most marks written without a payment (a task's toast, in every return
    // run) were never kept, and cost no statement.
    const std::uint64_t opening = database().opening();
    if (opening == 0 || opening != m_keptKeysOn) {
        m_keptKeys.clear();
        if (database().isExistTableByName(kTakenTable)) {
            for (std::string& key : database().searchWhereData("select Key from takenMarks")) {
                m_keptKeys.insert(std::move(key));
            }
        }
        m_keptKeysOn = opening;
    }
    return m_keptKeys;
}

const RewardMarks::Value* RewardMarks::staged(std::string_view key) const {
    const auto mark = std::ranges::find(m_staged, key, &Mark::key);
    return mark != m_staged.end() ? &mark->value : nullptr;
}

void RewardMarks::stage(Mark mark) {
    // A later write of the same key replaces the earlier one: the file or setting ends with its last value.
    const auto same = std::ranges::find(m_staged, mark.key, &Mark::key);
    if (same != m_staged.end()) {
        *same = std::move(mark);
    } else {
        m_staged.push_back(std::move(mark));
    }
}

void RewardMarks::pay() {
    SqlBatch batch = std::move(m_held);
    std::vector<Mark> marks = std::move(m_staged);
    m_held.clear();
    m_staged.clear();
    const bool keepsAll = std::exchange(m_keepsAll, false);
    if (batch.empty() && !keepsAll && writesOf(marks) <= 1) {
        setBack(marks);
        return;
    }
    journal(std::move(batch), marks);
}

void RewardMarks::journal(SqlBatch&& batch, const std::vector<Mark>& marks) {
    reach(Moment::BeforePayment);
    if (marks.empty()) {
        database().updateDatas(batch);
        reach(Moment::AfterPayment);
        reach(Moment::AfterMarks);
        return;
    }
    // The tables are made once on each connection, with the first payment stored on it, rather than parsed
    // again with every payment. A batch that fails takes them back with it, and the next one makes them
    // again.
    const std::uint64_t opening = database().opening();
    const bool makesTables = opening == 0 || m_tablesMadeOn != opening;
    if (makesTables) {
        batch.emplace_back(
            "create table if not exists pendingMarks(Key text primary key, Kind integer, Value text)");
        batch.emplace_back(
            "create table if not exists takenMarks(Key text primary key, Kind integer, Value text)");
    }
    for (const Mark& mark : marks) {
        const auto [kind, text] = storedForm(mark.value);
        SqlStatement row("insert or replace into pendingMarks values (?,?,?)", mark.key,
                         static_cast<int>(kind));
        row.values.push_back(text);
        if (kind != Kind::File) {
            // A feature's file is not lost with the settings.
            SqlStatement taken("insert or replace into takenMarks values (?,?,?)", mark.key,
                               static_cast<int>(kind));
            taken.values.push_back(text);
            batch.push_back(std::move(taken));
        }
        batch.push_back(std::move(row));
    }
    const bool paid = database().updateDatas(batch);
    if (paid && makesTables) {
        m_tablesMadeOn = opening;
    }
    if (paid && opening != 0 && opening == m_keptKeysOn) {
        for (const Mark& mark : marks) {
            if (!std::holds_alternative<File>(mark.value)) {
                m_keptKeys.insert(mark.key);
            }
        }
    }
    reach(Moment::AfterPayment);
    // A journal that is not cleared is written again at the next start, which sets the same values.
    if (write(marks) && paid) {
        reach(Moment::AfterMarks);
        SqlBatch clearing;
        for (const Mark& mark : marks) {
            clearing.push_back({"delete from pendingMarks where Key = ?", mark.key});
        }
        database().updateDatas(clearing);
    }
}

bool RewardMarks::write(const std::vector<Mark>& marks) const {
    bool written = true;
    bool settingsToo = marks.empty();
    for (const Mark& mark : marks) {
        settingsToo |= !std::holds_alternative<File>(mark.value);
        std::visit(
            [&]<class Held>(const Held& value) {
                if constexpr (std::is_same_v<Held, bool>) {
                    settings().setBool(mark.key, value);
                } else if constexpr (std::is_same_v<Held, std::string>) {
                    settings().setString(mark.key, value);
                } else if constexpr (std::is_same_v<Held, File>) {
                    written &= engine::Files::writeFile(engine::Files::shared().writablePath() + mark.key,
                                                        value.contents);
                } else {
                    settings().setInt64(mark.key, value);
                }
            },
            mark.value);
    }
    return (!settingsToo || settings().flush()) && written;
}

void RewardMarks::reach(Moment moment) const {
    if (onMoment) {
        onMoment(moment);
    }
}
