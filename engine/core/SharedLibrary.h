#pragma once

#include <memory>
#include <string>

namespace engine {

/// A library opened at run time with local binding: its symbols, and those of the libraries it brings, stay
/// out of the scope that later loads search, so the graphics driver's many lookups do not pass through them.
/// The one file that uses a library keeps its table of functions, bound by `bind`.
class SharedLibrary {
public:
    /// Null, with a log line that says what `purpose` loses, when it or one of its functions is missing.
    static std::unique_ptr<SharedLibrary> open(const char* soname, const char* purpose);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    /// Null, and the library is not whole, when there is no such function.
    template <class Function>
    void bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(find(name));
    }
    /// Every `bind` found its function; else logs the first missing one.
    bool isWhole() const;

private:
    SharedLibrary(void* handle, std::string soname, std::string purpose);
    void* find(const char* name);

    void* m_handle;
    std::string m_soname;
    std::string m_purpose;
    std::string m_missing;
};

} // namespace engine
