#pragma once

/// Hands out ever more urgent touch priorities, so that the newest popup is served before all older ones and
/// before the screen beneath. A number is never handed out twice in a run.
class DialogManager {
public:
    static DialogManager* getInstance();

    /// The number just before the first popup's: a shield of a screen at this priority stands over the
    /// screen's own controls and under every popup.
    static constexpr int kBehindEveryPopup = -130;

    /// -131, -132, -133 ...
    int getTouchPriority() { return --m_priority; }

private:
    int m_priority = kBehindEveryPopup;
};
