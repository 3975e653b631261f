/*
 * Gives a test a file system of a set size that it can run full, clear again or turn read-only.
 * The constructor mounts it over a temporary folder and the destructor takes it off. Where the
 * mount is refused the folder stays an ordinary one, so isMounted() has to be asked before fill(),
 * which would otherwise write to the disk beneath.
 */
#pragma once

#include "tools/driver/TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

/// A tmpfs of its own, where this process may mount one (as root); unmounted on destruction.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        const std::string size = fmt::format("size={}", bytes);
        m_mounted =
            ::mount("tmpfs", m_folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    ~SmallDisk() {
        // This runs before m_folder is destroyed, so the mount is off the folder by then;
        // MNT_DETACH works even while a file on it is open.
        if (m_mounted) {
            ::umount2(m_folder.path().c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    /// Ends in '/'.
    const std::string& path() const { return m_folder.path(); }

    /// Takes every byte that is left.
    void fill() {
        m_full = true;
        const int file = ::open((path() + "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string block(1 << 16, 'x');
        // A block that no longer fits whole is tried again at half the size, from 65536 bytes down
        // to 1, to reach the last gap.
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(file, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        ::close(file);
    }
    void makeRoom() {
        m_full = false;
        ::unlink((path() + "filler").c_str());
    }
    bool isFull() const { return m_full; }
    bool setReadOnly(bool readOnly) const {
        return ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) ==
               0;
    }

private:
    TempFolder m_folder;
    bool m_mounted = false;
    bool m_full = false;
};
