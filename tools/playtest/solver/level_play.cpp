#include "playtest/solver/level_play.h"

#include "dialogs/dialogs.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "dialogs/overlay.h"
#include "director/controller.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "playtest/solver/pilot.h"
#include "playtest/solver/screens.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <stdexcept>

namespace trail::solver {
namespace {

constexpr int longest_try = seconds(15 * 60);

enum class Ending { won, lost, given_up };

bool victory_shown(World& world) {
    return world.first<MessageBox>([](const MessageBox& box) {
        return box.kind.family == Dialog_family::victory || box.kind.family == Dialog_family::bonus_victory;
    });
}

/// Why no play can win the level, or nothing. A campaign level is won only when its heroes have gone out by the exit
/// command, which sends a hero off only from an exit zone with a road out of the room. A bonus level is won by a rule
/// of its own.
std::optional<std::string> why_hopeless(const Chart& chart, bool bonus) {
    if (bonus)
        return std::nullopt;
    bool has_exit = false;
    for (int id = 0; id < chart.zone_count(); ++id) {
        if (!chart.has_zone(id))
            continue;
        if (chart.zone(id).way_out != no_zone)
            return std::nullopt;
        has_exit = has_exit || chart.zone(id).node->is_exit;
    }
    return has_exit ? "no road leads out of the room from its exit zones, so no hero can leave the map"
                    : "none of its zones is an exit, so no hero can leave the map";
}

/// One try, from the frame in which the heroes first take orders.
class Attempt {
public:
    Attempt(Driver& driver, Style style)
        : driver_(driver), chart_(driver.game()), logs_(chart_),
          pilot_(driver, chart_, logs_, style.trace, style.dice) {
        for (Unit& hero : driver.world().all<Unit>())
            guides_.emplace_back(driver, chart_, logs_, hero, style);
    }

    Ending play() {
        Game& game = driver_.game();
        // Such a level would be tried again and again to no end.
        if (const auto reason = why_hopeless(chart_, driver_.global().bonus_playing))
            throw std::runtime_error("level " + std::to_string(driver_.global().level) + " cannot be won: " + *reason);
        const long deadline = game.world.frame() + longest_try;
        while (!victory_shown(game.world)) {
            if (loss_screen_open(game))
                return Ending::lost;
            if (answer_box(driver_))
                continue;
            if (game.world.frame() > deadline || std::ranges::any_of(guides_, &Guide::despairs))
                return Ending::given_up;
            // A page or a dialog that is still opening would take the next tap: a tap on a page of advice may
            // even follow its link into the library.
            const bool overlay_opening = game.world.any<Overlay>();
            if (!game.director().active() || overlay_opening ||
                !(lead_heroes() || pop_bubble(driver_) || fly_balloon()))
                driver_.step();
        }
        return Ending::won;
    }

private:
    bool lead_heroes() {
        if (guides_.size() == 2)
            return guides_[0].act(&guides_[1]) || guides_[1].act(&guides_[0]);
        return std::ranges::any_of(guides_, [](Guide& guide) { return guide.act(nullptr); });
    }

    bool fly_balloon() { return !guides_.empty() && pilot_.act(guides_.front().spare_frames()); }

    Driver& driver_;
    const Chart chart_;
    Log_timetable logs_;
    Pilot pilot_;
    std::deque<Guide> guides_;
};

void wait_for_orders(Driver& driver) {
    const Controller& director = driver.game().director();
    get_through(driver, "the level to begin", [&] {
        return director.level_built() && !director.starting() && director.active() && !dialog_open(driver.game());
    });
}

} // namespace

Result play_level(Driver& driver, Style style, const std::function<void()>& try_again) {
    const long start = driver.world().frame();
    Result result;
    while (true) {
        wait_for_orders(driver);
        const Handle<Node> this_try = driver.world().first<Node>();
        const long try_start = driver.world().frame();
        const Ending ending = Attempt(driver, style).play();
        result = {ending == Ending::won, result.tries + 1, driver.world().frame() - start};
        if (const Big_monkey* screen = driver.world().first<Big_monkey>(); style.trace && ending == Ending::lost)
            std::fprintf(stderr, "try %d lost: %s after %ld frames\n", result.tries, screen->type.c_str(),
                         driver.world().frame() - try_start);
        else if (style.trace && !result.won)
            std::fprintf(stderr, "try %d given up\n", result.tries);
        if (result.won || result.tries == most_tries || driver.global().bonus_playing)
            return result;
        if (ending == Ending::given_up && try_again)
            try_again();
        else if (ending == Ending::given_up)
            ask_for_retry(driver);
        get_through(driver, "another try", [&] { return !this_try; });
    }
}

} // namespace trail::solver
