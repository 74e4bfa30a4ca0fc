/*
 * Runs the works of a hero: digging, research, meals, sleep and the shorter skills. Each one
 * checks that he can do it, sets its timer, calls begin_work() and, where force changes bit by
 * bit, fills cost_ticks_ or gain_ticks_. From then on pay_for_work() and gain_from_meal() spend
 * those ticks each frame, and the work's own ending calls end_work() and brings its result. The
 * work whose look he wears is in_hand_, which a howl can take over while another work's timer is
 * still running.
 */
#include "assets/sounds.h"
#include "assets/sprites/heroes.h"
#include "creatures/scent.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/state/hero_slot.h"
#include "director/utility.h"
#include "heroes/hero_effects.h"
#include "heroes/unit.h"
#include "levelmap/bee_home.h"
#include "levelmap/node.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "levelmap/shaman_home.h"

namespace trail {

namespace {

constexpr int research_sound_frames = seconds(9);

} // namespace

// Starting and stopping

bool Unit::working() const {
    // The ritual and the fire have no test of their own here; they count through cost_ticks_.
    return cost_ticks_.left > 0 || gain_ticks_.left > 0 || eating_.running() || researching_.running() ||
           digging_.running() || sleeping_ > 0 || howling_ > 0 || taking_mud_ > 0 || going_on_palm_ > 0;
}

// True in the frame a tick falls due. With a count of 3, the first two ticks reload left with the
// period and the third leaves it run out, so nothing follows.
bool Unit::Ticks::due(int step) {
    if (!count_down(left, step))
        return false;
    if (--count > 0)
        left = period;
    return true;
}

// Callers must fill their ticks after this call, because it empties both sets. A howl begun in the
// middle of another work is the exception and keeps them, so that work goes on paying or gaining.
void Unit::begin_work(Work work) {
    // What a work before it left unpaid or ungiven is not carried into this one.
    if (work != Work::howling || !busy())
        cost_ticks_ = gain_ticks_ = {};
    in_hand_ = work;
    sprite = sprites::Unit_busy_spr;
    frame = frame_speed = 0;
}

void Unit::end_work(Work work) {
    // Only ticks that belong to the ended work go here: a dig that ends under a howl loses its
    // own, and the howl stays in hand.
    for (Ticks* ticks : {&cost_ticks_, &gain_ticks_})
        if (ticks->work == work)
            *ticks = {};
    // A work that he has been taken from, or that a howl has taken the look of, leaves him as he is.
    if (in_hand_ != work)
        return;
    in_hand_.reset();
    cost_ticks_ = gain_ticks_ = {};
    stand();
}

void Unit::stop_work() {
    cost_ticks_ = gain_ticks_ = {};
    in_hand_.reset();
    eating_.stop();
    researching_.stop();
    digging_.stop();
    sleeping_ = howling_ = taking_mud_ = going_on_palm_ = 0;
    stand();
}

// Unlike plain stop_work(), this also tells the node that its research is broken off, but only if
// he is standing there.
void Unit::interrupt_work() {
    if (Node* here = zone(); here && !moving)
        here->cut_research_short();
    stop_work();
}

// A refusal puts a label on the screen, so dig(), research(), smoke_with_shaman() and light_fire()
// ask this last, once nothing else stands in the way.
bool Unit::can_afford(int cost) {
    if (force < cost)
        refusal_label(game(), position, "Inscription no force");
    return force >= cost;
}

bool Unit::has_appetite() {
    if (force >= force_max)
        refusal_label(game(), position, "Inscription lot of force");
    return force < force_max;
}

void Unit::pay_at_once(int cost) {
    force -= cost;
    force_loss_label(game(), position + Vec2{-52, 25}, cost);
}

// Takes the cost without a lower limit, so force can fall below zero; meet_bee() relies on that to
// tell a deadly sting.
void Unit::pay(int cost) {
    force -= cost;
    force_loss_label(game(), position + inscript_offset, cost);
}

// For works paid at their end, when force may have dropped since can_afford() passed: with 1 left
// and a cost of 3 he pays 1, and with 0 nothing.
void Unit::pay_up_to(int cost) {
    if (const int paid = std::min(cost, force); paid > 0)
        pay(paid);
}

// Every frame

void Unit::step_short_works() {
    // end_dig() sets the flag, and the exchange clears it, so the surplus is put down once, in a
    // later call than the find.
    if (std::exchange(drop_ruby_, false))
        put_down_surplus();
    if (count_down(taking_mud_, game_speed()))
        end_mud();
    if (count_down(howling_, game_speed()))
        end_work(Work::howling);
    if (count_down(shaman_process_, game_speed()))
        end_ritual();
    if (count_down(going_on_palm_, game_speed()))
        hide_on_palm();
    if (start_fire_ > 0)
        feed_fire();
}

void Unit::pay_for_work() {
    if (!cost_ticks_.due(game_speed()))
        return;
    // Once he no longer shows the work, it takes nothing more from him.
    if (!busy()) {
        cost_ticks_ = {};
        return;
    }
    // The whole cost was his when the work began; whatever has taken force from him since, he pays no more than he
    // has.
    if (force <= 0)
        return;
    // A digging hero pays in silence.
    if (!digging_.running()) {
        breathe();
        groan();
    }
    pay(1);
}

void Unit::gain_from_meal() {
    constexpr int bite_frame = 7;

    const int before = gain_ticks_.left;
    const bool due = gain_ticks_.due(game_speed());
    // Looks for the crossing rather than for frame 7 itself, which a fast game can skip: going
    // from 9 to 5 still gives one bite.
    if (sleeping_ == 0 && !eating_.running() && before > bite_frame && gain_ticks_.left <= bite_frame)
        bite();
    if (!due)
        return;
    // A full or no longer busy hero drops his remaining ticks before a portion is taken, so no
    // apple or honey is used up for nothing.
    if (!busy() || force >= force_max) {
        gain_ticks_ = {};
        return;
    }

    const int gain = sleeping_ > 0 ? 1 : take_portion();
    // A portion can be worth 2, so one point below the maximum only 1 of it counts.
    force = std::min(force + gain, force_max);
    ++global().apples_eaten;
    if (force >= force_max)
        gain_ticks_ = {};
    force_gain_label(game(), position + inscript_offset, gain);
}

// Digging

void Unit::dig() {
    if (zone()->discovered || digging_.running() || !can_afford(digcost))
        return;
    digging_.start(digspeed);
    begin_work(Work::digging);
    cost_ticks_ = {Work::digging, digcost, digspeed};
    selected = false;
}

void Unit::end_dig() {
    Node& here = *zone();
    // Limited by his digging, by what lies there and by the room he has. With digeffect 5, 4
    // rubies in the ground and room for 2 he finds 2; the outer max gives 0 if he already carries
    // more than gold_max.
    const int found = std::max(0, std::min({digeffect, here.gold, gold_max - gold}));
    here.gold -= found;
    gain_rubies(found);

    if (here.ruby_dist > -1)
        here.reveal_distance();
    if (here.art_image > 0)
        unearth_relic(here);
    if (found > 0 || here.art_image > 0) {
        // The record holds rubies and art_image added together, so a relic without rubies also
        // counts as a good dig.
        save().write("Nodes_good", std::to_string(node_id), found + here.art_image);
        drop_ruby_ = true;
    } else {
        note_empty_dig();
    }
    if (found > 0)
        cheer();

    // Every finished dig angers the huts, even an empty one.
    for (ShamanHome& hut : all<ShamanHome>())
        ++hut.anger;
    here.discovered = true;
    here.dug += found;
    here.question = false;
    here.consume_hint();
    end_work(Work::digging);
}

void Unit::unearth_relic(Node& here) {
    audio().play(sounds::Ruby_sound3, 8);
    director().show_art = 0;
    here.add_overlay();
    for (Node& other : all<Node>())
        other.tutor_light3 = -1;
    show_tutorial(game(), Lesson::ads_research, {"ads research"});
}

void Unit::note_empty_dig() {
    audio().play(sounds::Wrong_sound, 10);
    save().write("Nodes_bad", std::to_string(node_id), 1);
    save().write("General", "wrong_dig", ++global().wrongdig_count);
    // The label stands in for the cheer, which is kept for finds of rubies.
    float_label(game(), position - Vec2{0, 20}, {.text = text_of("Inscription empty"), .color = colours::grey});
}

void Unit::cheer() {
    audio().play(traits().cheer, 10);
    create<Ruby_collected_obj>(position - Vec2{0, 15});
}

// gold_mx is a separate limit from the gold_max that end_dig() fills up to, so he can hold a
// surplus for a moment before it is dropped here.
void Unit::put_down_surplus() {
    if (gold <= gold_mx)
        return;
    drop_rubies_here(gold - gold_mx);
    show_tutorial(game(), Lesson::ads_amulet, {"ads amulet"});
}

// Research

void Unit::research() {
    if (zone()->node_researched > 0 || researching_.running() || !can_afford(researchcost))
        return;
    researching_.start(researchspeed);
    research_sound_.start(research_sound_frames);
    audio().play(sounds::Research_sound, 8);
    begin_work(Work::research);
    cost_ticks_ = {Work::research, researchcost, researchspeed};
    selected = false;
}

// Starts the timer again before looking at the sound, so a sound still playing is left alone and
// the check comes round again while the research lasts.
void Unit::repeat_research_sound() {
    if (!researching_.running())
        return;
    research_sound_.start(research_sound_frames);
    if (!audio().is_playing(sounds::Research_sound))
        audio().play(sounds::Research_sound, 8);
}

void Unit::end_research() {
    // The work is closed first, so he is out of the research pose when the puzzle begins.
    end_work(Work::research);
    begin_puzzle(game(), *zone());
}

// Eating and sleeping

void Unit::eat(bool honey_in_reach) {
    constexpr int slow_portion = 60, quick_portion = 40;

    // The books of his own slot, from which the rest of him was read: of two heroes of one type, the second must not
    // plan his meal by the first one's books and then bite by his own.
    const bool honey = honey_in_reach && hero_slot().bee == 3;
    const int apple_level = hero_slot().apple;
    if (eating_.running() || (!honey && apple_level <= 0) || !has_appetite())
        return;

    const int hunger = force_max - force;
    if (honey)
        start_meal(std::min(hunger, zone()->honey1), slow_portion);
    else if (apple_level == 3)
        start_meal(std::min((hunger + 1) / 2, zone()->apples), quick_portion);
    else
        start_meal(std::min(hunger, zone()->apples), apple_level == 1 ? slow_portion : quick_portion);
}

// The ticks take the number of portions and the time of the whole meal: 3 slow portions make 180
// frames. With no food there, nothing starts.
void Unit::start_meal(int portions, int frames_each) {
    if (portions <= 0)
        return;
    eat_time_ = portions * frames_each;
    eating_.start(eat_time_);
    begin_work(Work::eating);
    gain_ticks_ = {Work::eating, portions, eat_time_};
    work_noise_due_ = false;
}

// Apples go first; the hive nearest to him is touched only when his node has none. One apple is
// worth 2 at the top skill, honey always 1.
int Unit::take_portion() {
    if (Node* here = zone(); here && here->apples > 0) {
        --here->apples;
        return apple_skill == top_skill_level ? 2 : 1;
    }
    if (BeeHome* hive = world().nearest<BeeHome>(position))
        count_down(hive->honey);
    return 1;
}

void Unit::bite() {
    audio().play(traits().bite, 6);
    exclaim(Word::yum, colours::green);
}

void Unit::end_meal() {
    end_work(Work::eating);
    audio().play(sounds::Eat_fin_sound, 8);

    constexpr int first_honey_advert_level = 17;
    const bool apples_left = world().first<Node>([](const Node& any) { return any.full_apples > 0 && any.apples > 0; });
    if (global().level >= first_honey_advert_level && bee_skill < top_skill_level && !apples_left)
        show_tutorial(game(), Lesson::ads_honey, {"ads honey"});
}

// Plans one point for each he lacks, spread over the whole sleep. has_sleep refuses another sleep
// as long as it is set.
void Unit::sleep() {
    if (has_sleep || !has_appetite())
        return;
    sleeping_ = sleep_frames;
    begin_work(Work::sleep);
    gain_ticks_ = {Work::sleep, force_max - force, sleep_frames};
    snoring_ = seconds(1);
    has_sleep = true;
    selected = false;
}

void Unit::step_sleep() {
    if (count_down(snoring_, game_speed())) {
        audio().play(sounds::Snore_sound, 6);
        word_burst(game(), position + Vec2{24, -10}, Word::snore);
        // The first snore comes after one second, later ones every seven until the sleep is over.
        if (sleeping_ > 0)
            snoring_ = seconds(7);
    }
    if (count_down(sleeping_, game_speed()))
        end_work(Work::sleep);
}

// The skills

void Unit::take_mud() {
    if (!can_afford(mud_cost))
        return;
    taking_mud_ = short_work_frames;
    begin_work(Work::mud);
}

void Unit::end_mud() {
    audio().play(sounds::Breath1, 8);
    pay_up_to(mud_cost);
    end_work(Work::mud);
    // The block stands before the old scent is ended, and from then on lay_scent() and
    // start_walk() lay no new one until end_smell_block().
    smell_block = true;
    end_scent();
    mud_drying_.start(mud_frames);
}

void Unit::howl() {
    if (!can_afford(howl_cost))
        return;
    howling_ = short_work_frames;
    begin_work(Work::howling);
    // Paid here in one go, so a howl needs no ticks and leaves those of the work under it
    // untouched.
    pay_at_once(howl_cost);
    create<Unit_howl>(position);
}

void Unit::smoke_with_shaman() {
    if (shaman_process_ > 0 || !can_afford(ritual_cost))
        return;
    shaman_process_ = ritual_frames;
    begin_work(Work::ritual);
    cost_ticks_ = {Work::ritual, ritual_cost, ritual_frames};
    selected = false;
}

void Unit::end_ritual() {
    constexpr double reach = 40;

    end_work(Work::ritual);
    // Measured between the boxes, so each hut within 40 is calmed, not just the nearest.
    for (ShamanHome& hut : all<ShamanHome>())
        if (at_most(box().distance_to(hut.box()), reach))
            hut.calm(shaman_skill >= 2);
}

void Unit::climb_palm() {
    if (!can_afford(palm_cost))
        return;
    going_on_palm_ = short_work_frames;
    begin_work(Work::climbing);
}

void Unit::hide_on_palm() {
    audio().play(sounds::Breath2, 8);
    end_work(Work::climbing);
    pay_up_to(palm_cost);
    end_zone_scents(*this);

    hidden = true;
    palm_hide = palm_frames;
    // Saved before he is moved away, because come_down_from_palm() has to bring him back to this
    // spot.
    palm_position = position;
    position = world().touching<Unit>(parking_place) ? parking_place - Vec2{0, 100} : parking_place;

    Node& tree = *zone();
    // The tree notes up to two heroes, and the first place is filled first if it is free.
    const bool first_place = tree.unit_1 == hero_type::none;
    (first_place ? tree.unit_1 : tree.unit_2) = type;
    (first_place ? tree.unit1_id : tree.unit2_id) = *this;
}

void Unit::come_down_from_palm() {
    // If somebody stands where he would land, he stays up and tries again in a second.
    if (world().touching<Unit>(palm_position)) {
        palm_hide = seconds(1);
        return;
    }
    Node& tree = *zone();
    // The place is found by his id, since two heroes of one type could not be told apart by type.
    const bool first_place = tree.unit1_id.is(*this);
    (first_place ? tree.unit_1 : tree.unit_2) = hero_type::none;
    (first_place ? tree.unit1_id : tree.unit2_id) = {};

    hidden = false;
    position = palm_position;
    lay_scent();
    stand();
}

void Unit::light_fire() {
    if (zone()->onfire > 0 || start_fire_ > 0 || !can_afford(fire_cost))
        return;
    start_fire_ = short_work_frames;
    begin_work(Work::fire);
    cost_ticks_ = {Work::fire, fire_cost, short_work_frames};
    selected = false;
}

void Unit::feed_fire() {
    if (random().one_in(9))
        effects().smoke_effect.emit(effects().smoke_effect_part, position - Vec2{0, 27});
    if (random().one_in(16))
        effects().smoke_effect.emit(effects().smoke_effect_part2, position - Vec2{0, 24});
    if (count_down(start_fire_, game_speed())) {
        zone()->onfire = fire_frames;
        end_work(Work::fire);
    }
}

} // namespace trail
