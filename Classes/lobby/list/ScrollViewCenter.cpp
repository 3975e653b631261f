/*
 * Builds the shared machine tiles from the first world's tags, keeps the favourites among them,
 * and loads the best wins from the database into the game state. Pages take their tiles from this
 * one catalogue, so they handle the same objects. A tile's own mark and its place in the
 * favourites list are changed by separate calls, and a caller that wants both has to make both.
 */
#include "lobby/list/ScrollViewCenter.h"

#include "engine/core/Registry.h"
#include "lobby/LobbyServices.h"
#include "lobby/MachineGate.h"
#include "lobby/NormalLevelLayer.h"
#include "state/SqliteDataCenter.h"

#include <algorithm>

namespace {

constexpr const char* kTable = "starLevelWinInfo";

bool comesBefore(const engine::RefPtr<NormalLevelLayer>& a, const engine::RefPtr<NormalLevelLayer>& b) {
    return a->getLevelIdex() < b->getLevelIdex();
}

} // namespace

ScrollViewCenter* ScrollViewCenter::getInstance() {
    return &engine::Registry::get<ScrollViewCenter>();
}

void ScrollViewCenter::destoryInstance() {
    engine::Registry::erase<ScrollViewCenter>();
}

// A filled catalogue is left as it is. Tags without a key or a tile are passed over, so a place in
// the vector is not a tag: if tag 3 has no tile, tag 4 stands at index 2.
void ScrollViewCenter::createNormalLevelLayer() {
    if (!m_tiles.empty()) {
        return;
    }
    DataCenter& data = lobby::gameState();
    for (int tag = 1; tag <= kMachines; ++tag) {
        const std::string key = data.getCsvNameByTag(tag, true);
        NormalLevelLayer* tile = key.empty() ? nullptr : NormalLevelLayer::createForMachine(key, tag);
        if (!tile) {
            continue;
        }
        tile->setFavourtieStatus(lobby::settings().getBool(NormalLevelLayer::favouriteKey(key)));
        if (tile->getFavouriteStatus()) {
            // Tags climb in this loop, so the favourites need no sort here.
            m_favourites.emplace_back(tile);
        }
        m_tiles.emplace_back(tile);
    }
}

void ScrollViewCenter::initLevelCCBStarData() {
    SqliteDataCenter& database = *SqliteDataCenter::getInstance();
    DataCenter& data = lobby::gameState();
    if (!database.isExistTableByName(kTable)) {
        database.createTable("create table starLevelWinInfo(id integer primary key autoincrement, "
                             "LevelName varchar(1000) UNIQUE, MaxWinNum bigint)",
                             kTable);
        // A table just made has no rows, so an empty map replaces whatever wins were held.
        data.setStarLevelInfo({});
        return;
    }
    DataCenter::BestWins best;
    // Every world's.
    for (int tag = 1; tag <= MachineGate::lobby().lastTag(); ++tag) {
        const std::string key = data.getCsvNameByTag(tag, true);
        const SqliteDataCenter::Cells cells =
            database.searchWhereData({"select MaxWinNum from starLevelWinInfo where LevelName = ?", key});
        // A damaged row may hold less than nothing; no spin wins that.
        best[key] = std::max<std::int64_t>(0, SqliteDataCenter::getInt64_t(cells, 0));
    }
    data.setStarLevelInfo(std::move(best));
}

void ScrollViewCenter::setNormalLevelFavouriteStatus(int index, bool favourite) {
    for (const auto& tile : m_tiles) {
        // The argument counts from 0 and the tile from 1, so index 3 marks level 4. The loop runs
        // on after a match to reach further tiles of that machine.
        if (tile->getLevelIdex() == index + 1) {
            tile->setFavourtieStatus(favourite);
        }
    }
}

// Duplicates are told by the tile object, not by its level.
void ScrollViewCenter::addFavouriteLevel(NormalLevelLayer* tile) {
    if (!tile ||
        std::ranges::find(m_favourites, tile, &engine::RefPtr<NormalLevelLayer>::get) != m_favourites.end()) {
        return;
    }
    m_favourites.emplace_back(tile);
    std::ranges::stable_sort(m_favourites, comesBefore);
}

void ScrollViewCenter::removeFavouriteLevel(NormalLevelLayer* tile) {
    if (!tile) {
        return;
    }
    // Matched by level, so the tile passed in need not be the object that was stored. Only the
    // first match is taken out.
    const auto found = std::ranges::find(m_favourites, tile->getLevelIdex(),
                                         [](const auto& favourite) { return favourite->getLevelIdex(); });
    if (found != m_favourites.end()) {
        m_favourites.erase(found);
    }
}
