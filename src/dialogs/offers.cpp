/*
 * Puts up boxes that make the player an offer, and a small notice that removes itself. A box is
 * created at the middle of the view and draws nothing until a timer calls open, which freezes the
 * scene and then adds the buttons. Offer_box::draw lays down the still picture, the dimming and
 * the panel, and leaves the rest to the derived class's draw_contents. Presses arrive in
 * press_dialog_button, while show_code_answer and close_code_box_soon reach into a Code_box that
 * is already open.
 */
#include "dialogs/offers.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/lettering.h"
#include "dialogs/panel.h"
#include "dialogs/web_buttons.h"
#include "director/controller.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr int rating_reward = 10;
constexpr Vec2 left_answer{-120, 40};
constexpr Vec2 right_answer{120, 40};
constexpr Vec2 under_button{0, 50};
constexpr Vec2 refusal_place{0, 15};

constexpr Vec2 code_field{0, 12};
constexpr Rect code_field_reach{-150, -10, 250, 55};

} // namespace

// title_key_ is a view, not a copy, so the text passed in must outlive the box; the derived
// classes pass literals. The button plans are kept because the buttons are not made until open
// runs.
Offer_box::Offer_box(std::string_view kind, std::string_view title_key, std::vector<Button_plan> buttons)
    : title_key_(title_key), button_plans_(std::move(buttons)) {
    type = kind;
    depth = depths::dialog + 1;
}

void Offer_box::open() {
    // Freezing puts everything to sleep but the box and the plan's awake types, so the buttons are
    // made after it.
    freeze();
    for (const Button_plan& plan : button_plans_)
        add_button(plan);
}

void Offer_box::draw(Canvas& canvas) {
    // The picture can go while the box is still ready, as Overlay::on_room_end frees it. It is
    // then taken again before anything is drawn from it.
    if (picture_lost())
        freeze();
    if (!ready)
        return;
    draw_frozen_scene(canvas);
    dim_view(canvas, view());
    draw_panel(canvas, position, title_key_.empty() ? "" : text_of(title_key_));
    draw_contents(canvas);
}

void Offer_box::draw_plea(Canvas& canvas, std::string_view text_key) const {
    draw_fitted(canvas, text_of(text_key), Rect::around(position + Vec2{0, -48}, {200, 42}),
                {.font = fonts::Font_text, .colour = colours::script, .scale = 1.1});
    canvas.sprite(sprites::Gru_free_spr, position + Vec2{312, 222});
}

Rate_box::Rate_box()
    : Offer_box("rate_us", "Title rate",
                {{Slot::yes, "Button rate", Role::ok, right_answer},
                 {Slot::no, "Button no rate", Role::back, left_answer}}) {}

// When the service can't be reached, nothing is paid and the box stays open, so the player can
// press again.
void Rate_box::press_dialog_button(Slot slot) {
    if (slot == Slot::no)
        close_and_destroy();
    else if (director().service_reachable())
        accept_offer();
    else
        say_unavailable(game(), position + refusal_place);
}

// The reward is paid and written to the save before the request goes out, so it does not wait for
// an answer.
void Rate_box::accept_offer() {
    global().ruby += rating_reward;
    ++global().rated_app;
    save().write("General", "money", global().money_count);
    save().write("General", "ruby", global().ruby);
    game().settings().write("Settings", "variable2", global().rated_app);

    audio().play(sounds::Gold_sound, 9);
    float_label(game(), view().origin() + Vec2{450, 45},
                {.text = "+" + std::to_string(rating_reward), .color = colours::red, .hold_up = true});
    director().send_request("store");
    close_and_destroy();
}

void Rate_box::draw_contents(Canvas& canvas) {
    // The reward stands under the yes button, at (120, 40) + (0, 50) = (120, 90) from the box's
    // middle, with the figure 18 to the left and the ruby 24 to the right.
    const Vec2 reward = position + right_answer + under_button;
    draw_plea(canvas, "Message rate");
    draw_fitted_line(canvas, "+" + std::to_string(rating_reward), Rect::around(reward - Vec2{18, 0}, {30, 16}),
                     {.font = fonts::Font_num_b, .colour = rgb(0xff4468), .outline = colours::ink});
    canvas.sprite(sprites::Ruby_spr, reward + Vec2{24, 0}, {.scale = 0.6});
}

Share_box::Share_box()
    : Offer_box("share_us", "Title friends",
                {{Slot::yes, "Button tell friends", Role::ok, left_answer},
                 {Slot::no, "Button tell 2", Role::back, right_answer}}) {}

