#pragma once

/// The player's mail.
class InboxMode {
public:
    static InboxMode* SharedInboxMode();

    /// Runs while the user record and DataCenter are being built, so it must ask for neither.
    void initInboxIfo();
};
