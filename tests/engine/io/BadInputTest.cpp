// Every reader of outside files meets each good file cut short and spoilt in many ways. None may crash; what
// it cannot use gives nothing, or the defaults, and a log line that names the file.

#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/layout/Layout.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextLabel.h"
#include "engine/scene/TiledMap.h"
#include "tests/engine/render/PictureTest.h"
#include "tests/support/Spoil.h"

#include <csignal>
#include <random>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

class BadInputTest : public PictureTest {
protected:
    /// Runs each spoilt form of `good` through `read`, as a file of the given ending, and checks that an
    /// empty result is logged under the file's name.
    void everySpoiltForm(const std::string& good, std::string_view ending, bool isText,
                         const std::function<bool(const std::string& name)>& read, int rounds = 24) {
        ASSERT_FALSE(good.empty());
        expectFault(""); // every fault is welcome here; what matters is that the file is named
        int index = 0;
        for (const Spoilt& spoilt : spoil(good, isText, rounds)) {
            const std::string name = fmt::format("spoilt{}{}", ++index, ending);
            writeFile(name, spoilt.bytes);
            SCOPED_TRACE(spoilt.how);
            if (!read(name)) {
                EXPECT_TRUE(logged(name)) << "nothing names " << name;
            }
            if (m_screen) {
                m_screen->render(*scene());
            }
            scene()->removeAllChildren();
            step();
        }
    }

    static std::string packFile(const std::string& name) { return Files::shared().read(name).value_or(""); }

private:
    std::unique_ptr<Offscreen> m_screen = Offscreen::open({64, 64});
};

TEST_F(BadInputTest, Layouts) {
    everySpoiltForm(packFile("Orchard_RestoreProgressTip.ccbi"), ".ccbi", true,
                    [this](const std::string& name) {
                        Node* root = loadLayout(name);
                        if (root) {
                            scene()->addChild(root);
                        }
                        return root != nullptr;
                    });
}

TEST_F(BadInputTest, PropertyListsParticlesAndSheets) {
    everySpoiltForm(packFile("vip_room_sparkles.plist"), ".plist", true,
                    [](const std::string& name) { return Plist::read(name).has_value(); });
    everySpoiltForm(packFile("vip_room_sparkles.plist"), ".plist", true, [this](const std::string& name) {
        add<Particles>(name);
        step(30);
        return true; // an emitter without a usable file emits nothing
    });
    everySpoiltForm(packFile("Rizozur_free_font.plist"), ".plist", true, [this](const std::string& name) {
        const bool added = FrameCache::get().addSheet(name, "Rizozur_free_font.png");
        add<Sprite>("Rizozur_free_3.png");
        return added;
    });
}

TEST_F(BadInputTest, Pictures) {
    everySpoiltForm(
        *Files::shared().read("quarters.png"), ".png", false,
        [this](const std::string& name) { return static_cast<bool>(add<Sprite>(name)->picture()); }, 60);
}

TEST_F(BadInputTest, Fonts) {
    const std::string font = packFile("Fonts/32_ffffff.fnt");
    const std::string page = packFile("Fonts/32_ffffff.png");
    writeFile("32_ffffff.png", page);
    everySpoiltForm(font, ".fnt", true, [this](const std::string& name) {
        return add<BitmapLabel>("Win 1,000!", name, 40)->size() != Size();
    });
    everySpoiltForm(packFile("Fonts/Text.ttf"), ".ttf", false, [this](const std::string& name) {
        return add<TextLabel>("Win 1,000!", name, 24)->size() != Size();
    });
}

TEST_F(BadInputTest, Maps) {
    const std::string map = R"(<map width="3" height="2" tilewidth="10" tileheight="10">
        <properties><property name="prize" value="500"/></properties>
        <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="quarters.png"/>
          <tile id="2"><properties><property name="kind" value="snake"/></properties></tile></tileset>
        <layer name="ground"><data encoding="csv">4,0,1,
          2,1,3</data></layer>
        <layer name="rules" visible="0"><data encoding="base64">AAAAAAMAAAAAAAAAAAAAAAAAAAAAAAAA</data></layer>
        <objectgroup name="cells"><object name="start" x="5" y="5" width="10" height="10"/></objectgroup></map>)";
    everySpoiltForm(map, ".tmx", true, [this](const std::string& name) {
        auto* tiles = add<TiledMap>(name);
        return tiles != nullptr;
    });
}

TEST_F(BadInputTest, SettingsThatCannotBeReadAreKeptAsideAndTheDefaultsUsed) {
    Settings written;
    written.open(folder() + "settings.json");
    written.setInt64("coins", 9'007'199'254'740'993);
    written.setString("name", "Rosa");
    written.setBool("muted", true);
    written.setFloat("volume", 0.5f);
    ASSERT_TRUE(written.flush());
    const std::string good = *Files::readFile(folder() + "settings.json");

    int index = 0;
    int keptAside = 0;
    for (const Spoilt& spoilt : spoil(good, true)) {
        SCOPED_TRACE(spoilt.how);
        const std::string path = fmt::format("{}settings{}.json", folder(), ++index);
        ASSERT_TRUE(Files::writeFile(path, spoilt.bytes));
        Settings settings;
        settings.open(path);
        settings.getInt64("coins");
        settings.getInt("coins");
        settings.getFloat("volume");
        settings.getBool("muted");
        settings.getString("name");
        settings.setInt("level", 3);
        ASSERT_TRUE(settings.flush());
        const auto aside = Files::readFile(path + ".bad");
        EXPECT_EQ(settings.keptAside(), aside.has_value()) << "so that what the file held can be restored";
        if (aside) {
            ++keptAside;
            EXPECT_EQ(*aside, spoilt.bytes);
            EXPECT_TRUE(logged(fmt::format("settings{}.json", index)));
            // Only whole values from before the damage are kept.
            EXPECT_TRUE(!settings.has("coins") || settings.getInt64("coins") == 9'007'199'254'740'993);
        }
        Settings again;
        again.open(path);
        EXPECT_EQ(again.getInt("level"), 3);
        EXPECT_FALSE(again.keptAside());
    }
    EXPECT_GT(keptAside, 10);
}

/// A writer killed at any moment of a flush leaves one of the files that it meant to write, whole.
TEST(SettingsKillTest, AKillDuringAFlushLeavesTheOldOrTheNewFileWhole) {
    TempFolder folder;
    const std::string path = folder.path() + "settings.json";
    const auto valueOf = [](int version) {
        return std::string(200'000, static_cast<char>('a' + version % 26));
    };
    {
        Settings first;
        first.open(path);
        first.setInt("version", 0);
        first.setString("filler", valueOf(0));
    }
    std::mt19937 chance(3);
    for (int round = 0; round < 12; ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Settings settings;
            settings.open(path);
            for (int version = settings.getInt("version") + 1;; ++version) {
                settings.setInt("version", version);
                settings.setString("filler", valueOf(version));
                settings.flush();
            }
        }
        ::usleep(500 + chance() % 20'000);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);

        Settings after;
        after.open(path);
        ASSERT_TRUE(after.has("version")) << "round " << round << " left a file that cannot be read";
        EXPECT_EQ(after.getString("filler"), valueOf(after.getInt("version")));
        after.keepInMemory();
    }
}

} // namespace
