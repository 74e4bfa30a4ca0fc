#pragma once

#include "runtime/colour.h"
#include "runtime/shape.h"

#include <string_view>

namespace trail {

/// One picture file that holds many frames.
struct Page {
    std::string_view file; ///< relative to the content folder
    bool large = false;    ///< one large picture, which is never drawn much smaller and not worth keeping unseen
};

struct Sprite_frame {
    const Page* page;
    Rect pixels; ///< where it lies on the page
    Rect place;  ///< where it is drawn, relative to the origin
};

struct Sprite_data {
    std::string_view name;
    Rect area;
    std::span<const Sprite_frame> frames;
    std::span<const Shape> shapes; ///< none, one for all frames, or one for each
};

/// A frame number. It may be fractional and beyond the last frame: it is floored and wrapped when it is used.
struct Frame {
    double number;

    constexpr Frame(double frame = 0) : number(frame) {}
};

/// A picture with its frames, origin and collision shape, or none.
/// The constants are generated: `sprites::Node_spr` in "assets/sprites/levelmap.h".
class Sprite {
public:
    constexpr Sprite() = default;
    constexpr explicit Sprite(const Sprite_data* data) : data_(data) {}

    constexpr explicit operator bool() const { return data_ != nullptr; }
    constexpr bool operator==(const Sprite&) const = default;

    std::string_view name() const { return data_ ? data_->name : ""; }
    int frame_count() const { return data_ ? static_cast<int>(data_->frames.size()) : 0; }
    /// The declared area around the origin.
    Rect area() const { return data_ ? data_->area : Rect{}; }
    const Sprite_frame& frame(Frame frame) const { return data_->frames[index(frame)]; }
    const Shape* shape(Frame frame) const {
        if (!data_ || data_->shapes.empty())
            return nullptr;
        return &data_->shapes[data_->shapes.size() == 1 ? 0 : index(frame)];
    }

private:
    std::size_t index(Frame frame) const {
        const long whole = static_cast<long>(std::floor(frame.number + tolerance)) % frame_count();
        return static_cast<std::size_t>(whole < 0 ? whole + frame_count() : whole);
    }

    const Sprite_data* data_ = nullptr;
};

/// How a sprite is drawn: `{.frame = 3, .scale = 0.5, .alpha = 0.8}`.
struct Look {
    Frame frame;
    Scale scale;
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;
};

/// What a sprite's frame covers where it is drawn with the given look: its picture's box, scaled and turned about the
/// origin.
Area drawn_area(Sprite sprite, Vec2 position, const Look& look = {});

/// Every sprite of the game; defined by the asset build.
std::span<const Sprite> all_sprites();

} // namespace trail
