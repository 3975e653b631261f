#pragma once

/// The game's own debug log. It is silent: no format is evaluated and nothing is written, on any thread.
/// What somebody has to read goes to the engine's log.
class MyCCLog {
public:
    static const MyCCLog* SharedMyCCLog() {
        static constexpr MyCCLog kInstance;
        return &kInstance;
    }

    template <class... Args>
    static void LogV(const char* /*format*/, const Args&... /*values*/) {}
    template <class... Args>
    static void LogT(const char* /*format*/, const Args&... /*values*/) {}
    template <class... Args>
    static void FileLog(const char* /*format*/, const Args&... /*values*/) {}
};
