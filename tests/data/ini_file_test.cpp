/*
 * Checks the ini store from both sides: texts parsed from and turned back into memory, and files
 * opened, changed and closed on disk. The round-trip tests send values through toText and
 * fromText, so that writer and reader must agree on quoting, escapes and number forms. The
 * malformed cases run through one table and one loop, which also requires a rewritten file to be
 * stable. The disk tests share a temporary folder fixture and follow the order open, change,
 * close, looking at the raw bytes where the layout or an untouched file matters.
 */
#include "platform/data/ini_file.hpp"
#include "platform/data/list_text.hpp"
#include "tests/data/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstring>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace eng {
namespace {

using data_test::readRaw;
using data_test::TempFolder;
using data_test::writeRaw;

// A string literal with every byte in it, NUL bytes included.
template <std::size_t N> std::string bytes(const char (&literal)[N]) {
    // N counts the closing zero as well, hence N - 1. Passing the length keeps what follows an
    // embedded NUL, where building from the bare pointer would stop.
    return std::string(literal, N - 1);
}

// Writing, turning into text and reading back must give every typed text exactly as it was.
TEST(IniRoundTrip, AnyTextReadsBackTheSame) {
    // Most of these would be misread if written bare: blanks at the ends would be trimmed, line
    // breaks would end the value, and quotes or backslashes could be taken for the writer's own.
    // Stray bytes that are not UTF-8 must come through as well.
    const std::string texts[] = {
        "",
        "plain",
        "Congratulations - you beat my custom level!",
        "say \"hi\" and \\\"escaped\\\"",
        "a#b;c=d[e]f",
        "[SETTINGS]",
        "; not a comment",
        "# line break in a win message",
        "two\nlines\r\nand\ra tab\there",
        "  padded both sides  ",
        "C:\\levels\\x.ini",
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE6\xA3\xAE \xF0\x9F\x8E\xAE",
        bytes("nul\0byte\x01\x1F\x7F"),
        "\xFF\xFE stray bytes \xC0",
        "5",
        "\"already quoted\"",
        "\\x41 is not A",
        "trailing backslash \\",
        std::string(100'000, 'w'),
    };
    IniFile written;
    for (std::size_t i = 0; i < std::size(texts); ++i)
        written.writeString("s", "k" + std::to_string(i), texts[i]);
    // Goes through the text form; asking the written object would only show what it holds in
    // memory.
    IniFile reread = IniFile::fromText(written.toText());
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        // The fallback is none of the texts, so a lost key can't pass for the empty string at
        // index 0.
        EXPECT_EQ(reread.readString("s", "k" + std::to_string(i), "<missing>"), texts[i]);
    }
    // Had a line break or bracket slipped out of its value, the section would have more or fewer
    // keys.
    EXPECT_EQ(reread.keys("s").size(), std::size(texts));
}

TEST(IniRoundTrip, NumbersAreExactAndWholeNumbersHaveNoPoint) {
    struct Case {
        double value;
        std::optional<std::string> text; // the written form, where it matters
    };
    // The hard cases for printing: 0.1 + 0.2 is not the double 0.3 and needs 17 digits, 5e-324 is
    // the smallest positive double and DBL_MAX the largest. Where no text is given, only the value
    // read back counts.
    const Case cases[] = {
        {1.0, "1"},
        {0.0, "0"},
        {-100.0, "-100"},
        {0.35, "0.35"},
        {1e6, "1000000"},
        {1.0 / 3.0, std::nullopt},
        {0.1 + 0.2, std::nullopt},
        {-0.0, "-0"},
        {1e-300, std::nullopt},
        {5e-324, std::nullopt},
        {DBL_MAX, std::nullopt},
        {123456789012345678.0, std::nullopt},
        {2.5e15, std::nullopt},
    };
    IniFile written;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        written.writeReal("n", "k" + std::to_string(i), cases[i].value);
    IniFile reread = IniFile::fromText(written.toText());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        std::string key = "k" + std::to_string(i);
        double back = reread.readReal("n", key, 999.0);
        // Compares the bits, since == takes -0.0 and 0.0 for equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &cases[i].value, sizeof back), 0) << back;
        if (cases[i].text) {
            EXPECT_EQ(reread.readString("n", key, ""), *cases[i].text);
        }
    }
}

