// A downloaded zip, unpacked into a folder as the download chain does, then listed.
#include "tools/fuzz/FuzzFolder.h"
#include "util/BaseUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string zip = fuzz::put("Fuzz.zip", data, size);
    const std::string into = fuzz::folder() + "unpacked/";
    engine::Files::makeFolders(into);
    BaseUtil::listZip(zip);
    BaseUtil::zipHoldsOnly(zip, "Level_Fuzz");
    BaseUtil::uncompress(zip, into);
    BaseUtil::removeUnfinishedUnpacks(into);
    engine::Files::remove(into);
    return 0;
}
