/*
 * Drives the interface widgets with simulated taps, drags and typing and checks what their
 * callbacks report. The fixture doubles as the table's data source and collects button presses and
 * tapped rows, so each test can compare totals at its end. Coordinates are chosen against the
 * sizes given to the widgets, with y growing upwards.
 */
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WidgetTest : public EngineTest, public TableSource {
protected:
    MenuItem* addButton(Node* parent, Vec2 position) {
        // Each button gets a menu of its own, so a test can switch off one menu without touching
        // other buttons.
        auto* item = parent->add<Menu>()->add<MenuItem>();
        item->setSize({100, 40});
        item->setPosition(position);
        item->onPress([this] { ++m_presses; });
        return item;
    }

    int cellCount(TableView&) override { return m_rows; }
    Size cellSize(TableView&, int) override { return {300, 100}; }
    // An empty node is enough, as the table takes the size of a row from cellSize.
    Node* makeCell(TableView&, int) override { return create<Node>(); }
    void onCellTapped(TableView&, int index) override { m_tappedRows.push_back(index); }

    int m_presses = 0;
    int m_rows = 50;
    std::vector<int> m_tappedRows;
};

TEST_F(WidgetTest, AButtonFiresOnlyWhenTheTouchEndsOnItAndNothingAboveItIsOff) {
    Node* holder = add();
    MenuItem* item = addButton(holder, {200, 200});
    auto* menu = item->ancestor<Menu>();
    const std::function<void(bool)> switches[] = {
        [=](bool on) { item->setEnabled(on); }, [=](bool on) { item->setVisible(on); },
        [=](bool on) { menu->setEnabled(on); }, [=](bool on) { holder->setVisible(on); }};
    for (const auto& turn : switches) {
        turn(false);
        tap(Vec2{200, 200});
        EXPECT_TRUE(tappables().empty());
        turn(true);
    }
    drag({200, 200}, {400, 200});
    // Also covers the four taps in the loop above: none of the switched-off states let a press
    // through.
    EXPECT_EQ(m_presses, 0);
    drag({200, 200}, {230, 210});
    // The finger moved but was lifted still inside the 100 by 40 button, which counts as a press.
    EXPECT_EQ(m_presses, 1);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(WidgetTest, MenusGoFirstAndScrollAndTableViewsPassTouchesOn) {
    struct Behind : Node {
        bool onTouchBegan(const Touch&) override { return ++touches, true; }
        int touches = 0;
    };
    auto* behind = add<Behind>();
    behind->enableTouches(1);
    add<ScrollView>(Size{400, 300});
    add<TableView>(this, Size{400, 300})->reload();
    tap(Vec2{100, 100});
    // Both views lie over the tapped point, so one that swallowed the touch would leave this at 0.
    EXPECT_EQ(behind->touches, 1) << "a view that swallows";

    // Puts the node directly after the menus, the closest a handler can come without sharing their
    // priority.
    behind->setTouchPriority(kMenuPriority + 1);
    addButton(add(), {100, 100});
    tap(Vec2{100, 100});
    EXPECT_EQ(m_presses, 1);
    EXPECT_EQ(behind->touches, 1) << "a menu behind a handler at " << kMenuPriority + 1;
}

TEST_F(WidgetTest, AScrollViewGlidesSpringsBackAndHidesButtonsOutsideItsWindow) {
    auto* view = add<ScrollView>(Size{400, 300}, ScrollView::Direction::Horizontal);
    view->setContentSize({3000, 300});
    MenuItem* item = addButton(view->container(), {600, 100});
    tap(item);
    // The button is at x = 600 in the content while the window is 400 wide, so it is clipped and
    // must not react.
    EXPECT_EQ(m_presses, 0);

    drag({350, 200}, {250, 250});
    const float released = view->offset().x;
    wait(3);
    // The content goes on moving left after the finger is lifted, by more than 50 beyond where it
    // was let go.
    EXPECT_LT(view->offset().x, released - 50);
    // The drag also went 50 upwards, which a horizontal view ignores.
    EXPECT_EQ(view->offset().y, 0);

    // Brings the button to x = 600 - 400 = 200, inside the window.
    view->setOffset({-400, 0});
    tap(item);
    EXPECT_EQ(m_presses, 1);

    drag({10, 200}, {900, 200});
    // The finger moves 890 to the right with only 400 left to scroll, so the content is pulled
    // past its start and then springs back.
    EXPECT_GT(view->offset().x, 0);
    wait(1);
    EXPECT_EQ(view->offset().x, 0);
}

TEST_F(WidgetTest, ATableKeepsOnlyTheCellsInViewAndTellsTapsFromDrags) {
    auto* table = add<TableView>(this, Size{300, 250});
    table->reload();
    // A window 250 high shows rows 0 and 1 whole and half of row 2, so 3 of the 50 rows have
    // cells.
    EXPECT_EQ(table->container()->childCount(), 3);
    // Row 0 hangs from the top edge: its lower side is at 250 - 100 = 150.
    EXPECT_EQ(table->cellAt(0)->worldPosition().y, 150);

    table->scrollToCell(20);
    table->reload();
    EXPECT_EQ(table->cellAt(0), nullptr);
    // With row 20 at the top, from 150 to 250, the point at y = 100 falls in row 21. The drag from
    // the same point must not count as a tap.
    tap(Vec2{100, 100});
    drag({100, 100}, {100, 200});

    m_rows = 1;
    table->reload();
    tap(Vec2{100, 200});
    // The only row left spans 150 to 250, so this tap hits empty space and reports nothing.
    tap(Vec2{100, 100});
    EXPECT_THAT(m_tappedRows, ElementsAre(21, 0));
}

TEST_F(WidgetTest, AnEditBoxFiltersAndCountsCharactersNotBytes) {
    auto* box = add<EditBox>(Size{300, 50}, "");
    box->setPosition(screenCenter());
    box->setInput(EditBox::Input::Capitals);
    box->setMaxLength(4);
    int ends = 0;
    box->onEditEnded([&] { ++ends; });
    // Typed before the box has been tapped, so it must not appear in the text.
    type("unheard");
    tap(box);
    type("a\nb€é!");
    // The line break is dropped, a and b become capitals, é stays as it is, and the limit of 4
    // cuts off the exclamation mark. In UTF-8 these four characters take 7 bytes, so a limit in
    // bytes would cut earlier.
    EXPECT_EQ(box->text(), "AB€é");
    InputDispatcher::get().backspace();
    pressReturn();
    EXPECT_EQ(box->text(), "AB€");
    tap(box);
    box->removeFromParent();
    EXPECT_FALSE(InputDispatcher::get().wantsText());
    // Return ended the first edit; removing the box during the second must end that one too and
    // release the keyboard.
    EXPECT_EQ(ends, 2);
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
    auto* slider = add<Slider>("", "", "");
    slider->setSize({200, 20});
    slider->setPosition(200, 100);
    slider->setRange(10, 50);
    tap(Vec2{150, 100});
    // The track runs from x = 100 to 300, so 150 is a quarter of the way: 10 + 0.25 * 40 = 20.
    EXPECT_FLOAT_EQ(slider->value(), 20);
    drag({150, 100}, {900, 100});
    EXPECT_EQ(slider->value(), 50);
}

TEST_F(WidgetTest, MessageBoxesAreModalStackAndOutliveTheScene) {
    std::vector<int> choices;
    const auto note = [&](int choice) { choices.push_back(choice); };
    MessageBox::show("First", "Go on?", {"Yes", "No"}, note);
    MessageBox::show("Second", "Which?", {"A", "B", "C"}, note);
    // The button goes into a scene shown after both boxes were opened, so they have to survive the
    // change and still cover it.
    MenuItem* item = addButton(show(), {60, 60});
    tap(item);
    EXPECT_EQ(tappables().size(), 4U);
    pressBack();
    tapLabel("Yes");
    tap(item);
    // Back answers the upper box with index 2, its last choice; Yes is index 0 of the box below.
    // Only then does the button get its tap, hence one press in total.
    EXPECT_THAT(choices, ElementsAre(2, 0));
    EXPECT_EQ(m_presses, 1);
}

} // namespace
} // namespace engine
