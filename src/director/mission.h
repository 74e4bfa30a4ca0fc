#pragma once

#include <string_view>
#include <vector>

namespace trail {

class Game;

/// What a level asks of the heroes before they may leave.
struct Mission {
    bool collect_gold = false;
    bool collect_all_gold = false;
    bool catch_a_deer = false;

    // Only a developer's level file sets these.
    bool catch_all_deers = false;
    bool eat_an_apple = false;
    bool eat_all_apples = false;
    bool leave_a_ruby = false;
    bool take_more_than_ai = false;
    bool hurry_til_night = false;
    bool drink_please = false;
};

// The rules that the level's tasks make: what a hero needs to leave the map, what wins the level once every hero has
// gone, and what the exit arrows show. Each reads the director's mission and what the heroes have done in this try.

/// Whether the level's tasks are met, so that the heroes may leave it and, once they all have, it is won. With
/// `collect_gold` a ruby has to go off the map too: with a hero who has gone or is on his way, or who stands with it
/// where he may leave.
bool mission_met(Game& game);
/// The kinds of the briefings that remind the player of the tasks still unmet, in the order in which they open.
/// `take_more_than_ai` never keeps the heroes on the map, but its briefing comes along with the others.
std::vector<std::string_view> unmet_briefings(Game& game);
/// Whether the exit arrows show the way out open: every task done, a ruby collected counting wherever it is, and a
/// ruby left on the map where the level asks for one.
bool exit_arrows_lit(Game& game);

} // namespace trail
