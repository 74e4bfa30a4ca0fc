/*
 * Turns random draws into presses, drags, keys and mishaps on the driver. act and try_to_leave
 * choose what to do, and the helpers find places in window coordinates, where the presses land.
 * Time passes only through wait, which counts the frames and restarts a game that has quit.
 */
#include "playtest/random_player.h"

#include "dialogs/dialog_button.h"
#include "dialogs/tutor_box.h"
#include "heroes/command_bar.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {
namespace {

/// Where the player sees the entities of a type.
template <class T>
std::vector<Vec2> places_of(World& world) {
    std::vector<Vec2> places;
    for (const T& entity : world.all<T>())
        if (world.view.contains(entity.position))
            places.push_back(world.window_point(entity.position));
    return places;
}

} // namespace

void Random_player::act() {
    const int roll = random_.whole(1, 100);
    // With no box to answer, the same roll falls through to the next branches: heroes then get 50
    // in 100, or, with no unit in the world, taps on entities get 78. An answered box has done its
    // own waiting.
    if (roll <= 25 && answer_box())
        return;
    if (roll <= 50 && driver_.world().any<Unit>()) {
        send_hero();
    } else if (roll <= 78) {
        const Vec2 place = some_entity();
        // One tap in five is a long hold of 10 to 90 frames.
        gesture(place, place, random_.one_in(5) ? random_.whole(10, 90) : random_.whole(0, 3));
    } else if (roll <= 88) {
        const Vec2 place = anywhere();
        gesture(place, place, random_.whole(0, 3));
    } else if (roll <= 95) {
        gesture(some_entity(), anywhere(), random_.whole(1, 15));
    } else if (roll <= 98) {
        // Back stands twice in the list to come up twice as often as another key.
        strike(random_.pick({Key::back, Key::back, Key::space, Key::left, Key::right, key_of('M'), key_of('3'),
                             key_of('4'), key_of('7'), key_of('x')}),
               random_.whole(1, 20));
    } else {
        mishap();
    }
    wait(random_.one_in(3) ? random_.whole(0, 90) : random_.whole(0, 4));
}

void Random_player::try_to_leave() {
    if (random_.one_in(5)) {
        const Vec2 place = anywhere();
        gesture(place, place, 1);
    } else if (!answer_box() && driver_.game().room() != Room::Menu) {
        strike(Key::back);
    }
    wait(random_.whole(5, 20));
}

Vec2 Random_player::anywhere() {
    // The corners hold buttons that are no entities.
    const auto along = [this](double size) {
        // Each axis is drawn by itself, so about one point in nine lies near a corner.
        return random_.one_in(3) ? random_.pick({30.0, size - 30}) : random_.real(0, size);
    };
    return {along(view_width), along(view_height)};
}

Vec2 Random_player::some_entity() {
    const auto places = places_of<Entity>(driver_.world());
    return places.empty() ? anywhere() : random_.pick(places);
}

/// To a neighbouring zone, or to work on his own.
void Random_player::send_hero() {
    World& world = driver_.world();
    // The nearest unit to a random point gives a random hero. The caller must have checked that a
    // unit exists.
    const Node* here = zone_of(driver_.game(), world.nearest<Unit>(anywhere())->node_id);
    if (!here)
        return;
    const Node* next = here->connects.empty() ? nullptr : zone_of(driver_.game(), random_.pick(here->connects));
    // With no neighbour to go to, work is the only choice, so next is not read when null.
    const bool to_work = !next || random_.one_in(3);
    const Vec2 place = world.window_point((to_work ? here : next)->position);
    gesture(place, place, 1);
    wait(20);
    // The world is asked for again because the waits above may have restarted the game.
    if (const auto buttons = places_of<Button_parent>(driver_.world()); to_work && !buttons.empty()) {
        const Vec2 button = random_.pick(buttons);
        gesture(button, button, 1);
        wait(random_.whole(0, 500));
    }
}

bool Random_player::answer_box() {
    World& world = driver_.world();
    // A dialog of the machine goes before the boxes in the room; two answers in three are a yes.
    if (driver_.machine().answer(!random_.one_in(3), random_.pick({"", "yes", "7", "Аня", "../..", "quor"}))) {
        wait(1);
        return true;
    }
    auto places = places_of<MessageBox_button>(world);
    for (const Tutor_box_freeze& page : world.all<Tutor_box_freeze>())
        places.push_back(world.window_point(page.tap_point()));
    // No frame has passed yet, so the caller can still do something else.
    if (places.empty())
        return false;
    const Vec2 place = random_.pick(places);
    gesture(place, place, 1);
    return true;
}

void Random_player::gesture(Vec2 from, Vec2 to, int frames) {
    driver_.press(from);
    // A drag over 4 frames moves by quarters and ends on the target. With 0 frames, press and
    // release fall in the same frame.
    for (int frame = 1; frame <= frames; ++frame) {
        wait(1);
        driver_.move(between(from, to, static_cast<double>(frame) / frames));
    }
    driver_.release(to);
    wait(1);
}

void Random_player::strike(Key key, int frames) {
    driver_.key_down(key);
    wait(frames);
    driver_.key_up(key);
}

void Random_player::mishap() {
    // The three draws are independent, so in 7 cases of 24 nothing happens.
    if (!random_.one_in(3))
        driver_.pause();
    if (random_.one_in(2))
        driver_.lose_images();
    if (random_.one_in(8))
        driver_.send(Push_notice{.type = "message", .status = 1, .data = "News"});
}

void Random_player::wait(int frames) {
    // Counted first, as the loop below uses the number up.
    frames_ += frames;
    if (!after_each_frame)
        driver_.step(frames);
    for (; after_each_frame && frames > 0; --frames) {
        driver_.step();
        after_each_frame();
    }
    // Looked at once the whole wait is over, even one of 0 frames.
    if (driver_.world().quitting())
        driver_.restart();
}

} // namespace trail
