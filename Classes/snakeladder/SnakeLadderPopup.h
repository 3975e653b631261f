// What the event's popups and nodes share: their notifications, their buttons and their reports.
#pragma once

#include "dialogs/CustomerLayer.h"

namespace engine {
class Label;
class Menu;
class ScrollView;
} // namespace engine

namespace SnakeMessage {
inline constexpr const char* kRemoveBar = "sakeladder_removediceexperiencenode";
inline constexpr const char* kRemoveEntrance = "sakeladder_removeenterlevellistnode";
inline constexpr const char* kRemoveGoToPlay = "sakeladder_removegotoplaylayer";
inline constexpr const char* kDiceChanged = "snakeladder_diceexperiencenoderollnumchage";
inline constexpr const char* kResetBar = "snakeladder_diceexperiencenodebar";
/// The player has left the event's screens, so a machine that waited goes on.
inline constexpr const char* kBackToMachine = "snakeladder_diceexperiencenodeexitactive";
/// With the board's name, boxed.
inline constexpr const char* kEnterBoard = "snakeladder_entersnakeladderlayer";

// To the board.
inline constexpr const char* kNextTurn = "snakeladder_addrollornolayer";
inline constexpr const char* kHideRolls = "snakeladder_hiderolllayer";
/// With forced points, or nothing.
inline constexpr const char* kRoll = "snakeladder_roll";
inline constexpr const char* kRollShown = "snakeladder_rollovertojump";
inline constexpr const char* kRemoveNoRolls = "snakeladder_removenorolllayer";
inline constexpr const char* kCloseBoard = "snakeladder_removesnakeladderlayer";
inline constexpr const char* kBackToList = "snakeladder_backlevellistlayer";
/// With the ChestKind.
inline constexpr const char* kChestDone = "snakeladder_receivechestrewardcompleted";
inline constexpr const char* kPieceStopped = "snakeladder_chessmanstopcallback";
} // namespace SnakeMessage

/// The tags of the buttons in all of the event's layouts.
enum class SnakeButton {
    Close = 1,
    Roll = 2,
    GoSpin = 3,
    Play = 4,
    Back = 5,
    Collect = 6,
    Dismiss = 7,
    BoardList = 8,
    Help = 9,
    Entrance = 10,
    Update = 11,
    RollOne = 21
};

/// Binds the menu "pmenu" and the callback of its buttons.
class SnakeLadderButtons {
protected:
    virtual ~SnakeLadderButtons() = default;

    void bindButtons(engine::LayoutBinder& layout);
    /// Runs after the button sound, unless the owner sounds its presses itself.
    virtual void buttonClicked(SnakeButton button) = 0;
    virtual bool takesPresses() const { return true; }
    /// False for an owner that may still refuse a press it takes, and plays the sound only where it acts.
    virtual bool soundsEveryPress() const { return true; }
    static void playPressSound();

    engine::RefPtr<engine::Menu> m_menu;
};

class SnakeLadderPopup : public CustomerLayer, protected SnakeLadderButtons {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

protected:
    /// Null for none.
    virtual const char* entrySound() const { return nullptr; }
};

/// A part of a screen that has buttons of its own.
class SnakeLadderNode : public engine::Node, public engine::LayoutOwner, protected SnakeLadderButtons {
public:
    void bind(engine::LayoutBinder& layout) override { bindButtons(layout); }
    void onEnter() override;
    void onExit() override { unobserveAll(); }
};

namespace snake {

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

/// Keeps fields for the next click report.
void noteClick(Fields fields);
void reportClick(Fields fields);
/// Also ends the reports' session.
void reportClose(const char* screen);

/// Whether the developers' diagnostics are switched on.
bool showsDiagnostics();
/// The layouts are downloaded, so a label may be null.
void setText(engine::Label* label, const std::string& text);
/// "1,200,000 COINS".
std::string coinsText(std::int64_t coins);
/// Shows the event's time left now, and every second.
void showTimeLeft(engine::Node& owner, engine::Label* label);
/// Fills `area` with a scroll view that is served before the popups so far.
engine::ScrollView* addScrollView(engine::Node* area, bool vertical);

} // namespace snake
