#pragma once

/// Leads a player who has run out of coins through the offers. DataCenter owns the one instance.
class NoCoinProcessManager {
public:
    void setInNoCoinPrecess(bool running);
};
