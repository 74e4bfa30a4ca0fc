/*
 * Finishes a dialog once its delay has run out: it freezes the scene, then fills in the texts, the
 * controls and the buttons that the kind calls for. The order in build matters, as other dialogs
 * are closed and the tally is made before the freeze, and whatever the box sets up for itself
 * comes after it. A victory that reaches a bonus gets no buttons at first; bring_ok adds them
 * later. Meanwhile watch_coins holds the tally back until the coins are gone.
 */
#include "assets/sounds.h"
#include "dialogs/message_box.h"
#include "dialogs/offers.h"
#include "dialogs/panel.h"
#include "dialogs/result_tokens.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutor_box.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/unit.h"

namespace trail {

using Family = Dialog_family;

namespace {

// In frames, as every timer of the box.
constexpr int coin_watch_period = 15;

void play_fanfare(Game& game) {
    stop_music(game);
    game.world.audio.play(sounds::Victory_sound, 10);
}

} // namespace

void MessageBox::build() {
    // An app pause may have frozen the scene early, and the tally has to find the heroes.
    if (ready)
        world().activate_all();
    alpha = 1;
    built_ = true;
    // This has to come before set_up_kind, which may start the fanfare; the other way round the
    // fanfare would be cut off.
    stop_sounds(game());

    if (!is_a(Family::retry)) {
        for (Tutor_box_freeze& page : all<Tutor_box_freeze>())
            page.resume_after_dialog();
        for (Offer_box& offer : all<Offer_box>())
            offer.resume_after_dialog();
        // The director is asked before freeze() puts it to sleep. Some kinds overrule the answer
        // in set_up_kind.
        lvnum = room() == Room::Level_room && director().active() && director().starting();
    }
    // set_up_victory deals the tokens from this tally, and the test for the buttons below needs it
    // as well.
    if (is_a(Family::victory))
        tally.emplace(*this);
    if (is_a(Family::settings) || is_a(Family::language))
        close_other_dialogs();

    // Closing another dialog wakes the scene, so the freeze must follow close_other_dialogs.
    freeze();
    set_up_kind();
    if (!tally || !tally->reaches_bonus())
        add_buttons();
}

void MessageBox::close_other_dialogs() {
    // One that has not been shown yet keeps its turn, asleep or still fading in: a victory or a briefing that came
    // while the pause was on its way must not be lost. They are picked out first, as closing one wakes them all.
    std::vector<MessageBox*> shown;
    for (MessageBox* other : world().including_inactive<MessageBox>())
        if (other != this && other->built_)
            shown.push_back(other);
    for (MessageBox* other : shown)
        other->close_and_destroy();
}

void MessageBox::set_up_kind() {
    const std::string message = "Message " + type;

    switch (kind.family) {
    case Family::to_global:
        lvnum = true;
        add_settings_button();
        break;
    case Family::to_menu: add_settings_button(); break;
    case Family::settings:
        depth -= 1;
        place_settings_controls(game(), position);
        break;
    case Family::language:
        depth -= 1;
        place_language_choices(game(), position);
        break;
    // Its text was handed over by open_push_dialog before the delay ran out, and must not be
    // overwritten.
    case Family::push: break;
    case Family::locked_book: text = text_of("Message locked book"); break;
    case Family::break_reading: set_up_break_reading(); break;
    case Family::mission: set_up_mission(); break;
    case Family::victory: set_up_victory(); break;
    // Only the first word of the type goes into the key of the story; a type without a space goes
    // in whole.
    case Family::bonus_briefing:
        bonus_text = text_of("Message bonus " + type.substr(0, type.find(' ')) + " text");
        text = text_of(message);
        break;
    case Family::bonus_victory:
        play_fanfare(game());
        text = text_of(message);
        break;
    // A type with no text of its own is shown as it stands, so the box is not left blank.
    case Family::unknown: text = game().texts.has(message) ? text_of(message) : type; break;
    case Family::retry:
    case Family::about:
    case Family::notice:
    case Family::facebook_login:
    case Family::facebook_send: text = text_of(message); break;
    }
}

void MessageBox::set_up_mission() {
    constexpr int first_level_of_digging = 11;
    const std::string message = "Message " + type;
    const int level = global().level;

    lvnum = true;
    // At level 10 the plain message is used, from level 11 on the one ending in " 3".
    text = text_of(level >= first_level_of_digging ? message + " 3" : message);
    orange_text = text_of(message + " 2");
    if (global().level_try[level] > 0 && !global().level_passed[level])
        try_text = std::to_string(global().level_try[level]);
}

void MessageBox::set_up_victory() {
    constexpr int longest_wait_for_ok = 1500;

    lvnum = true;
    play_fanfare(game());
    tally->deal_tokens();
    // The watch starts only after the tokens are dealt; an earlier look could find no coins and
    // let the tally start too soon.
    watch_coins_in(coin_watch_period);
    if (tally->reaches_bonus())
        bring_ok_in(longest_wait_for_ok);
}

void MessageBox::set_up_break_reading() {
    const Hero_slot& slot = reading_hero();
    // With learn at 3 and learn_max at 10 the line ends in "(3 / 10)".
    text = text_of("Message break_reading 1") + "#" + slot.reading + " (" + std::to_string(slot.learn) + " / " +
           std::to_string(slot.learn_max) + ")";
    orange_text = text_of("Message break_reading 2");
}

void MessageBox::add_buttons() {
    const bool can_retry = room() == Room::Level_room && !global().bonus_playing;
    const bool lacks_retry = is_a(Family::to_global) && !can_retry;

    // Each plan is a copy, as the offsets are changed below and the kind's own list must stay as
    // it is.
    for (Button_plan plan : kind.buttons) {
        if (lacks_retry && plan.slot == Slot::b3)
            continue;
        // Without the retry button the others are moved: "no" by 26 one way, the rest by 26 the
        // other way.
        if (lacks_retry)
            plan.offset.y += plan.slot == Slot::no ? 26 : -26;
        add_button(plan);
    }
    ok_given_ = true;
}

void MessageBox::add_settings_button() {
    // retake_scene comes here again after each new freeze, and must not stack a second button on
    // the first.
    if (!any<Settings_button>())
        create<Settings_button>(position + Vec2{186, -112}, parchment_area.moved(position));
}

void MessageBox::bring_ok() {
    // The flag is set by add_buttons itself, so a late timer cannot add the buttons twice.
    if (!ok_given_)
        add_buttons();
}

void MessageBox::watch_coins() {
    // Looks again every 15 frames while a coin is left. The box must have a tally by the time this
    // runs.
    if (any<Money>())
        watch_coins_in(coin_watch_period);
    else
        tally->countdown = true;
}

} // namespace trail
