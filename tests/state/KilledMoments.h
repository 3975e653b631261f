#pragma once

#include "state/RewardMarks.h"
#include "tools/driver/TempFolder.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

/// The profile as a kill would leave it at each moment of the next paid write. Every write of the game is
/// synchronous, so the files as they stand at a moment are what a start after a kill there finds.
class KilledMoments {
public:
    using Moment = RewardMarks::Moment;

    static constexpr Moment kAll[] = {Moment::BeforePayment, Moment::AfterPayment, Moment::AfterMarks};

    explicit KilledMoments(std::string profile) : m_profile(std::move(profile)) {
        RewardMarks::shared().onMoment = [this](Moment moment) {
            if (!m_copies.contains(moment)) {
                auto copy = std::make_unique<TempFolder>();
                std::filesystem::copy(m_profile, copy->path(), std::filesystem::copy_options::recursive);
                m_copies.emplace(moment, std::move(copy));
            }
        };
    }
    KilledMoments(const KilledMoments&) = delete;
    KilledMoments& operator=(const KilledMoments&) = delete;
    ~KilledMoments() { RewardMarks::shared().onMoment = nullptr; }

    /// Stops taking copies; those taken stay.
    void stop() { RewardMarks::shared().onMoment = nullptr; }

    /// Puts the profile back as it was at `moment`, once the game that used it is gone. False when the write
    /// never reached it.
    bool restore(Moment moment) const {
        const auto copy = m_copies.find(moment);
        if (copy == m_copies.end()) {
            return false;
        }
        std::filesystem::remove_all(m_profile);
        std::filesystem::copy(copy->second->path(), m_profile, std::filesystem::copy_options::recursive);
        return true;
    }

private:
    std::string m_profile;
    std::map<Moment, std::unique_ptr<TempFolder>> m_copies;
};

inline const char* nameOf(RewardMarks::Moment moment) {
    switch (moment) {
    case RewardMarks::Moment::BeforePayment:
        return "before the payment";
    case RewardMarks::Moment::AfterPayment:
        return "after the payment";
    case RewardMarks::Moment::AfterMarks:
        return "after the marks";
    }
    return "";
}
