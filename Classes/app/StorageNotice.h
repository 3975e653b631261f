#pragma once

#include "engine/core/Object.h"

#include <string_view>

/// Tells the player, once a run, that progress is not being saved, and why: the profile's storage is full, or
/// its files cannot be written (read-only, taken away, or refused for another reason). Saving goes on being
/// tried, so that room made meanwhile is used.
class StorageNotice : public engine::Object {
public:
    StorageNotice();

    static constexpr const char* kTitle = "Cannot save";
    static constexpr const char* kFullMessage =
        "Your progress cannot be saved: the device's storage is full. Make some room, and it will be saved "
        "again.";
    static constexpr const char* kUnwritableMessage =
        "Your progress cannot be saved: the game's files cannot be written just now. It will be saved again "
        "once they can.";

    /// The message for a failed write: `sqliteCode` is the database's result code, or 0 for another file.
    /// Storage with less free room than a save needs counts as full whatever the code.
    static std::string_view messageFor(int sqliteCode, const std::string& profile);

private:
    void show(const engine::Payload& failure);

    bool m_shown = false;
};
