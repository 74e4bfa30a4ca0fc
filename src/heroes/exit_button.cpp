/*
 * Lets an idle hero on an exit zone leave the level. A press counts off the exit lesson and then
 * checks the mission: unmet tasks open their dialogs, and a met mission sends the hero to a
 * neighbouring zone off the map. The victory dialog is opened separately, by show_victory().
 */
#include "heroes/exit_button.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "heroes/work_badge.h"
#include "levelmap/node.h"

namespace trail {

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
        // Every unmet task opens a dialog of its own, and the hero stays where he is.
        for (const std::string_view kind : unmet_briefings(game()))
            open_dialog(game(), kind);
        return;
    }

    for (const int neighbour : hero.zone()->connects) {
        // Neighbours inside the room, widened by exit_margin, are ordinary zones; only one beyond
        // it is a way out.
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

void show_victory(Game& game) {
    open_dialog(game, game.director().mission_text == "morning bonus" ? "morning victory" : "victory");
    game.global.tutorials.clear(Lesson::piranha);
}

} // namespace trail
