#pragma once

#include <string>

/// A new private folder that is removed, with all in it, on destruction, or when SIGINT or SIGTERM ends the
/// process (`SignalCleanup`).
class TempFolder {
public:
    /// Throws `std::system_error` when the folder cannot be made, so that the folders made before it are
    /// removed as the stack unwinds.
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in '/'.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
