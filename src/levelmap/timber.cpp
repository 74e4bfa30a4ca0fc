/*
 * Keeps logs drifting down a level's rivers and fruit lying on its spots. open_rivers stores up to
 * two courses in the maker and spreads the first logs over them; after that, timers launch each
 * wave, and a launched wave starts the timer of the next. The logs hold a reference to the maker's
 * course, so it has to stay in place while they exist.
 */
#include "levelmap/timber.h"

#include "assets/sprites/levelmap.h"
#include "director/controller.h"
#include "levelmap/fruit.h"
#include "runtime/fields.h"

#include <algorithm>

namespace trail {
namespace {

constexpr double log_speed = 0.7;
constexpr Vec2 off_the_map{-50, -50};

std::optional<Log_course> course_of(const Level_definition& level, const std::string& ending) {
    const Polyline* points = level.log_path(ending);
    if (!points)
        return std::nullopt;
    Log_course course{Path(*points), std::nullopt};
    if (const Polyline* continuation = level.log_path(ending + "_2"))
        course.continuation.emplace(*continuation);
    return course;
}

} // namespace

Timber::Timber(const Log_course& course, double start) : course_(course), start_(start) {
    sprite = sprites::Timber_spr;
    frame_speed = 0;
    depth = depths::log;
}

void Timber::on_create() {
    frame = id() % sprite.frame_count();
    follow(course_.path, log_speed * game_speed(), start_);
    // follow comes first, because the heading is measured from the log's place on the path. The
    // cap at 1.0 keeps the point ahead on the path.
    angle = direction = direction_to(position, course_.path.at(std::min(start_ + 0.001, 1.0)));
}

void Timber::step() {
    path_speed = log_speed * game_speed();
    angle = direction;
}

void Timber::on_path_end() {
    if (course_.continuation)
        follow(*course_.continuation, log_speed * game_speed(), 0);
    else
        destroy();
}

void Timber_maker::on_create() {
    if (!global().bonus_playing) {
        // open_rivers has to store the courses before these run out: without a course, launch_wave
        // returns and does not restart the timer.
        main_.first.start(5);
        side_.first.start(50);
    }
    laying_fruit_.start(10);
}

void Timber_maker::open_rivers(const Level_definition& level) {
    if (global().bonus_playing)
        return;
    main_.course = course_of(level, "");
    side_.course = course_of(level, "_1x");
    const bool crowded = global().level == 18 || global().level == 27;
    if (main_.course)
        spread_logs(*main_.course, crowded ? 8 : 4, crowded);
    if (side_.course)
        spread_logs(*side_.course, 3, false);
}

void Timber_maker::spread_logs(const Log_course& course, int count, bool twins) {
    constexpr double margin = 0.075;
    constexpr double twin_lead = 0.013;
    for (int i = 0; i < count; ++i) {
        // Each log gets its own stretch of the path, less a margin at both ends: of four logs, the
        // second starts between 0.325 and 0.425.
        const double start = random().real(1.0 * i / count + margin, (i + 1.0) / count - margin);
        create<Timber>(off_the_map, course, start);
        if (twins)
            create<Timber>(off_the_map, course, start + twin_lead);
    }
}

void Timber_maker::step() {
    hurry(main_.first, main_.second, main_.third, side_.first, side_.second, side_.third);
}

void Timber_maker::main_wave() {
    launch_wave(main_);
    // Lowered after the launch, so that at 1 a last wave still goes out. The side course checks
    // the same number and stops with it.
    if (main_.course && timber_number > 0)
        --timber_number;
}

void Timber_maker::launch_wave(Waves& waves) {
    // The follower timers are started only past this check, so launch_follower can use the course
    // without asking again.
    if (timber_number <= 0 || !waves.course)
        return;
    const int delay = seconds(random().whole(7, 15));
    waves.first.start(global().level == 1 ? delay * 2 / 3 : delay);
    waves.second.start(35);
    if (global().level != 6 && !random().one_in(3))
        waves.third.start(70);
    create<Timber>(off_the_map, *waves.course, 0);
}

void Timber_maker::launch_follower(const Waves& waves) {
    create<Timber>(off_the_map, *waves.course, 0).depth += 1;
}

void Timber_maker::launch_third(const Waves& waves) {
    if (global().level == 1 && random().one_in(3))
        launch_follower(waves);
}

void Timber_maker::lay_fruit() {
    if (!any<Fruit_cell>())
        return;
    // Restarted before the count is checked, so that a fully stocked level is still looked at
    // again later.
    laying_fruit_.start(100);
    int missing = director().lay_fruits - world().count<Fruit_lay>();
    if (missing <= 0)
        return;
    std::vector<Vec2> free_spots;
    for (const Fruit_cell& spot : all<Fruit_cell>())
        if (!world().touching<Fruit_lay>(spot.area()))
            free_spots.push_back(spot.position);
    for (; missing > 0 && !free_spots.empty(); --missing) {
        const Vec2 spot = random().pick(free_spots);
        create<Fruit_lay>(spot);
        std::erase(free_spots, spot);
    }
}

void Timber_maker::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("timber_number", timber_number);
}

} // namespace trail
