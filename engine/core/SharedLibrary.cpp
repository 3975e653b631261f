#include "engine/core/SharedLibrary.h"

#include "engine/core/Log.h"

#include <dlfcn.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::open(const char* soname, const char* purpose) {
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = ::dlerror();
        log::warning("Cannot open {} ({}), so {}", soname, error ? error : "not found", purpose);
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname, purpose));
}

SharedLibrary::SharedLibrary(void* handle, std::string soname, std::string purpose)
    : m_handle(handle), m_soname(std::move(soname)), m_purpose(std::move(purpose)) {}

// Its functions may still be running on threads of its own (a sound device's), and its destructors at exit
// are none of ours: the library stays loaded.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::find(const char* name) {
    void* function = ::dlsym(m_handle, name);
    if (!function && m_missing.empty()) {
        m_missing = name;
    }
    return function;
}

bool SharedLibrary::isWhole() const {
    if (!m_missing.empty()) {
        log::warning("{} has no {}, so {}", m_soname, m_missing, m_purpose);
    }
    return m_missing.empty();
}

} // namespace engine
