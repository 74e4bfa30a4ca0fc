/*
 * Plays the game from outside, with taps, keys and answered dialogs, and checks which profile
 * comes of beginning, continuing, cancelling or damaging a game. State is looked at in three
 * places: the loaded profile in global(), the settings in settings.ini, and the save named after
 * the player with ".dat" added. Writes may still be pending in the storage, so the helpers flush
 * it before they touch a file. A restart then shows what the disk really holds, since the profile
 * is loaded again by Continue.
 */
#include "director/continue_game.h"
#include "director/new_game.h"
#include "director/profile.h"
#include "heroes/unit.h"
#include "runtime/strings.h"
#include "support/level_test.h"

#include <functional>

namespace trail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Profile_test : public Level_test {
protected:
    Disk_files files{data_folder()};

    // Gives the contents as they are on the disk once pending writes are out. A file that cannot
    // be read gives "", so the tests compare with "" to say that a save is gone.
    std::string file(const std::string& name) {
        game().storage.flush();
        return files.read(name).value_or("");
    }

    /// Changes a file between two runs of the game.
    void restart_with(const std::string& name, std::string_view contents) {
        // Without this, a write that is still pending could land on top of the contents put here.
        game().storage.flush();
        ASSERT_TRUE(files.write(name, contents));
        restart();
    }

    // Taps 20 below the sign's position, which is inside its hit box, and leaves 15 steps for what
    // follows.
    template <class Sign>
    void choose() {
        tap(the<Sign>().position + Vec2{0, 20});
        step(15);
    }

    void answer(bool confirmed, const std::string& text = "") {
        ASSERT_TRUE(machine().answer(confirmed, text));
        step();
    }

    // Space held during the tap makes the game ask for a name instead of taking "system". This
    // answers that one question; a name such as "quor" leads to a second, which the test answers
    // itself.
    void begin_named_game(const std::string& name) {
        key_down(Key::space);
        choose<New_game>();
        key_up(Key::space);
        answer(true, name);
    }

    /// A number of the section "General" of the current save as it is stored, or -1 when it is not there.
    double saved(const char* key) { return Ini(file(global().player_name + ".dat")).number("General", key, -1); }

    /// Leaves a save with 42 rubies, and the game at the menu.
    void play_a_little() {
        start_fixture(short_trail, {.level = 4, .hero = hero_type::anna});
        save().write("General", "ruby", 42);
        restart();
    }
};

TEST_F(Profile_test, a_new_game_starts_the_intro_with_a_fresh_profile) {
    EXPECT_FALSE(the<Continue_game>().ready);
    // The tap lands 70 to the right of the position and 40 below it, right on the edge, which
    // counts as a miss.
    tap(the<New_game>().position + Vec2{10 + 60, 40});
    EXPECT_FALSE(the<New_game>().busy()) << "the edge of the hit box is outside it";

    choose<New_game>();
    EXPECT_EQ(game().room(), Room::Intro_room);
    EXPECT_EQ(Ini(file("settings.ini")).text("Settings", "Username"), "system");
    EXPECT_TRUE(global().tutorials.pending(Lesson::force));
    EXPECT_FALSE(global().tutorials.pending(Lesson::library));
    EXPECT_EQ(global().next_bonus_slot(), 1);
}

TEST_F(Profile_test, the_usual_save_is_replaced_only_after_a_yes) {
    play_a_little();
    // A save exists now, so the sign asks first. No keeps the menu and the save; yes deletes the
    // save, and none has taken its place when the intro begins.
    choose<New_game>();
    answer(false);
    EXPECT_EQ(game().room(), Room::Menu);
    EXPECT_NE(file("system.dat"), "");

    choose<New_game>();
    answer(true);
    EXPECT_EQ(game().room(), Room::Intro_room);
    EXPECT_EQ(file("system.dat"), "");
}

TEST_F(Profile_test, names_cannot_leave_the_data_folder) {
    // None of these characters may be in a name, so nothing remains and no game begins.
    begin_named_game("../*\t");
    EXPECT_EQ(game().room(), Room::Menu);
    // Dots, slash and line break are dropped, while the Cyrillic letters and the digit stay and
    // make the name.
    begin_named_game("../Ан\nна.2");
    EXPECT_EQ(global().player_name, "Анна2");

    // A name can also come from the settings file, past the dialog. One with a slash must give no
    // profile to continue.
    restart_with("settings.ini", "[Settings]\nUsername=store/iap_data\n");
    EXPECT_FALSE(the<Continue_game>().ready);
}