void Share_box::press_dialog_button(Slot slot) {
    // A yes closes the box only if visit_bonus_page returns true; otherwise the box stays.
    if (slot == Slot::yes && !visit_bonus_page(game(), position + refusal_place))
        return;
    close_and_destroy();
}

void Share_box::draw_contents(Canvas& canvas) {
    draw_plea(canvas, "Message share");
    canvas.sprite(sprites::Ruby_spr, position + left_answer + under_button, {.scale = 0.6});
}

Code_box::Code_box()
    : Offer_box("code_submit", "",
                {{Slot::yes, "Button enter", Role::ok, {120, 80}},
                 {Slot::no, "Button cancel", Role::back, {-120, 80}},
                 {Slot::b3, "Button want code", Role::code, {0, -85}}}) {}

void Code_box::on_create() {
    // Older code boxes must go before this one freezes the scene: closing a box wakes the whole
    // world, which would undo a later freeze.
    for (Code_box& other : all<Code_box>())
        if (&other != this)
            other.close_and_destroy();
    // The base starts the timer that leads to open; without this call the box would never show.
    Offer_box::on_create();
}

void Code_box::press_dialog_button(Slot slot) {
    switch (slot) {
    case Slot::yes: send_code(); break;
    case Slot::no: close_and_destroy(); break;
    case Slot::b3: director().send_request("bonus"); break;
    }
}

void Code_box::send_code() {
    // In an address, "." and ".." are steps along the path, and no encoding changes that.
    if (code.find_first_not_of('.') == std::string::npos)
        answer = text_of("Code deny");
    else
        director().send_request("promo", code);
}

void Code_box::request_state() {
    director().send_request("state");
}

void Code_box::on_press() {
    // The reach is taken from the box's middle: x from -150 to 100 and y from -10 to 45. Before
    // the freeze a press does nothing.
    if (!ready || !code_field_reach.contains(pointer() - position))
        return;
    code_input_ = true;
    entry_id_ = game().platform.dialogs.ask_text(text_of("Dialogue write code"), "");
}

void Code_box::on_dialog_answer(const Dialog_answer& entry) {
    // The answer comes later, so it is matched by the id that on_press kept. While entry_id_ is
    // empty it equals no id, and foreign answers are ignored.
    if (entry.id != entry_id_ || !entry.confirmed)
        return;
    code = entry.text;
    code_input_ = false;
}

void Code_box::end_step() {
    Offer_box::end_step();
    if (world().paused())
        state_request_.start(15);
}

void Code_box::draw_contents(Canvas& canvas) {
    canvas.sprite(sprites::Code_field_spr, position + code_field, {.frame = code_input_ ? 1 : 0});
    draw_fitted_line(canvas, code.empty() ? text_of("Code example") : as_typed(code),
                     Rect::around(position + code_field, {142, 18}),
                     {.font = fonts::Font_text, .colour = code.empty() ? colours::grey : colours::ink, .scale = 1.2});
    draw_fitted_line(canvas, answer, Rect::around(position + Vec2{0, -32}, {200, 14}),
                     {.font = fonts::Font_text, .colour = colours::accent});
}

void Code_box::expose(Fields& fields) {
    Offer_box::expose(fields);
    fields.add("code", code);
    fields.show("answer", answer);
    fields.show("code_input", code_input_);
}

void Code_checker::on_create() {
    depth = depths::dialog_control;
    life_.start(10);
}

void Code_checker::draw(Canvas& canvas) {
    // The place is worked out afresh at each draw, so the notice keeps to its corner when the view
    // moves.
    position = view().origin() + Vec2{40, view_height - 40};
    canvas.sprite(sprites::Round_button_spr, position, {.frame = round_button::hourglass});
    canvas.text(text_of("IAP check"), position - Vec2{0, 40},
                {.font = fonts::Font_text,
                 .colour = colours::cream,
                 .align = Align{Across::left},
                 .outline = colours::ink,
                 .box = view()});
}

void offer_rating(Game& game) {
    game.world.create<Rate_box>(game.world.view.centre());
}

void offer_sharing(Game& game) {
    game.world.create<Share_box>(game.world.view.centre());
}

void open_code_box(Game& game) {
    game.world.create<Code_box>(game.world.view.centre());
}

bool offer_open(Game& game) {
    // Offer_box is abstract, so what is found here is a box of a derived class, Code_box included.
    return game.world.any<Offer_box>();
}

bool code_box_open(Game& game) {
    return game.world.any<Code_box>();
}

void show_code_answer(Game& game, std::string_view text_key) {
    for (Code_box& box : game.world.all<Code_box>())
        box.answer = game.texts[text_key];
}

void close_code_box_soon(Game& game) {
    for (Code_box& box : game.world.all<Code_box>())
        box.close_soon();
}

} // namespace trail
