#pragma once

#include "state/SqlStatement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

/// The settings that record a reward as taken (a collect time, a streak, a claimed flag), written together
/// with the balance that pays it, so that a kill never leaves the reward paid and still to take, or taken and
/// unpaid.
///
/// A reward stages its marks with a `Paying` and then grants as usual. The next balance or gems that is
/// stored at once carries the marks in its own transaction, into the table `pendingMarks`; then they are
/// written to the settings store, under their usual keys, and their rows are cleared. A start that finds rows
/// left copies them into the settings store again, which sets what was already set. Main thread only.
class RewardMarks {
public:
    using Value = std::variant<std::int64_t, bool, std::string>;
    struct Mark {
        std::string key;
        Value value;
    };

    /// The moments of a paid write, where a test may stop the run as a kill would.
    enum class Moment {
        BeforePayment, ///< Nothing of the reward is stored yet.
        AfterPayment,  ///< The balance and the journaled marks are stored; the settings are not yet.
        AfterMarks,    ///< The settings are flushed; the journal is not yet cleared.
    };

    /// Stages marks for the next payment. One that no payment carries is written when it ends.
    class Paying {
    public:
        explicit Paying(std::vector<Mark> marks);
        ~Paying();
        Paying(const Paying&) = delete;
        Paying& operator=(const Paying&) = delete;
    };

    static RewardMarks& shared();

    /// Copies into the settings store what a killed run journaled and did not clear.
    void recover();

    /// Appends the staged marks' journal to a payment's batch. False when none is staged.
    bool journal(SqlBatch& batch);
    /// After the payment's batch has been stored: writes the marks to the settings and clears their journal.
    void settle();

    /// Called at each moment of a paid write.
    std::function<void(Moment)> onMoment;

private:
    void write(const std::vector<Mark>& marks) const;
    void reach(Moment moment) const;

    std::vector<Mark> m_staged;
    std::vector<Mark> m_journaled;
};
