// How a forecast takes its start from the running game.

#include "playtest/solver/forecast.h"

#include "creatures/bee.h"
#include "creatures/boar.h"
#include "creatures/crocodile.h"
#include "creatures/monkey.h"
#include "creatures/rat.h"
#include "creatures/scent.h"
#include "creatures/vakuas.h"
#include "creatures/wolf.h"
#include "director/controller.h"
#include "heroes/frt_button.h"
#include "heroes/unit.h"
#include "levelmap/bee_home.h"
#include "levelmap/meat.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levelmap/sandbomb.h"

#include <algorithm>

namespace trail::solver {

// Copies the running game into the small bodies that the forecast then steps, and keeps pointers
// into the game for some of the rest, such as routes. The hero and his partner's zone are read
// first, because rest, which is called for predators caught in the frame of their arrival, looks
// at both. Scents and falling bombs are turned from lengths into frames, with 0 as the present, so
// a scent laid earlier has a negative time. rest may draw from the dice, so the seed already
// shapes the start.
Forecast::Forecast(const Chart& chart, const Log_timetable& logs, const Unit& hero, Quarry quarry, std::uint64_t seed)
    : chart_(&chart), logs_(&logs), real_hero_(&hero), quarry_(quarry), dice_(seed) {
    World& world = hero.world();
    hero_.from = hero_.to = hero.moving ? hero.move_to : hero.node_id;
    hero_.position = chart.zone(hero_.to).position;
    // Busy with anything but digging is taken as eating. play holds these flags against the next
    // move to tell whether he goes on with his work and so needs no new order.
    hero_.digging = hero.frames_to_dig() > 0;
    hero_.eating = hero.busy() && !hero_.digging;
    hero_.force = hero.force;
    hero_.rubies = hero.gold;
    // The fruit's button comes with its lesson: before that a hero carries fruit that he cannot throw.
    hero_.fruit = world.any<Frt_button>() ? hero.frbar : 0;
    hero_.stood = hero.frames_in_quicksand();
    for (const Unit& other : world.all<Unit>())
        if (&other != &hero && !other.hidden)
            partner_zone_ = other.moving ? other.move_to : other.node_id;

    for (const Crocodile& real : world.all<Crocodile>())
        crocodiles_.push_back({&real, real.position, real.path() ? real.target_node : real.node_id,
                               real.frames_to_move(), real.path(), real.path_position, real.path_speed < 0});
    for (const Hyena& real : world.all<Hyena>())
        read_predator(real);
    expect_dawn_predators(hero.game());
    for (const Deer& real : world.all<Deer>())
        read_grazer(real);
    for (const Bee& real : world.all<Bee>())
        read_bee(real);
    for (const Sandbomb& real : world.all<Sandbomb>())
        read_bomb(real);
    for (const Meat& real : world.all<Meat>())
        if (real.collected == Meat::Eater::nobody)
            meat_.push_back(real.position);
    read_scents(world);
}

Forecast::Body Forecast::read_body(const Walker& walker) const {
    if (!walker.moving || !chart_->has_zone(walker.move_to))
        return {walker.position, walker.node_id, walker.node_id, false};
    return {walker.position, chart_->has_zone(walker.last_node) ? walker.last_node : walker.node_id, walker.move_to,
            true};
}

void Forecast::read_predator(const Hyena& real) {
    using enum Predator::Kind;
    constexpr double speeds_up_after = 22;
    Predator& predator = predators_.emplace_back(Predator{read_body(real)});
    predator.kind = real.is<Vakuas>() ? islander
                    : real.is<Boar>() ? boar
                    : real.is<Rat>()  ? rat
                    : real.is<Wolf>() ? wolf
                                      : hyena;
    predator.real = &real;
    predator.fate = {.force = real.force, .force_max = real.force_max};
    predator.last_stood = real.node_id;
    // At least walking speed, because one that is read while its timer runs sets off through
    // move_on, which sets no speed.
    predator.speed = std::max(real.sp, real.walkspeed);
    predator.walk_speed = real.walkspeed;
    predator.run_speed = real.runspeed;
    predator.swim_speed = real.swimspeed;
    predator.plans_in = real.frames_to_plan();
    predator.moves_in = real.frames_to_move();
    predator.stun = real.shock;
    predator.announced = real.announced;
    predator.angry = real.angry;
    predator.has_smell = real.has_smell;
    predator.howling = predator.kind == wolf && real.howling();
    predator.charge_roads = real.node_count;
    // Beyond 22 from the zone it left, a boar counts as having sped up; otherwise walk would raise
    // its speed a second time on the same road.
    predator.sped_up = distance(real.position, chart_->zone(predator.from).position) > speeds_up_after;
    predator.rat_difficulty = real.difficulty;
    // A standing rat whose water is below 0 is taken to be in its long rest, at whose start rest
    // refills it to 10. Without this it would take another long rest at the very next zone.
    predator.rat_water = real.water < 0 && !real.moving ? 10 : real.water;

    // An islander takes only the next stop from its route, and from then on rest chooses its way.
    // The others keep the route itself and their place on it.
    if (real.follows_route() && predator.kind == islander) {
        predator.announced[0] = real.stop_ahead(1);
    } else if (real.follows_route()) {
        predator.route = &real.route;
        predator.route_position = real.route_position;
    }
    // Only hyenas and wolves doze before they plan; the others are caught here in the frame of their arrival.
    if (!real.moving && predator.moves_in == off && (!predator.hunts() || predator.plans_in == off)) {
        predator.plans_in = off;
        // rest expects a boar's next road to be chosen already, as walk does on arrival. Here the
        // direction that it faces serves as the heading.
        if (predator.kind == boar)
            predator.announced[0] = straightest_road(predator.to, polar(1, real.direction));
        rest(predator);
    }
}

/// They wait outside the room, as hyenas whatever they will be.
void Forecast::expect_dawn_predators(Game& game) {
    constexpr int twilight = 600;
    constexpr double walk = 0.8 * speed_multiplier2, run = 1.06 * speed_multiplier2, swim = 0.1 * speed_multiplier2;
    constexpr int force = 10;
    const int frames_to_dawn = game.director().time_x - twilight;
    // A dialog or a page over the level freezes the night overlay with the rest.
    const auto overlays = game.world.including_inactive<Dark_night>();
    if (overlays.empty() || !overlays.front()->night || frames_to_dawn <= 0)
        return;
    for (const Node& marked : game.world.all<Node>()) {
        const Zone& zone = chart_->zone(marked.node_id);
        // The first road that leads out of the room is the way in; a marked zone without such a
        // road gets no predator.
        const auto entry = std::ranges::find_if(
            zone.roads, [this](int id) { return !chart_->room().contains(chart_->zone(id).position); });
        if (!marked.has_night_enemy || entry == zone.roads.end())
            continue;
        Predator& predator =
            predators_.emplace_back(Predator{{chart_->zone(*entry).position, *entry, marked.node_id, true}});
        predator.speed = predator.walk_speed = walk;
        predator.run_speed = run;
        predator.swim_speed = swim;
        // The stun serves as the wait: with time_x at 900 it stands outside for 300 frames and
        // then walks to the marked zone. Its real stays null, so track_of and fate_of cannot find
        // it.
        predator.stun = frames_to_dawn;
        predator.fate = {.force = force, .force_max = force};
    }
}

void Forecast::read_grazer(const Deer& real) {
    const auto* monkey = dynamic_cast<const Monkey*>(&real);
    // Monkeys are read in any hunt, since one without a ruby can rob the hero; deer only when they
    // are the quarry.
    if (!monkey && quarry_ != Quarry::deer)
        return;
    Grazer& grazer = grazers_.emplace_back(Grazer{read_body(real)});
    grazer.speed = real.init_sp;
    grazer.settles_in = real.frames_to_settle();
    grazer.grazes_for = real.frames_to_graze();
    grazer.moves_in = real.frames_to_move();
    if (!monkey)
        return;
    grazer.monkey = true;
    grazer.has_ruby = monkey->amulet > 0;
    grazer.has_eaten = monkey->has_eaten();
    if (real.grazing() && chart_->has_zone(monkey->continue_move))
        grazer.to = monkey->continue_move;
}

void Forecast::read_bee(const Bee& real) {
    const bool flying = real.moving && real.move_to;
    // A bee with no place on its route yet is given that of its home. If the home is not on the
    // route either, the negative position stays.
    const auto home = std::ranges::find(real.route, real.home);
    bees_.push_back({.bee = &real,
                     .position = real.position,
                     .goal = flying ? real.move_to->position : real.position,
                     .moves_in = flying ? off : real.frames_to_move(),
                     .next_rest = flying && real.move_to->is<Node>() ? 90 : 150,
                     .route_position = real.route_position >= 0 || home == real.route.end()
                                           ? real.route_position
                                           : static_cast<int>(home - real.route.begin())});
}

/// It falls straight down onto the spot under it, faster and faster, and goes off once it is there.
void Forecast::read_bomb(const Sandbomb& real) {
    double height = real.height, speed = real.speed;
    int frames = 0;
    // Played out frame by frame, speed first and then height: from height 10 at speed 0 with
    // gravity 1 it passes 9, 7, 4 and 0 and is below the ground in frame 5, as 0 itself still
    // counts as falling.
    for (; height >= 0; ++frames) {
        speed += real.gravity;
        height -= speed;
    }
    bombs_.push_back({real.position + Vec2{0, real.height}, frames, real.force});
}

/// The hero's own living scent comes last.
void Forecast::read_scents(World& world) {
    // Used as it is when the game has no living scent of this hero: a fresh one, laid at frame 0
    // on the zone where he is taken to be.
    Scent own{.from = hero_.to};
    for (const trail::Scent& real : world.all<trail::Scent>()) {
        if (!real.of_hero || real.rays.empty() || !chart_->has_zone(real.node_id))
            continue;
        if (const auto* on_road = dynamic_cast<const Road_smell*>(&real)) {
            const double along = chart_->line(real.node_id, on_road->move_to).along(real.position);
            const trail::Scent::Ray& back = real.rays[1];
            // The ray that runs back along the road becomes a stretch of it: at 120 along, a head
            // of 90 and a tail of 10 give 30 to 110.
            scents_.push_back({real.node_id, on_road->move_to, 0, 0, along - back.head, along - back.tail});
            continue;
        }
        // Turns the longest ray into the frames that it took to grow: a head of 120 at speed 2
        // gives 60, so the scent counts as laid at frame -60. The tails tell in the same way when
        // a dying scent ended.
        const auto frames_for = [&real](double trail::Scent::Ray::*end) {
            return static_cast<int>(std::ranges::max(real.rays, {}, end).*end / real.sp);
        };
        const Scent scent{.from = real.node_id,
                          .laid = -frames_for(&trail::Scent::Ray::head),
                          .ended = real.death ? -frames_for(&trail::Scent::Ray::tail) : never};
        if (real.unit_id.is(*real_hero_) && !real.death)
            own = scent;
        else
            scents_.push_back(scent);
    }
    scents_.push_back(own);
}

} // namespace trail::solver
