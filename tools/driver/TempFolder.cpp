/*
 * mkdtemp fills in the X's of the path in place, and the folder stays registered for signal
 * cleanup until it is removed.
 */
#include "tools/driver/TempFolder.h"

#include "engine/io/Files.h"
#include "tools/driver/SignalCleanup.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    m_path = std::string(base && *base ? base : "/tmp") + "/reelhaven-XXXXXX";
    if (!mkdtemp(m_path.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder " + m_path);
    }
    m_path += '/';
    SignalCleanup::addFolder(m_path);
}

TempFolder::~TempFolder() {
    // Removed before it is dropped, so that a signal in between still finds it registered.
    engine::Files::remove(m_path);
    SignalCleanup::dropFolder(m_path);
}
