/*
 * Builds a level in two stages. load_level acts once on a waiting request and picks a bonus,
 * developer or campaign level; its definition goes through take_variables, and for bonus and
 * campaign levels apply also places the map and copies the goals. When the start countdown ends
 * and the zones have their inhabitants, set_up_level settles the rubies, the stone puzzle and the
 * hint icons. What must last between tries is kept in the globals and the save.
 */
#include "creatures/monkey.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/unit.h"
#include "levelmap/backdrop.h"
#include "levelmap/bombardier2.h"
#include "levelmap/level_room.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"
#include "levels/hint_icons.h"
#include "levels/level_file.h"
#include "runtime/strings.h"

namespace trail {
namespace {

constexpr int first_balloon_level = 6;
constexpr int briefing_delay = 13;
constexpr int bonus_briefing_delay = 6;

// Tutorial page by level number; a level without an entry shows none.
const std::map<int, std::string> first_try_pages{
    {1, "piranha"}, {2, "2_1"},  {3, "3_1"},   {7, "collide_hyena"}, {10, "time to dig"}, {13, "shaman home"},
    {15, "5_2"},    {17, "5_1"}, {24, "20_1"}, {25, "boar"},         {37, "monkey"}};

std::string level_folder(const Game& game) {
    return game.platform.content_folder + "/levels";
}

bool first_try(const Globals& global) {
    return global.level_try[global.level] <= 1;
}

void show_first_try_tutorial(Game& game) {
    const Globals& global = game.global;
    const auto page = first_try_pages.find(global.level);
    if (page != first_try_pages.end() && first_try(global) && !global.level_passed[global.level])
        show_tutorial(game, {page->second});
}

/// A bonus level is offered once, however it ends.
void use_up_bonus_slot(Game& game, int slot) {
    game.global.bonus[static_cast<std::size_t>(slot)] = false;
    game.save().write("Bonus", "bonus " + std::to_string(slot), 0.0);
    game.global.super_amulet = 0;
    game.global.speed_used = 0;
}

/// The first try notes how many rubies the monkeys have. Later tries deal out what they had left, one to a monkey.
void settle_monkey_rubies(Game& game) {
    // Without monkeys the noted count stays as it is, both in the globals and in the save.
    if (!game.world.any<Monkey>())
        return;
    int& rubies = game.global.monkey_amulet;
    if (first_try(game.global)) {
        rubies = 0;
        for (const Monkey& monkey : game.world.all<Monkey>())
            rubies += monkey.amulet;
        game.save().write("General", "monkey_a", rubies);
        return;
    }
    // rubies refers to the global count, so dealing runs that down while the save keeps its
    // number. With 2 saved and three monkeys, they get 1, 1 and 0, and the global count ends at 0.
    rubies = game.save().whole("General", "monkey_a");
    for (Monkey& monkey : game.world.all<Monkey>()) {
        monkey.amulet = rubies > 0 ? 1 : 0;
        rubies -= monkey.amulet;
    }
}

/// The cycle from each of its stones back to that stone, first forward and then backward.
std::vector<std::string> ways_round(const std::vector<std::string>& stones) {
    std::vector<std::string> forward, backward;
    for (std::size_t start = 0; start < stones.size(); ++start) {
        std::vector<std::string> taps;
        for (std::size_t i = 0; i <= stones.size(); ++i)
            taps.push_back(stones[(start + i) % stones.size()]);
        forward.push_back(join(taps, "."));
        std::ranges::reverse(taps);
        backward.push_back(join(taps, "."));
    }
    forward.insert(forward.end(), backward.rbegin(), backward.rend());
    return forward;
}

int count_rubies(World& world) {
    int rubies = 0;
    for (const Unit& hero : world.all<Unit>())
        rubies += hero.gold;
    for (const Ruby_laying_obj& pile : world.all<Ruby_laying_obj>())
        rubies += pile.num;
    for (const Node& zone : world.all<Node>())
        rubies += zone.gold;
    for (const Monkey& monkey : world.all<Monkey>())
        rubies += monkey.amulet;
    return rubies;
}

void count_exhausted_start(Game& game) {
    constexpr int first_counted_level = 7;
    constexpr int starts_before_advice = 3;
    Globals& global = game.global;
    // One hero with force left is enough for the start not to count.
    if (global.level < first_counted_level || game.world.first<Unit>([](const Unit& hero) { return hero.force > 0; }))
        return;
    game.save().write("General", "tired_complete", ++global.tired_complete);
    // Tests for equality, so the advice comes at the third such start and not again at the fourth.
    if (global.tired_complete == starts_before_advice)
        show_tutorial(game, {"ads regen"});
}

} // namespace

void Controller::load_level() {
    if (!level_to_build_)
        return;
    // Cleared before building, so that one request builds one level although step calls this in
    // each frame of the level room.
    level_to_build_ = false;
    level_built_ = true;
    room_diagonal = length(world().bounds().size());
    // Bonus play goes before the level number, which may still name a campaign or developer level.
    if (global().bonus_playing)
        build_bonus_level();
    else if (global().level == developer_level)
        parse_level_file();
    else
        build_campaign_level();
}

void Controller::build_campaign_level() {
    bonus_slot_built_ = 0;
    show_first_try_tutorial(game());
    const auto level = substitute ? substitute : read_campaign_level(level_folder(game()), global().level);
    // A level that cannot be read becomes a default definition, and building goes on with that.
    apply(level.value_or(Level_definition{}));
    briefing_.start(briefing_delay);
    if (global().level >= first_balloon_level)
        create<Bombardier2>(view().centre()).start_opening_flight();
    build_backdrop(game());
}

void Controller::build_bonus_level() {
    full_points = global().total_points();
    const int slot = bonus_slot_built_ = global().next_bonus_slot();
    const auto level = substitute ? substitute : read_bonus_level(level_folder(game()), slot);
    // The slot is spent only when there is a level to play; after a failed read it stays on offer.
    if (level)
        use_up_bonus_slot(game(), slot);
    apply(level.value_or(Level_definition{}));
    briefing_.start(bonus_briefing_delay);
    // Works only after apply, which sets mission_text from the new definition.
    if (mission_text == "balloon bonus")
        create<Bombardier2>(Balloon::start_mark);
    build_backdrop(game());
}

void Controller::apply(Level_definition level) {
    take_variables(std::move(level));
    place_map(game(), definition);
    // These goals are copied here and not in take_variables, because a developer's level brings
    // its own Mission instead.
    collect_gold = definition.collect_gold;
    collect_all_gold = definition.collect_all_gold;
    catch_a_deer = definition.catch_a_deer;
    mission_text = definition.mission_text;
}

void Controller::take_variables(Level_definition level) {
    definition = std::move(level);
    global().mistery = definition.mistery;
    if (definition.start_music)
        audio().loop(level_tune(definition.music), music_priority);
    // Working copies: time_x runs down during play, while definition keeps the starting value.
    time_x = definition.time_x;
    day_time = definition.day_time;
    night_time = definition.night_time;
    lay_fruits = definition.lay_fruits;
}

/// At the end of the start countdown, when every zone has created its inhabitants.
void Controller::set_up_level() {
    level_to_set_up_ = false;
    settle_monkey_rubies(game());
    // "-1" stands for a level without a stone puzzle.
    if (global().mistery != "-1") {
        const auto stones = split(global().mistery, '.');
        mistery_list = ways_round(stones);
        // From here on the global holds just the last stone: "3.5.8" becomes "8", so the list must
        // be made first.
        global().mistery = stones.back();
    }
    fill_hint_icons();
    restore_rubies(game());
    // Counted after settle_monkey_rubies and restore_rubies, which can change what the monkeys and
    // the map hold.
    global().amulets_at_level = count_rubies(world());
    count_exhausted_start(game());
}

void Controller::fill_hint_icons() {
    for (const Node& zone : all<Node>()) {
        // An art piece already found, -1, is not offered again; otherwise the last zone with a
        // picture decides.
        if (zone.art_image > 0 && show_art != -1)
            show_art = zone.art_image;
        if (const std::optional<int> frame = hint_frame(global().level, zone.hint_image))
            level_hints[static_cast<std::size_t>(zone.hint_image)] = *frame;
    }
}

} // namespace trail
