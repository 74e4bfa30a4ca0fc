#include "director/state/texts.h"
#include "runtime/faults.h"
#include "runtime/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <set>

namespace trail {
namespace {

std::string text_folder() {
    return find_content_folder() + "/text";
}

TEST(Texts, every_key_is_written_once_in_each_language) {
    std::map<std::string, std::multiset<std::string>> languages_of;
    for (const char* language : {"en", "ru"})
        for (const auto& file : std::filesystem::directory_iterator(text_folder() + "/" + language))
            for (const auto& [key, text] : toml::parse_file(file.path().string()))
                languages_of[std::string(key.str())].insert(language);
    for (const auto& [key, languages] : languages_of)
        EXPECT_THAT(languages, testing::ElementsAre("en", "ru")) << key;
}

TEST(Texts, other_languages_get_english_and_a_missing_key_is_a_fault) {
    Faults faults;
    Texts texts(text_folder(), faults);
    const auto prompt_in = [&](const char* language) {
        texts.fill(language);
        return texts["Dialogue write your name"];
    };
    EXPECT_EQ(prompt_in("de"), prompt_in("en"));
    EXPECT_NE(prompt_in("ru"), prompt_in("en"));
    EXPECT_TRUE(faults.list().empty());
    EXPECT_EQ(texts["No such key"], "");
    EXPECT_EQ(faults.list().size(), 1u);
}

} // namespace
} // namespace trail