TEST(IniRead, NumbersFromHandEditedValues) {
    struct Case {
        const char* value;
        double expected; // -7 stands for "the fallback"
    };
    // The whole value, without outer blanks and quotes, has to be one finite decimal number. So
    // 12abc does not give 12, 0x10 does not give 16, and 1e999, which overflows a double, gives
    // the fallback and not infinity.
    const Case cases[] = {
        {"42", 42},  {"  42  ", 42}, {"\"3.5\"", 3.5}, {"\" 8 \"", 8}, {"+7", 7},      {"-1.5e2", -150},
        {".5", 0.5}, {"abc", -7},    {"", -7},         {"1e999", -7},  {"-1e999", -7}, {"nan", -7},
        {"inf", -7}, {"0x10", -7},   {"12abc", -7},    {"1 2", -7},    {"+-1", -7},    {"\"\"", -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        IniFile ini = IniFile::fromText(std::string("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(ini.readReal("s", "k", -7), c.expected);
    }
    IniFile ini = IniFile::fromText("[s]\nk=1\n");
    EXPECT_EQ(ini.readReal("s", "missing", -7), -7);
    EXPECT_EQ(ini.readReal("missing", "k", -7), -7);
    EXPECT_EQ(ini.readString("s", "missing", "dflt"), "dflt");
}

TEST(IniWrite, NonFiniteNumbersReadBackAsTheReadersDefault) {
    IniFile ini;
    // Infinity and NaN have no number form that the reader accepts, so the default given by the
    // reader, 6, comes back in place of a broken number.
    ini.writeReal("s", "inf", INFINITY);
    ini.writeReal("s", "nan", NAN);
    IniFile reread = IniFile::fromText(ini.toText());
    EXPECT_EQ(reread.readReal("s", "inf", 6), 6);
    EXPECT_EQ(reread.readReal("s", "nan", 6), 6);
}

TEST(IniRead, NumberValueReadsAsItsText) {
    IniFile ini;
    ini.writeReal("s", "k", 0.35);
    // The kind used for writing does not bind the reader: a number can be read as its text, and a
    // text that holds a number can be read as a number.
    EXPECT_EQ(ini.readString("s", "k", ""), "0.35");
    ini.writeString("s", "t", "12.5");
    EXPECT_EQ(ini.readReal("s", "t", 0), 12.5);
}

TEST(IniOrder, FirstCreatedOrderIsKeptAndWritesReplaceInPlace) {
    IniFile ini;
    ini.writeReal("SETTINGS", "MUTE", 0);
    ini.writeReal("SETTINGS", "MUSIC", 1);
    ini.writeReal("SCORE", "coins", 10);
    // SCORE was begun in between, yet SOUND joins the first SETTINGS section; no second one is
    // opened.
    ini.writeReal("SETTINGS", "SOUND", 1);
    ini.writeReal("SETTINGS", "MUTE", 1);
    // Replaces a number by a text under the same key. Its place stays, but the written form
    // changes from a bare 10 to a quoted value.
    ini.writeString("SCORE", "coins", "many");
    EXPECT_EQ(ini.toText(), "[SETTINGS]\nMUTE=1\nMUSIC=1\nSOUND=1\n\n[SCORE]\ncoins=\"many\"\n");
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"SETTINGS", "SCORE"}));
    EXPECT_EQ(ini.keys("SETTINGS"), (std::vector<std::string>{"MUTE", "MUSIC", "SOUND"}));

    ini.deleteKey("SETTINGS", "MUSIC");
    ini.deleteSection("SCORE");
    // A deleted key gives up its place. Written again, MUSIC lands at the end, behind SOUND, where
    // it stood before it earlier.
    ini.writeReal("SETTINGS", "MUSIC", 0);
    EXPECT_EQ(ini.keys("SETTINGS"), (std::vector<std::string>{"MUTE", "SOUND", "MUSIC"}));
    EXPECT_FALSE(ini.sectionExists("SCORE"));
    EXPECT_EQ(ini.readReal("SETTINGS", "SOUND", -1), 1);
}

TEST(IniOrder, NamesMatchIgnoringCaseAndKeepTheFirstSpelling) {
    IniFile ini = IniFile::fromText("[Level]\nSize=2\n");
    EXPECT_TRUE(ini.sectionExists("LEVEL"));
    EXPECT_TRUE(ini.keyExists("level", "size"));
    EXPECT_EQ(ini.readReal("LEVEL", "SIZE", 0), 2);
    // Finds Size in Level despite the other case and changes only the value; the spelling already
    // in the file stays.
    ini.writeReal("level", "SIZE", 3);
    ini.writeReal("LEVEL", "weather", 1);
    EXPECT_EQ(ini.toText(), "[Level]\nSize=3\nweather=1\n");
}

