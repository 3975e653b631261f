/*
 * Works out which carousel pages are on offer and keeps the current kind together with its index
 * in that list. `initCarouse` has to run before any stepping, because the list starts empty and
 * the kind at -1. After that, `getNextCarouseByID` moves kind and index together, and
 * `getFileName` turns the kind into a layout name.
 */
#include "lobby/CarouselManager.h"

#include "engine/core/Registry.h"
#include "lobby/LobbyServices.h"
#include "util/JniGameForAndroidNS.h"

#include <algorithm>

namespace {

/// The rating page is offered from the level after this one.
constexpr int kLastLevelWithoutRating = 14;
/// Page kinds, in the order of the banner; 1 and 2 have no page.
constexpr int kLastType = 5;

} // namespace

CarouselManager* CarouselManager::getInstance() {
    return &engine::Registry::get<CarouselManager>();
}

bool CarouselManager::getCarouseByType(int type) {
    switch (static_cast<Carousel_Type>(type)) {
    case Carousel_Type::TryMachine:
        return lobby::gameState().lobby.trialMachineShown;
    case Carousel_Type::RateUs:
        return lobby::playerLevel() > kLastLevelWithoutRating;
    case Carousel_Type::Social:
        return true;
    default:
        return false;
    }
}

void CarouselManager::initCarouse() {
    m_offered.clear();
    for (int type = 0; type <= kLastType; ++type) {
        if (getCarouseByType(type)) {
            m_offered.push_back(type);
        }
    }
    // A current kind that is no longer offered gives way to the first one: with 0 current and {3,
    // 4} offered, it becomes 3.
    const auto current = std::ranges::find(m_offered, m_currentType);
    if (!m_offered.empty() && current == m_offered.end()) {
        m_currentType = m_offered.front();
    }
    // Looked up again even when the kind stayed, since its index can shift: kind 4 is at 2 in {0,
    // 3, 4} but at 1 in {0, 4}.
    const auto found = std::ranges::find(m_offered, m_currentType);
    m_position = found == m_offered.end() ? 0 : found - m_offered.begin();
}

int CarouselManager::getNextCarouseByID(std::int64_t step) {
    const auto count = static_cast<std::int64_t>(m_offered.size());
    if (count == 0) {
        return m_currentType;
    }
    // `%` keeps the sign of a negative step, hence the added count: from 0 of three pages, step -1
    // gives -1, then 2.
    m_position = ((m_position + step) % count + count) % count;
    m_currentType = m_offered[static_cast<std::size_t>(m_position)];
    return m_currentType;
}

std::string CarouselManager::getFileName() const {
    switch (static_cast<Carousel_Type>(m_currentType)) {
    case Carousel_Type::TryMachine:
        return "Orchard_CarouselTryGame";
    case Carousel_Type::RateUs:
        return "Orchard_CarouselRateUs";
    case Carousel_Type::Social:
        // The name follows the login status at the time of the call, so a page already loaded has
        // to be rebuilt when the status changes.
        return JniGameForAndroidNS::getFbLoginStatus() ? "Orchard_CarouselInvite" : "Orchard_CarouselLogin";
    case Carousel_Type::RegisterEmail:
        return "Orchard_CarouslRegisterEmail";
    default:
        return "";
    }
}
