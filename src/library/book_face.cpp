/*
 * Paints the face of a library book: cover, titles, volume number, command icon and badges. The
 * constructor looks up the texts by the book's type, and `draw` and `draw_figures` wrap canvas,
 * place and look in a `Cover_painter`, which converts offsets measured on an upright shelf book
 * into places on the canvas. The figures are a separate step, to be drawn after the cover so that
 * they lie on it.
 */
#include "library/book_face.h"

#include "assets/fonts.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/library.h"
#include "dialogs/lettering.h"
#include "director/state/texts.h"
#include "heroes/work_badge.h"

namespace trail {

namespace {

constexpr Colour bookmark_color{255, 144, 79};
constexpr double label_tilt = 4;

namespace layer {
// Frames of the book sprite, all drawn at the same centre; what shows on top is decided by the
// order of the calls in `draw`, not by these numbers.
constexpr int back = 0, pages = 1, bookmark = 3, front = 4, spine = 5;
}

// The values are frames of the badge sprite.
enum class Badge { force, time, speed, star };

/// Commands that several volumes improve show the volume's number beside their icon.
bool command_has_levels(const Book_record& book) {
    // Volumes 1 and 2 always show their number; from volume 3 on only digging, research and the
    // apple skill do.
    return book.number < 3 || book.command == icons::dig || book.command == icons::research ||
           book.skill == &Hero_slot::apple;
}

/// Draws on a book: offsets and scales are those of an upright book on the shelf.
struct Cover_painter {
    Canvas& canvas;
    Vec2 centre;
    Look look;

    // It is 1 for a book at shelf scale, and 2 for one drawn twice as large, which doubles offsets
    // and widths too.
    double size() const { return look.scale.x / shelf_scale; }
    // The offset is turned about the book's centre, so the parts stay in place on a tilted cover.
    Vec2 place(Vec2 offset) const { return centre + turned(offset * size(), look.angle); }

    void layer(int frame, Colour tint) const {
        canvas.sprite(sprites::Book_spr, centre, {frame, look.scale, look.angle, tint, look.alpha});
    }

    void picture(Sprite sprite, int frame, Vec2 offset, double scale, Colour tint = colours::white) const {
        canvas.sprite(
            sprite, place(offset),
            {.frame = frame, .scale = scale * size(), .angle = look.angle, .tint = tint, .alpha = look.alpha});
    }

    void words(std::string_view text, Vec2 offset, double width, Text_look style) const {
        style.alpha = look.alpha;
        style.scale = style.scale.x * size();
        style.angle += look.angle;
        // `style.scale` must already include the book's size here. The 2 is a fixed margin that
        // does not grow with the book.
        const Vec2 half{width / 2 * size(), style.font.line_height() * style.scale.x / 2 + 2};
        draw_fitted_line(canvas, text, Rect::around(place(offset), half), style);
    }

    void number(std::string_view text, Vec2 offset, double scale) const {
        words(text, offset, 18,
              {.font = fonts::Font_num2, .colour = colours::white, .scale = scale, .outline = colours::ink});
    }

    void badge(Badge kind, double down, std::string_view figure) const {
        picture(sprites::Book_badge_spr, static_cast<int>(kind), {30, down}, 1);
        number(figure, {36, down}, 0.9);
    }
};

} // namespace

Book_face::Book_face(const Book_record& book, const Texts& texts)
    : name(texts["Book name " + book.type]), firm(texts["Book firm " + book.type]),
      description(texts["Book description " + book.type]), book_(book) {}

Sprite Book_face::cover_sprite(const Book_record& book) {
    return book.special() ? sprites::Book_special : sprites::Book_cover_spr;
}

void Book_face::draw(Canvas& canvas, Vec2 at, const Look& look, std::optional<Colour> still_tint) const {
    constexpr double picture_drop = 5;
    constexpr double still_picture_drop = 0.01 * view_height;

    const Cover_painter cover{canvas, at, look};
    // A given `still_tint` also means the still layout, even when it is white. The title then gets
    // a look without the book's angle and keeps only its own tilt; live, the two add up, so 4 on a
    // book turned by 3 makes 7.
    const Cover_painter title =
        still_tint ? Cover_painter{canvas, at, {.scale = look.scale, .alpha = look.alpha}} : cover;
    if (!book_.special()) {
        // From back to front: each layer covers part of those before it. A special book has none
        // of them, its picture being the whole cover.
        cover.layer(layer::back, book_.color2);
        cover.layer(layer::pages, colours::white);
        if (book_.command)
            cover.layer(layer::bookmark, bookmark_color);
        cover.layer(layer::front, book_.color1);
        cover.layer(layer::spine, book_.color2);
    }
    // `picture` multiplies by `size()`, so passing `shelf_scale` brings the picture to exactly the
    // scale of the look. The tint reaches this picture alone, not the layers under it.
    cover.picture(cover_sprite(book_), book_.cover, {0, still_tint ? still_picture_drop : picture_drop}, shelf_scale,
                  still_tint.value_or(colours::white));

    const Font font = fonts::Font_text;
    title.words(firm, {3, -43}, 66, {.font = font, .colour = colours::accent, .scale = 0.55, .angle = label_tilt});
    title.words(name, {3, -30}, 68, {.font = font, .colour = colours::ink, .scale = 0.78, .angle = label_tilt});
    if (book_.special())
        return;

    const std::string level = std::to_string(book_.number);
    cover.number(level, {-42, 41}, 1);
    // This asks whether there is a command, not whether it is nonzero, so an icon with frame 0 is
    // still drawn.
    if (!book_.command)
        return;
    const bool numbered = command_has_levels(book_);
    // With a number beside it the icon moves 4 further left to make room.
    cover.picture(sprites::Icons_spr, *book_.command, {numbered ? -29.0 : -25.0, -72}, 0.45);
    if (numbered)
        cover.number(level, {-16, -76}, 0.8);
}

void Book_face::draw_figures(Canvas& canvas, Vec2 at, double angle) const {
    constexpr double upper = 22, lower = 41;
    // The scale is fixed to the shelf's, so `size()` is 1 here and the offsets count as written,
    // whatever scale the cover was drawn at.
    const Cover_painter cover{canvas, at, {.scale = shelf_scale, .angle = angle}};
    const Cover_figures& figures = book_.figures;
    if (!figures.force.empty())
        cover.badge(Badge::force, upper, figures.force);
    // Time, speed and star share the lower place, and of two the later lies on top. A zero figure
    // means no badge.
    if (figures.time > 0)
        cover.badge(Badge::time, lower, std::to_string(figures.time));
    if (figures.spd > 0)
        cover.badge(Badge::speed, lower, std::to_string(figures.spd));
    if (figures.death)
        cover.badge(Badge::star, lower, "");
}

} // namespace trail