TEST_F(Profile_test, the_developer_opens_at_most_a_hundred_levels) {
    begin_named_game("quor");
    // The name "quor" brings a second question, how many levels to open. 100000 is cut to 100, so
    // "level 100" is stored as 1 while the entry at developer_level stays false.
    answer(true, "100000");
    EXPECT_EQ(game().room(), Room::Character_select);
    EXPECT_EQ(Ini(file("quor.dat")).whole("Levels", "level 100"), 1);
    EXPECT_FALSE(global().level_passed[developer_level]);
    EXPECT_EQ(global().money_count, 5000);
}

TEST_F(Profile_test, backing_out_of_the_hero_choice_deletes_only_a_new_save) {
    begin_named_game("quor");
    answer(true, "3");
    ASSERT_NE(file("quor.dat"), "");
    // The level count made this save before a hero was chosen, so going back takes it away again.
    type(Key::back);
    EXPECT_EQ(file("quor.dat"), "");
    EXPECT_FALSE(the<Continue_game>().ready);

    // This time the save belongs to a game that was under way before the hero choice opened, so
    // the same key leaves it.
    start_fixture(short_trail, {.level = 4});
    game().go_to(Room::Character_select);
    step();
    type(Key::back);
    EXPECT_TRUE(the<Continue_game>().ready);
}

TEST_F(Profile_test, a_won_level_comes_back_with_continue) {
    play(short_trail, {.level = 9, .hero = hero_type::anna, .skills = {{"river", 2}}});
    the<Unit>().force = 5;
    global().ruby = 12;
    global().money_count = 30;
    global().torches = true;
    global().tutorials.set(Lesson::deer);
    global().tutorials.set(Lesson::quicksand);
    save_progress(game(), 17);
    restart();

    choose<Continue_game>();
    ASSERT_EQ(game().room(), Room::Global_map);
    EXPECT_EQ(global().current_level(), 10);
    EXPECT_EQ(global().level_try[9], 1);
    EXPECT_EQ(director().full_points, 17);
    EXPECT_EQ(global().slot1.type, hero_type::anna);
    EXPECT_EQ(global().slot1.force, 5);
    EXPECT_EQ(global().slot1.river, 2);
    EXPECT_EQ(global().slot2.type, hero_type::none);
    EXPECT_EQ(global().ruby, 12);
    // The 30 set above does not come back, unlike the 12 rubies.
    EXPECT_EQ(global().money_count, 0);
    EXPECT_TRUE(global().torches);
    EXPECT_FALSE(global().tutorials.pending(Lesson::deer));
    // Both lessons were set before the save, yet this one is pending again after loading.
    EXPECT_TRUE(global().tutorials.pending(Lesson::quicksand));
}

TEST_F(Profile_test, an_edited_save_is_refused_until_the_seven_key_marks_it) {
    play_a_little();
    const std::string edited = "[General]\nruby=999\n";
    restart_with("system.dat", edited);
    choose<Continue_game>();
    EXPECT_THAT(machine().dialogs.messages, ElementsAre("Save file is broken."));
    EXPECT_EQ(global().ruby, 0);
    EXPECT_EQ(file("system.dat"), edited);

    step(10);
    // The refused Continue has already named the profile, so the key can mark this very text. Its
    // values stay, and the second Continue loads the 999.
    type(key_of('7'));
    choose<Continue_game>();
    EXPECT_EQ(global().ruby, 999);
    // Missing keys take the loader's values, which are not those of a new profile.
    EXPECT_EQ(global().slot1.force, 2);
    EXPECT_EQ(global().slot1.digger, 1);
    EXPECT_EQ(global().slot2.type, hero_type::anna);
}

