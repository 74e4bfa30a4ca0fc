/*
 * Turns the state of the game into at most one order at a time for a hero. On a road he only deals
 * with fruit or has the view dragged; on a zone, once a thought is due, the errand is brought up
 * to date, an aim is drawn from it, a move is chosen against several forecasts, and the move is
 * carried out. Those steps must keep their order, as each uses what the one before has left.
 * Clocks counted in world frames tell when to think again and how long he has gone without hope or
 * headway. A partner's guide is read only for where its hero is and the zones he means to visit.
 */
#include "playtest/solver/guide.h"

#include "creatures/boar.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "director/controller.h"
#include "heroes/commands.h"
#include "heroes/exit_button.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

#include <algorithm>
#include <cstdio>

namespace trail::solver {
namespace {

constexpr int forecast_count = 4;
constexpr int frames_between_thoughts = 15;
constexpr int worth_of_a_ruby = 1500;
constexpr int worth_of_force = 130;
constexpr double first_fear = 12000;
// A hero who gets no further takes a chance in the end: his caution and his fear halve in this many frames.
constexpr double frames_to_impatience = 1000;
constexpr double frames_to_courage = 6000;

/// A boar in the middle of its charge runs on through the zone it comes to.
bool charges_through(const Hyena& predator) {
    constexpr double sped_up_after = 22;
    if (!predator.is<Boar>() || !predator.moving)
        return false;
    const Node* from = zone_of(predator.game(), predator.last_node);
    const bool sped_up = from && distance(predator.position, from->position) > sped_up_after;
    // Up to 22 from its start the boar needs a count of two or more to run on, beyond that one is
    // enough: with a count of 1 it does not charge through at 10, but does at 23.
    return predator.node_count > (sped_up ? 0 : 1);
}

/// Where a predator stands or walks to, and when it will be there, stunned or not.
std::optional<Aim::Claim> claim_of(const Hyena& predator) {
    if (!predator.moving)
        return Aim::Claim{predator.node_id, 0};
    const Node* goal = zone_of(predator.game(), predator.move_to);
    if (!goal || charges_through(predator))
        return std::nullopt;
    const double way = distance(predator.position, goal->position) / std::max(predator.sp, predator.walkspeed);
    // A predator 60 away with a speed of 2 and a shock of 10 arrives in 40 frames. The faster of
    // its two speeds is used, so the estimate errs towards an early arrival.
    return Aim::Claim{predator.move_to, predator.shock + static_cast<int>(way)};
}

int rubies_of_the_mission(Game& game) {
    const Controller& director = game.director();
    return director.collect_all_gold ? game.global.all_gold : director.collect_gold ? 1 : 0;
}

} // namespace

// The style's dice fill the upper half of the seed and the hero's id is added below, so two heroes
// of one style draw different numbers. Dice of 2 put the first thought off by 30 frames. The
// clocks copy began_, which must therefore stay declared before them.
Guide::Guide(Driver& driver, const Chart& chart, Log_timetable& logs, Unit& hero, Style style)
    : driver_(driver), game_(driver.game()), hands_(driver), chart_(chart), logs_(logs), hero_(hero), style_(style),
      dice_((style.dice << 32) + static_cast<std::uint64_t>(hero.id())), began_(game_.world.frame()),
      thinks_again_(began_ + static_cast<long>(style.dice) * frames_between_thoughts), last_hope_(began_),
      last_headway_(began_) {}

bool Guide::on_the_map() const {
    return hero_ && !hero_->hidden && hero_->right == 0;
}

// Reads the hero without testing the handle, so it may be called only after on_the_map() has held.
Progress Guide::progress() const {
    return {hero_->node_id, hero_->force, hero_->gold};
}

bool Guide::despairs() const {
    // Dawn brings new apples and a new deer.
    const Controller& director = game_.director();
    // The limit is a full day and night and 30 seconds more. choose_aim() sets the clock anew
    // whenever the errand is possible or a dig is under way.
    return on_the_map() && game_.world.frame() - last_hope_ > director.day_time + director.night_time + seconds(30);
}

int Guide::spare_frames() const {
    if (!on_the_map())
        return 0;
    // A thought that is overdue makes this negative: due at frame 100 and asked at 104, it gives
    // -4.
    if (!hero_->moving)
        return static_cast<int>(thinks_again_ - game_.world.frame());
    const double way_left = distance(hero_->position, chart_.zone(hero_->move_to).position);
    return static_cast<int>(way_left / (hero_->walkspeed * speed_multiplier1));
}

bool Guide::act(const Guide* partner) {
    if (!on_the_map())
        return false;
    if (partner && !partner->on_the_map())
        partner = nullptr;
    if (hero_->moving)
        return mind_the_road() || (!partner && look_ahead());
    const Controller& director = game_.director();
    // The time of the next thought is left alone here, so a hero held up by the camera or a button
    // thinks at the first call that finds him free.
    if (!hero_->takes_orders() || game_.world.frame() < thinks_again_ || director.camera_move > 1 ||
        director.button_clicked > 1)
        return false;

    // Must come first: choose_aim() and choose() both use the errand, which does not exist before
    // the first review.
    review_errand(partner);
    const Aim aim = choose_aim(partner);
    const Move move = choose(aim);
    if (style_.trace)
        trace(aim, move);
    return carry_out(move);
}

// On a road

bool Guide::mind_the_road() {
    // Shooting goes before picking. If no shot comes of it, he may still pick the fruit in reach,
    // provided he has room for it and is in view to be tapped.
    if (hero_->frbar > 0 && hunter_at_heels() && hands_.shoot_fruit())
        return true;
    if (hero_->fruit_in_reach() && hero_->frbar < hero_->fr_max && hands_.sees(hero_->position))
        hands_.tap_near(hero_->position);
    else
        return false;
    return true;
}

bool Guide::hunter_at_heels() const {
    const Unit& hero = *hero_;
    const auto at_heels = [&hero](const Hyena& predator) {
        const Vec2 offset = predator.position - hero.position;
        // The factor of -0.85 keeps only predators within about 32 degrees of straight behind him.
        // They must also be awake and bound for the same zone.
        return predator.shock == 0 && predator.moving && predator.move_to == hero.move_to &&
               length(offset) < spore_reach && dot(offset, polar(1, hero.direction)) < -0.85 * length(offset);
    };
    return !hero.catacomb_walk && game_.world.first<Hyena>(at_heels) && !game_.world.touching<Node>(hero.area());
}

/// Drags the view while there is time for it.
bool Guide::look_ahead() {
    constexpr double way_for_a_drag = 30;
    const Vec2 goal = chart_.zone(hero_->move_to).position;
    if (distance(hero_->position, goal) < way_for_a_drag || !hands_.can_turn_to(goal))
        return false;
    hands_.turn_to(goal);
    return true;
}

// What he is about

/// Two heroes split what is missing; the first takes as much as he can carry.
int Guide::rubies_wanted(const Guide* partner) const {
    const int missing = std::max(rubies_of_the_mission(game_) - game_.global.gold_collected, 0);
    int own_share = missing;
    if (partner) {
        const auto room_of = [](const Unit& hero) { return std::max(hero.gold_mx - hero.gold, 0); };
        own_share = std::min(missing, room_of(*hero_));
    }
    // The result counts the rubies he already has. With 4 missing, 1 in hand and room for 2 more,
    // he wants 3 beside a partner; alone he wants 5, or the mission's number if that is lower.
    return std::min(hero_->gold + own_share, rubies_of_the_mission(game_));
}

void Guide::review_errand(const Guide* partner) {
    Stock stock = take_stock(game_.world);
    Wants wants{.rubies = rubies_wanted(partner)};
    if (style_.provident) {
        wants.ruby_worth = worth_of_a_ruby;
        wants.force_worth = worth_of_force;
    }
    // A new errand is built only when the stock or the wants have changed, for instance when a
    // partner leaves the map. The comparison has to come before the stock is moved away.
    if (!errand_ || !errand_->made_for(stock, wants))
        errand_ = std::make_unique<Errand>(chart_, std::move(stock), *hero_, wants);
}

Quarry Guide::choose_quarry(bool errand_possible) const {
    const Controller& director = game_.director();
    // The order of the tests is the order of need: a deer the level demands comes before a
    // possible errand, while an amulet or venison is hunted only when the errand cannot be done.
    if ((director.catch_a_deer || director.mission_text == "pirate bonus") && game_.global.deers_cought == 0)
        return Quarry::deer;
    if (errand_possible || game_.global.bonus_playing)
        return Quarry::none;
    if (game_.world.first<Monkey>([](const Monkey& monkey) { return monkey.amulet > 0; }))
        return Quarry::monkey;
    const bool venison = game_.world.first<Deer>([](const Deer& deer) { return deer.is_exactly<Deer>(); });
    return venison && hero_->force < hero_->force_max ? Quarry::deer : Quarry::none;
}

Aim Guide::choose_aim(const Guide* partner) {
    const long now = game_.world.frame();
    // A dig under way counts as possible even when the errand sees no way on from here, since
    // finishing it changes his progress.
    const bool digging = hero_->frames_to_dig() > 0;
    const double frames_to_go = errand_->situation(progress()).frames_to_go;
    const bool possible = digging || frames_to_go < Errand::impossible;
    if (possible)
        last_hope_ = now;
    // Only a new low is headway: after 900, a reading of 950 lets the clock run on and 899 resets
    // it. While the errand is impossible the mark is raised again, so that the next way found
    // counts as headway.
    if (frames_to_go < least_to_go_ || !possible || game_.global.bonus_playing) {
        least_to_go_ = frames_to_go;
        last_headway_ = now;
    }

    Aim aim{.quarry = choose_quarry(possible)};
    aim.may_leave = game_.global.gold_collected >= rubies_of_the_mission(game_);
    // He has his own share but the mission's rubies are not all in, so he is taken off the errand
    // and hides until they are.
    const bool waits_for_partner = !aim.may_leave && hero_->gold >= errand_->wants().rubies;
    aim.on_errand = possible && aim.quarry == Quarry::none && !waits_for_partner;
    const auto held_up = static_cast<double>(now - last_headway_);
    // Held up for 1000 frames, his caution is 1/2 and his fear about 10286; after 6000 they are
    // 1/7 and 6000. Caution thus gives way long before fear does.
    aim.caution = 1 / (1 + held_up / frames_to_impatience);
    aim.fear = first_fear / (1 + held_up / frames_to_courage);

    if (!aim.on_errand && aim.quarry == Quarry::none) {
        std::vector<int> hunted_zones, held_zones;
        for (const Hyena& predator : game_.world.all<Hyena>()) {
            if (const std::optional<Aim::Claim> claim = claim_of(predator)) {
                aim.predator_zones.push_back(*claim);
                if (!predator.moving)
                    (predator.hunts() ? hunted_zones : held_zones).push_back(claim->zone);
            }
        }
        shun_traps(hunted_zones, held_zones, aim);
    }
    // Kept beyond this call because the partner's guide reads it in make_room_for(). It is emptied
    // while he digs or has no errand, so that nobody clears the way for him needlessly.
    zones_ahead_ = aim.on_errand && !digging ? errand_->zones_ahead(progress(), 3) : std::vector<int>{};
    if (partner)
        make_room_for(*partner, aim);
    return aim;
}

/// A hider shuns a zone from which every way on, but the one he came by, leads to where a hunter stands:
/// it will smell him coming and follow his scent there, and he has nowhere left to go. A zone on which a predator that
/// does not hunt is resting is no way on either: it would kill him there all the same.
void Guide::shun_traps(const std::vector<int>& hunted_zones, const std::vector<int>& held_zones, Aim& aim) const {
    if (hunted_zones.empty())
        return;
    const auto among = [](const std::vector<int>& zones, int zone) { return std::ranges::count(zones, zone) > 0; };
    for (const int next : chart_.zone(hero_->node_id).inner_roads) {
        bool way_on = false, hunter_ahead = false;
        for (const int beyond : chart_.zone(next).inner_roads) {
            if (beyond == hero_->node_id)
                continue;
            if (among(hunted_zones, beyond))
                hunter_ahead = true;
            else if (!among(held_zones, beyond))
                way_on = true;
        }
        // Say he stands on 1 and zone 2 leads on to 3 alone, where a hunter stands: 2 is a trap. A
        // free road from 2 to 4 lifts that, but not if a predator rests on 4. A dead end without a
        // hunter is no trap.
        if (hunter_ahead && !way_on)
            aim.traps.push_back(next);
    }
}

/// Whoever has nowhere to go gives way, and otherwise the second hero to the first.
void Guide::make_room_for(const Guide& partner, Aim& aim) const {
    const Unit& other = *partner.hero_;
    aim.taken_zones = {other.moving ? other.move_to : other.node_id};
    // The partner is walking towards this hero, so the zone he left lies at the other end of the
    // road he is on, and going there would mean meeting him.
    if (other.moving && other.move_to == hero_->node_id)
        aim.taken_zones.push_back(other.last_node);
    // Two heroes without an errand both give way, whatever their numbers.
    const bool gives_way = !aim.on_errand || hero_->unit_number > other.unit_number;
    aim.taken_for = std::max(other.frames_to_dig(), seconds(gives_way ? 8 : 3));
    if (gives_way)
        aim.zones_to_clear = partner.zones_ahead_;
}

// His next move

Move Guide::choose(const Aim& aim) {
    // The timetable is brought up to date first because the forecasts consult it for when logs
    // cover the water.
    logs_.update(game_.world);
    std::vector<Forecast> forecasts;
    // Each forecast gets a seed of its own, so the animals' random choices can differ from one to
    // the next.
    for (int i = 0; i < forecast_count; ++i)
        forecasts.emplace_back(chart_, logs_, *hero_, aim.quarry, dice_.next());

    const std::optional<Move> rest_of_dig = errand_->rules().rest_of_dig(progress());
    if (!rest_of_dig)
        return choose_move(errand_->situation(progress()), std::move(forecasts), aim);
    Errand::Situation& dug = errand_->situation(rest_of_dig->result);
    // A copy, so that the option added for the unfinished dig does not stay behind in the errand.
    // The situation it leads to is held by reference instead, because the option keeps its
    // address.
    Errand::Situation now = errand_->situation(progress());
    now.options.insert(now.options.begin(), {*rest_of_dig, &dug});
    return choose_move(now, std::move(forecasts), aim);
}

bool Guide::carry_out(const Move& move) {
    using enum Move::Kind;
    World& world = game_.world;
    const bool digging = hero_->frames_to_dig() > 0;
    // Nothing needs ordering when he waits, when the dig is already going on or when he is busy
    // eating. To eat in the middle of a dig does take an order.
    if (move.kind == wait || (move.kind == dig && digging) || (move.kind == eat && hero_->busy() && !digging)) {
        thinks_again_ = world.frame() + frames_between_thoughts;
        return false;
    }

    const Vec2 goal = move.kind == leave ? hero_->position : chart_.zone(move.target).position;
    // When he or his goal is out of view, this call only turns the view to the point midway
    // between them. The next thought is not put off, so a later call chooses afresh and gives the
    // order.
    if (!hands_.sees(hero_->position) || !hands_.sees(goal))
        hands_.turn_to(between(hero_->position, goal));
    else if (move.kind == eat)
        hands_.command(*hero_, *world.first<Apple_button>());
    else if (move.kind == dig)
        hands_.command(*hero_, *world.first<Dig_button>());
    else if (move.kind == leave)
        hands_.command(*hero_, *world.first<Exit_button>());
    else
        hands_.send(*hero_, goal);
    return true;
}

void Guide::trace(const Aim& aim, const Move& move) {
    // Indexed by the value of the move's kind, so the words must stand in the order of that
    // enumeration.
    constexpr const char* kinds[] = {"wait at", "walk to", "tunnel to", "eat at", "dig at", "leave by"};
    const char* about = aim.on_errand ? "errand" : aim.quarry == Quarry::none ? "hiding" : "hunt";
    std::fprintf(stderr, "%6ld hero %d on %2d, force %2d, rubies %d, fruit %d, %s: %s %d |",
                 game_.world.frame() - began_, hero_->unit_number, hero_->node_id, hero_->force, hero_->gold,
                 hero_->frbar, about, kinds[static_cast<int>(move.kind)], move.result.zone);
    for (const Walker& other : game_.world.all<Walker>())
        if (!other.is<Unit>()) {
            // The shorter format leaves the last argument unused, which printf allows: a walker on
            // its way shows as 3>5, one at rest as 3.
            std::fprintf(stderr, other.moving ? " %s %d>%d" : " %s %d", type_name(other).c_str(),
                         other.moving ? other.last_node : other.node_id, other.move_to);
            // A stunned predator is marked, and so is one on a scent; one short of his full force shows what he has.
            if (const auto* predator = dynamic_cast<const Hyena*>(&other)) {
                if (predator->shock > 0)
                    std::fputc('*', stderr);
                if (predator->angry)
                    std::fputc('!', stderr);
                if (predator->force < predator->force_max)
                    std::fprintf(stderr, "(%d)", predator->force);
            }
        }
    std::fputc('\n', stderr);
}

} // namespace trail::solver
