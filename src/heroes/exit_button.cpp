#include "heroes/exit_button.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "heroes/work_badge.h"
#include "levelmap/node.h"

namespace trail {

namespace {

struct Level_totals {
    int apples = 0;
    int rubies = 0;
    int deer = 0;

    explicit Level_totals(World& world) {
        for (const Node& zone : world.all<Node>()) {
            apples += zone.full_apples;
            rubies += zone.initial_gold;
            deer += zone.has_deer;
        }
    }
};

/// The dialog kinds of the tasks that keep the heroes on the map.
std::vector<std::string_view> unmet_tasks(Game& game) {
    const Mission& mission = game.director();
    const Try_state& done = game.global;
    const Level_totals total(game.world);
    const std::pair<std::string_view, bool> tasks[] = {
        {"eat_an_apple", mission.eat_an_apple && done.apples_eaten == 0},
        {"eat_all_apples", mission.eat_all_apples && done.apples_eaten < total.apples},
        {"catch_a_deer", mission.catch_a_deer && done.deers_cought == 0},
        {"catch_all_deers", mission.catch_all_deers && done.deers_cought < total.deer},
        {"collect_gold", mission.collect_gold && done.gold_collected == 0},
        {"collect_all_gold", mission.collect_all_gold && done.gold_collected < done.all_gold},
    };

    std::vector<std::string_view> unmet;
    for (const auto& [kind, is_unmet] : tasks)
        if (is_unmet)
            unmet.push_back(kind);
    return unmet;
}

/// Whether a hero takes a ruby off the map: gone with it, on his way, or standing with it where he may leave.
bool ruby_carried_out(Game& game) {
    return game.world.first<Unit>([&game](const Unit& hero) {
        const Node* goal = zone_of(game, hero.move_to);
        const bool leaving = !hero.death && (hero.left || hero.bound_off_the_map());
        return hero.gold > 0 && (leaving || (!hero.moving && goal && goal->is_exit));
    });
}

} // namespace

bool Exit_button::serves(const Unit& hero) const {
    return hero.idle() && hero.zone()->is_exit;
}

Button_parent::Face Exit_button::face(const Unit*) const {
    return {.icon = icons::leave};
}

const Unit* Exit_button::pupil() const {
    return find_pupil(Lesson::exit_arrow,
                      [](const Unit& hero, const Node& zone) { return hero.move_to >= 0 && zone.is_exit; });
}

void Exit_button::command(Unit& hero) {
    global().tutorials.count_off(Lesson::exit_arrow);
    try_leave_level(hero);
}

bool Exit_button::check_victory() const {
    return mission_met(game());
}

void Exit_button::try_leave_level(Unit& hero) {
    if (!check_victory()) {
        for (const std::string_view kind : unmet_tasks(game()))
            open_dialog(game(), kind);
        if (director().take_more_than_ai && global().gold_collected <= Level_totals(world()).rubies / 2)
            open_dialog(game(), "take_more_than_ai");
        return;
    }

    for (const int neighbour : hero.zone()->connects) {
        const Node* outer = zone_of(game(), neighbour);
        if (!outer || is_in_room(world(), outer->position, exit_margin))
            continue;
        audio().stop(sounds::Drag_sound);
        audio().play(sounds::Release_sound, 6);
        hero.leave_by(neighbour);
    }
}

void Exit_button::expose(Fields& fields) {
    Button_parent::expose(fields);
    fields.show("victory", check_victory());
}

bool mission_met(Game& game) {
    return unmet_tasks(game).empty() && (!game.director().collect_gold || ruby_carried_out(game));
}

void show_victory(Game& game) {
    open_dialog(game, game.director().mission_text == "morning bonus" ? "morning victory" : "victory");
    game.global.tutorials.clear(Lesson::piranha);
}

} // namespace trail
