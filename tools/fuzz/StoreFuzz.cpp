// The settings store and the credential store, opened on a file of these bytes and then written to.
#include "engine/io/Credentials.h"
#include "engine/io/Settings.h"
#include "tools/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string settingsPath = fuzz::put("settings.json", data, size);
    const std::string secretsPath = fuzz::put("credentials.json", data, size);
    engine::Settings settings;
    settings.open(settingsPath);
    for (const std::string& key : settings.keys()) {
        settings.getBool(key);
        settings.getInt(key);
        settings.getInt64(key);
        settings.getFloat(key);
        settings.getString(key);
    }
    settings.setInt("fuzz", 1);
    engine::Credentials secrets;
    secrets.open(secretsPath);
    secrets.get("token");
    secrets.set("token", "fuzz");
    return 0;
}
