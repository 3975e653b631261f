// A machine's level table, as the machine's screen reads it when it opens: a "label,value" row a setting.
// Then every weight that the draw asks of it, on every reel it may ask of.
#include "tables/CsvUtil.h"
#include "tables/SymbolType.h"
#include "tools/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string kName = "Orchard_Cvs_Config_Fuzz_1p0.csv";
    fuzz::put(kName, data, size);
    CsvUtil* tables = CsvUtil::sharedCsvUtil();
    tables->clearCsvLevelInfo();
    if (!tables->levelsInfoParser(kName)) {
        return 0;
    }
    // Summed, so that nothing of it is optimised away.
    std::int64_t sum = tables->getLineTotalNum();
    for (int type = -1; type <= 12; ++type) {
        for (int reel = -1; reel <= 6; ++reel) {
            sum += tables->getReelSymProByEnumSymType(type, reel);
            sum += tables->getInvalidSpecSymbProb(type, reel);
        }
    }
    for (const int score : tables->getMixBarSymbolScore()) {
        sum += score;
    }
    return sum == 42 ? 0 : 0; // NOLINT: the sum is only read
}
