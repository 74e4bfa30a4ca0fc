#pragma once

#include "runtime/faults.h"
#include "runtime/font.h"
#include "runtime/renderer.h"
#include "runtime/shape.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace trail {

class Canvas;

/// An offscreen picture, made by Canvas::make_image. The platform may lose it at any time: ask exists() before use.
class Image {
public:
    bool exists() const { return state_ && !state_->lost; }
    Vec2 size() const { return state_ ? state_->size : Vec2{}; }
    void free() { state_.reset(); }

private:
    friend class Canvas;
    struct State {
        Vec2 size;
        std::unique_ptr<Texture> texture;
        bool lost = false;
    };

    std::shared_ptr<State> state_;
};

enum class Across { left, centre, right };
enum class Down { top, middle, bottom };

/// Which point of a text lies on the position that it is drawn at.
struct Align {
    Across across = Across::centre;
    Down down = Down::middle;
};

/// How a text is drawn. Font, colour and alignment left out are the canvas's current ones.
struct Text_look {
    Font font;
    std::optional<Colour> colour;
    double alpha = 1;
    Scale scale;
    double angle = 0;
    Wrap wrap;
    std::optional<Align> align;
    std::optional<Colour> outline;
    /// Where the text has to stay; leaving it is a fault that the tests report.
    std::optional<Rect> box;
};

/// A text that was drawn on the screen, with the room that its lines took, the part that its letters cover and the
/// entity whose draw handler drew it (0 for none). A figure that is read or has to be seen, noted by its drawer, is
/// listed as one, with its name for the text and its picture's area for both rooms.
struct Drawn_text {
    std::string text;
    Rect covered;
    int drawer = 0;
    Area inked;
};

/// Everything is drawn through this, in room coordinates. Without a renderer it discards, and all else behaves the
/// same.
class Canvas {
public:
    Canvas(Renderer* renderer, Faults& faults);
    ~Canvas();

    // The current state, which outlives a draw handler.
    Font font;
    Colour colour = colours::black;
    Align align;
    Blend blend = Blend::normal;

    void sprite(Sprite sprite, Vec2 position, const Look& look = {});
    /// The part of a sprite, given relative to its origin, with that part's top left corner at `corner`.
    void sprite_part(Sprite sprite, Rect part, Vec2 corner, const Look& look = {});
    /// The sprite's declared area stretched over a rectangle.
    void stretched(Sprite sprite, Rect over, const Look& look = {});
    /// The sprite repeated over a rectangle, with a tile's corner at the room's origin.
    void tiled(Sprite sprite, Rect over, const Look& look = {});

    /// Draws nothing for an image that does not exist. The image's origin is its top left corner.
    void image(const Image& image, Vec2 corner, const Look& look = {});
    /// The part of an image, given from its top left corner, with that part's top left corner at `corner`.
    void image_part(const Image& image, Rect part, Vec2 corner, const Look& look = {});

    void text(std::string_view text, Vec2 position, const Text_look& look = {});
    /// While texts are checked: a figure drawn in the room given, such as a number in digit pictures or a hero in a
    /// lesson's picture, which the player reads or has to see as he reads a text, and which nothing may cover.
    void note_figure(std::string_view name, Rect covered);
    /// A figure worked out from a text, such as the scale at which it fits its box, kept for as long as it is asked for
    /// in every frame: `work` runs only for a key that neither this frame nor the last one asked for.
    double remembered(std::string key, const std::function<double()>& work);

    void rectangle(Rect rectangle, Colour colour, double alpha = 1);
    void rectangle_outline(Rect rectangle, double width, Colour colour, double alpha = 1);
    void ellipse(Vec2 centre, Vec2 radii, Colour colour, double alpha = 1);
    void ellipse_outline(Vec2 centre, Vec2 radii, double width, Colour colour, double alpha = 1);
    void line(Vec2 from, Vec2 to, double width, Colour colour, double alpha = 1);
    /// A fan of triangles from the first corner.
    void polygon(std::span<const Vec2> corners, Colour colour, double alpha = 1);
    /// Replaces everything on the current target.
    void clear(Colour colour, double alpha = 1);

    /// A clear image.
    Image make_image(Vec2 size);

    /// Runs `paint` with the image as the target and the room point `origin` at its top left corner. May be nested.
    /// While texts are checked, gives what `paint` drew in it to be read or seen, in the room's places, which is no
    /// part of the frame's texts: the image may be shown anywhere, or not at all.
    template <class Paint>
    std::vector<Drawn_text> draw_into(const Image& image, Vec2 origin, Paint paint) {
        begin_target(image, {origin.x, origin.y, image.size().x, image.size().y});
        paint();
        return end_target();
    }

    /// The part of the room that the current target shows.
    const Rect& shown() const { return targets_.back().shown; }
    /// False when whatever is drawn now would be discarded, so that work without effect on play can be left out.
    bool drawing() const { return drawing_; }

    // For the frame loop and the tests.

    /// Makes the current target show the given part of the room.
    void show(Rect view);
    /// Sends what has been drawn to the renderer.
    void flush();
    /// While the screen is off, only offscreen images are drawn.
    void switch_screen(bool on);
    /// Texts are checked for missing glyphs and against their boxes only when this is set.
    bool check_texts = false;
    /// The entity whose draw handler runs; the world sets it.
    int drawer = 0;
    /// While texts are checked: those that the last finished frame drew on the screen, so that a check can hold the
    /// texts of an entity to the ground it stands on.
    const std::vector<Drawn_text>& texts_of_last_frame() const { return last_frame_texts_; }
    void lose_images();
    /// Frees the pictures that have been loaded; they are loaded again when needed.
    void release_pages();
    /// Sends off the frame, and frees the large pictures that have not been shown for a while.
    void end_frame();

private:
    struct Target {
        std::shared_ptr<Image::State> image; ///< null for the screen
        Rect shown;
        bool usable = true;
        std::vector<Drawn_text> noted; ///< in an image, while texts are checked
    };
    struct Loaded_page;

    void begin_target(const Image& image, Rect shown);
    std::vector<Drawn_text> end_target();
    void select_target();
    Texture& texture_of(const Page& page);
    void frame(const Sprite_frame& frame, Vec2 position, const Look& look);
    void quad(Texture& texture, Rect pixels, Rect place, Vec2 position, const Look& look);
    void band(Vec2 from, Vec2 to, Vec2 far_from, Vec2 far_to, Colour fill, double alpha, double far_alpha);
    void check_text(std::string_view text, Font used, Rect covered, const std::optional<Rect>& box);
    void note_drawn(Drawn_text drawn);
    void begin_batch(Texture* texture);
    Vertex vertex(Vec2 position, Colour colour, double alpha) const;

    Renderer* renderer_;
    Faults& faults_;
    bool screen_on_ = true;
    bool drawing_;
    std::vector<Target> targets_;
    std::vector<Loaded_page> pages_;
    std::vector<std::weak_ptr<Image::State>> images_;

    std::vector<Drawn_text> frame_texts_;
    std::vector<Drawn_text> last_frame_texts_;
    std::unordered_map<std::string, double> figures_, last_frame_figures_;

    std::vector<Vertex> batch_;
    Texture* batch_texture_ = nullptr;
    Blend batch_blend_ = Blend::normal;
};

} // namespace trail
