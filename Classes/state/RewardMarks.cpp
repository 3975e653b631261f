#include "state/RewardMarks.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/io/Settings.h"
#include "state/SqliteDataCenter.h"
#include "util/NumAddAndSub.h"

namespace {

constexpr std::string_view kTable = "pendingMarks";

/// How a value is kept in its text column.
enum class Kind { Number = 0, Flag = 1, Text = 2 };

engine::Settings& settings() {
    return engine::Settings::shared();
}

SqliteDataCenter& database() {
    return *SqliteDataCenter::getInstance();
}

} // namespace

RewardMarks::Paying::Paying(std::vector<Mark> marks) {
    std::vector<Mark>& staged = shared().m_staged;
    staged.insert(staged.end(), std::make_move_iterator(marks.begin()), std::make_move_iterator(marks.end()));
}

RewardMarks::Paying::~Paying() {
    RewardMarks& marks = shared();
    if (!marks.m_staged.empty()) {
        marks.write(marks.m_staged);
        marks.m_staged.clear();
        settings().flush();
    }
}

RewardMarks& RewardMarks::shared() {
    return engine::Registry::get<RewardMarks>();
}

void RewardMarks::recover() {
    if (!database().isExistTableByName(kTable)) {
        return;
    }
    std::vector<Mark> marks;
    for (const SqliteDataCenter::Row& row :
         database().searchData("select Key, Kind, Value from pendingMarks")) {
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
        }
    }
    if (marks.empty()) {
        return;
    }
    engine::log::info("{} marks of a paid reward were not written before the game ended; writing them now",
                      marks.size());
    write(marks);
    if (settings().flush()) {
        database().deleteData("delete from pendingMarks");
    }
}

bool RewardMarks::journal(SqlBatch& batch) {
    if (m_staged.empty()) {
        return false;
    }
    reach(Moment::BeforePayment);
    batch.emplace_back(
        "create table if not exists pendingMarks(Key text primary key, Kind integer, Value text)");
    for (const Mark& mark : m_staged) {
        std::visit(
            [&]<class Held>(const Held& value) {
                if constexpr (std::is_same_v<Held, bool>) {
                    batch.push_back({"insert or replace into pendingMarks values (?,?,?)", mark.key,
                                     static_cast<int>(Kind::Flag), value ? 1 : 0});
                } else if constexpr (std::is_same_v<Held, std::string>) {
                    batch.push_back({"insert or replace into pendingMarks values (?,?,?)", mark.key,
                                     static_cast<int>(Kind::Text), value});
                } else {
                    batch.push_back({"insert or replace into pendingMarks values (?,?,?)", mark.key,
                                     static_cast<int>(Kind::Number), value});
                }
            },
            mark.value);
    }
    m_journaled = std::move(m_staged);
    m_staged.clear();
    return true;
}

void RewardMarks::settle() {
    if (m_journaled.empty()) {
        return;
    }
    reach(Moment::AfterPayment);
    write(m_journaled);
    // A journal that is not cleared is written again at the next start, which does no harm.
    if (settings().flush()) {
        reach(Moment::AfterMarks);
        SqlBatch clearing;
        for (const Mark& mark : m_journaled) {
            clearing.push_back({"delete from pendingMarks where Key = ?", mark.key});
        }
        database().updateDatas(clearing);
    }
    m_journaled.clear();
}

void RewardMarks::write(const std::vector<Mark>& marks) const {
    for (const Mark& mark : marks) {
        std::visit(
            [&]<class Held>(const Held& value) {
                if constexpr (std::is_same_v<Held, bool>) {
                    settings().setBool(mark.key, value);
                } else if constexpr (std::is_same_v<Held, std::string>) {
                    settings().setString(mark.key, value);
                } else {
                    settings().setInt64(mark.key, value);
                }
            },
            mark.value);
    }
}

void RewardMarks::reach(Moment moment) const {
    if (onMoment) {
        onMoment(moment);
    }
}
