#pragma once

#include <memory>
#include <string>

/// The player's folder, private to its owner and held by this process alone for as long as the object lives.
class Profile {
public:
    /// $XDG_DATA_HOME/reelhaven, or the same under ~/.local/share; empty when neither is known.
    static std::string defaultFolder();

    /// Makes the folder if need be. Null, with one line in `error`, when that fails or it is in use.
    static std::unique_ptr<Profile> open(const std::string& folder, std::string& error);

    Profile(std::string folder, int lock) : m_folder(std::move(folder)), m_lock(lock) {}
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    /// Absolute, and ending in '/'.
    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
    int m_lock;
};
