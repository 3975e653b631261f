/*
 * Puts real reel layers on a stage for a test: layout files and level data are written first, the
 * reel configuration is derived from them, and the layers are created last. A test begins with
 * load, on which the rest depends, and then either calls spin or goes through fill, scroll and
 * handOver itself. Results go in as columns listed from the bottom row up, and seen reads the
 * drawn symbols back in the same order, so that the two can be compared directly.
 */
#pragma once

#include "engine/io/Files.h"
#include "reels/ReelContext.h"
#include "reels/ReelParts.h"
#include "reels/SlotReelLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/support/GameTest.h"

/// The reels of a made-up machine, without a screen. Its symbols are bare layouts with a value label.
class ReelTest : public PreparedGameTest {
public:
    static constexpr float kWidth = 200;
    static constexpr float kCell = 100;

    void load(const std::string& key, const std::string& slotMode, std::vector<int> rows = {3, 3, 3, 3, 3}) {
        writeLayouts(key);
        reels::gameState().setCurrLevelCsvName(key);
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) {
            // Starts from an empty record, so that nothing set for a machine loaded earlier in the
            // same test carries over.
            level = CsvLevelsInfo();
            level.sLevelName = key;
            level.sMatrixMode = "3x5";
            level.sSlotMode = slotMode;
            level.iLineTotalNum = 25;
            level.vecColumnRowNum = rows;
            level.stcAllSymbol.vecCommonSymbol.resize(kPaySymbolCount);
            level.stcAllSymbol.vecSpecialSymbol.resize(reels::kSpecialKinds);
        });
        reels::config().updataSymbolTypeInfo();
        reels::config().setReelWidth(kWidth);
        // With three rows in the window the reel is 300 high, which makes a cell kCell high. The
        // rows are asked for after the level data has been replaced.
        reels::config().setReelHeigth(kCell * static_cast<float>(reels::windowRows()));

        engine::Node* stage = show();
        m_reels.clear();
        for (int index = 0; index < std::ssize(rows); ++index) {
            m_reels.emplace_back(SlotReelLayer::create(index));
            stage->add<engine::Node>()->addChild(m_reels.back());
        }
    }

    SlotReelLayer& reel(int index) const { return *m_reels[static_cast<std::size_t>(index)]; }

    /// Writes a column of the result grid, from the bottom up, and fills the reel's strip around it.
    void fill(int index, const std::vector<TAG_SYMBOL_TYPE>& column, int runLength = 4) {
        for (int row = 0; row < std::ssize(column); ++row) {
            reels::config().saveSelValidSymbolType(row, index, column[static_cast<std::size_t>(row)]);
        }
        // The result has to be in the grid before the strip is filled around it.
        reel(index).setValidSymbolLocation(runLength);
        reel(index).spinAfterGetAllSymbol();
    }

    /// Scrolls in the steps of a frame.
    static void scroll(SlotReelLayer& reel, float toY) {
        constexpr float kStep = 42;
        while (reel.y() > toY) {
            // The last step is cut short to land exactly on toY: from 0 to -100 the reel stops at
            // -42, -84 and -100. A step is less than half a cell, so every cell gets an update on
            // its way.
            reel.setY(std::max(reel.y() - kStep, toY));
            reel.update(0);
        }
    }

    static void handOver(SlotReelLayer& reel) {
        reel.clearCopyBigSymbolContent();
        // The landed symbols are copied while the strip still holds them; resetting the position
        // and cleaning the records come after.
        reel.copyFormCurrValidSymbol();
        reel.resetSpinAfterSymbolPos();
        reel.cleanReelSymbolInfo();
    }

    void spin(int index, const std::vector<TAG_SYMBOL_TYPE>& column) {
        fill(index, column);
        // The distance is read after fill, which has just laid out the strip to be scrolled.
        scroll(reel(index), reel(index).getCurrActionSliderDistance());
        handOver(reel(index));
    }

    /// What the player sees in each row, from the bottom up: `SYMBOL_UNKNOWN` for a gap, and `SYMBOL_NONE`
    /// where symbols overlap.
    static std::vector<TAG_SYMBOL_TYPE> seen(SlotReelLayer& reel) {
        const ReelStrip& strip = reel.parts().strip;
        std::vector<TAG_SYMBOL_TYPE> rows(static_cast<std::size_t>(strip.rows()), SYMBOL_UNKNOWN);
        for (const SymbolSpriteUnit* symbol : reel.childrenOf<SymbolSpriteUnit>()) {
            const bool isBig = symbol->symbolType() == reels::config().getBigSymbolType() &&
                               symbol->getCCBName() != reels::themed(reels::art::kLoneBestSymbol);
            // A single symbol is placed by its centre and a big one by its foot. With cells of
            // 100, a symbol at 250 on a reel at -100 gives 1.5 - 0.5, which is row 1.
            const float foot = (symbol->y() + reel.y()) / strip.cellHeight() - (isBig ? 0 : 0.5f);
            const int first = static_cast<int>(std::lround(foot));
            // A big symbol may start below the window: from row -1 it covers -1, 0 and 1, and the
            // check inside drops the first.
            for (int row = first; symbol->isVisible() && row < first + (isBig ? strip.rows() : 1); ++row) {
                if (row >= 0 && row < strip.rows()) {
                    TAG_SYMBOL_TYPE& shown = rows[static_cast<std::size_t>(row)];
                    shown = shown == SYMBOL_UNKNOWN ? symbol->symbolType() : SYMBOL_NONE;
                }
            }
        }
        return rows;
    }

private:
    void writeLayouts(const std::string& key) const {
        constexpr std::string_view kLayout = R"({
            "root": {"children": [{"type": "text", "tag": 1234}]},
            "timelines": {"idleframe": {"duration": 0}, "actionframe": {"duration": 0.5},
                          "actionframe2": {"duration": 0.5}, "jackpot_3": {"duration": 9},
                          "action10": {"duration": 9}, "change12": {"duration": 0.5}}})";
        const auto write = [&](const char* prefix, std::initializer_list<const char*> names) {
            for (const char* name : names) {
                // Each name gets the same content, so a test tells layouts apart by name and not
                // by what they draw.
                engine::Files::writeFile(fmt::format("{}{}_{}_{}.ccbi", profile(), prefix, key, name),
                                         kLayout);
            }
        };
        write("Socre", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "9_Single", "10", "10_0", "10_1",
                        "Scatter", "Bonus"});
        write("Socre", {"Wild", "Wild2", "Wild_2", "Big_Wild", "BigSymbol", "icebreak"});
        write("Socre", {"Special_1", "Special_2", "Special_Rase"});
        write("Score", {"Big_Wild", "Special_0", "Special_1"});
        engine::Files::shared().contentChanged();
    }

    std::vector<engine::RefPtr<SlotReelLayer>> m_reels;
};
