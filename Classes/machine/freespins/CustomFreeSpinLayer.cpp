#include "machine/freespins/CustomFreeSpinLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/screen/ScreenMessages.h"
#include "util/BaseUtil.h"

using namespace machine;
namespace act = engine::act;

namespace {

/// A layout's opening and closing timelines.
struct Timelines {
    const char* opening = nullptr;
    const char* closing = nullptr;
};

constexpr Timelines kShowAndQuit{"show", "quit"};
constexpr Timelines kStartAndOver{"actionframestart", "actionframeover"};

enum class OpeningSound { Common, Themed, None };
/// What closing a banner of added spins does to the round.
enum class AfterAdding { Nothing, Enter, EnterAndRestyle };

struct BannerStyle {
    std::string_view levelKey;
    Timelines timelines{};
    OpeningSound sound = OpeningSound::Common;
    bool watchesOpening = false; ///< `showEnd` follows the opening, whatever the caller asks.
    bool quickClose = false;     ///< `showEnd` closes it, as a banner of added spins.
    AfterAdding afterAdding = AfterAdding::Nothing;
    bool screenEntersRound = false;
    bool hasButton = true;
    const char* pressSound = SoundEffectControl::kClickSound;
    const char* newRoundSound = nullptr; ///< After the closing timeline.
    const char* closingSound = nullptr;
};

constexpr BannerStyle passing(std::string_view levelKey, Timelines timelines, AfterAdding afterAdding) {
    return {.levelKey = levelKey,
            .timelines = timelines,
            .sound = OpeningSound::None,
            .quickClose = true,
            .afterAdding = afterAdding};
}

constexpr BannerStyle kStyles[] = {
    {.levelKey = "ZiDozez", .timelines = kShowAndQuit, .sound = OpeningSound::Themed, .watchesOpening = true},
    {.levelKey = "RiduzUvuda", .timelines = kShowAndQuit, .sound = OpeningSound::Themed},
    {.levelKey = "RavEzeR",
     .timelines = kShowAndQuit,
     .sound = OpeningSound::None,
     .watchesOpening = true,
     .screenEntersRound = true},
    {.levelKey = "DodozadER",
     .timelines = kShowAndQuit,
     .sound = OpeningSound::None,
     .screenEntersRound = true,
     .closingSound = "music_dodozader_click_fs_frame_start.mp3"},
    {.levelKey = "DodAzezar",
     .timelines = kShowAndQuit,
     .quickClose = true,
     .afterAdding = AfterAdding::Enter},
    {.levelKey = "ViziRirid",
     .timelines = kStartAndOver,
     .pressSound = "viziririd_buttonclicked_effect.mp3",
     .newRoundSound = "viziririd_freespinlightdown_effect.mp3"},
    passing("RorovadArurozav", kStartAndOver, AfterAdding::Nothing),
    passing("VevivOzovivezu", kStartAndOver, AfterAdding::EnterAndRestyle),
    passing("ZozoVore", kStartAndOver, AfterAdding::EnterAndRestyle),
    passing("Rovivazad2018", {}, AfterAdding::EnterAndRestyle),
    passing("DoriVezi", {}, AfterAdding::EnterAndRestyle),
    {.levelKey = "VedavoDeduvu", .sound = OpeningSound::Themed},
    {.levelKey = "VuvavorovUrura", .sound = OpeningSound::Themed},
    {.levelKey = "DudorEderav", .hasButton = false},
};

BannerStyle style() {
    const auto* row = std::ranges::find(kStyles, levelKey(), &BannerStyle::levelKey);
    return row != std::end(kStyles) ? *row : BannerStyle{};
}

void playIfAny(const char* file) {
    if (file) {
        sound().playEffectMusic(file);
    }
}

} // namespace

CustomFreeSpinLayer* CustomFreeSpinLayer::create(GameMainLayer* owner, std::string_view layoutFile,
                                                 std::string_view nodeName, bool showEndOnComplete) {
    auto* banner = engine::loadLayoutAs<CustomFreeSpinLayer>(nodeName, layoutFile);
    if (banner) {
        banner->m_owner = owner;
        banner->open(showEndOnComplete);
    }
    return banner;
}

