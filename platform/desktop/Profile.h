#pragma once

#include <memory>
#include <string>

/// The player's folder, private to its owner and held by this process alone for as long as the object lives.
class Profile {
public:
    /// $XDG_DATA_HOME/reelhaven, or the same under ~/.local/share; empty when neither is known.
    static std::string defaultFolder();

    /// Makes the folder if need be, private to its owner. Null, with one line in `error`, when that fails,
    /// when it is in use, or when it is not the user's own: another user's, or one that others may write in.
    static std::unique_ptr<Profile> open(const std::string& folder, std::string& error);
    /// From now on what this process makes (the database, unpacked archives, downloads) is private to its
    /// owner, whatever umask it was started with.
    static void makeNewFilesPrivate();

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