TEST_F(Profile_test, an_edited_save_gives_only_numbers_that_play_can_make) {
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        std::function<double(const Profile&)> loaded;
        double expected;
    };
    // All rows go into one save, so a key may appear once, and rows can work together: the points
    // of levels 3 and 4 are both cut to 9999, which makes the total 2 * 9999. A number too large
    // is cut, as fr 99999999 to 5, and a negative force becomes 0. A speed of 0 or less becomes -1
    // instead. Values such as 2147483648 and 5e9 do not fit a 32-bit int, so the limit has to come
    // before a conversion.
    const Case cases[]{
        {"Unit 1", "fr", "99999999", [](const Profile& p) { return p.slot1.frbar; }, 5},
        {"Unit 1", "force", "1e308", [](const Profile& p) { return p.slot1.force; }, 22},
        {"Unit 2", "force", "-7", [](const Profile& p) { return p.slot2.force; }, 0},
        // A second hero of the chosen hero's type, as older games stored after two of him, is no second hero.
        {"Unit 2", "type", "1", [](const Profile& p) { return p.slot2.type; }, -1},
        {"Unit 1", "force_max", "22", [](const Profile& p) { return p.slot1.force_max; }, 22},
        {"Unit 1", "gold", "2147483648", [](const Profile& p) { return p.slot1.gold; }, 50},
        {"Unit 1", "digspeed", "0", [](const Profile& p) { return p.slot1.digspeed; }, -1},
        {"Unit 1", "researchcost", "-1", [](const Profile& p) { return p.slot1.researchcost; }, -1},
        {"Unit 2", "researchcost", "6", [](const Profile& p) { return p.slot2.researchcost; }, 6},
        {"Unit 1", "walkspeed", "-0.5", [](const Profile& p) { return p.slot1.walkspeed; }, -1},
        {"Unit 1", "smell_speed", "40", [](const Profile& p) { return p.slot1.smell_speed; }, 1.3},
        {"Unit 2", "smell_speed", "0.5", [](const Profile& p) { return p.slot2.smell_speed; }, 0.5},
        {"Unit 1", "learn", "1000", [](const Profile& p) { return p.slot1.learn; }, 1000},
        {"Unit 2", "learn", "5e9", [](const Profile& p) { return p.slot2.learn; }, 1000},
        {"Unit 1", "river", "-3", [](const Profile& p) { return p.slot1.river; }, 0},
        {"Levels", "points level 3", "1e9", [](const Profile& p) { return p.level_points[3]; }, 9999},
        {"Levels", "points level 4", "1e9", [](const Profile& p) { return p.total_points(); }, 2 * 9999},
        {"Levels", "try level 3", "-4", [](const Profile& p) { return p.level_try[3]; }, 0},
        {"Levels", "try level 5", "800", [](const Profile& p) { return p.level_try[5]; }, 6},
        {"Tutorials", "tutorial 4", "7", [](const Profile& p) { return p.tutorials.flags[4]; }, 2},
        {"Tutorials", "intro_ship", "-2147483649", [](const Profile& p) { return p.introship; }, 0},
        {"General", "ruby", "-12", [](const Profile& p) { return p.ruby; }, 0},
        {"General", "money", "1e300", [](const Profile& p) { return p.money_count; }, 999999},
        {"General", "max_tries", "1e9", [](const Profile& p) { return p.max_tries; }, 6},
        {"General", "super_amulet", "9", [](const Profile& p) { return p.super_amulet; }, 4},
        {"General", "experience", "150", [](const Profile& p) { return p.experience; }, 150},
        // These stay in the save, where the parts of play that count them read them; gone reads as -1 here.
        {"General", "shaman_anger", "-2", [this](const Profile&) { return saved("shaman_anger"); }, 0},
        {"General", "shaman_anger_count", "41", [this](const Profile&) { return saved("shaman_anger_count"); }, 41},
        {"General", "wrong_way", "1e300", [this](const Profile&) { return saved("wrong_way"); }, 999999},
        {"General", "discount_count", "5e9", [this](const Profile&) { return saved("discount_count"); }, 99},
        {"General", "last_level", "77", [this](const Profile&) { return saved("last_level"); }, -1},
    };
    play_a_little();
    // Starts from the save that the game wrote, so keys outside the table keep ordinary values.
    // After the edits its mark no longer fits.
    Ini edited(file("system.dat"));
    for (const Case& c : cases)
        edited.write(c.section, c.key, c.stored);
    restart_with("system.dat", edited.file_contents());
    choose<Continue_game>(); // refused, but it names the profile that the seven key marks
    step(10);
    type(key_of('7'));
    choose<Continue_game>();
    ASSERT_EQ(game().room(), Room::Global_map);
    for (const Case& c : cases)
        EXPECT_EQ(c.loaded(global()), c.expected) << c.section << " " << c.key << "=" << c.stored;
}

TEST_F(Profile_test, the_marking_keys_do_nothing_before_a_profile_is_loaded) {
    play_a_little();
    type(key_of('4'));
    type(key_of('7'));
    // Anything the two keys had written would show after a fresh load. The 42 proves that the save
    // is still accepted, and the discount is still "0".
    restart();
    choose<Continue_game>();
    ASSERT_EQ(global().ruby, 42);
    EXPECT_EQ(global().pirate_discount, "0");

    type(key_of('4'));
    EXPECT_EQ(Ini(file("system.dat")).text("General", "pirate_discount"), game().config.pirate_code);
}

