/*
 * Runs the table loader, the unpacker and the walk over a folder tree on real files in a test
 * folder, and checks what lands on disk as well as what is returned. The fixture supplies the
 * input: one helper builds an archive whose contents follow from its entry names, so a test can
 * work out a digest without keeping the bytes, and the other passes text through the loader. The
 * settings test needs no files, since the parser takes its text directly.
 */
#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/FileLoadUtil.h"
#include "util/SafePath.h"
#include "util/md5.h"

#include <filesystem>
#include <fmt/format.h>
#include <minizip/zip.h>
#include <unistd.h>

using engine::Files;
using testing::ElementsAre;

namespace {

struct DataFiles : EngineTest {
    /// Each file holds its own name, uncompressed.
    std::string makeZip(const std::vector<std::string>& entries) {
        const std::string path = folder() + "test.zip";
        // Each call creates the archive afresh at one path, so an archive has to be used before
        // the next is made.
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const std::string& name : entries) {
            // Method 0 stores the bytes as they are, which lets a later test find "data:" in the
            // raw archive and alter it.
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            const std::string content = "data:" + name;
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return path;
    }
    std::vector<std::string> lines(std::string_view content) {
        writeFile("table.csv", content);
        return FileLoadUtil::shareFileLoadUtil()->getDataLines("table.csv");
    }
};

TEST_F(DataFiles, ReadsPlainAndScrambledLines) {
    // Lines end at the line feed alone: the carriage return stays in "a,,b\r", and the empty line
    // is left out.
    EXPECT_THAT(lines("a,,b\r\n\nc\n"), ElementsAre("a,,b\r", "c"));
    EXPECT_THAT(lines("ootbgwpla"), ElementsAre("ootbgwpla"));
    AppSettings::current().tableKey = "\x01\x02";
    // After the nine-letter prefix, taking the key's bytes 1, 2, 1, 2, 1 off b, d, d, 0x0c, e
    // leaves a, b, c, a line feed and d. The literal is split because \x0c would otherwise take in
    // the e as a hex digit.
    EXPECT_THAT(lines("ootbgwplabdd\x0c"
                      "e"),
                ElementsAre("abc", "d"));
    EXPECT_THAT(FileLoadUtil::shareFileLoadUtil()->getDataLines("missing.csv"), testing::IsEmpty());
    EXPECT_EQ(MD5File(folder() + "missing.csv"), std::nullopt);
}

TEST_F(DataFiles, UnpacksFoldersListedOrNot) {
    const std::string zip = makeZip({"x/", "x/y.csv"});
    EXPECT_THAT(BaseUtil::listZip(zip), ElementsAre("x/", "x/y.csv"));
    ASSERT_TRUE(BaseUtil::uncompress(zip, folder()));
    EXPECT_EQ(MD5File(folder() + "x/y.csv"), MD5String("data:x/y.csv"));
    // An archiver that writes files alone lists no folders: each file's folders are made as it is written.
    ASSERT_TRUE(BaseUtil::uncompress(makeZip({"unlisted/y.csv"}), folder()));
    EXPECT_EQ(MD5File(folder() + "unlisted/y.csv"), MD5String("data:unlisted/y.csv"));
}

TEST_F(DataFiles, RefusesHostileAndDamagedArchives) {
    // The target lies one level inside the test's folder, so that "../escaped" and the absolute
    // name would both land where the check on "escaped" looks.
    const std::string target = folder() + "profile/";
    ASSERT_TRUE(BaseUtil::createDirectory(target));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(target).permissions() & perms::others_write, perms::none);
    for (const std::string& name : std::vector<std::string>{
             "../escaped", folder() + "escaped", "./quillmoss_db", "quillmoss_db-wal", "Settings.json",
             "credentials.json", ".unpacking-test.zip/", "..\\escaped", std::string(600, 'x')}) {
        EXPECT_FALSE(BaseUtil::uncompress(makeZip({name}), target)) << name;
    }
    EXPECT_THAT(Files::list(target), testing::IsEmpty());
    EXPECT_FALSE(Files::isFile(folder() + "escaped"));

    std::string bytes = *Files::readFile(makeZip({"a"}));
    // The replacement is as long as the original, so sizes and offsets in the archive still hold
    // and only the entry's checksum gives the damage away.
    writeFile("damaged.zip", BaseUtil::strrpc(bytes, "data:", "dada:"));
    EXPECT_FALSE(BaseUtil::uncompress(folder() + "damaged.zip", target));
    EXPECT_FALSE(BaseUtil::uncompress(folder() + "missing.zip", target));
    for (const char* name : {"", ".", "..", "a/b", "a\r"}) {
        EXPECT_FALSE(SafePath::isPlainName(name)) << name;
    }
}

TEST_F(DataFiles, RemovingATreeDoesNotFollowLinks) {
    writeFile("tree/sub/b", "");
    writeFile("kept/c", "");
    ASSERT_EQ(symlink((folder() + "kept").c_str(), (folder() + "tree/link").c_str()), 0);
    // Written last but listed first, which shows that the order comes from the names and not from
    // creation.
    writeFile("tree/a", "");
    // In the order of their names, each folder after what it holds; the link as a file.
    const std::string tree = folder() + "tree";
    EXPECT_EQ(BaseUtil::getAllFilesInFolder(tree),
              (std::vector<std::string>{tree + "/a", tree + "/link", tree + "/sub/b", tree + "/sub", tree}));
    BaseUtil::removeAllFilesInFolderAndFolder(folder() + "tree");
    EXPECT_FALSE(Files::isFolder(folder() + "tree"));
    EXPECT_TRUE(Files::isFile(folder() + "kept/c"));
}

TEST(AppSettings, TakesGoodValuesAndNamesABadOne) {
    std::string error;
    const auto settings =
        AppSettings::parse(R"({"apiServer":"https://api.example.com/","market":"amazon"})", error);
    ASSERT_TRUE(settings) << error;
    // The server ends in a slash and the path begins with one, yet the joined address has a single
    // slash.
    EXPECT_EQ(AppSettings::url(settings->apiServer, "/x"), "https://api.example.com/x");
    EXPECT_EQ(AppSettings::url(settings->logServer, "/x"), "");
    EXPECT_EQ(settings->market, "amazon");
    for (const char* address : {"help@games.example.com", "first.last+slots@mail-host.example", ""}) {
        const std::string json = fmt::format(R"({{"supportEmail":"{}"}})", address);
        EXPECT_EQ(AppSettings::parse(json, error).value_or(AppSettings{}).supportEmail, address) << error;
    }

    // The error has to contain the culprit, case included: "port" does not occur in
    // "reachabilityPort", so it must come from the message's own words. 70000 is past the last
    // port, 65535.
    for (const auto& [json, culprit] :
         {std::pair{R"({"apiServer":"http://example.com"})", "apiServer"},
          {R"({"apiSever":""})", "apiSever"},
          {R"({"tableKey":""})", "tableKey"},
          {R"({"market":1})", "market"},
          {R"({"market":"Google"})", "market"},
          {R"({"reachabilityPort":70000})", "port"},
          // A mail link of the support address must say nothing but it.
          {R"({"supportEmail":"help@example.com?cc=all@example.com"})", "supportEmail"},
          {R"({"supportEmail":"help@example.com --x"})", "supportEmail"},
          {R"({"supportEmail":"a@b@example.com"})", "supportEmail"},
          {R"({"supportEmail":"help"})", "supportEmail"},
          {"[", "JSON"}}) {
        EXPECT_FALSE(AppSettings::parse(json, error)) << json;
        EXPECT_THAT(error, testing::HasSubstr(culprit));
    }
}

} // namespace
