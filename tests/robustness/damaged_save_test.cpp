#include "director/continue_game.h"
#include "director/state/commit_writer.h"
#include "director/state/save_mark.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

/// A save with a sound mark, but a value that the game never writes.
TEST(Damaged_save, a_book_that_does_not_exist_is_not_being_read) {
    const Scratch_folder folder;
    const std::string save = "[Unit 2]\ntype=1\nreading1=8=0\nreading2=3\n";
    Ini settings;
    settings.write("Settings", "Username", "anna");
    settings.write("Settings", hash_var_name, mark_of(save, Config{}.filler_count));
    folder.write("anna" + std::string(save_ext), save);
    folder.write(settings_file, settings.file_contents());

    Driver driver({.data_folder = folder.path()});
    ASSERT_TRUE(driver.step_until([&] { return driver.world().any<Continue_game>(); }));
    driver.tap_in_room(driver.world().first<Continue_game>()->position + Vec2{0, 20});
    ASSERT_TRUE(driver.step_until([&] { return driver.game().room() == Room::Global_map; }, 100));
    EXPECT_EQ(driver.global().slot2.reading1, "");
    EXPECT_EQ(driver.global().slot2.reading, "");
    driver.step(120);
    EXPECT_THAT(driver.world().faults.list(), testing::IsEmpty());
}

} // namespace
} // namespace trail
