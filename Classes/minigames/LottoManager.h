#pragma once

/// The lotto's tickets, draws and jackpots.
class LottoManager {
public:
    static LottoManager* getInstance();
};
