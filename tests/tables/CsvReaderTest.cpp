/*
 * Checks how the text of a table becomes cells and typed values. The fixture's tests write a small
 * file and read it back, through csv::load for bare rows or through tables() for a table held in
 * memory. Scrambled tables are built here with the key that is also put into the settings, which
 * has to happen before the table is read.
 */
#include "tables/LabelledRow.h"
#include "tests/tables/TablesFixture.h"
#include "util/AppSettings.h"
#include "util/WholeContent.h"

using testing::ElementsAre;

using CsvReader = TablesFixture;

TEST_F(CsvReader, KeepsEmptyCellsAndSkipsBlankLines) {
    // A line that is empty or holds just '\r' gives no row, while a '\r' after text stays in its
    // cell and a comma at the very end opens an empty cell.
    write("t.csv", "a,,b\n\n\r\n,5\r\nlast,");
    EXPECT_THAT(csv::load("t.csv"), ElementsAre(CsvRow{"a", "", "b"}, CsvRow{"", "5\r"}, CsvRow{"last", ""}));
    EXPECT_TRUE(csv::load("missing.csv").empty());
}

TEST_F(CsvReader, ReadsAScrambledTableWithTheConfiguredKey) {
    const std::string key = AppSettings::current().tableKey = "\xF0other12";
    const std::string plain = "line_num,25\nslot_mode,big_wild\n";
    std::string scrambled = "ootbgwpla";
    for (std::size_t index = 0; index < plain.size(); ++index) {
        // The key is added byte by byte, modulo 256, and starts over when it runs out; the letters
        // in front are not shifted.
        scrambled += static_cast<char>(plain[index] + key[index % key.size()]);
    }
    write("t.csv", scrambled);
    EXPECT_THAT(csv::load("t.csv"), ElementsAre(CsvRow{"line_num", "25"}, CsvRow{"slot_mode", "big_wild"}));
}

// Random bytes, or a table cut inside a character, are no table; plain and scrambled text are.
TEST_F(CsvReader, OnlyTextCanBeATable) {
    const std::string key = AppSettings::current().tableKey = "\xF0other12";
    const std::string plain = "Version_Info,on:1;v:2\r\nName,\xE6\x9C\xBA\t1\n";
    std::string scrambled = "ootbgwpla";
    for (std::size_t index = 0; index < plain.size(); ++index) {
        scrambled += static_cast<char>(plain[index] + key[index % key.size()]);
    }
    std::string noise;
    for (int index = 0; index < 4324; ++index) {
        noise += static_cast<char>((index * 7919 + 13) % 251);
    }
    // The given length keeps the zero byte in its string. The last three cases are a character cut
    // after two of its three bytes, an overlong form of '/', and a control character.
    const std::pair<std::string, bool> cases[] = {
        {plain, true},         {scrambled, true},     {noise, false},
        {"", false},           {"\n\r\n", false},     {std::string("a,b\0c", 5), false},
        {"a,\xE6\x9C", false}, {"a,\xC0\xAF", false}, {"\x1b[2J", false},
    };
    int index = 0;
    for (const auto& [content, isTable] : cases) {
        EXPECT_EQ(WholeContent::isTableText(content), isTable) << index++;
    }
}

TEST_F(CsvReader, AnswersForAnyCellOfACachedTable) {
    write("t.csv", "-2.9, 7x\n9000000000,b,c\n");
    tables().loadFile("t.csv");
    EXPECT_EQ(tables().getFileRowColNum("t.csv").rows, 2);
    // The first row sets this count; the longer second row's third cell can still be read below.
    EXPECT_EQ(tables().getFileRowColNum("t.csv").columns, 2);
    EXPECT_EQ(tables().getFloat(0, 0, "t.csv"), -2);
    EXPECT_EQ(tables().getInt(0, 1, "t.csv"), 7);
    EXPECT_EQ(tables().getLong(1, 0, "t.csv"), 9'000'000'000);
    EXPECT_EQ(tables().get(1, 2, "t.csv"), "c");
    for (const auto& [row, column] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
        EXPECT_EQ(tables().get(row, column, "t.csv", "none"), "none");
    }
    tables().releaseFile("t.csv");
    EXPECT_EQ(tables().get(0, 0, "t.csv"), "0:0");
}

TEST(LabelledRowReader, ReadsValuesAndRemembersAMissingOne) {
    LabelledRow row({"text:Great: love it", "list:", "end:2020-01-31 23a59a59\r", "no colon"});
    EXPECT_EQ(row.text(0), "Great");
    EXPECT_EQ(row.fullText(0), "Great: love it");
    EXPECT_TRUE(row.integers(1).empty());
    EXPECT_EQ(row.time(2), "2020-01-31 23:59:59");
    EXPECT_TRUE(row.isSound());

    for (const std::size_t column : {3, 4}) {
        // A failed read marks the row unsound, so each case starts from a sound copy. Column 3 has
        // no colon and column 4 does not exist.
        LabelledRow spoiled = row;
        EXPECT_EQ(spoiled.integer(column), 0);
        EXPECT_FALSE(spoiled.isSound());
    }
}