TEST(IniWrite, NamesTheLayoutCannotHoldAreStoredTheSameWayForReadsAndWrites) {
    IniFile ini;
    // Characters that would break the layout turn into underscores: the bracket and line break in
    // the section name, and in the key the leading semicolon, the equals sign and the line break.
    ini.writeString("odd]section\n", ";key=with\nbreaks", "v");
    IniFile reread = IniFile::fromText(ini.toText());
    // Reading with the original names works because they go through the same replacement as in
    // writing. The lists below show the names as the file has them.
    EXPECT_EQ(reread.readString("odd]section\n", ";key=with\nbreaks", "missing"), "v");
    EXPECT_EQ(reread.sections(), (std::vector<std::string>{"odd_section_"}));
    EXPECT_EQ(reread.keys("odd_section_"), (std::vector<std::string>{"_key_with_breaks"}));
}

TEST(IniWrite, LevelDataListSurvivesInAValue) {
    std::vector<ListValue> placed;
    // Three entries per object make 60,000 entries in a single value, so on a single line. Lines
    // over kMaxLineBytes are dropped whole on reading, which means that limit has to leave room
    // for lists of this size.
    for (int i = 0; i < 20'000; ++i) {
        placed.emplace_back(i % 2 ? std::string("objLEP_GrassMidX8") : std::string("objLE_DummyJabbaBasic"));
        placed.emplace_back(i * 32.0);
        placed.emplace_back(-i * 0.5);
    }
    IniFile ini;
    // The list text has quotes of its own around each name, which the ini value must escape and
    // give back unchanged.
    ini.writeString("level", "data", writeList(placed));
    IniFile reread = IniFile::fromText(ini.toText());
    ListReadResult back = readList(reread.readString("level", "data", ""));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.values, placed);
}

struct Expectation {
    std::string section;
    std::string key;
    std::optional<std::string> value; // nullopt: the key must be missing
};

// One damaged or odd text with what must be read from it. The sections are the full list in order;
// the expectations name just the keys worth checking.
struct MalformedCase {
    const char* name;
    std::string text;
    std::vector<std::string> sections;
    std::vector<Expectation> expectations;
};

