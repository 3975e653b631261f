/*
 * Each change goes to the private Settings base first and then through `flush`, whose result the
 * caller receives.
 */
#include "engine/io/Credentials.h"

#include "engine/core/Registry.h"

namespace engine {

Credentials& Credentials::shared() {
    return Registry::get<Credentials>();
}

bool Credentials::set(std::string_view key, std::string_view secret) {
    setString(key, secret);
    return flush();
}

bool Credentials::remove(std::string_view key) {
    Settings::remove(key);
    return flush();
}

} // namespace engine
