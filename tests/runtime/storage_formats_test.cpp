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

} // namespace
} // namespace trail
