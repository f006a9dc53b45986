/*
 * Checks the text form of lists that mix strings and numbers, a JSON array without nesting. Most
 * tests write a list, read it back and compare, so that writer and reader must agree exactly.
 * Others hand texts straight to the reader to fix what it accepts, what it refuses and which
 * reason it gives. A refused text yields an error and no values, so each reading is judged by ok
 * first and by its values or error after that.
 */
#include "platform/data/list_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

template <std::size_t N> std::string bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// Same kinds, same texts and bit-identical numbers (so -0 stays -0).
void expectIdentical(const std::vector<ListValue>& actual, const std::vector<ListValue>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        // Ends the helper when the kinds differ, because std::get below would throw on the wrong
        // one.
        ASSERT_EQ(actual[i].index(), expected[i].index());
        if (const double* number = std::get_if<double>(&expected[i])) {
            double back = std::get<double>(actual[i]);
            EXPECT_EQ(std::memcmp(&back, number, sizeof back), 0) << back << " vs " << *number;
        } else {
            EXPECT_EQ(std::get<std::string>(actual[i]), std::get<std::string>(expected[i]));
        }
    }
}

TEST(ListText, PlacedObjectsHaveACompactForm) {
    std::vector<ListValue> placed{std::string("objBlock1"), 64.0, 128.0, std::string("objLE_DummyPlayer"), 96.5, -32.0};
    // Whole numbers are written without a point and no blanks are added, which keeps long lists
    // short.
    EXPECT_EQ(writeList(placed), R"(["objBlock1",64,128,"objLE_DummyPlayer",96.5,-32])");
    EXPECT_EQ(writeList({}), "[]");
}

TEST(ListText, RoundTripIsExact) {
    const std::vector<ListValue> values{
        std::string(""),
        std::string("quote \" backslash \\ slash /"),
        bytes("controls \n\r\t\b\f \x01\x1f\x7f and \0 nul"),
        std::string("UTF-8: \xC3\xA9 \xE6\xA3\xAE \xF0\x9F\x8E\xAE"),
        std::string("[1,2] {\"a\":1} , ]"),
        0.0,
        -0.0,
        0.35,
        1.0 / 3.0,
        1e6,
        -100.0,
        5e-324,
        DBL_MAX,
        -DBL_MAX,
        1e-7,
        123456789012345678.0,
        0.1 + 0.2,
    };
    std::string text = writeList(values);
    ListReadResult back = readList(text);
    ASSERT_TRUE(back.ok) << back.error;
    expectIdentical(back.values, values);
    // Writing the values again gives the same text, so repeated saving does not alter a list.
    EXPECT_EQ(writeList(back.values), text);
}

TEST(ListText, WriterNeverProducesUnreadableText) {
    // The reader refuses invalid UTF-8 and has no form for infinity or NaN, so the writer has to
    // replace them. Each of the three bad bytes becomes one U+FFFD, the bytes EF BF BD, and each
    // non-finite number becomes 0.
    ListReadResult back = readList(writeList({std::string("bad \xFF\xC0\xAF bytes"), INFINITY, NAN, -INFINITY}));
    ASSERT_TRUE(back.ok) << back.error;
    expectIdentical(back.values, {std::string("bad \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD bytes"), 0.0, 0.0, 0.0});
}

TEST(ListText, ReaderTakesAnyValidFormOfTheArray) {
    ListReadResult back = readList(" \r\n[ \"a\\/b\\u00e9\\ud83c\\udfae\" ,\t1.5E2 , -0.25e-1,\n0 ]\n ");
    ASSERT_TRUE(back.ok) << back.error;
    expectIdentical(back.values, {std::string("a/b\xC3\xA9\xF0\x9F\x8E\xAE"), 150.0, -0.025, 0.0});

    // A text that is empty or blank counts as an empty list, not as an error.
    for (const char* empty : {"", "  \n", "[]", " [ ] "}) {
        SCOPED_TRACE(empty);
        ListReadResult result = readList(empty);
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.values.empty());
    }
}

