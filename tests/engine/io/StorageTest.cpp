#include "engine/core/RetryPacing.h"
#include "engine/io/Credentials.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace engine;

namespace {

using StorageTest = EngineTest;

TEST(JsonTest, LookUpsOfAnyShapeGiveTheFallback) {
    const Json json = *Json::parse(R"({"list": [1, "2", null], "big": 5000000000, "huge": 1e300})");
    EXPECT_EQ(json["list"][0].asInt(-1), 1);
    EXPECT_EQ(json["list"][1].asInt(-1), -1);
    EXPECT_EQ(json["list"][1].toInt(-1), 2);
    EXPECT_EQ(json["list"][9]["deeper"][0].asString("none"), "none");
    EXPECT_EQ(json["big"].asInt64(), 5'000'000'000);
    EXPECT_EQ(json["big"].asInt(-1), -1);
    EXPECT_EQ(json["huge"].asInt64(-1), -1);
    EXPECT_EQ(Json("12abc").toInt(-1), -1);
}

TEST(JsonTest, WritesInOrderAndRefusesRubbish) {
    const Json json = Json::object({{"z", "a\"b"}, {"a", Json::array({1, 2.5, true, Json()})}});
    EXPECT_EQ(json.dump(), R"({"z":"a\"b","a":[1,2.5,true,null]})");
    EXPECT_EQ(Json::parse(json.dumpIndented()), json);

    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{", "{} x", "<html>", deep}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 10);
    }
}

TEST_F(StorageTest, PropertyListsRoundTripAndCorruptOnesAreNamed) {
    const Json value = Json::object({{"text", "<a & b>"},
                                     {"blank", " "},
                                     {"empty", ""},
                                     {"list", Json::array({1, 0.5, false, Json::object()})}});
    ASSERT_TRUE(Plist::write(folder() + "deep/state.plist", value));
    EXPECT_EQ(Plist::read("deep/state.plist"), value);

    writeFile("cut.plist", Plist::dump(value).substr(0, 120));
    EXPECT_FALSE(Plist::read("cut.plist"));
    EXPECT_TRUE(logged("cut.plist"));
    EXPECT_FALSE(Plist::parse("<plist><dict><key>lonely</key></dict></plist>"));
}

TEST_F(StorageTest, NamesFollowTheSearchPathsInOrder) {
    Files& files = Files::shared();
    writeFile("old/a.txt", "old");
    writeFile("new/a.txt", "new");
    files.addSearchPath(folder() + "old");
    files.addSearchPath(folder() + "new");
    EXPECT_EQ(files.read("a.txt"), "old");
    files.addSearchPath(folder() + "new", true);
    EXPECT_EQ(files.read("a.txt"), "new");

    // Only a real change of the search paths is a new revision, which empties the caches of names.
    const auto changes = [&files](const std::function<void()>& change) {
        const unsigned before = files.revision();
        change();
        return files.revision() != before;
    };
    EXPECT_FALSE(changes([&] { files.addSearchPath(folder() + "old"); }));
    EXPECT_FALSE(changes([&] { files.addSearchPath(folder() + "new/", true); }));
    EXPECT_FALSE(changes([&] { files.removeSearchPath(folder() + "none"); }));
    EXPECT_FALSE(changes([&] { files.setSearchPaths(files.searchPaths()); }));
    EXPECT_TRUE(changes([&] { files.addSearchPath(folder() + "old", true); }));
    EXPECT_TRUE(changes([&] { files.addSearchPath(folder() + "third"); }));
    EXPECT_TRUE(changes([&] { files.removeSearchPath(folder() + "third"); }));
    EXPECT_EQ(files.read("a.txt"), "old");

    EXPECT_TRUE(files.exists("old"));
    EXPECT_FALSE(files.exists(""));
    EXPECT_FALSE(files.readOptional("old"));
    EXPECT_FALSE(files.readOptional("A.txt"));
    expectFault("gone.txt");
    EXPECT_FALSE(files.read("gone.txt"));
}

TEST_F(StorageTest, SettingsSurviveAndAreWrittenOnlyWhenChanged) {
    const std::string path = folder() + "settings.json";
    Settings settings;
    settings.open(path);
    settings.setInt64("coins", 9'007'199'254'740'993);
    settings.setFloat("scale", 0.845f);
    settings.setBool("muted", true);
    settings.setString("name", "玩家\n");
    ASSERT_TRUE(settings.flush());

    settings.open(path);
    EXPECT_EQ(settings.getInt64("coins"), 9'007'199'254'740'993);
    EXPECT_EQ(settings.getFloat("scale"), 0.845f);
    EXPECT_TRUE(settings.getBool("muted"));
    EXPECT_EQ(settings.getString("name"), "玩家\n");
    EXPECT_EQ(settings.getInt("absent", 7), 7);

    Files::remove(path);
    settings.setBool("muted", true);
    settings.flush();
    EXPECT_THAT(Files::list(folder()), testing::IsEmpty());
}

TEST_F(StorageTest, UnreadableSettingsAreKeptAside) {
    const std::string path = folder() + "settings.json";
    for (const char* rubbish : {"{\"coins\": 1", "[]"}) {
        writeFile("settings.json", rubbish);
        Settings settings;
        settings.open(path);
        EXPECT_EQ(settings.getInt("coins", -1), -1);
        settings.setInt("coins", 2);
    }
    EXPECT_TRUE(logged("settings.json"));
    EXPECT_EQ(Files::readFile(path + ".bad"), "{\"coins\": 1");
    EXPECT_EQ(Files::readFile(path + ".bad2"), "[]");
}

// A file cut short or spoilt part-way keeps the whole values before the damage, and no value cut part-way;
// they are written again at the next flush, while the damaged file stays aside.
TEST_F(StorageTest, SettingsDamagedPartWayKeepTheValuesBeforeTheDamage) {
    const std::string path = folder() + "settings.json";
    {
        Settings settings;
        settings.open(path);
        settings.setInt64("a_coins", 123'456'789);
        settings.setString("b_name", "say \"a, b\", \\");
        settings.setInt("c_level", 42);
        settings.setInt64("d_time", 1'767'225'600);
        ASSERT_TRUE(settings.flush());
    }
    const std::string good = *Files::readFile(path);
    const auto cutAfter = [&](std::string_view text, std::size_t extra) {
        return good.substr(0, good.find(text) + text.size() + extra);
    };
    std::string misquoted = good;
    misquoted[good.find("\"c_level\"")] = 'x';
    struct Case {
        std::string bytes;
        std::vector<const char*> kept;
        const char* told;
    };
    const Case cases[] = {
        {cutAfter("12345", 0), {}, "no value before its damage could be kept"},
        {cutAfter("123456789", 0), {}, "no value before its damage could be kept"},
        {cutAfter("123456789,", 0), {"a_coins"}, "the 1 value before its damage is kept"},
        {cutAfter("say \\\"a,", 0), {"a_coins"}, "the 1 value before its damage is kept"},
        {cutAfter("\"c_level\": 4", 0), {"a_coins", "b_name"}, "the 2 values before its damage are kept"},
        {cutAfter("1767225", 0), {"a_coins", "b_name", "c_level"}, "the 3 values before its damage are kept"},
        {misquoted, {"a_coins", "b_name"}, "the 2 values before its damage are kept"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.bytes);
        Files::remove(path + ".bad");
        ASSERT_TRUE(Files::writeFile(path, row.bytes));
        Settings settings;
        settings.open(path);
        EXPECT_EQ(settings.keys(), std::vector<std::string>(row.kept.begin(), row.kept.end()));
        EXPECT_EQ(Files::readFile(path + ".bad"), row.bytes);
        EXPECT_TRUE(logged(row.told));
        ASSERT_TRUE(settings.flush());
        settings.open(path);
        EXPECT_EQ(settings.getInt64("a_coins", -1), row.kept.empty() ? -1 : 123'456'789);
        EXPECT_EQ(settings.getString("b_name"), row.kept.size() > 1 ? "say \"a, b\", \\" : "");
        EXPECT_EQ(settings.getInt("c_level", -1), row.kept.size() > 2 ? 42 : -1);
        EXPECT_EQ(settings.getInt64("d_time", -1), -1);
    }
}

TEST(RetryPacingTest, WaitsDoubleUpToAMinuteAndOnlyTheTurnsAreTold) {
    using Change = RetryPacing::Change;
    RetryPacing pacing;
    EXPECT_TRUE(pacing.isDue(0));
    EXPECT_EQ(pacing.succeeded(), Change::None);

    std::vector<std::int64_t> waits;
    std::int64_t now = 5'000;
    EXPECT_EQ(pacing.failed(now), Change::Failing);
    for (int failure = 0; failure < 8; ++failure) {
        waits.push_back(pacing.waitMillis());
        EXPECT_FALSE(pacing.isDue(now + pacing.waitMillis() - 1));
        now += pacing.waitMillis();
        EXPECT_TRUE(pacing.isDue(now));
        EXPECT_EQ(pacing.failed(now), Change::None);
    }
    EXPECT_THAT(waits, testing::ElementsAre(1'000, 2'000, 4'000, 8'000, 16'000, 32'000, 60'000, 60'000));

    EXPECT_EQ(pacing.succeeded(), Change::Recovered);
    EXPECT_TRUE(pacing.isDue(now));
    EXPECT_EQ(pacing.failed(now), Change::Failing) << "a new failure begins again at a second";
    EXPECT_EQ(pacing.waitMillis(), 1'000);
}

TEST_F(StorageTest, AFailedFlushKeepsItsChangesForATryThatWaitsLongerEachTime) {
    const std::string path = folder() + "profile/settings.json";
    writeFile("profile", "a file where the folder should be");
    Settings settings;
    settings.open(path);
    settings.setInt("coins", 1);
    EXPECT_FALSE(settings.flush());
    EXPECT_TRUE(logged("cannot be written"));

    skipTime(1);
    settings.setInt("coins", 2);
    EXPECT_FALSE(settings.flush()) << "tried again after a second, and failing";
    Files::remove(folder() + "profile");
    skipTime(1);
    EXPECT_FALSE(settings.flush()) << "the second wait is two seconds";
    EXPECT_FALSE(Files::isFile(path));
    skipTime(1);
    EXPECT_TRUE(settings.flush());
    EXPECT_TRUE(logged("is written again"));
    settings.open(path);
    EXPECT_EQ(settings.getInt("coins"), 2) << "the latest change, kept while it waited";

    writeFile("other", "");
    settings.open(folder() + "other/settings.json");
    settings.setInt("coins", 3);
    EXPECT_FALSE(settings.flush());
    Files::remove(folder() + "other");
    EXPECT_TRUE(settings.flushNow()) << "leaving does not wait";
}

TEST_F(StorageTest, CredentialsAreWrittenAtOnceForTheOwnerOnly) {
    using std::filesystem::perms;
    const std::string path = folder() + "credentials";
    Credentials::shared().open(path);
    Credentials::shared().set("token", "secret");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    Credentials later;
    later.open(path);
    EXPECT_EQ(later.get("token"), "secret");
}

// Under a umask that lets everyone in, and under one that would already keep them out.
TEST_F(StorageTest, WhatIsWrittenIsTheOwnersAloneWhateverTheUmask) {
    using std::filesystem::perms;
    const perms folderMode = perms::owner_all;
    const perms fileMode = perms::owner_read | perms::owner_write;
    ASSERT_TRUE(std::filesystem::create_directory(folder() + "shared"));
    std::filesystem::permissions(folder() + "shared", perms::all);
    for (const mode_t mask : {mode_t{0}, mode_t{077}}) {
        const mode_t before = umask(mask);
        const std::string made = folder() + fmt::format("shared/made{:o}/inner/", mask);
        EXPECT_TRUE(Files::makeFolders(made));
        EXPECT_TRUE(Files::writeFile(made + "settings.json", "{}"));
        umask(before);
        EXPECT_EQ(std::filesystem::status(made).permissions(), folderMode) << mask;
        EXPECT_EQ(std::filesystem::status(made + "..").permissions(), folderMode) << mask;
        EXPECT_EQ(std::filesystem::status(made + "settings.json").permissions(), fileMode) << mask;
    }
    EXPECT_EQ(std::filesystem::status(folder() + "shared").permissions(), perms::all);
}

} // namespace
