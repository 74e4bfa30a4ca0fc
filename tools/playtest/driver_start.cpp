/*
 * Puts the game straight into a level with a fresh profile, without playing through the menus. The
 * `start` overloads and `start_fixture` all end in `enter_level`, which clears what the last room
 * left, writes the new profile and steps until the level is built. `skip_to_play` is for
 * afterwards, to close the opening boxes. Starting changes the game outside its frames, so it
 * gives up the history that `catch_up` needs.
 */
#include "dialogs/dialog_button.h"
#include "dialogs/dialogs.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/profile.h"
#include "levels/level_file.h"
#include "playtest/driver.h"
#include "runtime/strings.h"

namespace trail {
namespace {

constexpr int campaign_levels = 50;
constexpr int level_before_bonus = 10;

void learn(Hero_slot& slot, const std::string& word, int level) {
    const auto family = std::ranges::find(skill_families, word, &Skill_family::word);
    if (family == skill_families.end())
        throw std::invalid_argument("there is no skill " + word);
    // Sets the level and does not add to it, so this has to follow `give_starting_skills` to have
    // the last word.
    slot.*family->level = level;
}

void begin_profile(Game& game, const Start_options& options) {
    Globals& global = game.global;
    global.player_name = "system";
    game.storage.set_last_profile(global.player_name);
    game.storage.delete_save(global.player_name);
    reset_profile(game);
    global.just_started = false;
    global.tutorials = {};
    global.introship = 0;

    global.slot1.type = global.skill_unit = options.hero;
    give_starting_skills(global.slot1);
    give_starting_skills(global.slot2);
    for (const auto& [word, level] : options.skills)
        learn(global.slot1, word, level);

    global.level = options.level;
    global.bonus_playing = options.bonus_slot > 0;
    // Level 7 marks 1 to 6 as passed, while a bonus level after level 10 marks 1 to 10, level 10
    // being won already. Level 93 marks 1 to 50, where the campaign's list is cut off.
    const int passed = global.bonus_playing ? options.level : options.level - 1;
    for (int level = 1; level <= std::min(passed, campaign_levels); ++level)
        global.level_passed[level] = true;
    // For bonus slot 3 this clears slots 1 and 2, in memory and in the save, and leaves 3 as it
    // is.
    for (int slot = 1; slot < options.bonus_slot; ++slot) {
        global.bonus.at(static_cast<std::size_t>(slot)) = false;
        game.save().write("Bonus", "bonus " + std::to_string(slot), 0.0);
    }

    // Runs after every default above, so it can override them, and what it changes is there for
    // the first save.
    if (options.arrange)
        options.arrange(global);
    write_first_save(game);
}

/// From wherever the game is, a dialog or a kept level too.
void enter_level(Driver& driver, const Start_options& options, std::optional<Level_definition> substitute) {
    if (options.hero < 0 || options.hero >= hero_type::count)
        throw std::invalid_argument("there is no hero " + std::to_string(options.hero));
    Game& game = driver.game();
    Controller& director = game.director();
    director.activate();
    director.pers_off = director.goto_shop = director.button_clicked = 0;
    // A plain start passes nothing here, which also clears a fixture left by an earlier start.
    director.substitute = std::move(substitute);
    game.global.global_speed = global_speed1;
    game.world.keep_room(false);
    game.world.drop_kept_room(static_cast<int>(Room::Level_room));

    begin_profile(game, options);
    game.go_to(Room::Level_room);
    do
        driver.step();
    while (!director.level_built());
}

} // namespace

void Driver::start(std::string_view level, int hero) {
    constexpr std::string_view bonus_word = "bonus";
    const bool bonus = level.starts_with(bonus_word);
    // "bonus3" gives 3 and "7" gives 7; text that is no whole number gives 0, and the lookup below
    // decides on it.
    const int number = parse_whole(level.substr(bonus ? bonus_word.size() : 0)).value_or(0);
    const std::string folder = game().platform.content_folder + "/levels";
    // The level is read only to learn whether it exists, before the running game or its history is
    // touched.
    if (!(bonus ? read_bonus_level(folder, number) : read_campaign_level(folder, number)))
        throw std::invalid_argument("there is no level " + std::string(level));
    start({.level = bonus ? level_before_bonus : number, .bonus_slot = bonus ? number : 0, .hero = hero});
}

void Driver::start(const Start_options& options) {
    leave_history();
    enter_level(*this, options, std::nullopt);
}

void Driver::start_fixture(std::string_view toml, const Start_options& options) {
    leave_history();
    enter_level(*this, options, parse_level(toml));
}

void Driver::skip_to_play() {
    const Controller& director = game().director();
    const auto box_open = [this] { return dialog_open(game()) || tutorial_open(game()); };
    // Counts turns of the loop: one that taps or types plays two frames.
    for (int frames = 0; director.starting() || !director.active() || box_open(); ++frames) {
        if (frames > seconds(60))
            throw std::runtime_error("the level's opening boxes do not close");
        const Tutor_box_freeze* page = world().first<Tutor_box_freeze>();
        // Boxes are answered only while the director is inactive; otherwise time just passes.
        if (director.active() || !box_open())
            step();
        else if (const auto* button = world().first<MessageBox_button>(); button && global().bonus_playing)
            tap_in_room(button->position); // a bonus level's briefing ignores the back key
        else if (dialog_open(game()))
            type(Key::back);
        else
            tap_in_room(page->tap_point());
    }
}

} // namespace trail
