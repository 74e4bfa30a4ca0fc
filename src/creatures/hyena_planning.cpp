// Where a predator goes next: its plans and howls, and the hunt by scent.
#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/hyena.h"
#include "creatures/wolf.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/utility.h"
#include "levelmap/node.h"

namespace trail {

namespace {

struct Voice {
    std::string_view type;
    Figure howling;
    Sound howl;
    Word word;
    Sound growl;
};

const Voice voices[]{
    {"hyena",
     {sprites::Enemy_howl_spr, sprites::Enemy_howl_eyes},
     sounds::Hyena_howl,
     Word::hyena_howl,
     sounds::Hyena_rrr},
    {"wolf",
     {sprites::Enemy_howl_spr2, sprites::Enemy_howl_eyes2},
     sounds::Wolf_howl,
     Word::wolf_howl,
     sounds::Wolf_rrr},
};

// A type without a row gives null, and howl() and growl() then return without a sound.
const Voice* voice_of(std::string_view type) {
    const auto voice = std::ranges::find(voices, type, &Voice::type);
    return voice == std::end(voices) ? nullptr : voice;
}

} // namespace

// Does nothing while moving, so a plan is made only at a standstill. Rat::pause_at_zone() calls
// this too and then puts its own wait in place of howl_frames.
void Hyena::plan() {
    constexpr double idle_frame_speed = 0.25;
    if (moving)
        return;
    frame = 0;
    frame_speed = idle_frame_speed;
    record_force(force);
    howl_radius = 0;
    moving_on_.start(howl_frames);
    if (!angry)
        howl();
    choose_zones();
}

void Hyena::record_force(int value) {
    if (!global().bonus_playing)
        save().write("Nodes force", std::to_string(home_node), value);
}

void Hyena::howl() {
    const Voice* voice = voice_of(type);
    if (!voice)
        return;
    howl_figure_ = voice->howling;
    audio().play(voice->howl, 6);
    word_burst(game(), position + word_offset, voice->word);
    show_tutorial(game(), Lesson::hyena_path, {"hyena path"});
}

void Hyena::choose_zones() {
    // On a route the plan is copied from the stops ahead, place 0 taking the next one.
    if (follows_route()) {
        for (std::size_t place = 0; place < announced.size(); ++place)
            announced[place] = stop_ahead(static_cast<int>(place) + 1);
        return;
    }
    // Two equal zones in front are what smell_hero() and head_only_for() leave behind. The first
    // three places are then drawn anew; otherwise they stand as announced, and only the fourth is
    // drawn.
    const bool afresh = announced[0] == no_zone || announced[0] == announced[1];
    if (afresh) {
        announce(0, node_id, last_node);
        announce(1, announced[0], node_id);
        announce(2, announced[1], announced[0]);
    }
    announce(3, announced[2], announced[1]);
}

/// Picks one zone of a random walk, which turns back only at a dead end.
void Hyena::announce(std::size_t place, int from, int not_back_to) {
    std::vector<Node*> choices = neighbours_in_room(game(), from, room_margin);
    if (choices.size() == 1) {
        announced[place] = choices.front()->node_id;
        return;
    }
    if (const auto back = std::ranges::find(choices, not_back_to, &Node::node_id); back != choices.end())
        choices.erase(back);
    // While a scent awaits its reaction, or when no choice is left, the place keeps the zone that
    // it had.
    if (!has_smell && !choices.empty())
        announced[place] = random().pick(choices)->node_id;
}

/// Gives up route and plan. From that zone on it walks at random.
void Hyena::head_only_for(int zone) {
    give_up_route();
    announced.fill(zone);
}

// Exact types, so a class derived from Hyena, such as Rat, does not hunt. Scent::touch_creatures()
// asks this before it calls smell_hero().
bool Hyena::hunts() const {
    return is_exactly<Hyena>() || is_exactly<Wolf>();
}

void Hyena::smell_hero(int zone) {
    has_smell = true;
    announced.fill(zone);
}

void Hyena::react_to_scent() {
    constexpr int last_level_with_lesson = 3;
    constexpr double too_near_a_zone = 24;
    if (global().level <= last_level_with_lesson)
        show_tutorial(game(), Lesson::hyena, {"hyena"});

    // The flag is spent whichever case follows. A moving predator within 24 of a zone neither
    // speeds up nor growls.
    has_smell = false;
    if (!moving)
        chase_scent();
    else if (!world().touching<Node>(Area::circle(position, too_near_a_zone)))
        run_on_scent();
    else
        return;
    growl();
}

void Hyena::run_on_scent() {
    give_up_route();
    angry = true;
    sp = runspeed;
}

void Hyena::chase_scent() {
    // Both timers stop first, so that no waiting plan or departure cuts into the chase.
    planning_.stop();
    moving_on_.stop();
    howl_figure_.reset();
    run_on_scent();
    last_node = node_id;

    // Giving up the route has left the zone from smell_hero() in place. If that zone is missing or
    // outside the widened room, the predator drops its anger and stays where it is.
    const Node* source = zone_of(game(), announced.front());
    if (source && is_in_room(world(), source->position, room_margin)) {
        move_on();
    } else {
        angry = false;
        move_to = node_id;
    }
}

void Hyena::growl() {
    if (const Voice* voice = voice_of(type); voice && !audio().is_playing(voice->growl))
        audio().play(voice->growl, 6);
}

} // namespace trail
