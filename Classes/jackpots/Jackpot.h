#pragma once

#include "tables/JackpotType.h"

#include <cstdint>
#include <map>

/// One pool: what each tier was worth at the base total bet, and when. A tier that it lacks reads 0.
class Jackpot {
public:
    std::int64_t getJackpotValue(JACKPOT_TYPE tier) const { return markOf(tier).value; }
    /// Wall-clock milliseconds.
    std::int64_t getJackpotTimestamp(JACKPOT_TYPE tier) const { return markOf(tier).time; }
    void set(JACKPOT_TYPE tier, std::int64_t value, std::int64_t time) { m_marks[tier] = {value, time}; }

private:
    struct Mark {
        std::int64_t value = 0;
        std::int64_t time = 0;
    };

    Mark markOf(JACKPOT_TYPE tier) const {
        const auto found = m_marks.find(tier);
        return found != m_marks.end() ? found->second : Mark{};
    }

    std::map<JACKPOT_TYPE, Mark> m_marks;
};