TEST(IniMalformed, ForgivingReadsAndAStableRewrite) {
    // The value alone is one byte over the line limit, so its line is too long whatever the key
    // adds.
    const std::string longValue(IniFile::kMaxLineBytes + 1, 'x');
    // Damage costs as little as possible: a line that makes no sense is skipped and the section
    // stays as it was, so k after [unclosed still belongs to s. Of repeated keys the first counts:
    // with a=1 in [s] and a=9 in a later [S], a stays 1 while the new key c is added to s. A value
    // whose quotes don't close at its end is kept raw, quotes included. A byte-order mark is
    // dropped only at the very start of the text; elsewhere it is part of the name.
    const MalformedCase cases[] = {
        {"keys before any section", "a=1\nb=two\n[s]\nc=3\n", {"", "s"}, {{"", "a", "1"}, {"s", "c", "3"}}},
        {"only keys", "a=1", {""}, {{"", "a", "1"}}},
        {"binary junk",
         bytes("\x7f"
               "ELF\x02\x01\x00\xff\xfe\nk=\x00v\x00\n[\x00]\n\xc3\x28=\x01\n"),
         {"", std::string(1, '\0')},
         {{"", "k", bytes("\0v\0")}, {std::string(1, '\0'), "\xc3\x28", "\x01"}}},
        {"very long line dropped whole",
         "[s]\nbig=" + longValue + "\nafter=1\n",
         {"s"},
         {{"s", "big", std::nullopt}, {"s", "after", "1"}}},
        {"duplicate keys: first wins", "[s]\nk=1\nK=2\nk=3\n", {"s"}, {{"s", "k", "1"}}},
        {"duplicate sections continue the first",
         "[s]\na=1\n[t]\nb=2\n[S]\nc=3\na=9\n",
         {"s", "t"},
         {{"s", "a", "1"}, {"s", "c", "3"}, {"t", "b", "2"}}},
        {"CRLF line endings", "[s]\r\nk=v\r\nn=5\r\n", {"s"}, {{"s", "k", "v"}, {"s", "n", "5"}}},
        {"CR line endings", "[s]\rk=v\rn=5", {"s"}, {{"s", "k", "v"}, {"s", "n", "5"}}},
        {"byte-order mark", "\xEF\xBB\xBF[s]\nk=1\n", {"s"}, {{"s", "k", "1"}}},
        {"byte-order mark inside a name",
         "\n\xEF\xBB\xBFk=1\n[s]\n\xEF\xBB\xBFk=2\n",
         {"", "s"},
         {{"", "\xEF\xBB\xBFk", "1"}, {"s", "\xEF\xBB\xBFk", "2"}}},
        {"truncated quoted value reads raw",
         "[s]\nk=\"abc\nq=\"x\" junk\n",
         {"s"},
         {{"s", "k", "\"abc"}, {"s", "q", "\"x\" junk"}}},
        {"escaped closing quote is no end", "[s]\nk=\"abc\\\"\n", {"s"}, {{"s", "k", "\"abc\\\""}}},
        {"comments and junk lines",
         "; c\n# c\n[s]\nno equals sign\n[unclosed\nk=#not a comment\n",
         {"s"},
         {{"s", "k", "#not a comment"}}},
        {"spaces around names and values",
         "  [ s ] trailing\n  k  =  v w  \n\tt\t=\t\"  q  \"\n",
         {"s"},
         {{"s", "k", "v w"}, {"s", "t", "  q  "}}},
        {"empty", "", {}, {}},
        {"only a byte-order mark and blanks", "\xEF\xBB\xBF\n\n  \n", {}, {}},
        {"empty key and empty value", "[s]\n=x\nk=\n", {"s"}, {{"s", "", "x"}, {"s", "k", ""}}},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::fromText(c.text);
        EXPECT_EQ(ini.sections(), c.sections);
        for (const Expectation& e : c.expectations) {
            // Asked apart from the value, because a key with an empty value exists while a dropped
            // one does not.
            EXPECT_EQ(ini.keyExists(e.section, e.key), e.value.has_value()) << e.key;
            if (e.value) {
                EXPECT_EQ(ini.readString(e.section, e.key, "<missing>"), *e.value) << e.key;
            }
        }
        // What is written reads back as the same file.
        std::string text = ini.toText();
        IniFile reread = IniFile::fromText(text);
        // Compared with the first rewrite and not with the input, as rewriting may drop comments,
        // junk and blanks. After that one pass nothing more may change.
        EXPECT_EQ(reread.toText(), text);
        // A stable text could still have lost a value on its first writing, so the values are
        // checked again.
        for (const Expectation& e : c.expectations) {
            if (e.value) {
                EXPECT_EQ(reread.readString(e.section, e.key, "<missing>"), *e.value) << e.key;
            }
        }
    }
}

TEST(IniMalformed, TextLargerThanTheLimitGivesAnEmptyFile) {
    // The eight bytes in front put the text just over the limit. They would give a section s if
    // the start were read, so an empty result shows that the text is refused whole.
    std::string huge = "[s]\nk=1\n" + std::string(IniFile::kMaxFileBytes, ';');
    EXPECT_TRUE(IniFile::fromText(huge).sections().empty());
}

class IniOnDisk : public ::testing::Test {
  protected:
    TempFolder folder;
    // Has to stay below folder, as members are initialised in the order of declaration and this
    // path is built from it. No file exists there until a test writes one.
    std::filesystem::path file = folder / "TarnivoData.ini";
};

TEST_F(IniOnDisk, ChangesAreWrittenOnCloseAndReadBack) {
    // There is no file yet, which opens as an empty store bound to this path.
    IniFile ini = IniFile::open(file);
    ini.writeReal("SETTINGS", "MUTE", 1);
    ini.writeString("SETTINGS", "name", "Lena \"#1\"\n");
    std::string error;
    ASSERT_TRUE(ini.close(&error)) << error;

    IniFile reread = IniFile::open(file);
    EXPECT_EQ(reread.readReal("SETTINGS", "MUTE", 0), 1);
    EXPECT_EQ(reread.readString("SETTINGS", "name", ""), "Lena \"#1\"\n");
    reread.writeReal("SETTINGS", "MUSIC", 0);
    ASSERT_TRUE(reread.close());
    // Numbers stand bare and texts in quotes, with inner quotes and the line break escaped, so the
    // value keeps to one line. MUSIC, added after reopening, comes last.
    EXPECT_EQ(readRaw(file), "[SETTINGS]\nMUTE=1\nname=\"Lena \\\"#1\\\"\\n\"\nMUSIC=0\n");
}

