// A downloaded zip, listed and unpacked into a folder as the download chain does. Nothing may land beside
// that folder, whatever the entries' names say.
#include "tools/fuzz/FuzzFolder.h"
#include "util/BaseUtil.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string zip = fuzz::put("Fuzz.zip", data, size);
    const std::string into = fuzz::folder() + "unpacked/";
    engine::Files::makeFolders(into);
    BaseUtil::listZip(zip);
    BaseUtil::zipHoldsOnly(zip, "Level_Fuzz");
    BaseUtil::uncompress(zip, into);
    BaseUtil::removeUnfinishedUnpacks(into);
    for (const std::string& name : engine::Files::list(fuzz::folder())) {
        if (name != "Fuzz.zip" && name != "unpacked") {
            std::fprintf(stderr, "the unpack put %s beside its folder\n", name.c_str());
            std::abort();
        }
    }
    engine::Files::remove(into);
    return 0;
}
