/*
 * Ties the world to the rest of the game. The constructor opens the menu, each frame runs the
 * world and then commits the files, and the host callbacks fill rooms and pass on notices. Filling
 * the first room also creates the controller that later rooms and web answers rely on.
 */
#include "director/game.h"

#include "assets/sprites/director.h"
#include "director/controller.h"
#include "director/products.h"
#include "frontend/rooms.h"
#include "levelmap/level_room.h"
#include "library/skill_window.h"

namespace trail {
namespace {

/// In the order of `Room`.
std::vector<Room_plan> room_plans() {
    // The world knows rooms by number, so an entry out of step with the enum would make go_to open
    // the wrong room.
    return {{.name = "Menu"},
            {.name = "Intro_room"},
            {.name = "Character_select"},
            {.name = "Global_map", .size = {3890, view_height}},
            {.name = "Level_room"},
            {.name = "Skill_room"},
            {.name = "Shop_room"}};
}

/// "M" is a second back key, for a keyboard: whatever answers the back key, in any room or box, takes it as that key.
void read_m_as_back_key(std::vector<Input_event>& input) {
    for (Input_event& event : input)
        if (event.key == key_of('M'))
            event.key = Key::back;
}

} // namespace

Game::Game(Platform& machine, Config settings)
    : platform(machine), config(std::move(settings)), storage(platform.files, config.filler_count),
      world(*this, platform, room_plans()), texts(platform.content_folder + "/text", world.faults), effects(world),
      font_num_(sprites::Digits_spr, U'+', -5) {
    // Starting waits for the constructor's body because filling the menu needs members declared
    // after the world, such as the texts and effects.
    world.start(static_cast<int>(Room::Menu));
    storage.commit();
}

Game::~Game() {
    // Ended here, the world can still use the texts and effects, which are destroyed before it
    // once this body is done.
    world.end();
}

void Game::run_frame(Happenings happenings) {
    read_m_as_back_key(happenings.input);
    world.run_frame(std::move(happenings));
    storage.commit();
    // The flag is not cleared here, so a failure that lasts brings one message and not one every
    // frame.
    if (storage.has_failed() && !write_failure_told_) {
        write_failure_told_ = true;
        platform.dialogs.show_message(texts["Dialogue save failed"]);
    }
}

void Game::vibrate(int effect) {
    if (global.vibro_on && (runs_on(System::android) || runs_on(System::ios) || runs_on(System::windows_phone)))
        platform.device.vibrate(effect);
}

void Game::furnish(int room) {
    // director() dereferences this pointer without a test, so the controller must exist before a
    // room's contents are made.
    if (!director_)
        director_ = &world.create<Controller>({});

    switch (static_cast<Room>(room)) {
    case Room::Menu: return furnish_menu(*this);
    case Room::Intro_room: return furnish_intro(*this);
    case Room::Character_select: return furnish_character_select(*this);
    case Room::Global_map: return furnish_world_map(*this);
    case Room::Level_room: return furnish_level_room(*this);
    case Room::Skill_room: return furnish_library(*this);
    case Room::Shop_room: return furnish_shop(*this);
    }
}

// Notices of other kinds are ignored.
void Game::on_notice(const Notice& notice) {
    if (const auto* answer = std::get_if<Web_answer>(&notice))
        director_->read_answer(*answer);
    else if (const auto* event = std::get_if<Store_event>(&notice))
        note_store_event(*this, *event);
}

} // namespace trail
