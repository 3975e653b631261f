#pragma once

#include "engine/core/Object.h"

/// Tells the player, once a run, that progress is not being saved because the profile's storage is full or
/// cannot be written. Saving goes on being tried, so that room made meanwhile is used.
class StorageNotice : public engine::Object {
public:
    StorageNotice();

    static constexpr const char* kTitle = "Cannot save";
    static constexpr const char* kMessage =
        "Your progress cannot be saved: the device's storage is full or cannot be written. Make some room, "
        "and it will be saved again.";

private:
    void show();

    bool m_shown = false;
};
