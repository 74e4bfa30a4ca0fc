/*
 * Lays trails behind walkers and lets them alarm the animals that they touch. A scent is created
 * with its walker, builds its rays in start(), and from then on spreads from draw() while a timer
 * calls for sensing. One kind runs from a zone along all its roads; the other moves with the
 * walker and reaches both ways along a single road. Setting death does not remove a scent at once:
 * its tails must first catch up, and spread() then destroys it.
 */
#include "creatures/scent.h"

#include "assets/sprites/creatures.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

constexpr int first_level_with_scent = 3;

// Ends only those scents of the walker that it is touching; others that it left elsewhere live on.
template <class Kind>
void end_scents(const Walker& walker) {
    for (Kind& scent : walker.world().all<Kind>())
        if (scent.unit_id.is(walker) && scent.touches(walker))
            scent.death = true;
}

} // namespace

void lay_zone_scent(Walker& walker, double smell_speed, int delay) {
    walker.world().create<Node_smell>(walker.position, walker, smell_speed, delay);
}

void lay_road_scent(Walker& walker, double smell_speed, int linger) {
    walker.world().create<Road_smell>(walker.position, walker, smell_speed, linger);
}

void end_zone_scents(const Walker& walker) {
    end_scents<Node_smell>(walker);
}

void end_road_scents(const Walker& walker) {
    end_scents<Road_smell>(walker);
}

// Only the flag is turned over, so two calls within reach cancel out. The rays stay as they are,
// and distance_to_go() measures to the other zone from then on.
void reverse_road_scents(const Walker& walker) {
    constexpr double reach = 18;
    for (Road_smell& scent : walker.world().all<Road_smell>())
        if (scent.unit_id.is(walker) && walker.touches(Area::circle(scent.position, reach)))
            scent.reverse = !scent.reverse;
}

// Scent

Scent::Scent(Walker& walker, int zone, double smell_speed)
    : unit_id(walker), of_hero(walker.is<Unit>()), node_id(zone), sp(smell_speed * speed_multiplier1) {
    // Whether the walker is a hero was settled above, at creation, because unit_id can be empty
    // later on.
    mask = sprites::Smell_spr;
    depth = depths::scent;
}

void Scent::on_create() {
    sensing_.start(5);
}

// At game speed 2 a timer loses one frame more in each step, so a wait of 6 is over after 3.
void Scent::step() {
    // Timer::hurry would spare their last frames, and a wait of six frames would then not be halved.
    for (Timer* timer : {&starting_, &sensing_})
        if (timer->left() >= game_speed())
            timer->add(1 - game_speed());
}

bool Scent::inert() const {
    return global().level < first_level_with_scent;
}

void Scent::sense() {
    // Returns before the timer is started again, so a scent whose walker is gone senses nothing
    // more.
    if (!unit_id || inert())
        return;
    sensing_.start(6);
    // A dying scent is still noticed along what is left between tail and head. Rays no longer than
    // sp are passed over.
    for (const Ray& ray : rays)
        if (above(ray.length(), sp))
            touch_creatures(Area::segment(point_on(ray, ray.tail), point_on(ray, ray.head)));
}

void Scent::touch_creatures(const Area& stretch) {
    // A hero's scent alarms every kind of deer, but another walker's only a plain Deer and none of
    // the derived kinds, such as Monkey.
    for (Deer& deer : all<Deer>())
        if ((of_hero || deer.is_exactly<Deer>()) && deer.box().touches(stretch))
            deer.smell = true;
    if (!of_hero)
        return;
    // Predators that are stunned or do not hunt ignore the scent; the others are told which zone
    // it leads them to.
    for (Hyena& predator : all<Hyena>())
        if (predator.hunts() && predator.shock == 0 && predator.box().touches(stretch))
            predator.smell_hero(leads_to(predator));
}

void Scent::draw(Canvas& canvas) {
    if (inert())
        return;
    // Growth happens here and not in step(), so draw_snapshot() can show a scent without moving it
    // on.
    spread();
    draw_snapshot(canvas);
}

void Scent::draw_snapshot(Canvas& canvas) {
    // Scents of other walkers stay invisible, though deer still notice them.
    if (!of_hero || !canvas.drawing())
        return;
    for (const Ray& ray : rays)
        if (above(ray.length(), stride()))
            draw_ray(canvas, ray);
}

/// A band with wisps that drift toward its head, and thin out at both ends.
void Scent::draw_ray(Canvas& canvas, const Ray& ray) const {
    constexpr double spacing = 20;
    constexpr double drift = 0.5;
    const double time = static_cast<double>(world().frame());
    canvas.line(point_on(ray, ray.tail), point_on(ray, ray.head), 6, colours::orange, 0.6);
    // The first wisp moves 0.5 a frame and starts over after 20, where the next one had been, so
    // the drift looks endless.
    for (double along = std::fmod(time * drift, spacing); along < ray.head; along += spacing) {
        // Full strength is reached 10 from either end. On a ray from 0 to 100, a wisp at 5 has 0.5
        // and one at 50 has 1; one behind the tail comes out negative and is skipped.
        const double strength = std::min({along - ray.tail, ray.head - along, spacing / 2}) / (spacing / 2);
        if (strength > 0)
            canvas.sprite(sprites::Smell_spr, point_on(ray, along),
                          {.frame = time / 3, .angle = ray.direction, .alpha = 0.85 * strength});
    }
}

void Scent::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("node_id", node_id);
    fields.add("sp", sp);
    fields.add("death", death);
    fields.show("source", unit_id ? type_name(*unit_id) : "");
    fields.show("unit_id", unit_id ? unit_id->id() : -1);
}

// Node_smell

