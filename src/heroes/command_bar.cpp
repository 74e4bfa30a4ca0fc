/*
 * Runs the command buttons that slide in from the sides of the view. open_command_bar marks them
 * as open, and at the end of each step a button checks whether it is possible, may choose a hero
 * again and moves towards its place inside or outside the edge. A press closes the whole bar and
 * then gives the command to the chosen hero. What a command does, costs and looks like comes from
 * functions that the particular buttons supply.
 */
#include "heroes/command_bar.h"

#include "assets/sprites/dialogs.h"
#include "assets/sprites/heroes.h"
#include "director/controller.h"
#include "heroes/commands.h"
#include "heroes/exit_button.h"
#include "heroes/frt_button.h"
#include "heroes/speed_up_obj.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

namespace {

constexpr double top_row = 60;
/// The top row hangs this much lower, so that its plates keep clear of the clue scrolls in the top left corner and of
/// the art piece's mark in the top right one.
constexpr double top_row_drop = 15;
/// Our icons are drawn to fill their frames alike, so that one size suits every command.
constexpr double icon_size = 0.75;
constexpr double question_size = 0.7;

} // namespace

Button_parent::Button_parent(Side side, double row, Choosing choosing) : side_(side), row_(row), choosing_(choosing) {
    sprite = sprites::Command_spr;
    frame_speed = 0;
    // The plate is mirrored on the right side, and draw_snapshot uses the same sign to place the
    // cost.
    scale.x = side == Side::right ? -1 : 1;
    depth = depths::command;
}

void Button_parent::on_create() {
    // Buttons start far outside the view and glide in. The first distance shrinks to about a
    // hundredth in 16 steps.
    position = {side_ == Side::right ? view().right() + 10000 : view().x - 1000, view().y + row_};
    if (choosing_ == Choosing::regularly || choosing_ == Choosing::both_ways)
        choosing_again_.start(5);
}

bool Button_parent::serves(const Unit& hero) const {
    return hero.idle();
}

const Unit* Button_parent::chosen_hero() const {
    return hero_.get();
}

void Button_parent::choose_hero() {
    // The hero must stand in a zone, as well as being selected, visible and fit for this button.
    // If there is none, hero_ ends up empty.
    hero_ = world().first<Unit>(
        [this](const Unit& hero) { return hero.selected && !hero.hidden && hero.zone() && serves(hero); });
}

void Button_parent::choose_again() {
    choose_hero();
    // The timer is started anew each time, which keeps the choice going for as long as the button
    // exists.
    choosing_again_.start(4);
}

Vec2 Button_parent::plate() const {
    // The drop is applied here and not to the position, so drawing and touching must both go
    // through plate().
    return position + Vec2{0, row_ == top_row ? top_row_drop : 0};
}

double Button_parent::column_x(bool shown) const {
    // A shown button stands 35 inside its edge, a hidden one 75 outside.
    const double inset = shown ? 35 : -75;
    return side_ == Side::left ? view().x + inset : view().right() - inset;
}

void Button_parent::end_step() {
    // A button that is not possible loses its open flag, and stays closed until the bar is opened
    // again.
    open = open && possible();
    vis = open && (side_ == Side::right ? position.x < view().right() : position.x > view().x);
    // Those that choose regularly are left to the timer. The rest choose at each step while open,
    // and some even while closed.
    if (choosing_ == Choosing::always || (open && choosing_ != Choosing::regularly))
        choose_hero();

    target_x_ = column_x(open && hero_ && offered(*hero_));
    // While the camera moves the button jumps to its target, so that it does not lag behind the
    // view. Otherwise it covers a quarter of the way per step: 110 away, then 82.5, then about 62.
    position.x = director().camera_move != 0 ? target_x_ : position.x + (target_x_ - position.x) / 4;
    position.y = view().y + row_;
}

void Button_parent::on_press() {
    if (!open || !area_at(plate()).touches(pointer()) || yields())
        return;
    game().vibrate();
    director().button_clicked = frames_after_press;
    // The bar closes even if there is no hero to command. The offer is tested again here because
    // hero_ may be empty or no longer suit.
    close_command_bar(game());
    if (hero_ && offered(*hero_))
        command(*hero_);
}

const Unit* Button_parent::find_pupil(Lesson lesson, bool (*fits)(const Unit&, const Node&)) const {
    if (!global().tutorials.pending(lesson))
        return nullptr;
    // The zone is tested before it is dereferenced, so fits can count on a real node.
    return world().first<Unit>(
        [fits](const Unit& hero) { return hero.idle() && !hero.hidden && hero.zone() && fits(hero, *hero.zone()); });
}

void Button_parent::draw(Canvas& canvas) {
    constexpr double angle_at_hero = 110;
    constexpr Vec2 by_his_shoulder{-12, -14};

    draw_snapshot(canvas);
    // The arrow leads a pupil in two stages: first to the hero, then, once the button is open, to
    // its plate.
    const Unit* hero = pupil();
    if (hero && open) {
        const double clearance = face(chosen_hero()).cost > 0 ? 44 : 24; // It must not hide the cost.
        arrow_.draw(canvas, plate() + polar(clearance, arrow_angle), arrow_angle, arrow_angle < 180 ? 0 : 2);
    } else if (hero) {
        arrow_.draw(canvas, hero->position + by_his_shoulder, angle_at_hero);
    }
}

void Button_parent::draw_snapshot(Canvas& canvas) {
    constexpr double reach = 50;
    if (!view().widened(reach).contains(position))
        return;

    const Face shown = face(chosen_hero());
    const Vec2 centre = plate();
    canvas.sprite(sprite, centre, {.frame = shown.spent, .scale = scale});
    if (shown.icon) {
        const Sprite sheet = shown.sheet ? shown.sheet : sprites::Icons_spr;
        const double size = shown.sheet ? question_size : icon_size;
        canvas.sprite(sheet, centre, {.frame = *shown.icon, .scale = size, .alpha = shown.spent ? 0.5 : 1});
    }
    if (shown.cost > 0)
        canvas.sprite(sprites::Minus_spr, centre + Vec2{18 * scale.x, 22},
                      {.frame = std::min(shown.cost, sprites::Minus_spr.frame_count()) - 1, .scale = 0.68});
}

void Button_parent::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("open", open);
    fields.add("vis", vis);
    fields.show("target_x", target_x_);
    fields.show("unit_id", hero_ ? hero_->id() : 0);
}

// No places are given, since on_create works them out from side and row.
void furnish_command_bar(Game& game) {
    World& world = game.world;
    world.create<Apple_button>({});
    world.create<Shaman_button>({});
    world.create<Camp_button>({});
    world.create<Howl_button>({});
    world.create<Palm_button>({});
    world.create<Exit_button>({});
    world.create<Dig_button>({});
    world.create<Research_button>({});
    world.create<Aborigen_button>({});
    world.create<Sleep_button>({});
    world.create<Speed_up_obj>({});
    world.create<Frt_button>({});
}

void open_command_bar(Game& game) {
    for (Button_parent& button : game.world.all<Button_parent>())
        button.open = true;
}

void close_command_bar(Game& game) {
    for (Button_parent& button : game.world.all<Button_parent>())
        button.open = false;
}

bool command_bar_shown(Game& game) {
    // vis dates from the last end_step, so just after the bar is closed this can still be true.
    return game.world.first<Button_parent>([](const Button_parent& button) { return button.vis; });
}

} // namespace trail
