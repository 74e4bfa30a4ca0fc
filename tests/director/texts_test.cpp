#include "director/state/texts.h"
#include "levels/hint_icons.h"
#include "levels/level_file.h"
#include "library/book_table.h"
#include "runtime/faults.h"
#include "runtime/files.h"
#include "runtime/strings.h"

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

// The game is played with a mouse on a desktop: no text may ask for a finger on the screen or speak of a phone.
// Stems in lower case catch every ending of a Russian word.
TEST(Texts, no_text_speaks_of_a_finger_a_touch_screen_or_a_phone) {
    const std::u32string stems[]{U"finger", U"touch screen", U"touchscreen", U"phone",    U"swipe", U"палец",
                                 U"пальц",  U"сенсорн",      U"телефон",     U"смартфон", U"свайп"};
    const auto lower = [](std::u32string text) {
        for (char32_t& letter : text) {
            if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я'))
                letter += 0x20;
            else if (letter == U'Ё')
                letter = U'ё';
        }
        return text;
    };
    Faults faults;
    Texts texts(text_folder(), faults);
    for (const char* language : {"en", "ru"}) {
        texts.fill(language);
        for (const auto& [key, text] : texts.all())
            for (const std::u32string& stem : stems)
                EXPECT_EQ(lower(decode_utf8(text)).find(stem), std::u32string::npos)
                    << key << " in " << language << " speaks of " << encode_utf8(stem);
    }
}

// The fonts draw the typographic apostrophe as a mark that leans into its word ("ship’s") and the typewriter one as a
// straight tick that stands apart; the texts keep to the first, so that one style shows throughout.
TEST(Texts, every_apostrophe_is_the_typographic_one) {
    Faults faults;
    Texts texts(text_folder(), faults);
    int apostrophes = 0;
    for (const char* language : {"en", "ru"}) {
        texts.fill(language);
        for (const auto& [key, text] : texts.all()) {
            EXPECT_EQ(text.find('\''), std::string::npos) << key << " in " << language << ": " << text;
            apostrophes += text.find("’") != std::string::npos;
        }
    }
    EXPECT_GT(apostrophes, 20);
}

// Only the picked book shows its description, so a missing one would pass unseen.
TEST(Texts, every_book_has_its_name_line_and_description) {
    Faults faults;
    Texts texts(text_folder(), faults);
    for (const char* language : {"en", "ru"}) {
        texts.fill(language);
        for (const Book_record& book : skill_book_table())
            for (const char* part : {"Book name ", "Book firm ", "Book description "})
                EXPECT_TRUE(texts.has(part + book.type)) << part << book.type << " in " << language;
    }
}

// The hero choice sets the four side by side: a line that two heroes share tells the player nothing about either.
TEST(Texts, each_hero_of_the_choice_has_a_line_of_his_own) {
    Faults faults;
    Texts texts(text_folder(), faults);
    for (const char* language : {"en", "ru"}) {
        texts.fill(language);
        std::set<std::string> lines;
        for (const char* hero : {"Jack", "Anna", "Louis", "Doctor"})
            lines.insert(texts[std::string("Character descript ") + hero]);
        EXPECT_EQ(lines.size(), 4u) << language;
        EXPECT_FALSE(lines.contains("")) << language;
    }
    EXPECT_TRUE(faults.list().empty());
}

// A scroll whose page is missing shows nothing when held, and nothing else would notice.
TEST(Texts, every_hint_scroll_of_the_campaign_has_its_page) {
    Faults faults;
    Texts texts(text_folder(), faults);
    int scrolls = 0;
    for (int number = 1; number <= 50; ++number) {
        const std::optional<Level_definition> level = read_campaign_level(RUBY_TRAIL_TESTS_DIR "/../levels", number);
        if (!level)
            continue;
        for (const Zone_definition& zone : level->zones) {
            if (!hint_frame(number, zone.hint_image))
                continue;
            const std::string key = "Tutorial art" + std::to_string(number) +
                                    (zone.hint_image == 1 ? "" : "_" + std::to_string(zone.hint_image));
            for (const char* language : {"en", "ru"}) {
                texts.fill(language);
                EXPECT_TRUE(texts.has(key)) << key << " in " << language;
            }
            ++scrolls;
        }
    }
    EXPECT_GT(scrolls, 30);
}

} // namespace
} // namespace trail