Node_smell::Node_smell(Walker& walker, double smell_speed, int delay)
    : Scent(walker, walker.node_id, smell_speed), delay_(delay) {}

void Node_smell::on_create() {
    Scent::on_create();
    starting_.start(delay_);
}

void Node_smell::start() {
    for (const Node* far_end : neighbours_of(game(), node_id)) {
        // The zone is sure to exist here, since neighbours_of() gives nothing for a missing one
        // and the loop would not run.
        const Vec2 centre = zone_of(game(), node_id)->position;
        rays.push_back({direction_to(centre, far_end->position), distance(centre, far_end->position)});
    }
}

void Node_smell::spread() {
    constexpr double gap_to_water = 4;
    // A scent that is ended before start() has no rays to wait for and goes at once.
    bool finished = death;
    for (Ray& ray : rays) {
        // A head stops for good just short of a river, while the others run on to their zones.
        if (ray.head < ray.reach && !world().box_touching<River>(Area::circle(point_on(ray, ray.head), gap_to_water)))
            ray.head = std::min(ray.head + stride(), ray.reach);
        if (death)
            ray.tail = std::min(ray.tail + stride(), ray.reach);
        // Every tail has to come within one stride of its far zone, even on a ray whose head water
        // has stopped.
        finished = finished && at_most(ray.reach - ray.tail, stride());
    }
    if (finished)
        destroy();
}

// Road_smell

Road_smell::Road_smell(Walker& walker, double smell_speed, int linger)
    : Scent(walker, walker.last_node, smell_speed), move_to(walker.move_to), death_timer(linger) {}

void Road_smell::on_create() {
    Scent::on_create();
    starting_.start(1);
    on_contact(&Road_smell::touch_water);
}

void Road_smell::step() {
    Scent::step();
    // The linger time begins to run only once the scent is dying.
    if (death)
        count_down(death_timer, game_speed());
}

void Road_smell::start() {
    const Node* from = zone_of(game(), node_id);
    const Node* to = zone_of(game(), move_to);
    // Without both zones there is no road to lie along. Until start() has run, rays is empty, and
    // spread() and expose() check for that.
    if (!from || !to)
        return destroy();
    const double dir = direction_to(from->position, to->position);
    // Both ends are fixed once, from the place where the scent began; spread() only measures the
    // distance to them anew.
    front_end_ = end_toward(to->position, dir);
    back_end_ = end_toward(from->position, dir + 180);
    rays = {{dir}, {dir + 180}};
}

/// The zone, or a point short of the nearest water on the way to it.
Vec2 Road_smell::end_toward(Vec2 zone, double heading) const {
    constexpr double gap_to_water = 11;
    const Area road = Area::segment(position, zone);
    const River* nearest = nullptr;
    // The nearest river is judged by its position, and the end lies 11 short of that point along
    // the heading.
    for (const River& water : all<River>())
        if (water.touches(road) &&
            (!nearest || distance(position, water.position) < distance(position, nearest->position)))
            nearest = &water;
    return nearest ? nearest->position - polar(gap_to_water, heading) : zone;
}

void Road_smell::spread() {
    if (rays.empty())
        return;
    // Kept from before the move, to tell how far the walker has carried the scent in this frame.
    const Vec2 before = position;
    if (unit_id && !death)
        position = unit_id->position;
    else
        death = true;
    count_down(born_time_);

    // The heads keep the scent's own speed over the ground, whatever the walker's.
    const double carried = distance(before, position);
    Ray& front = rays[ahead];
    Ray& back = rays[behind];
    front.reach = distance(position, front_end_);
    back.reach = distance(position, back_end_);
    // If the walker goes 3 and the stride is 5, the front head grows by 2 and the back one by 8,
    // so each covers 5 of ground. A walker faster than the scent holds the front head at 0.
    front.head = std::clamp(front.head + stride() - carried, 0.0, front.reach);
    back.head = std::min(back.head + stride() + carried, back.reach);

    // The tails wait until the linger time is over, so the trail stays whole for that long after
    // its walker has left it.
    if (!death || death_timer > 0)
        return;
    for (Ray& ray : rays)
        ray.tail = std::min(ray.tail + stride(), ray.reach);
    if (at_most(front.length(), stride()) && at_most(back.length(), stride()))
        destroy();
}

double Road_smell::distance_to_go() const {
    const Node* goal = zone_of(game(), reverse ? node_id : move_to);
    return goal ? distance(position, goal->position) : 0;
}

void Road_smell::touch_water(River&) {
    // A newborn scent ignores water, so one laid at a river's edge is not put out at once.
    if (born_time_ > 0)
        return;
    end_dist_ = distance_to_go();
    // A wait already running is not restarted, so lasting contact cannot put the check off.
    if (!wading_.running())
        wading_.start(2);
}

void Road_smell::check_wading() {
    // Only a scent that has come nearer to its goal since it last touched water is lost. With 80
    // noted, 76 ends it, while 84, after turning back, does not.
    if (!below(distance_to_go(), end_dist_))
        return;
    death = true;
    // The walker may be gone by now, and then there is nobody to tell.
    if (unit_id)
        unit_id->scent_lost_in_water();
}

void Road_smell::expose(Fields& fields) {
    Scent::expose(fields);
    fields.add("move_to", move_to);
    fields.add("death_timer", death_timer);
    fields.add("reverse", reverse);
    fields.add("born_time", born_time_);
    fields.show("ready", !rays.empty());
    if (rays.empty())
        return;
    fields.show("dir", rays[ahead].direction);
    fields.show("len1", rays[ahead].head);
    fields.show("len1_2", rays[ahead].tail);
    fields.show("len2", rays[behind].head);
    fields.show("len2_2", rays[behind].tail);
}

} // namespace trail
