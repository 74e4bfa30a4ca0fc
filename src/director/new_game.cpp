/*
 * Turns a tap on the sign into a fresh profile: after the delay a name is settled, at once or
 * through a dialog, the old save under it is deleted and the profile is reset. Answers arrive
 * later, so each question's id is kept to tell which one is answered. The developer's profile
 * needs one more answer, the count of open levels, and goes to the character selection rather than
 * the intro.
 */
#include "director/new_game.h"

#include "assets/sprites/frontend.h"
#include "director/continue_game.h"
#include "director/profile.h"
#include "runtime/strings.h"

namespace trail {
namespace {

constexpr char usual_profile[] = "system";

} // namespace

New_game::New_game() : Menu_sign({10, 40}, {60, 80}, 15) {
    sprite = sprites::New_game_spr;
}

void New_game::on_create() {
    global().player_name.clear();
}

void New_game::act() {
    System_dialogs& dialogs = game().platform.dialogs;
    global().player_name = usual_profile;
    if (world().input.is_down(Key::space))
        name_question_ = dialogs.ask_text(text_of("Dialogue write your name"), "");
    else if (game().storage.has_save(usual_profile))
        overwrite_question_ = dialogs.ask_yes_no(text_of("Dialogue file exists"));
    else
        commit_profile_name(usual_profile);
}

void New_game::on_dialog_answer(const Dialog_answer& answer) {
    if (!answer.confirmed) {
        // The developer's name is already the last profile, and it has no save until the count is given: "Continue
        // game" would only find it broken.
        if (answer.id == levels_question_)
            for (Continue_game& sign : all<Continue_game>())
                sign.decide_ready();
        // A refused name or overwrite ends here, before any save is touched.
        return;
    }
    // The id of a question not yet asked is empty and matches no answer. A level count that cannot
    // be read becomes 0, which opens none.
    if (answer.id == name_question_ && !answer.text.empty())
        commit_profile_name(answer.text);
    else if (answer.id == overwrite_question_)
        commit_profile_name(usual_profile);
    else if (answer.id == levels_question_)
        start_developer_profile(to_whole(parse_number(answer.text).value_or(0)));
}

void New_game::commit_profile_name(std::string_view name) {
    global().player_name = game().storage.profile_name(name);
    // Checked before the last profile and the saves change, so an unusable name costs nothing.
    if (global().player_name.empty()) {
        world().restart_room();
        return;
    }
    game().storage.set_last_profile(global().player_name);
    game().storage.delete_save(global().player_name);
    if (is_developer(game())) {
        levels_question_ = game().platform.dialogs.ask_number("Сколько уровней открыть?", 49);
    } else {
        reset_profile(game());
        game().go_to(Room::Intro_room);
    }
}

void New_game::start_developer_profile(int levels) {
    reset_profile(game(), levels);
    // The reset stores only the passed levels in the save, so the tries are written here.
    save().write("General", "max_tries", global().max_tries);
    game().go_to(Room::Character_select);
}

void New_game::draw(Canvas& canvas) {
    const double swing = 4 * std::sin(ang_sin);
    const int lit = global().russian() ? 2 : 0;
    canvas.sprite(sprite, position, {.angle = swing});
    canvas.sprite(sprites::Menu_img111, position, {.frame = lit + 1, .angle = swing});
    canvas.sprite(sprites::Menu_img111, position, {.frame = lit, .angle = swing, .alpha = busy() ? 1 : glint(ang_sin)});
    // At one draw a frame, the 15 frames of delay add 3 radians, almost half a cycle.
    ang_sin += busy() ? 0.2 : 0.03;
    canvas.sprite(sprites::Menu_img51, position + polar(42, swing + 49), {.angle = ang_sin * 12});
}

} // namespace trail
