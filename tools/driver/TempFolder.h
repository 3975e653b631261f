#pragma once

#include <string>

/// A new private folder that is removed, with all in it, on destruction.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in '/'.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
