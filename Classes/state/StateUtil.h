#pragma once

#include <string>

/// The helpers of `BaseUtil` that read the game's state.
class StateUtil {
public:
    /// Reports a "try", "delete" or "...Rate..." event to the log server; ignores any other type.
    static void sendSimpleInfo(const std::string& type, const std::string& value, const std::string& game);
    /// The resource folder of the machine in play; relative for the one that ships with the app.
    static std::string getLevelPath();
};