TEST_F(IniOnDisk, OpeningAndClosingWithoutChangesWritesNothing) {
    IniFile missing = IniFile::open(file);
    EXPECT_TRUE(missing.close());
    // Opening a missing file and closing it unchanged must not create it.
    EXPECT_FALSE(std::filesystem::exists(file));

    writeRaw(file, "; hand-edited\n[s]\nk = 1\n");
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    IniFile ini = IniFile::open(file);
    ini.writeReal("s", "k", 1); // the same value: nothing changes
    EXPECT_FALSE(ini.hasUnsavedChanges());
    EXPECT_TRUE(ini.close());
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // Writing a new file and renaming it over the old one would give another inode, so this
    // notices even a rewrite with the same bytes.
    EXPECT_EQ(before.st_ino, after.st_ino);
    // The comment and the blanks around the equals sign are still there; toText would write k=1.
    EXPECT_EQ(readRaw(file), "; hand-edited\n[s]\nk = 1\n");
}

TEST_F(IniOnDisk, FileLargerThanTheLimitOpensEmptyAndStaysUntouched) {
    // 9 MiB of filler against the 8 MiB limit given to open below.
    std::string big = "[level]\nsize=2\n" + std::string(9u << 20, '#');
    writeRaw(file, big);
    IniFile ini = IniFile::open(file, 8u << 20);
    EXPECT_TRUE(ini.sections().empty());
    // Must not write: the store is empty only because the file was refused, and saving it would
    // wipe the real content.
    EXPECT_TRUE(ini.close());
    EXPECT_EQ(std::filesystem::file_size(file), big.size());
    // With the default limit the same file opens, so the filler was the only obstacle and the data
    // is intact.
    EXPECT_EQ(IniFile::open(file).readReal("level", "size", 1), 2);
}

// Lowers the largest file this process may write, as a full disk would; restores it afterwards.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error that the code can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
        // without special rights.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit goes back before the signal handler, so that no write can meet the low limit with
    // the default action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Permission bits do not stop root, so the failures are made in ways that hold for every user.
TEST_F(IniOnDisk, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = "[SETTINGS]\nMUTE=0\n";
    writeRaw(file, old);
    IniFile ini = IniFile::open(file);
    // A value of 1 MiB can't fit below the 64 KiB limit set further down, so the write breaks off
    // partway.
    ini.writeString("SETTINGS", "big", std::string(1u << 20, 'b'));
    std::string error;
    {
        // Lives only in this block: the limit must be gone before the second close, which has to
        // succeed.
        FileSizeLimit diskAlmostFull(64 * 1024);
        EXPECT_FALSE(ini.close(&error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readRaw(file), old);
    // A failed close keeps the changes, which is what lets the later close of the same object
    // write them.
    EXPECT_TRUE(ini.hasUnsavedChanges());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "the temporary file was left behind";

    ASSERT_TRUE(ini.close(&error)) << error;
    EXPECT_EQ(IniFile::open(file).readString("SETTINGS", "big", "").size(), 1u << 20);
}

TEST_F(IniOnDisk, AWriteThatCannotReplaceItsTargetFails) {
    std::filesystem::path asFolder = folder / "taken.ini";
    // The target is a folder that is not empty, which a rename can't replace. Opening it still
    // gives a usable store; the failure shows up at close.
    std::filesystem::create_directories(asFolder / "inside");
    IniFile blocked = IniFile::open(asFolder);
    blocked.writeReal("s", "k", 1);
    std::string error;
    EXPECT_FALSE(blocked.close(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(asFolder / "inside"));

    // The parent folders don't exist and save does not create them.
    IniFile nowhere = IniFile::open(folder / "no" / "such" / "folder.ini");
    nowhere.writeReal("s", "k", 1);
    error.clear();
    EXPECT_FALSE(nowhere.save(&error));
    EXPECT_FALSE(error.empty());

    // Made from text and not opened from a path, so it has nowhere to write and close fails once
    // there are changes.
    IniFile unbound = IniFile::fromText("[s]\n");
    unbound.writeReal("s", "k", 1);
    EXPECT_FALSE(unbound.close(&error));
}

} // namespace
} // namespace eng
