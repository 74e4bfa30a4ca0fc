#pragma once

#include "runtime/sprite.h"

#include <memory>

namespace trail {

enum class Blend {
    normal,
    add,     ///< brightens what is there
    replace, ///< for what is opaque anyway: much the quickest
    erase,   ///< takes opacity away from what is there
};

/// A picture in the renderer's memory.
struct Texture {
    virtual ~Texture() = default;

    Vec2 pixels;
};

/// Positions run from 0 to 1 over the target and the texture. The colour is premultiplied by its alpha.
struct Vertex {
    float x, y;
    std::uint8_t red, green, blue, alpha;
    float u, v;
};

/// What the canvas needs of a graphics device.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Throws a Fatal_error for a missing or damaged file.
    virtual std::unique_ptr<Texture> load(const Page& page) = 0;
    /// A clear texture to draw into, as sharp as the screen, for a size in view units.
    virtual std::unique_ptr<Texture> make_target(Vec2 size) = 0;
    /// Null is the screen.
    virtual void set_target(Texture* target) = 0;
    virtual void clear(Colour colour, double alpha) = 0;
    virtual void draw_triangles(Texture* texture, std::span<const Vertex> vertices, Blend blend) = 0;
};

} // namespace trail
