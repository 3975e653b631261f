#pragma once

#include "state/SqlStatement.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The settings that record a reward as taken (a collect time, a streak, a claimed flag), written together
/// with the balance that pays it, so that a kill never leaves the reward paid and still to take, or taken and
/// unpaid.
///
/// A reward stages its marks with a `Paying` and then grants as usual. The next balance or gems that is
/// stored at once carries the marks in its own transaction, into the table `pendingMarks`; then they are
/// written to the settings store, under their usual keys, and their rows are cleared. A start that finds rows
/// left copies them into the settings store again, which sets what was already set. The same transaction
/// keeps each setting's last value in `takenMarks`, which a start puts back when the settings file could not
/// be read and the value did not survive its damage. Main thread only.
///
/// A mark may also be a whole file of the profile (a feature's save), which is written in place of the
/// settings. Marks that span several files are journaled even when nothing is paid, since no one write
/// replaces them all.
class RewardMarks {
public:
    /// The whole text of a file, named by its path under the writable folder.
    struct File {
        std::string contents;
    };
    using Value = std::variant<std::int64_t, bool, std::string, File>;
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

    /// Holds the payments of its scope, and stores them with its marks when it ends. Marks that no payment
    /// carries are written to the settings store alone.
    class Paying {
    public:
        explicit Paying(std::vector<Mark> marks);
        ~Paying();
        Paying(const Paying&) = delete;
        /// One more mark, known once the prize has been granted.
        void add(Mark mark);
        Paying& operator=(const Paying&) = delete;
    };

    static RewardMarks& shared();

    /// Copies into the settings store what a killed run journaled and did not clear.
    void recover();

    /// Takes the statements of a payment while a `Paying` is open. False when none is.
    bool hold(SqlBatch& payment);

    /// Writes a mark with the payment of the open `Paying`, or at once when none is open. Until the payment
    /// is stored the settings store still reads the old value. Written at once, it also replaces the value
    /// kept of it, if one is: a settings file that could not be read then does not bring back an older mark
    /// (an owed prize that was since granted).
    void store(Mark mark);

    /// Writes marks of what the player was given without a payment (a card earned by a video, a count of
    /// offers that a day allows) and keeps their values as a payment's are, so that a settings file that
    /// could not be read does not take them back. Within a `Paying` they go with its payment.
    void keep(std::vector<Mark> marks);

    /// Writes marks that set a reward back to be taken again (a new day's counters and gifts), also over the
    /// values kept of them, so that a settings file that could not be read does not bring back the day
    /// before's. Writes nothing else of a payment.
    void setBack(const std::vector<Mark>& marks);

    /// The value that a mark waiting for the open `Paying`'s payment gives its key, or null: what the key
    /// will read once the payment is stored. A reward granted twice within one payment extends its first
    /// grant.
    const Value* staged(std::string_view key) const;

    /// Called at each moment of a paid write.
    std::function<void(Moment)> onMoment;

private:
    /// Stores what the outermost `Paying` held, with its marks.
    void pay();
    /// Stores the marks in the journal and among the kept values, with the statements of a payment if any.
    void journal(SqlBatch&& batch, const std::vector<Mark>& marks);
    void stage(Mark mark);
    /// Replaces the values kept of those marks that a payment kept before; keeps no new ones.
    void keepAlso(const std::vector<Mark>& marks);
    /// The keys that `takenMarks` holds.
    const std::set<std::string, std::less<>>& keptKeys();
    /// True when every file and the settings store were written.
    bool write(const std::vector<Mark>& marks) const;
    void reach(Moment moment) const;

    int m_open = 0;
    std::vector<Mark> m_staged;
    SqlBatch m_held;
    /// The open `Paying` holds marks of `keep`, which are kept also when it pays nothing.
    bool m_keepsAll = false;
    /// The database connection on which `pendingMarks` and `takenMarks` were made; see
    /// `SqliteDataCenter::opening`.
    std::uint64_t m_tablesMadeOn = 0;
    /// The keys of `takenMarks`, read on the connection `m_keptKeysOn` and added to by its payments since.
    std::set<std::string, std::less<>> m_keptKeys;
    std::uint64_t m_keptKeysOn = 0;
};