TEST_F(Profile_test, no_key_gives_a_new_game_a_save_before_its_first_hero) {
    for (const Room room : {Room::Intro_room, Room::Character_select}) {
        restart();
        begin_named_game("bob");
        game().go_to(room);
        step();
        type(key_of('7'));
        type(key_of('4'));
        // Proves that the key reached the game: the discount is set in memory, though no file may
        // come of it.
        EXPECT_EQ(global().vakuas_discount, game().config.vakuas_code);
        restart();
        EXPECT_FALSE(files.exists("bob.dat")) << "there is no save to mark or to hold the discount yet";
        EXPECT_FALSE(the<Continue_game>().ready);
    }
}

TEST_F(Profile_test, a_cancelled_level_count_takes_the_continue_sign_away) {
    play_a_little();
    ASSERT_TRUE(the<Continue_game>().ready);
    begin_named_game("quor");
    // The name is stored before the count is asked for, so cancelling the count leaves "quor" as
    // the last profile.
    answer(false);
    EXPECT_EQ(game().room(), Room::Menu);
    EXPECT_FALSE(the<Continue_game>().ready) << "the developer's name is the last profile, with no save";
    choose<Continue_game>();
    EXPECT_THAT(machine().dialogs.messages, IsEmpty());
    EXPECT_EQ(game().room(), Room::Menu);
    EXPECT_EQ(Ini(file("system.dat")).whole("General", "ruby"), 42) << "the old profile is left as it was";

    restart();
    EXPECT_FALSE(the<Continue_game>().ready);
}

TEST_F(Profile_test, damaged_files_give_the_defaults) {
    play_a_little();
    const std::string settings = file("settings.ini");
    std::string noise;
    Random random(3);
    while (noise.size() < 50000)
        noise += static_cast<char>(random.next());

    // Three kinds of damage: a text cut after 30 bytes, random bytes, and 6291456 opening
    // brackets.
    for (const std::string& damage : {settings.substr(0, 30), noise, std::string(6 << 20, '[')}) {
        // The round before left settings.ini damaged, and Continue needs the profile name in it to
        // get as far as system.dat.
        restart_with("settings.ini", settings);
        restart_with("system.dat", damage);
        choose<Continue_game>();
        EXPECT_THAT(machine().dialogs.messages, ElementsAre("Save file is broken."));

        restart_with("store/iap_data.dat", damage);
        restart_with("settings.ini", damage);
        step(20);
        EXPECT_EQ(global().music_vol, 0.5);
        EXPECT_EQ(global().purchaseMap.size(), 5u);
    }

    Ini uneven;
    // Two entries under one key and one under the other cannot be paired, so the whole queue is
    // dropped instead of loading half an event.
    uneven.write("Analytic", "1", serialise_list({"a", "b"}));
    uneven.write("Analytic", "2", serialise_list({"a"}));
    uneven.write("Settings", "variable3", "no list");
    restart_with("settings.ini", uneven.file_contents());
    EXPECT_THAT(global().analize_que, IsEmpty());
    EXPECT_THAT(global().bonus_que, IsEmpty());
}

TEST_F(Profile_test, the_player_is_told_once_that_saving_fails) {
    start_fixture(short_trail);
    game().storage.flush();
    // A file in the way of the new save's place makes every write of it fail.
    ASSERT_TRUE(files.write("system.dat.new/obstacle", ""));
    // A new number in each round gives the storage something to write, so three writes fail but
    // one message appears.
    for (const int rubies : {1, 2, 3}) {
        save().write("General", "ruby", rubies);
        EXPECT_FALSE(game().storage.flush());
        step();
    }
    EXPECT_THAT(machine().dialogs.messages, ElementsAre(game().texts["Dialogue save failed"]));
}

TEST_F(Profile_test, the_install_id_is_made_once) {
    const std::string uid = Ini(file("settings.ini")).text("Settings", "uid");
    EXPECT_THAT(uid, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // An id that is already in the file is kept, even one without the form above.
    restart_with("settings.ini", "[Settings]\nuid=mine\n");
    EXPECT_EQ(game().settings().text("Settings", "uid"), "mine");
}

} // namespace
} // namespace trail
