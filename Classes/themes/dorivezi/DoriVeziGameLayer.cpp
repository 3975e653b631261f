#include "themes/dorivezi/DoriVeziGameLayer.h"

#include <algorithm>

namespace {

constexpr float kOutside = 300;

/// 0, step, -step, 2 step, -2 step, ...
float fanned(int k, float step) {
    return k % 2 == 0 ? -static_cast<float>(k / 2) * step : static_cast<float>(k / 2) * step + step;
}

} // namespace

std::map<std::string, int> DoriVeziGameLayer::symbolZOrders() {
    std::map<std::string, int> table;
    for (int symbol = 1; symbol <= 8; ++symbol) {
        table["Socre_DoriVezi_" + std::to_string(symbol) + ".ccbi"] = 100;
    }
    table["Socre_DoriVezi_9.ccbi"] = 300;
    table["Socre_DoriVezi_Scatter.ccbi"] = 1800;
    table["Socre_DoriVezi_Bonus.ccbi"] = 1900;
    table["Socre_DoriVezi_Wild.ccbi"] = 2000;
    return table;
}

std::vector<int> DoriVeziGameLayer::hiddenGlowPieces(const MatrixPos& cell, int rows, int reels) {
    std::vector<int> hidden;
    if (cell.x == 0) {
        hidden.insert(hidden.end(), {6, 7, 8});
    }
    if (cell.x == rows - 1) {
        hidden.insert(hidden.end(), {0, 1, 2});
    }
    if (cell.y == 0) {
        hidden.insert(hidden.end(), {0, 3, 6});
    }
    if (cell.y == reels - 1) {
        hidden.insert(hidden.end(), {2, 5, 8});
    }
    std::sort(hidden.begin(), hidden.end());
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    return hidden;
}

bool DoriVeziGameLayer::scatterCelebrates(const std::vector<MatrixPos>& scatters, int reel, int reels) {
    if (scatters.size() >= 3) {
        return true;
    }
    if (reel == reels - 1) {
        return false;
    }
    const auto early = [](const MatrixPos& scatter) { return scatter.y <= 2; };
    const auto firstTwo = scatters.begin() + std::min<std::ptrdiff_t>(2, std::ssize(scatters));
    return reel != 3 || std::any_of(scatters.begin(), firstTwo, early);
}

bool DoriVeziGameLayer::scalesInLongRun(const std::vector<MatrixPos>& scatters, int reel, int lastStopReel) {
    return lastStopReel < reel && (scatters.size() < 2 || scatters[1].y < reel);
}

engine::Vec2 DoriVeziGameLayer::freeSpinFrameStart(int i, engine::Size window) {
    const int k = i / 4;
    const float w = window.width / 2 + kOutside;
    const float h = window.height / 2 + kOutside;
    switch (i % 4) {
    case 0:
        return {fanned(k, 300), h};
    case 1:
        return {-w, fanned(k, 200)};
    case 2:
        return {fanned(k, 300), -h};
    default:
        return {w, fanned(k, 200)};
    }
}

void DoriVeziGameLayer::setCurrSpinNum(int /*n*/) {
    // TODO: the "currspinnum" label, once the screen binds its layout.
}
