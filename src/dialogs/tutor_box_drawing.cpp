#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/director.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/head_up_display.h"
#include "library/book_face.h"
#include "runtime/strings.h"

#include <cmath>

namespace trail {

namespace {

namespace ill = illustration;

constexpr double fade_in_rate = 0.05;
constexpr double glow_rate = 0.05;
constexpr double line_spacing = 25;
constexpr Vec2 text_lift{0, 5}; ///< the text's centre above the speech box's

constexpr Vec2 parchment_place{400, 255};
constexpr double parchment_scale = 1.35;
constexpr double parchment_text_scale = 1.2;
constexpr double parchment_margin = 10; ///< between the edge of the parchment's writing and the letters

constexpr Vec2 first_icon{0.069 * view_width, 0.048 * view_height};
constexpr Vec2 tap_hint{670, 360}; ///< the arrow's tip points on from there to the tap point

// Cards stand clear of the speech box, at a size where their titles can be read.
constexpr Vec2 special_card_offset{200, -55};
constexpr Vec2 library_card_offset{205, -55};
constexpr double special_card_scale = 0.9, library_card_scale = 0.95;
constexpr double card_tilt = 5;
constexpr int krot_backdrop = 24;

constexpr Vec2 shop_button{45, 40};
constexpr Vec2 caption_place{400, 52};
constexpr Vec2 relic_offset{195, -55};
constexpr double relic_scale = 2.2;

constexpr double guide_reach = 250, guide_drop = 100; ///< left of the speech box, standing on its foot
constexpr Vec2 pirate_offset{110, -95};               ///< on the speech box's roof
constexpr double pirate_scale = 0.6;

constexpr double speech_rim = 5;    ///< the gold rim, inside the box's edge
constexpr double speech_margin = 9; ///< between the rim and the letters

/// What a full-screen picture shows for the player to see beside the page's text: nothing that is read may lie under
/// it, and it may not lie over anything read, such as the figure of the top bar that it points at.
struct Picture_mark {
    int frame;
    std::string_view name;
    Rect area;
};
constexpr int library_picture = 12, first_points_picture = 27;
constexpr Picture_mark picture_marks[]{
    {library_picture, "the arrow to the top bar", sprites::Tutor_spr_library_arrow},
    {first_points_picture, "the row of stars", sprites::Tutor_spr_first_points_stars},
    {first_points_picture, "the arrow to the balloon", sprites::Tutor_spr_balloon_arrow},
};

bool within(int value, int from, int to) {
    return value >= from && value <= to;
}

/// Where a hint picture page's text stands in the view: on the parchment's writing, clear of its frame.
Rect parchment_text_room() {
    const Rect writing = sprites::Tutor_scroll_spr_writing;
    return Rect::spanning(writing.at(0, 0) * parchment_scale, writing.at(1, 1) * parchment_scale)
        .moved(parchment_place)
        .widened(-parchment_margin);
}

} // namespace

Rect speech_text_room() {
    // The box's outline is the shape that a tap on a bubble meets; the picture's area holds its glow as well.
    const Rect edge = Area(*sprites::Speech_box_spr.shape(0), {}, 1, 0).box();
    return edge.widened(-(speech_rim + speech_margin));
}

void Tutor_box_freeze::fit_text() {
    if (layout_.hint_picture) {
        text_scale_ = parchment_text_scale;
        return;
    }
    // The speech box is drawn at its own size, and its text wraps to the room within its rim. The text is measured
    // with the spacing that it is drawn with, and as high as the room lets it stand around its raised centre.
    const Rect room = speech_text_room();
    const double height = 2 * std::min(-text_lift.y - room.y, room.bottom() + text_lift.y);
    text_scale_ = fitting_scale(fonts::Font_text, text_, {room.width, height}, 1, line_spacing);
}

void Tutor_box_freeze::draw(Canvas& canvas) {
    alpha = std::min(alpha + fade_in_rate, 1.0);
    position = view().origin();
    if (ready)
        draw_page(canvas);
    if (arrow_ && tap_point_ == default_tap_point)
        canvas.sprite(sprites::Tutor_arrow_spr, view().origin() + tap_hint + Vec2{12, 16});
    if (layout_.hint_picture || (!ready && contains(page(), "art")))
        draw_opening_icon(canvas);
}

void Tutor_box_freeze::draw_page(Canvas& canvas) {
    draw_frozen_scene(canvas);
    if (layout_.pers == ill::none || layout_.img > 0 || draw_it1_) {
        canvas.stretched(sprites::Tutor_spr, view(), {.frame = layout_.img, .alpha = alpha});
        for (const Picture_mark& mark : picture_marks)
            if (mark.frame == layout_.img)
                canvas.note_figure(mark.name, mark.area.moved(view().origin()));
    }
    if (!text_.empty())
        draw_speech(canvas);
    if (draw_closing_)
        draw_closing_label(canvas);
    draw_speaker(canvas);
}

void Tutor_box_freeze::draw_speech(Canvas& canvas) {
    const Vec2 speech = view().origin() + layout_.speech;
    if (layout_.hint_picture) {
        canvas.sprite(sprites::Tutor_scroll_spr, view().origin() + parchment_place, {.scale = parchment_scale});
    }
    draw_illustration(canvas, speech);
    if (!layout_.hint_picture) {
        glow_phase_ = glow_phase_ + glow_rate > pi ? 0 : glow_phase_ + glow_rate;
        canvas.sprite(sprites::Speech_box_spr, speech);
        canvas.sprite(sprites::Speech_box_spr, speech, {.frame = 1, .alpha = std::sin(glow_phase_)});
    }
    const double width = layout_.hint_picture ? 0.55 * view_width : speech_text_room().width;
    const double scale = text_scale_;
    canvas.text(text_, speech - text_lift,
                {.font = fonts::Font_text,
                 .colour = layout_.hint_picture ? colours::ink : colours::white,
                 .scale = scale,
                 .wrap = {width / scale, line_spacing},
                 .align = Align{},
                 .box = layout_.hint_picture ? parchment_text_room().moved(view().origin())
                                             : speech_text_room().moved(speech)});
}

void Tutor_box_freeze::draw_closing_label(Canvas& canvas) {
    const Vec2 label = tap_point() + closing_label_offset;
    Text_look look{.font = fonts::Font_button, .colour = colours::black, .align = Align{}};
    canvas.text(text_of("Button close"), label + Vec2{2, 2}, look);
    canvas.text(text_of("Button close"), label - Vec2{2, 2}, look);
    look.colour = rgb(0x808080);
    canvas.text(text_of("Button close"), label, look);
}

/// The guide or the pirate, beside the speech box.
void Tutor_box_freeze::draw_speaker(Canvas& canvas) {
    const Vec2 speech = view().origin() + layout_.speech;
    if (layout_.pers == ill::guide)
        canvas.sprite(sprites::Gru_free_spr, speech + Vec2{-guide_reach, guide_drop}, {.scale = {-1, 1}});
    if (layout_.pers == ill::pirate) {
        canvas.sprite(sprites::Pirate_spr, speech + pirate_offset,
                      {.frame = std::floor(pirate_frame_), .scale = pirate_scale});
        pirate_frame_ += pirate_up_ ? 0.5 : -0.5;
        if (pirate_up_ && pirate_frame_ >= 4.4)
            pirate_up_ = false;
        else if (!pirate_up_ && pirate_frame_ <= 0.6)
            pirate_up_ = true;
    }
}

void Tutor_box_freeze::draw_illustration(Canvas& canvas, Vec2 speech) {
    const int pers = layout_.pers;
    const Vec2 origin = view().origin();
    if (within(pers, ill::special_books_from, ill::special_books_to)) {
        draw_book_card(canvas, layout_.book, speech + special_card_offset, special_card_scale);
    } else if (within(pers, ill::library_books_from, ill::library_books_to)) {
        if (pers == ill::krot_book) {
            canvas.stretched(sprites::Tutor_spr, view(), {.frame = krot_backdrop, .alpha = alpha});
            canvas.note_figure("the hero in the catacombs", sprites::Tutor_spr_catacomb_hero.moved(view().origin()));
        }
        draw_book_card(canvas, layout_.book, tap_point() + library_card_offset, library_card_scale);
    } else if (within(pers, ill::frame_opener_from, ill::frame_opener_to)) {
        if (const auto place = icon_place(hint))
            canvas.sprite(sprites::Ruby_rect_spr, *place, {.frame = pers - ill::frame_opener_from + 1});
    } else if (within(pers, ill::frame_first_from, ill::frame_first_to)) {
        canvas.sprite(sprites::Ruby_rect_spr, origin + first_icon, {.frame = pers - ill::frame_first_from});
    } else if (pers == ill::shop_button) {
        const Vec2 at = origin + shop_button;
        canvas.sprite(sprites::Icons3_spr, at, {.frame = 4, .alpha = std::abs(std::sin(4 * glow_phase_))});
        canvas.sprite(sprites::Icons3_spr, at, {.frame = 2});
        canvas.sprite(sprites::Ruby_spr, at + Vec2{18, 5}, {.scale = 0.34, .tint = colours::black, .alpha = 0.4});
        canvas.sprite(sprites::Ruby_spr, at + Vec2{15, 2}, {.scale = 0.34});
    } else if (pers == ill::caption_white || pers == ill::caption_black) {
        draw_caption(canvas, pers == ill::caption_white && room() == Room::Global_map);
    } else if (within(pers, ill::relics_from, ill::relics_to)) {
        canvas.sprite(sprites::Art_spr, speech + relic_offset,
                      {.frame = pers - ill::relics_from, .scale = relic_scale, .alpha = alpha});
    }
}

void Tutor_box_freeze::draw_book_card(Canvas& canvas, std::string_view key, Vec2 centre, double scale) {
    const Book_record* book = find_book(key);
    if (!book)
        return;
    Book_face(*book, game().texts).draw(canvas, centre, {.scale = scale, .angle = card_tilt, .alpha = alpha});
}

void Tutor_box_freeze::draw_caption(Canvas& canvas, bool white) {
    const std::string& words = text_of(room() == Room::Global_map ? "Global map sleep" : "Global map close");
    const Vec2 at = view().origin() + caption_place;
    Text_look look{.font = fonts::Font_button, .colour = colours::black, .alpha = 0.4, .scale = 0.55, .align = Align{}};
    canvas.text(words, at + Vec2{3, 3}, look);
    look.alpha = 0.6;
    canvas.text(words, at - Vec2{1, 1}, look);
    canvas.text(words, at + Vec2{1, 1}, look);
    look.alpha = 1;
    look.colour = white ? colours::white : colours::black;
    canvas.text(words, at, look);
}

std::optional<Vec2> Tutor_box_freeze::icon_place(int slot) const {
    if (slot <= 0 || static_cast<std::size_t>(slot) >= level_hints_.size() || level_hints_[slot] < 0)
        return std::nullopt;
    Vec2 place = view().origin() + first_icon;
    for (int before = 1; before < slot; ++before)
        if (level_hints_[before] >= 0)
            place.x += Head_up_display::hint_spacing;
    return place;
}

void Tutor_box_freeze::draw_opening_icon(Canvas& canvas) const {
    if (const auto place = icon_place(hint))
        canvas.sprite(sprites::Ruby_hint_spr, *place, {.frame = level_hints_[hint]});
}

} // namespace trail
