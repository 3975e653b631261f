// What `./dev soak` and `./dev rtp` do. Each returns its exit status.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakArguments {
    std::vector<std::string> keys;
    bool all = false;
    int spins = 300;
    std::uint64_t seed = 1;
    std::string profile; ///< Shared by all the machines; a throwaway one each when empty.
};

int soakMachines(const SoakArguments& arguments);
