/*
 * Damaged or awkward files and names are put through real reading and saving, and what the game
 * makes of them is checked. The config and settings tests write files into scratch folders and
 * read them back through read_config or through a Driver started on the folder. The profile test
 * types names into the new-game dialog, saves, restarts and continues, so it sees only what
 * reached storage.
 */
#include "director/continue_game.h"
#include "director/new_game.h"
#include "director/state/config.h"
#include "runtime/strings.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

TEST(Config_file, reads_the_same_with_a_byte_order_mark) {
    const std::string files[]{
        "developer_profile=anna\nfiller_count=5\n",
        "[Settings]\r\nsite_url=example.org\r\nstore=sandbox\r\n",
        "developer_digits=123\n[Settings]\ndeveloper_profile=louis\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Scratch_folder plain, marked;
        plain.write("config.ini", file);
        // The mark stands before whatever comes first, a bare key in two of the files and a
        // section header in the other; read as text, it would become part of that key or header.
        marked.write("config.ini", "\xef\xbb\xbf" + file);
        const Config expected = read_config(Disk_files(plain.path()));
        const Config config = read_config(Disk_files(marked.path()));
        EXPECT_EQ(config.developer_profile, expected.developer_profile);
        EXPECT_EQ(config.developer_digits, expected.developer_digits);
        EXPECT_EQ(config.filler_count, expected.filler_count);
        EXPECT_EQ(config.site_url, expected.site_url);
        EXPECT_EQ(config.sandbox_store, expected.sandbox_store);
    }
}

TEST(Settings_file, one_that_cannot_be_read_in_full_is_kept_beside_the_new_one) {
    // The x's alone are 5 MiB. The settings stand before them, so a reader that stopped at its
    // limit would still find music_vol=0.2; the 0.5 expected below shows that no such part is
    // used.
    const std::string oversized = "[Settings]\nmusic_vol=0.2\nUsername=anna\nvariable3=" + std::string(5 << 20, 'x');
    const std::string older = "[Settings]\nmusic_vol=0.3\n";
    struct Case {
        std::string name;
        std::map<std::string, std::string> files;
        std::map<std::string, std::string> afterwards;
    };
    // A file already put aside keeps its name and contents, and the next one gets the suffix .2. A
    // path such as settings.ini/note makes settings.ini itself a folder.
    const Case cases[]{
        {"over the read limit", {{"settings.ini", oversized}}, {{"settings.ini.unread", oversized}}},
        {"put aside before",
         {{"settings.ini", oversized}, {"settings.ini.unread", older}},
         {{"settings.ini.unread", older}, {"settings.ini.unread.2", oversized}}},
        {"no file but a folder", {{"settings.ini/note", older}}, {{"settings.ini.unread/note", older}}},
    };
    for (const auto& [name, files, afterwards] : cases) {
        SCOPED_TRACE(name);
        const Scratch_folder folder;
        for (const auto& [file, contents] : files)
            folder.write(file, contents);
        {
            // The driver lives only in this block, so it is gone before the folder is looked at.
            Driver driver({.data_folder = folder.path()});
            driver.step(5);
            EXPECT_EQ(driver.global().music_vol, 0.5);
            EXPECT_TRUE(driver.game().storage.flush());
        }
        // The read limit is twice the oversized text, so a longer file would show as a difference.
        // Comparing inside EXPECT_TRUE keeps megabytes of x out of a failure's output.
        for (const auto& [file, contents] : afterwards)
            EXPECT_TRUE(read_file(folder.path() + "/" + file, 2 * oversized.size()) == contents) << file;
        EXPECT_TRUE(Ini(folder.read("settings.ini")).has("Settings", "uid"));
    }
}

class Profile_name_test : public Level_test {
protected:
    void begin_named_game(const std::string& name) {
        key_down(Key::space);
        tap(the<New_game>().position + Vec2{0, 20});
        step(15);
        key_up(Key::space);
        ASSERT_TRUE(machine().answer(true, name));
        step();
    }
};

TEST_F(Profile_name_test, any_typed_name_gives_a_profile_that_saves_and_loads_after_a_restart) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        while (times-- > 0)
            text += piece;
        return text;
    };
    // Ж takes two bytes and the emoji four. The single "a" puts each Ж at an odd offset, so a cut
    // after 200 bytes, for one, would fall inside a character.
    const std::string cases[]{
        "Anna",
        std::string(300, 'a'),
        "a" + repeated("Ж", 130),
        repeated("😀", 70),
        "../" + std::string(300, 'b') + "*",
        std::string(242, 'c'),
    };
    for (const std::string& typed : cases) {
        SCOPED_TRACE(typed);
        std::string clean = typed;
        std::erase_if(clean, [](char c) { return c == '.' || c == '/' || c == '*'; });
        begin_named_game(typed);
        const std::string profile = global().player_name;
        ASSERT_EQ(game().room(), Room::Intro_room);
        EXPECT_TRUE(clean.starts_with(profile));
        // With the prefix check above, this allows shortening only at the end and only of long
        // names: "Anna" must stay whole, while the 261 bytes of "a" and 130 Ж may lose 61 at most.
        EXPECT_GE(profile.size(), std::min<std::size_t>(clean.size(), 200));
        EXPECT_EQ(decode_utf8(profile).find(U'\ufffd'), std::u32string::npos) << "a character is cut in two";
        save().write("General", "ruby", 7);
        // The restart reads the profile back from storage, so the ruby count has to be written out
        // first.
        EXPECT_TRUE(game().storage.flush());

        restart();
        ASSERT_TRUE(the<Continue_game>().ready);
        tap(the<Continue_game>().position + Vec2{0, 20});
        step(20);
        EXPECT_EQ(game().room(), Room::Global_map);
        EXPECT_EQ(global().player_name, profile);
        EXPECT_EQ(global().ruby, 7);
        EXPECT_THAT(machine().dialogs.messages, testing::IsEmpty());
        // The next name starts from the menu's New_game button.
        game().go_to(Room::Menu);
        step(30);
    }
}

} // namespace
} // namespace trail
