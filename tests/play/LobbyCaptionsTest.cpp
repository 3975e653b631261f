// The words beneath the lobby's round buttons: a tap on them is a tap on the button above.

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "lobby/VipShow.h"
#include "minigames/ScratchCardLayer.h"
#include "social/InboxLayer.h"
#include "store/PiggyBank.h"
#include "tests/lobby/LobbyTest.h"
#include "tournaments/NewTournamentLayer.h"
#include "tournaments/TaskLayer.h"

namespace {

class LobbyCaptionsTest : public LobbyTest {
protected:
    /// A point on the caption's lower half, as far from the disc above it as the words go.
    static engine::Vec2 lowOn(const engine::Node& caption) {
        return caption.toWorld({caption.size().width / 2, caption.size().height / 4});
    }

    /// Whether some button's own box, without its reach, holds that point.
    bool aButtonsBoxHolds(engine::Vec2 point) const {
        return std::ranges::any_of(findAll<engine::MenuItem>(), [point](const engine::MenuItem* item) {
            return item->isShown() && item->containsWorldPoint(point);
        });
    }

    /// Taps the caption where no button's box lies, and waits for what it opens.
    template <class Opened>
    void expectTheCaptionOpens(std::string_view words, Opened opened) {
        SCOPED_TRACE(std::string(words));
        const engine::Node* caption = findLabel(words);
        ASSERT_TRUE(caption);
        const engine::Vec2 point = lowOn(*caption);
        EXPECT_FALSE(aButtonsBoxHolds(point)) << "the words lie beneath the disc";
        tap(point);
        EXPECT_TRUE(waitUntil(opened, 3)) << describe();
    }

    template <class Popup>
    void expectTheCaptionOpensPopup(std::string_view words) {
        expectTheCaptionOpens(words, [this] { return find<Popup>() != nullptr; });
        wait(1); // its opening
        if (!tapMember("close")) {
            pressBack();
        }
        EXPECT_TRUE(waitUntil([this] { return !find<Popup>(); }, 3)) << words;
        wait(1.5f); // the bar's cool-down between two buttons
    }

    /// Taps the caption, and enters the lobby again after the scene that it opened.
    void expectTheCaptionGoesTo(std::string_view words, eSceneId scene) {
        expectTheCaptionOpens(words, [scene] {
            return SceneManage::GetSceneIdCurr() == scene && !engine::director().isChangingScene();
        });
        kill();
        ASSERT_TRUE(enterLobby());
    }
};

TEST_F(LobbyCaptionsTest, EachCaptionOpensWhatItsButtonOpens) {
    ASSERT_TRUE(enterLobby());
    expectTheCaptionOpensPopup<InboxLayer>("INBOX");
    expectTheCaptionOpensPopup<TaskLayer>("TASKS");
    expectTheCaptionOpensPopup<NewTournamentLayer>("CONTESTS");
    expectTheCaptionOpensPopup<PiggyBank>("PIGGY");
    expectTheCaptionOpensPopup<VipShow>("VIP");
    expectTheCaptionOpensPopup<ScratchCardLayer>("SCRATCH");
    expectTheCaptionGoesTo("WHEEL", eSceneId::MultiplierWheel);
    expectTheCaptionGoesTo("LOTTO", eSceneId::Lotto);
    expectTheCaptionGoesTo("VIP ROOM", eSceneId::VipRoom);

    // The words that the code writes: the social button's asks the platform to log in.
    expectTheCaptionOpens("CONNECT", [this] { return platform.count("logInOrInvite") == 1; });
}

TEST_F(LobbyCaptionsTest, OnANarrowWindowTheCaptionsStillAnswer) {
    options.window = {1024, 768};
    ASSERT_TRUE(enterLobby());
    expectTheCaptionOpensPopup<InboxLayer>("INBOX");
    expectTheCaptionGoesTo("WHEEL", eSceneId::MultiplierWheel);
}

} // namespace
