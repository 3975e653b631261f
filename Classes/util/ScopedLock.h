#pragma once

#include <mutex>

/// Holds a mutex for exactly as long as the guard lives.
using ScopedLock = std::lock_guard<std::mutex>;
