/*
 * Maps machine tags to tiles and chooses each tile's look from the state that the gate reports.
 * Download progress and endings arrive through the callbacks set in the constructor, while a level
 * change or a fresh list goes through a full redraw. Starting a download relies on the touched tag
 * having been stored in the game state beforehand.
 */
#include "lobby/TileBoard.h"

#include "lobby/LobbyServices.h"
#include "lobby/NormalLevelLayer.h"
#include "net/DownloadLayer.h"

namespace {

using enum LEVEL_DOWNLOAD_STATUS;

// Downloaded still counts as under way, because a machine is playable only at Ready.
bool isUnderWay(LEVEL_DOWNLOAD_STATUS download) {
    return download == Starting || download == Downloading || download == Downloaded;
}

/// The look of a tile in the lobby, where a machine shows its download whether or not it is unlocked.
void showInLobby(NormalLevelLayer& tile, const TileState& state) {
    // The download decides first and the lock second: a locked machine that is Ready gets
    // showDownButLevelLockBtn here, but showLevelLockBtn in the VIP room.
    if (state.download == Ready) {
        state.isUnlocked ? tile.showLevelPlayBtn() : tile.showDownButLevelLockBtn();
    } else if (isUnderWay(state.download)) {
        state.isUnlocked ? tile.showDownloadNumBtn() : tile.showDownloadBtn();
    } else {
        state.isUnlocked ? tile.showLevelNumBtn() : tile.showLevelLockBtn();
    }
}

/// In the VIP room a machine above the player's VIP level shows its lock, downloaded or not.
void showInVipRoom(NormalLevelLayer& tile, const TileState& state) {
    // Tested before the lock, so a locked machine shows its running download and returns to the
    // lock afterwards.
    if (isUnderWay(state.download)) {
        state.isUnlocked ? tile.showDownloadNumBtn() : tile.showDownloadBtn();
    } else if (!state.isUnlocked) {
        tile.showLevelLockBtn();
    } else if (state.download == Ready) {
        tile.showVipLevelPlayBtn();
    } else {
        tile.showLevelNumBtn();
    }
}

} // namespace

TileBoard::TileBoard(engine::Node& list, MachineGate gate) : m_gate(gate), m_downloads(list, gate) {
    // Both callbacks capture this board, so it must stay at its address for as long as the watch
    // may call them.
    m_downloads.onProgress = [this](int tag, int percent) { showProgress(tag, percent); };
    m_downloads.onEnd = [this](int tag, bool succeeded) {
        if (NormalLevelLayer* shown = tile(tag)) {
            const int percent = succeeded ? 100 : 0;
            shown->updataDownloadingProg(percent, NormalLevelLayer::progressText(percent), false);
        }
        // Redrawn after the bar is set to 100 or 0, so the look that follows the new download
        // status is applied last.
        redraw(tag);
    };
}

void TileBoard::add(int tag, NormalLevelLayer* tile) {
    if (tile) {
        // A tag added twice keeps the later tile.
        m_tiles[tag] = tile;
    }
}

NormalLevelLayer* TileBoard::tile(int tag) const {
    const auto found = m_tiles.find(tag);
    // Tiles are held weakly, so callers have to check for null even for a tag that was added.
    return found == m_tiles.end() ? nullptr : found->second.get();
}

void TileBoard::updataLevelScrollView() {
    redrawAll();
    m_downloads.watch();
}

void TileBoard::redrawAll() {
    for (const auto& [tag, shown] : m_tiles) {
        redraw(tag);
    }
}

void TileBoard::redraw(int tag) {
    // Comes before the tile check, so the gate is refreshed for a tag without a tile too.
    const TileState state = m_gate.refresh(tag);
    NormalLevelLayer* shown = tile(tag);
    if (!shown) {
        return;
    }
    shown->initLevelData(state.requiredLevel);
    m_gate.isVipRoom() ? showInVipRoom(*shown, state) : showInLobby(*shown, state);
    // The percentage goes on after the look has been chosen, and only when the gate has one for
    // this tag.
    if (const std::optional<int> percent = m_gate.progress(tag)) {
        showProgress(tag, *percent);
    }
}

void TileBoard::showProgress(int tag, int percent) {
    if (NormalLevelLayer* shown = tile(tag)) {
        shown->updataDownloadingProg(percent, NormalLevelLayer::progressText(percent), false);
    }
}

void TileBoard::starDownload() {
    const int tag = lobby::gameState().getCurrTouchLevelIdxTag();
    m_gate.startDownload(tag);
    redraw(tag);
    // Watching begins once the gate has started the download, so that its progress reaches the
    // tile.
    m_downloads.watch();
}

bool TileBoard::answerLobbyTap(int tag) const {
    // Only a playable machine returns true; every other answer is given by notification, or by
    // nothing while a download runs.
    switch (m_gate.touch(tag)) {
    case TagTouchLevelBtnStatus::Playable:
        return true;
    case TagTouchLevelBtnStatus::Locked:
        engine::post(LobbyMessage::kShowUnlock);
        break;
    case TagTouchLevelBtnStatus::NeedsDownload:
        if (m_gate.refresh(tag).isUnlocked) {
            // The list starts it on the first notification; the second offers a video meanwhile.
            engine::post(DownloadLayer::kMsgStartDownload);
            engine::post(DownloadLayer::kMsgVideoTip);
        } else {
            engine::post(LobbyMessage::kOfferDownload);
        }
        break;
    case TagTouchLevelBtnStatus::Downloading:
        break;
    }
    return false;
}
