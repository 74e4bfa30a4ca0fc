/*
 * Paints a library book, with its price plate and, once selected, its description and captions.
 * `draw` serves the live book and also advances the wiggle, while `draw_snapshot` paints a still
 * one and changes no state. Both start with the book's face, so that plate, highlight and panel
 * lie over it, and share the helpers below, which take a `still` flag where the two pictures
 * differ.
 */
#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "assets/sprites/library.h"
#include "dialogs/lettering.h"
#include "library/ability_button.h"
#include "library/skill_window.h"

namespace trail {

namespace {

// A frame of the same sprite that the book's face builds its layers from; the face itself leaves
// this one out.
constexpr int highlight_layer = 2;
constexpr Colour price_colour = rgb(0xd81838);

// The values are frames of the button sprite, so their order must follow it.
enum class Button { go, refused, close };

/// The still picture's captions are larger and stand out from the panel by a coloured copy under them.
void draw_button(Canvas& canvas, Button kind, Vec2 at, std::string_view caption, std::optional<Colour> still_copy) {
    constexpr double still_enlargement = 1.5;
    constexpr Vec2 still_copy_offset{3, 3};

    canvas.sprite(sprites::Book_button_spr, at, {.frame = static_cast<int>(kind)});
    const Rect box = Rect::around(at, {62, 19});
    const Text_look look{.font = fonts::Font_button,
                         .colour = colours::white,
                         .scale = 0.84,
                         .wrap = {.spacing = 28},
                         .outline = colours::ink};
    if (!still_copy) {
        draw_fitted(canvas, caption, box, look);
        return;
    }
    // The still caption has a scale of 0.84 * 1.5 = 1.26 and no outline. The copy is made after
    // the outline is dropped, so it has none either, and is painted first to lie beneath.
    Text_look still = look;
    still.scale = look.scale.x * still_enlargement;
    still.outline.reset();
    Text_look copy = still;
    copy.colour = *still_copy;
    draw_fitted(canvas, caption, box.moved(still_copy_offset), copy);
    draw_fitted(canvas, caption, box, still);
}

} // namespace

void Ability_button::draw(Canvas& canvas) {
    // This also holds up a wiggle under way: `animate_` keeps its value, and the movement goes on
    // when the book is next drawn in sight.
    if (out_of_sight())
        return;
    if (animate_ != 0)
        wiggle();
    face_->draw(canvas, position, look());
    face_->draw_figures(canvas, position, angle);
    // The plate hangs from the shelf place, not from `position`, so neither bob nor wiggle moves
    // it.
    draw_price_plate(canvas, {x_start_, bookcase_.row_y(record.row)});
    if (!selected)
        return;
    canvas.sprite(sprites::Book_spr, position, {.frame = highlight_layer, .scale = scale, .angle = angle});
    draw_description(canvas, false);
    draw_captions(canvas, false);
}

/// The book behind a dialog stands still: no wiggle, an upright title and figures, the plate where the book is, and
/// an orange cover while the player holds it.
void Ability_button::draw_snapshot(Canvas& canvas) {
    if (out_of_sight())
        return;
    const bool held = world().input.down && under_pointer();
    face_->draw_still(canvas, position, look(), held ? colours::orange : colours::white);
    face_->draw_figures(canvas, position, 0);
    draw_price_plate(canvas, position);
    if (!selected)
        return;
    canvas.sprite(sprites::Book_spr, position, {.frame = highlight_layer, .scale = scale, .angle = angle});
    draw_description(canvas, true);
    draw_captions(canvas, true);
}

/// A book works itself free of its right-hand neighbour; the last of a row has no need to.
void Ability_button::wiggle() {
    struct Nudge {
        double x, angle;
    };
    // Each nudge is applied in two successive draws, so the angle goes up by 6 and comes back by 2
    // three times. The same order serves both directions.
    constexpr Nudge nudges[] = {{-13, 3}, {5, -1}, {4, -1}, {3, -1}};

    // The probe starts from `x_start_`, so the book's own sideways movement does not shift it.
    // Without a neighbour `animate_` stays set, and the test is repeated at each draw.
    if (!world().touching<Ability_button>(Rect{x_start_ + 30, position.y - 20, 50, 40}, this))
        return;
    wiggle_frame_ += 0.5 * animate_;
    // Selection counts from 0: 0.5 and 1 give stage 0, 1.5 and 2 stage 1, and 4.5 ends it. The way
    // back counts down from there: 4 and 3.5 give stage 0, and 0 ends it, ready for the next
    // selection.
    const int count = static_cast<int>(std::ceil(wiggle_frame_));
    const int stage = animate_ > 0 ? count - 1 : 4 - count;
    if (stage >= 0 && stage < std::ssize(nudges)) {
        position.x += nudges[stage].x;
        angle += nudges[stage].angle;
    } else {
        // The doubled nudges add up to -2 in x, so the book is set back exactly, or it would creep
        // along the shelf.
        position.x = x_start_;
        angle = 0;
        animate_ = 0;
    }
}

void Ability_button::draw_price_plate(Canvas& canvas, Vec2 book) const {
    const Vec2 plate = book + Vec2{0, 84};
    // Learned comes before reading, so a book that is both shows the icon. A learned book whose
    // family is locked falls through to the other plates.
    if (learned && !locked) {
        canvas.sprite(sprites::Price_spr, plate, {.scale = {0.6, 1}});
        canvas.sprite(sprites::Icons3_spr, plate - Vec2{0, 4}, {.frame = 1, .scale = 0.8, .tint = colours::green});
        canvas.sprite(sprites::Icons3_spr, plate - Vec2{0, 4}, {.scale = 0.8});
    } else if (reading) {
        canvas.sprite(sprites::Price_spr, plate, {.frame = 1});
    } else {
        canvas.sprite(sprites::Price_spr, plate);
        draw_price(canvas, plate, 1);
    }
}

// Every offset grows with `size`: at 1.4, beside the read caption, the ruby stands 22.4 to the
// left of `at` and the figure 16.8 to the right.
void Ability_button::draw_price(Canvas& canvas, Vec2 at, double size) const {
    canvas.sprite(sprites::Ruby_spr, at - Vec2{16 * size, 0}, {.scale = 0.34 * size});
    canvas.text(std::to_string(record.night_cost), at + Vec2{12 * size, 0},
                {.font = fonts::Font_num_b,
                 .colour = price_colour,
                 .scale = 0.8 * size,
                 .align = Align{},
                 .box = Rect::around(at, Vec2{34, 18} * size)});
}

/// The still picture heads the panel with the name alone. Both stay where the panel's ribbon and page have room
/// for them.
void Ability_button::draw_description(Canvas& canvas, bool still) const {
    constexpr double ribbon_rise = 80;
    constexpr double page_rise = 20;
    const Vec2 centre{view_width / 2, panel_y()};
    canvas.sprite(sprites::Book_descr_spr, centre);
    const std::string heading = still ? face_->name : face_->name + " (" + face_->firm + ")";
    draw_fitted_line(canvas, heading, Rect::around(centre - Vec2{0, ribbon_rise}, {200, 15}),
                     {.font = fonts::Font_button, .colour = colours::gold, .scale = 0.75, .outline = colours::ink});
    draw_fitted(canvas, face_->description, Rect::around(centre - Vec2{0, page_rise}, {330, 38}),
                {.font = fonts::Font_text, .colour = colours::script, .scale = 1.1});
}

void Ability_button::draw_captions(Canvas& canvas, bool still) const {
    // In the order of `Offer`.
    constexpr std::string_view captions[] = {"Button read", "Button break read", "Inscription no resources",
                                             "Inscription read_first"};
    // A learned book offers only closing, in step with `try_to_read`, which ignores it. The
    // captions stand where `on_release` looks for taps, as both ask the same two methods.
    if (!learned) {
        const Offer offer = current_offer();
        // Breaking off another book counts as allowed, since a tap then opens a dialog. A book at
        // 5 rubies with 3 in hand is too dear, but if the volume before is unread, that caption
        // comes first.
        const bool refused = offer == Offer::too_dear || offer == Offer::read_first;
        draw_price(canvas, read_caption() - Vec2{130, 0}, 1.4);
        draw_button(canvas, refused ? Button::refused : Button::go, read_caption(),
                    text_of(captions[static_cast<int>(offer)]), still ? std::optional{colours::orange} : std::nullopt);
    }
    draw_button(canvas, Button::close, close_caption(), text_of("Button close"),
                still ? std::optional{colours::grey} : std::nullopt);
}

} // namespace trail
