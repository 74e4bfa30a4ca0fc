/*
 * Runs the buttons of a box from creation to removal. `add_button` creates a button and keeps a
 * handle to it by slot; the button follows the view, and on a release or the back key it hands its
 * slot to `master`, which decides what happens. `usable` gates drawing and both kinds of press, so
 * a button that is not drawn cannot be pressed. The box takes its buttons along when it is
 * destroyed.
 */
#include "dialogs/dialog_button.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/lettering.h"
#include "dialogs/offers.h"
#include "dialogs/result_tokens.h"
#include "runtime/fields.h"

namespace trail {

namespace {

/// The frames of `Dialog_button_spr`.
enum Face { orange, green, dark_red, red, yellow, blue };

struct Role_look {
    std::string_view name;
    Face face;
};

/// In the order of `Role`.
constexpr std::array<Role_look, 8> role_looks{{
    {"ok", green},
    {"continue", green},
    {"exit", dark_red},
    {"retry", orange},
    {"back", red},
    {"read", blue},
    {"drop", red},
    {"code", yellow},
}};

const Role_look& look_of(Role role) {
    // The role's number is the index, so a new role needs its row at the same place in the table.
    return role_looks[static_cast<std::size_t>(role)];
}

constexpr int wobble_period = 100;
constexpr int wobble_length = 20;

} // namespace

MessageBox_button::MessageBox_button(Button_box& box, const Button_plan& plan)
    : master(box), place(plan.slot), role(plan.role), text(box.game().texts[plan.key]), offset_(plan.offset) {
    sprite = sprites::Dialog_button_spr;
    frame = look_of(role).face;
    frame_speed = 0;
    depth = depths::dialog_control;
    // Where the press began does not matter: a button that comes up under the finger is pressed when it is lifted.
    takes_every_release = true;
}

void MessageBox_button::on_create() {
    // Only the code button ever wobbles. Its first wobble comes after 50 frames, the later ones
    // every 100.
    if (role == Role::code)
        wobble_.start(wobble_period / 2);
}

void MessageBox_button::start_wobble() {
    wobbles_ = true;
    wobble_.start(wobble_period);
}

bool MessageBox_button::usable() const {
    // While a promo-code box has no code yet, no OK is drawn or pressed: its own enter button least of all.
    const auto waits_for_code = [this] {
        // Any such box in the world counts, even an inactive one, and it holds back the OK buttons
        // of other boxes too.
        return std::ranges::any_of(world().including_inactive<Code_box>(),
                                   [](const Code_box* box) { return box->code.empty(); });
    };
    return master && !(role == Role::ok && waits_for_code());
}

bool MessageBox_button::under_pointer() const {
    // The pointer counts as a circle of radius 4, so a near miss still hits.
    return touches(Area::circle(pointer(), 4));
}

void MessageBox_button::on_release() {
    if (!usable() || !under_pointer())
        return;
    game().vibrate();
    master->press_dialog_button(place);
}

void MessageBox_button::on_key_press(Key key) {
    // An empty `back_key_slot()` equals no place, so in such a box the key does nothing.
    if (key == Key::back && usable() && master->back_key_slot() == place)
        master->press_dialog_button(place);
}

void MessageBox_button::end_step() {
    position = view().centre() + offset_;
}

void MessageBox_button::draw(Canvas& canvas) {
    if (!usable())
        return;
    // The timer counts down from 100, so the label shakes while more than 80 frames are left: the
    // first 20 of each round.
    const bool wobbling = wobbles_ && wobble_.left() > wobble_period - wobble_length;
    draw_face(canvas, wobbling ? random().real(0.95, 1.05) : 1);
}

void MessageBox_button::draw_face(Canvas& canvas, double label_size) const {
    const bool held = looks_pressed();
    const Vec2 at = position + Vec2{0, held ? 2.0 : 0};
    const Colour shade = held ? colours::silver : colours::white;

    canvas.sprite(sprite, at, {.frame = frame, .scale = held ? 0.96 : 1, .tint = shade});
    // The wobble changes the label's width and scale but leaves the button's face still.
    draw_fitted_line(canvas, text, Rect::around(at, {68 * label_size, 18}),
                     {.font = fonts::Font_button, .colour = shade, .scale = 0.8 * label_size, .outline = colours::ink});
}

void MessageBox_button::expose(Fields& fields) {
    static constexpr std::array slot_names{"yes", "no", "b3"};
    Game_entity::expose(fields);
    fields.show("type", std::string(slot_names[static_cast<std::size_t>(place)]));
    fields.show("tt", std::string(look_of(role).name));
    fields.show("text", text);
}

void Button_box::add_button(const Button_plan& plan) {
    // One button per slot: a second plan for the same slot would replace the handle, and
    // `on_destroy` would no longer reach the first button.
    buttons_[static_cast<std::size_t>(plan.slot)] =
        create<MessageBox_button>(view().centre() + plan.offset, *this, plan);
}

bool Button_box::launch_coins() const {
    // Goes through all coins in the world, not just those of this box.
    for (Money& coin : all<Money>())
        coin.launch_token();
    return any<Money>();
}

void Button_box::on_destroy() {
    for (const auto& own : buttons_)
        if (own)
            own->destroy();
}

} // namespace trail
