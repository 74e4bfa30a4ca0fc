#include "runtime/ini.h"
#include "runtime/strings.h"

#include <gmock/gmock.h>

namespace trail {
namespace {

const std::vector<std::string> awkward_texts{"",      " padded ", "\"quoted\"", "two\r\nlines",
                                             "a=b;c", "\\n",      "[ёж]",       "\" \\"};

TEST(Ini, EveryValueComesBackFromItsFile) {
    Ini written;
    for (std::size_t i = 0; i < awkward_texts.size(); ++i)
        written.write("Unit 1", "key " + std::to_string(i), awkward_texts[i]);
    written.write("General", "whole", 1e6);
    written.write("General", "third", 1.0 / 3);

    const Ini read(written.file_contents());
    for (std::size_t i = 0; i < awkward_texts.size(); ++i)
        EXPECT_EQ(read.text("Unit 1", "key " + std::to_string(i), "missing"), awkward_texts[i]);
    EXPECT_EQ(read.text("General", "whole"), "1000000");
    EXPECT_EQ(read.number("General", "third"), 1.0 / 3);
}

TEST(Ini, WhatIsReadIsWrittenSoThatItReadsBackTheSame) {
    // Each file has one odd line under [A], and then a key that must stay in [A].
    const std::tuple<std::string, std::string, std::string> cases[]{
        {"[b=\"x]\"", "[b", "x]"}, {"[a] = \" b]\"", "[a]", " b]"}, {"[=\")]\"", "[", ")]"}, {"[[=]]\"", "[[", "]]\""},
        {"[b=x] y", "[b", "x] y"}, {"a\rb=[c]", "a\rb", "[c]"},     {"=]", "", "]"},
    };
    for (const auto& [line, key, value] : cases) {
        SCOPED_TRACE(line);
        const Ini read("[A]\n" + line + "\nafter=1\n");
        ASSERT_EQ(read.text("A", key, "missing"), value);
        const std::string written = read.file_contents();
        const Ini again(written);
        EXPECT_EQ(again.text("A", key, "missing"), value);
        EXPECT_EQ(again.text("A", "after"), "1");
        EXPECT_EQ(again.file_contents(), written);
    }
}

TEST(Ini, WhatIsNoNumberGivesTheDefault) {
    const Ini ini("\xef\xbb\xbf[A]\r\n; note\r\nword=x\r\nnan=nan\r\nhuge=1e300\r\n spaced = \"7\" \r\nbroken line");
    EXPECT_EQ(ini.number("A", "word", 3), 3);
    EXPECT_EQ(ini.number("A", "nan", 3), 3);
    EXPECT_EQ(ini.whole("A", "huge"), 1'000'000'000);
    EXPECT_EQ(ini.whole("A", "spaced"), 7);
}

TEST(Strings, ListsComeBackAndDamagedOnesAreRefused) {
    EXPECT_EQ(parse_list(serialise_list(awkward_texts)), awkward_texts);
    EXPECT_EQ(parse_list(serialise_list({})), std::vector<std::string>{});
    for (const char* damaged : {"4", "41", "4,", "zz,"})
        EXPECT_FALSE(parse_list(damaged)) << damaged;
}

TEST(Strings, Encodings) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(percent_encode("a/ё ?-"), "a%2F%D1%91%20%3F-");
    EXPECT_EQ(encode_utf8(decode_utf8("aё—😀")), "aё—😀");
    EXPECT_EQ(decode_utf8("\xd1"
                          "a\xff"),
              U"\ufffda\ufffd");
}

TEST(Strings, AMessageQuotesOutsideTextWithoutControlsOrBytesThatAreNoUtf8) {
    const std::string marked = "\ufffd";
    const std::pair<std::string, std::string> cases[]{
        {"https://example.org/ёж?a=1", "https://example.org/ёж?a=1"},
        {"a\x1b[2J\r\n\t\x7f", "a" + marked + "[2J" + marked + marked + marked + marked},
        // C1 controls, written in UTF-8 and as the bare byte that an 8-bit terminal takes as one.
        {"a\xc2\x9b"
         "2J\xc2\x85",
         "a" + marked + "2J" + marked},
        {"a\x9b"
         "2J\xff",
         "a" + marked + "2J" + marked},
        // What is no UTF-8 though each byte could stand in it: written too long (0x1B in two and in three bytes),
        // a surrogate, beyond U+10FFFF, and cut short at the end.
        {"\xc0\x9b", marked + marked},
        {"\xe0\x80\x9b", marked + marked + marked},
        {"\xed\xa0\x80", marked + marked + marked},
        {"\xf4\x90\x80\x80", marked + marked + marked + marked},
        {"\xf0\x9f\x98\x80 \xe2\x82", "\U0001F600 " + marked},
        // The same where a long text takes ASCII eight bytes at a time: in the first byte of a word after whole words
        // of it, in the middle of a word, and in a word's last byte at the end of the text.
        {"abcdefghijklmnop\xc1"
         "qrstuvw",
         "abcdefghijklmnop" + marked + "qrstuvw"},
        {"abc\xbf"
         "defghijklmnop",
         "abc" + marked + "defghijklmnop"},
        {"abcdefghijk\xed\xa0\x80"
         "lmnop",
         "abcdefghijk" + marked + marked + marked + "lmnop"},
        {"abcdefghijklmno\xe2\x82", "abcdefghijklmno" + marked},
        {"ёжик\xd1", "ёжик" + marked},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(printable(text), shown) << text;
    // A text that ends where more bytes follow it: they are none of it.
    const std::pair<std::string_view, std::u32string> cut_off[]{
        {std::string_view("abcdefgh", 7), U"abcdefg"},
        {std::string_view("a\xd1\x91", 2), U"a\ufffd"},
        {std::string_view("a\xe2\x80\x94", 3), U"a\ufffd"},
    };
    for (const auto& [text, codes] : cut_off)
        EXPECT_EQ(decode_utf8(text), codes) << text;
    EXPECT_EQ(decode_utf8("\xe0\x80\xaf"), U"\ufffd\ufffd\ufffd") << "not \"/\" written in three bytes";

    EXPECT_EQ(shortened("ёжик", 4), "ёжик");
    EXPECT_EQ(shortened("ёжик", 3), "ёжи...");
    EXPECT_EQ(shortened("a\xff\xff"
                        "b",
                        2),
              "a\xff...")
        << "a byte that is no UTF-8 counts as a character";
}

} // namespace
} // namespace trail