TEST(ListText, MalformedTextIsRejectedWholeWithAReason) {
    struct Case {
        std::string text;
        const char* reason; // a part of the error text
    };
    // The reason depends on where reading stops. In [01] the 0 is already a complete number, so
    // the 1 stands where a comma or bracket is due, just as in [1 2]. In [1.] the number has begun
    // but lacks a digit. The byte cases cover an overlong form (C0 AF), an encoded surrogate (ED
    // A0 80), a code point above U+10FFFF (F4 90 80 80) and a sequence cut short (E6 A3).
    const Case cases[] = {
        {R"(["objBlock1",64,"abc)", "unterminated string"},
        {R"(["a\q"])", "bad escape"},
        {R"(["a\)", "unterminated string"},
        {R"(["\u12"])", "bad \\u escape"},
        {R"(["\u12G4"])", "bad \\u escape"},
        {R"(["\ud800"])", "lone surrogate"},
        {R"(["\udc00"])", "lone surrogate"},
        {R"(["\ud800\u0041"])", "lone surrogate"},
        {R"(["\ud800\x"])", "lone surrogate"},
        {R"([1,[2]])", "nested"},
        {R"([{"a":1}])", "nested"},
        {R"([1,2]x)", "text after"},
        {R"([1,2],[3])", "text after"},
        {"[1e999]", "out of range"},
        {"[-1e999]", "out of range"},
        {"[NaN]", "strings or numbers"},
        {"[Infinity]", "strings or numbers"},
        {"[true]", "strings or numbers"},
        {"[null]", "strings or numbers"},
        {"['single']", "strings or numbers"},
        {"[1,]", "missing entry"},
        {"[,1]", "missing entry"},
        {"[1 2]", "expected , or ]"},
        {"[01]", "expected , or ]"},
        {"[1.]", "bad number"},
        {"[.5]", "strings or numbers"},
        {"[+1]", "strings or numbers"},
        {"[-]", "bad number"},
        {"[1e]", "bad number"},
        {"[\"line\nbreak\"]", "control character"},
        {bytes("[\"nul\0\"]"), "control character"},
        {"[\"\xFF\"]", "invalid UTF-8"},
        {"[\"\xC0\xAF\"]", "invalid UTF-8"},
        {"[\"\xED\xA0\x80\"]", "invalid UTF-8"},
        {"[\"\xF4\x90\x80\x80\"]", "invalid UTF-8"},
        {"[\"\xE6\xA3\"]", "invalid UTF-8"},
        {"[1,2", "unterminated list"},
        {"[1,", "unterminated list"},
        {"[", "unterminated list"},
        {"\"objBlock1\"", "does not start with ["},
        {"42", "does not start with ["},
        {"\xEF\xBB\xBF[1]", "does not start with ["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ListReadResult result = readList(c.text);
        EXPECT_FALSE(result.ok);
        // Entries read before the error, such as the 1 in [1,[2]], are not handed out.
        EXPECT_TRUE(result.values.empty());
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(ListText, EntryLimitIsEnforced) {
    // The limit is inclusive: three entries pass with 3 and fail with 2.
    EXPECT_TRUE(readList("[1,2,3]", 3).ok);
    ListReadResult over = readList("[1,2,3]", 2);
    EXPECT_FALSE(over.ok);
    EXPECT_NE(over.error.find("too many entries"), std::string::npos);
}

TEST(ListText, LargeLevelRoundTrips) {
    std::vector<ListValue> placed;
    for (int i = 0; i < 100'000; ++i) {
        placed.emplace_back(std::string("objLEP_SandMid"));
        placed.emplace_back(i * 16.0);
        // Steps of an eighth are exact in binary. The value reaches 0 at i = 6144 and is negative
        // from there on.
        placed.emplace_back(768.0 - i * 0.125);
    }
    // The 300,000 entries also have to fit within the reader's default limit.
    ListReadResult back = readList(writeList(placed));
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.values, placed);
}

} // namespace
} // namespace eng