void CustomFreeSpinLayer::bind(engine::LayoutBinder& layout) {
    layout.member("spintimes", m_spinTimes);
    layout.optionalMember("movefreespinlab", m_flyingCount);
    if (style().hasButton) {
        layout.optionalMember("menu", m_menu);
        addControl(m_menu);
    }
    layout.callback("button_star", this, &CustomFreeSpinLayer::pressStart);
}

void CustomFreeSpinLayer::onNodeLoaded() {
    setFree(lineLogic().getCurrFreeSpinEffectTimes());
    if (style().sound == OpeningSound::Common) {
        sound().playEffectMusic("Orchard_scatter.mp3");
    } else if (style().sound == OpeningSound::Themed) {
        sound().playEffectMusic(
            fmt::format("music_{}_custom_enter_fs.mp3", BaseUtil::CustomerTolower(levelKey())));
    }
}

void CustomFreeSpinLayer::open(bool showEndOnComplete) {
    if (const char* opening = style().timelines.opening) {
        playTimeline(opening);
    }
    if (showEndOnComplete || style().watchesOpening) {
        onTimelineEnd([this] { showEnd(); });
    }
}

void CustomFreeSpinLayer::setFree(int count) {
    setLabel(m_spinTimes, DataCenter::changeNumberToString(count));
}

void CustomFreeSpinLayer::setAutoRemove(float seconds) {
    scheduleOnce(&CustomFreeSpinLayer::removeSelf, seconds);
}

void CustomFreeSpinLayer::showEnd() {
    if (style().quickClose) {
        m_isAddTimes = true;
        removeSelf();
    } else {
        playTimeline("actionframe");
    }
}

void CustomFreeSpinLayer::pressStart() {
    if (std::exchange(m_pressed, true)) {
        return;
    }
    sound().playEffectMusic(style().pressSound);
    if (const char* closing = style().timelines.closing; closing && playTimeline(closing)) {
        onTimelineEnd([this] { quitEnd(); });
    } else {
        removeSelf();
    }
}

void CustomFreeSpinLayer::quitEnd() {
    if (!isFreeSpinning()) {
        playIfAny(style().newRoundSound);
    }
    removeSelf();
}

void CustomFreeSpinLayer::removeSelf() {
    const BannerStyle theme = style();
    engine::post(FeatureMessage::kCustomBannerClosed);
    const bool added = std::exchange(m_isAddTimes, false);
    if (added) {
        engine::post(ScreenMessage::kShowFreeSpins);
    }
    if (m_owner && (added ? theme.afterAdding != AfterAdding::Nothing : !theme.screenEntersRound)) {
        m_owner->initFreeSpinTime();
        if (added && theme.afterAdding == AfterAdding::EnterAndRestyle) {
            m_owner->setFsEffectChange();
        }
    }
    playIfAny(theme.closingSound);
    removeFromParent();
}

void CustomFreeSpinLayer::startFreeSpinNumLabMove(engine::Vec2 from, int z) {
    constexpr float kFlightSeconds = 1.5f;
    constexpr float kGrowSeconds = 1.4f;
    constexpr float kLandingHeight = -16;
    setZOrder(z);
    setTouchPriority(-z);
    if (!m_flyingCount || !m_spinTimes) {
        return;
    }
    const engine::Node* space = m_flyingCount->parent();
    m_flyingCount->setPosition(space->toLocal(from));
    m_flyingCount->setText(m_spinTimes->text());
    m_flyingCount->setVisible(true);

    const float scale = m_spinTimes->scale();
    const engine::Vec2 target{m_spinTimes->positionIn(space).x - scale * m_flyingCount->width() / 2,
                              kLandingHeight};
    m_flyingCount->run(
        act::sequence(act::spawn(act::moveTo(kFlightSeconds, target), act::scaleTo(kGrowSeconds, scale)),
                      act::call([this] { removeFreeSpinNumLabMove(); })));
}

void CustomFreeSpinLayer::removeFreeSpinNumLabMove() {
    constexpr int kBurstZOrder = 3;
    auto* burst = engine::create<engine::Particles>("Rovivazad2018_Snowflake_1.plist");
    burst->setPosition(m_spinTimes->position());
    m_spinTimes->parent()->addChild(burst, kBurstZOrder);
}
