// A round's counter bar stands where nothing else on show is: the machine's title stays in view beside or
// above it, with the pools that stay on show, from the bar's opening through its pulses.

#include "engine/scene/DrawnArea.h"
#include "machine/screen/ScreenNodes.h"
#include "tests/play/LinkMachineTest.h"

using namespace machine;

namespace {

class LinkCounterBarTest : public LinkMachineTest, public testing::WithParamInterface<const char*> {};

TEST_P(LinkCounterBarTest, TheRoundsBarLeavesTheTitleAndWhatElseTheHeaderShowsInView) {
    open(GetParam());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(6));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().counterBar().isOpen(); }, 30));
    const engine::Node* landing = linkScreen().counterBar().landing();
    ASSERT_TRUE(landing && landing->parent());
    const engine::Node* bar = landing->parent();
    const engine::Node* header = screen().nodes().m_header.get();
    ASSERT_TRUE(header);
    for (int frame = 0; frame < 120; ++frame) {
        // What the header still shows while the round runs: the title at least.
        const auto shown = engine::drawnArea(header);
        ASSERT_TRUE(shown) << "the title stays in view";
        for (const auto& part : bar->children()) {
            const auto area = engine::drawnArea(part.get());
            ASSERT_FALSE(area && area->intersects(*shown))
                << "a part of the bar at " << area->minX() << ", " << area->minY() << " over the header's "
                << shown->minX() << " to " << shown->maxX() << " across, " << shown->minY() << " to "
                << shown->maxY() << " up, frame " << frame;
        }
        wait(1.0f / 60);
    }
}

INSTANTIATE_TEST_SUITE_P(LinkScreens, LinkCounterBarTest,
                         testing::Values("ViziRirid", "RuzeZirur", "VuvedIveru", "ZiDozez", "VevivOzovivezu",
                                         "RiduzUvuda", "VedavoDeduvu"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
