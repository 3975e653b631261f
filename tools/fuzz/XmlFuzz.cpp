// The player's record that the profile keeps as XML, read at start-up.
#include "state/XMLParser.h"
#include "tools/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put(std::string(XMLParser::kFileName), data, size);
    XMLParser parser;
    parser.getCurrLevelNum();
    return 0;
}
