/*
 * Puts a settings file and a hand-written save into a scratch folder, starts a driver on that
 * folder, continues the game by a tap and looks at the state that was loaded. continue_with does
 * all of this and hands back the running driver, so a test supplies the text of the save and reads
 * the slots afterwards.
 */
#include "director/continue_game.h"
#include "director/state/commit_writer.h"
#include "director/state/save_mark.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

/// Continues a save with a sound mark, but values that the game never writes, and plays on the map a little.
std::unique_ptr<Driver> continue_with(const Scratch_folder& folder, const std::string& save) {
    Ini settings;
    settings.write("Settings", "Username", "anna");
    settings.write("Settings", hash_var_name, mark_of(save, Config{}.filler_count));
    folder.write("anna" + std::string(save_ext), save);
    folder.write(settings_file, settings.file_contents());

    auto driver = std::make_unique<Driver>(Driver_options{.data_folder = folder.path()});
    EXPECT_TRUE(driver->step_until([&] { return driver->world().any<Continue_game>(); }));
    driver->tap_in_room(driver->world().first<Continue_game>()->position + Vec2{0, 20});
    EXPECT_TRUE(driver->step_until([&] { return driver->game().room() == Room::Global_map; }, 100));
    driver->step(120);
    EXPECT_THAT(driver->world().faults.list(), testing::IsEmpty());
    return driver;
}

TEST(Damaged_save, a_book_that_does_not_exist_is_not_being_read) {
    const Scratch_folder folder;
    const auto driver = continue_with(folder, "[Unit 2]\ntype=1\nreading1=8=0\nreading2=3\n");
    EXPECT_EQ(driver->global().slot2.reading1, "");
    EXPECT_EQ(driver->global().slot2.reading, "");
}

TEST(Damaged_save, a_fruit_charge_beyond_any_bar_is_a_full_bar) {
    // Both 1e308 and -1e308 are finite doubles far outside the range of int, so the limits have to
    // apply before any conversion to an integer: they end as 5 and 0, while 3 is kept.
    for (const auto& [stored, charge] : {std::pair{"1e308", 5}, {"-1e308", 0}, {"3", 3}}) {
        const Scratch_folder folder;
        const auto driver = continue_with(folder, std::string("[Unit 1]\ntype=0\nfr=") + stored + "\n");
        EXPECT_EQ(driver->global().slot1.frbar, charge) << stored;
    }
}

} // namespace
} // namespace trail
