// What the engine tells the game about the life of the process.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and runs its first scene; false ends the run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

} // namespace engine
