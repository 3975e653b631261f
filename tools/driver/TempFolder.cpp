#include "tools/driver/TempFolder.h"

#include "engine/io/Files.h"

#include <cstdio>
#include <cstdlib>

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    m_path = std::string(base && *base ? base : "/tmp") + "/reelhaven-XXXXXX";
    if (!mkdtemp(m_path.data())) {
        std::perror("Cannot make a temporary folder");
        std::exit(EXIT_FAILURE);
    }
    m_path += '/';
}

TempFolder::~TempFolder() {
    engine::Files::remove(m_path);
}
