#pragma once

#include "engine/io/Settings.h"

namespace engine {

/// Secrets such as access tokens, in a file of their own that only the owner can read. Every change is
/// written at once. In memory only until `open` gives it a file.
class Credentials : private Settings {
public:
    static Credentials& shared();

    Credentials() = default;

    using Settings::has;
    using Settings::open;

    /// Empty when there is none.
    std::string get(std::string_view key) const { return getString(key); }
    bool set(std::string_view key, std::string_view secret);
    bool remove(std::string_view key);
};

} // namespace engine
