#pragma once

#include <cstdint>

/// What RavEzeR's collect feature puts aside during a spin. The spin's win starts from it: the machine's
/// screen returns it from `GameMainLayer::winBeforeLines`.
struct RavEzeRCollect {
    std::int64_t m_lRavEzeRCollect = 0;
};
