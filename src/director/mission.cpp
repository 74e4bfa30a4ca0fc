#include "director/mission.h"

#include "director/controller.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {
namespace {

/// What the level held at its start.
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

bool mission_met(Game& game) {
    return unmet_tasks(game).empty() && (!game.director().collect_gold || ruby_carried_out(game));
}

std::vector<std::string_view> unmet_briefings(Game& game) {
    std::vector<std::string_view> briefings = unmet_tasks(game);
    if (game.director().take_more_than_ai && game.global.gold_collected <= Level_totals(game.world).rubies / 2)
        briefings.push_back("take_more_than_ai");
    return briefings;
}

bool exit_arrows_lit(Game& game) {
    return unmet_tasks(game).empty() && !(game.director().leave_a_ruby && game.global.ruby_left == 0);
}

} // namespace trail
