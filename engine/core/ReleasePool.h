// Holds new and removed objects to the end of the frame.
#pragma once

#include "engine/core/RefPtr.h"

#include <vector>

namespace engine {

class ReleasePool {
public:
    static ReleasePool& get();
    ~ReleasePool() { drain(); }

    void add(Object* object) { m_objects.emplace_back(object); }
    /// Lets go of everything, also of what destructors add meanwhile. The director calls it after each frame;
    /// a long loop that makes objects outside any frame may call it too.
    void drain();
    bool isEmpty() const { return m_objects.empty(); }

private:
    std::vector<RefPtr<Object>> m_objects;
};

} // namespace engine
