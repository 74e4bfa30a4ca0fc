/*
 * Runs the top bar's behaviour. Creation reads the current level and starts a timer for enter_map,
 * which on the world map centres the view, starts whatever the level calls for and then times the
 * offers. Releases on the bar change rooms, close the library or shop, or spend a reading point.
 * The way back is kept in the global last_room: it is stored before a room is opened and read by
 * go_back.
 */
#include "frontend/english_box.h"

#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/pers_off.h"
#include "frontend/comics_obj.h"
#include "frontend/gmap_camera.h"
#include "frontend/level_select.h"
#include "frontend/zeppelins.h"
#include "library/skill_window.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr double button_width = 100;
constexpr int sharing_level = 18;

// True for 12, 15, 20 and so on up to 50; 10 itself is left out.
bool is_rating_level(int level) {
    return level == 12 || (level > 10 && level <= last_campaign_level && level % 5 == 0);
}

} // namespace

int level_on_top_bar(World& world) {
    const English_box* bar = world.first<English_box>();
    return bar ? bar->my_level : 0;
}

English_box::English_box() {
    sprite = sprites::English_box_spr;
    scale = 1.1;
    // The sprite's frames are layers that draw_bar stacks, not an animation.
    frame_speed = 0;
    depth = depths::top_bar;
}

void English_box::on_create() {
    my_level = global().current_level();
    create<English_bottom>(position);
    // enter_map looks up the level's marker and the camera, so it waits for a timer instead of
    // running during creation.
    entering_.start(1);
}

void English_box::note_readers() {
    unit1_read = !global().slot1.reading.empty();
    unit2_read = !global().slot2.reading.empty();
}

void English_box::enter_map() {
    if (!on_map())
        return;
    note_readers();
    // After the whole campaign my_level is 51; the view then centres on the marker of level 50.
    if (const Level_select* marker = marker_of(world(), std::min(my_level, last_campaign_level))) {
        const Vec2 target = marker->position + Vec2{0, 90};
        if (Gmap_camera* camera = first<Gmap_camera>())
            camera->position = target;
        world().centre_view(target);
    }
    if (my_level == 1 && global().introship > 0) {
        --global().introship;
        create<Intro_ship>({-20, 260});
        visible = false;
    }
    // The exchange marks the comic as shown in the same step that asks whether it was. It is
    // reached only at the comic's level, so other levels leave the mark alone.
    if (my_level == comic_level && !std::exchange(global().comics_shown, true))
        create<Comics_obj>(view().origin());
    global().checkout_level = my_level;
    if (my_level == last_campaign_level + 1)
        start_closing_flight();
    if (my_level == lib_level_start)
        show_hint_bubble(game(), Lesson::world_map, "global_2");
    if (my_level == vaku_level_start + 1)
        show_tutorial(game(), Lesson::vakuas, {"vakuas"});
    offering_.start(30);
}

// Needs the markers of levels 50 and 1 in the room, as the flight runs from the one to the other
// with the view following.
void English_box::start_closing_flight() {
    constexpr double pace = 0.5;
    world().view_follows = create<Zeppelin4>(marker_of(world(), last_campaign_level)->position,
                                             marker_of(world(), 1)->position, global().level, pace);
    ending_.start(45);
}

void English_box::show_closing_pages() {
    show_tutorial(game(), {"final", "continue"});
}

void English_box::make_offers() {
    // first_offer_at_this_level must stay last in both conditions because it writes to the save;
    // asked earlier, it would use up the level without an offer. Level 18 is no rating level, so
    // the two offers never compete for the one saved number.
    if (global().rated_app == 0 && is_rating_level(my_level) && first_offer_at_this_level())
        offer_rating(game());
    if (global().rated_app2 == 0 && my_level == sharing_level && first_offer_at_this_level())
        offer_sharing(game());
}

bool English_box::first_offer_at_this_level() {
    const int last = save().whole("General", "last_rate_level");
    save().write("General", "last_rate_level", my_level);
    return last != my_level;
}

void English_box::on_release() {
    if (any<Intro_ship>() || any<Zeppelin4>())
        return;
    const Vec2 at = pointer();
    if (has_shop() && Rect{view().x, view().y, button_width, band_height}.contains(at))
        tap_shop_button();
    if (has_library() && Rect{view().right() - button_width, view().y, button_width, band_height}.contains(at))
        tap_library_button();
    if (box().touches(at))
        tap_bar();
}

// Only the map and a level count as places to return to. Going from the map to the library and on
// to the shop keeps the map, so closing the shop leads there.
void English_box::remember_way_back() {
    if (on_map() || room() == Room::Level_room)
        global().last_room = room();
}

// Lets a release that ends a drag of the shelves over a button pass without counting as a tap.
bool English_box::dragging_shelves() const {
    const Skill_window* bookcase = first<Skill_window>();
    return bookcase && bookcase->press > 0;
}

void English_box::tap_shop_button() {
    if (dragging_shelves())
        return;
    game().vibrate();
    if (room() == Room::Shop_room) {
        close();
        return;
    }
    remember_way_back();
    global().shop_pic = 1;
    game().go_to(Room::Shop_room);
}

void English_box::tap_library_button() {
    game().vibrate();
    if (room() == Room::Skill_room) {
        if (!dragging_shelves())
            close();
        return;
    }
    global().skill_unit = global().slot1.type;
    remember_way_back();
    game().go_to(Room::Skill_room);
    // Opening the library fulfils the lesson that enter_map shows at the library's first level.
    global().tutorials.clear(Lesson::world_map);
}

// Off the map a tap closes the room. On the map it spends a reading point, provided there is
// experience and at least one hero is reading.
void English_box::tap_bar() {
    if (const Skill_window* bookcase = first<Skill_window>(); bookcase && bookcase->settling())
        return;
    if (!on_map()) {
        game().vibrate();
        close();
        return;
    }
    if (global().experience == 0)
        return;
    note_readers();
    if (unit1_read || unit2_read) {
        reading_shown_ = true;
        spend_reading_point();
    }
}

// Setting closing switches the caption, and the room changes only when the timer fires, in
// go_back.
void English_box::close() {
    closing = true;
    show_loading(game());
    returning_.start(1);
}

void English_box::go_back() {
    if (!global().slot1.reading1.empty() || !global().slot2.reading1.empty())
        global().tutorials.clear(Lesson::close_library);
    if (global().last_room == Room::Level_room)
        create<Pers_off>({});
    director().expect_return();
    game().go_to(global().last_room);
}

void English_box::step() {
    const Skill_window* bookcase = first<Skill_window>();
    if (!bookcase)
        return;
    ride_up = bookcase->has_books_above();
    ride_down = bookcase->has_books_below();
    // Counts from 60 down to 0 and starts over; draw turns the count into the arrows' opacity.
    if (--arrow_blink_ < 0)
        arrow_blink_ = 60;
}

void English_box::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("my_level", my_level);
    fields.add("closing", closing);
    fields.add("ruby_minus", ruby_minus);
    fields.add("ride_up", ride_up);
    fields.add("ride_down", ride_down);
    fields.show("go", reading_shown_);
}

} // namespace trail
