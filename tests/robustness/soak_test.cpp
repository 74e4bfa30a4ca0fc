/*
 * Lets the soak player loose on the game and checks both what it covers and what it catches. Long
 * runs go episode by episode until a frame count is reached; the other tests put the soak's driver
 * into a chosen state and call check or find_way_to_menu directly. Those two report trouble by
 * throwing a Fatal_error, whose text the tests examine.
 */
#include "director/state/commit_writer.h"
#include "playtest/soak.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Freezes all else, as a dialog would that nothing closes.
class Freezer final : public Entity {
    void step() override { world().deactivate_all_but(*this); }
};

TEST(Soak, a_short_run_breaks_nothing_and_goes_all_over_the_game) {
    Soak soak({.seed = 7});
    // The count is looked at between episodes, so the run may end somewhat beyond 60,000 frames.
    while (soak.frames() < 60'000)
        soak.play_episode();
    EXPECT_GE(soak.frames_by_room().size(), 4u);
    // A room that was not visited counts as 0 frames and fails with its name, where at() alone
    // would throw.
    for (const char* room : {"Menu", "Global_map", "Level_room"})
        EXPECT_GT(soak.frames_by_room().count(room) ? soak.frames_by_room().at(room) : 0, 100) << room;
    EXPECT_GE(soak.levels_played().size(), 6u);
}

TEST(Soak, counts_each_level_played_under_its_own_name) {
    const std::pair<Start_options, const char*> cases[] = {
        {{.level = 7}, "7"},
        {{.level = 12, .bonus_slot = 3}, "bonus3"},
        {{.level = 40, .bonus_slot = 8}, "bonus8"},
    };
    for (const auto& [start, name] : cases) {
        SCOPED_TRACE(name);
        Soak soak({.seed = 2});
        soak.driver().start(start);
        soak.find_way_to_menu();
        EXPECT_THAT(soak.levels_played(), ElementsAre(name));
    }
}

TEST(Soak, notes_a_profile_given_up_before_the_files_can_show_it_gone) {
    // The slowest that the soak can be: the files are written as each frame ends, and then a kill finds them as they
    // are, before anything else of the soak has run.
    constexpr char note[] = "given-up";
    Scratch_folder folder;
    Soak soak({.seed = 9, .data_folder = folder.path(), .discard_note = note}); // gives a profile up in 7,000 frames
    int given_up = 0;
    bool had_profile = false;
    // The capture takes the soak's own hook before the assignment replaces it, so that it still
    // runs, but after the check for the note.
    soak.player().after_each_frame = [&, after_the_frame = soak.player().after_each_frame] {
        const Marked_save save(soak.driver().game());
        // True just in the frame where a marked save turns unmarked: exchange yields the state of
        // the frame before and stores the present one.
        if (std::exchange(had_profile, save.marked) && !save.marked) {
            ++given_up;
            // remove returns false when there is no such file, so it tests for the note and also
            // clears it, and a later profile needs a new one.
            EXPECT_TRUE(std::filesystem::remove(folder.path() + "/" + note)) << "no note at frame " << soak.frames();
        }
        if (after_the_frame)
            after_the_frame();
    };
    while (soak.frames() < 30'000 && given_up == 0)
        soak.play_episode();
    EXPECT_GT(given_up, 0);
}

TEST(Soak, fails_on_a_save_that_is_not_the_one_marked) {
    Soak soak({.seed = 2});
    Driver& driver = soak.driver();
    driver.start({.level = 3});
    soak.check();
    // The check above passes on the untouched save, which ties the later failure to the edit.
    // Flushing comes before the edit so that nothing still pending is written over it.
    driver.game().storage.flush();
    ASSERT_TRUE(driver.game().platform.files.write("system" + std::string(save_ext), "[General]\nruby=999\n"));
    try {
        soak.check();
        FAIL() << "the edited save went unnoticed";
    } catch (const Fatal_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("mark"));
    }
}

TEST(Soak, fails_on_a_screen_that_no_input_leaves) {
    Soak soak({.seed = 2});
    soak.driver().start({.level = 3});
    soak.driver().world().create<Freezer>({});
    try {
        soak.find_way_to_menu();
        FAIL() << "the dead end went unnoticed";
    } catch (const Fatal_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no input leaves Level_room, where these are active: Freezer"));
    }
}

} // namespace
} // namespace trail
