#pragma once

#include "engine/core/RefPtr.h"
#include "lobby/MachineGate.h"

#include <map>

class NormalLevelLayer;

/// Keeps the machine tiles of a list in step with the player's level and the downloads. A member of the list.
class TileBoard {
public:
    TileBoard(engine::Node& list, MachineGate gate);

    const MachineGate& gate() const { return m_gate; }
    /// Null is ignored.
    void add(int tag, NormalLevelLayer* tile);
    void clear() { m_tiles.clear(); }
    NormalLevelLayer* tile(int tag) const;

    /// Redraws every tile, and follows the downloads until the list's `unobserveAll`.
    void updataLevelScrollView();
    /// Redraws every tile, following nothing: for a list that is not on stage yet.
    void redrawAll();
    /// Starts the download of the tile that was touched last.
    void starDownload();

    /// A tap on a lobby machine, short of opening it: explains a lock, or offers or starts the download.
    /// True when the machine can be played.
    bool answerLobbyTap(int tag) const;

private:
    void redraw(int tag);
    void showProgress(int tag, int percent);

    MachineGate m_gate;
    DownloadWatch m_downloads;
    std::map<int, engine::WeakPtr<NormalLevelLayer>> m_tiles;
};
