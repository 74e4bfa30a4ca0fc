// `playtest solve`: the automatic player.

#include "playtest/commands.h"
#include "playtest/solver/campaign.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <cstdio>

namespace trail::commands {
namespace {

using namespace solver;

/// Its one hero has to carry out two rubies.
constexpr int level_of_two_rubies = 47;

struct Level_start {
    std::string level;
    int hero;
    bool exhausted;
};

// Starts once by name to learn the level's number and whether it is a bonus, which ends the matter
// there. Another level is started a second time only if something has to be changed: level 47 gets
// its amulet skill of 2, and an exhausted start sets the force in both slots to 0.
void start_level(Driver& driver, const Level_start& start) {
    driver.start(start.level, start.hero);
    if (driver.global().bonus_playing)
        return;
    Start_options options{.level = driver.global().level, .hero = start.hero};
    if (options.level == level_of_two_rubies)
        options.skills = {{"amulet", 2}};
    if (start.exhausted)
        options.arrange = [](Globals& global) { global.slot1.force = global.slot2.force = 0; };
    if (!options.skills.empty() || options.arrange)
        driver.start(options);
}

/// A bonus level offers no retry, so each of its tries is a new start.
Result solve_level(Driver& driver, const Level_start& start, Style style) {
    Result total;
    do {
        start_level(driver, start);
        // Kept in a local because the callback needs the number while `play_level` is still
        // running.
        const int level = driver.global().level;
        const Result result = play_level(driver, style, [&] { try_again_by_world_map(driver, level); });
        // Tries and frames add up over the starts, while `won` is that of the latest: a loss after
        // 1 try and then a win after 1 give a win in 2 tries.
        total = {result.won, total.tries + result.tries, total.frames + result.frames};
    } while (!total.won && driver.global().bonus_playing && total.tries < most_tries);
    return total;
}

} // namespace

int solve(Arguments& arguments) {
    const std::optional<std::string> level = arguments.option("--level");
    const bool campaign = arguments.flag("--campaign");
    const int hero = arguments.number("--hero", hero_type::jack);
    const int seed = arguments.number("--seed", 1);
    const bool exhausted = arguments.flag("--exhausted");
    const Style style{.trace = arguments.flag("--trace")};
    arguments.finish();
    // The two are equal when both options are given or neither is, so exactly one gets through.
    if (campaign == level.has_value())
        throw Fatal_error("give either --level or --campaign");
    if (hero < 0 || hero >= hero_type::count)
        throw Fatal_error("there is no hero " + std::to_string(hero));

    bool all_won = true;
    const auto report = [&all_won, &style](const std::string& name, const Result& result) {
        // With the trace, the report also ends the level's part of the standard error.
        if (style.trace)
            std::fprintf(stderr, "level %s %s\n", name.c_str(), result.won ? "won" : "lost");
        std::printf("{\"level\": \"%s\", \"won\": %s, \"tries\": %d, \"frames\": %ld}\n", name.c_str(),
                    result.won ? "true" : "false", result.tries, result.frames);
        // Flushed at each level, so that whoever reads the output through a pipe has a result as
        // soon as it is known, even if a later level ends the program.
        std::fflush(stdout);
        all_won = all_won && result.won;
    };
    Driver driver({.seed = static_cast<std::uint64_t>(seed), .keeps_history = campaign});
    if (campaign)
        play_campaign(driver, hero, style, report);
    else
        report(*level, solve_level(driver, {*level, hero, exhausted}, style));
    // The exit status is 0 only if no reported level was lost, so one loss in a campaign is enough
    // for 1.
    return all_won ? 0 : 1;
}

} // namespace trail::commands
