/*
 * Turns sprites and images placed in room coordinates into textured triangles and gathers them in
 * one batch. The target on top of targets_, with the screen at the bottom, gives the view that
 * vertex maps positions to. Each draw names its texture through begin_batch, and a change of
 * texture or blend sends the batch off. Work that switches the target or frees textures flushes
 * first, since waiting triangles belong to the old target and point at their texture.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trail {

// Moving entries when pages_ grows leaves the Texture itself where it is, so the reference from
// texture_of and the batch's pointer stay valid.
struct Canvas::Loaded_page {
    const Page* page;
    std::unique_ptr<Texture> texture;
    int frames_unused = 0;
};

Canvas::Canvas(Renderer* renderer, Faults& faults)
    : renderer_(renderer), faults_(faults), drawing_(renderer), targets_{{nullptr, {0, 0, view_width, view_height}}} {}

// Stands here because destroying pages_ needs the complete Loaded_page, which the header only
// declares.
Canvas::~Canvas() = default;

// Targets

void Canvas::show(Rect view) {
    targets_.back().shown = view;
}

void Canvas::switch_screen(bool on) {
    flush();
    screen_on_ = on;
    select_target();
}

Image Canvas::make_image(Vec2 size) {
    flush();
    Image image;
    image.state_ = std::make_shared<Image::State>(size, renderer_ ? renderer_->make_target(size) : nullptr);
    // The list holds weak pointers, so it keeps no image alive; dead entries are swept out
    // whenever an image is made.
    std::erase_if(images_, [](const auto& known) { return known.expired(); });
    images_.push_back(image.state_);
    select_target();
    return image;
}

void Canvas::lose_images() {
    flush();
    for (const auto& known : images_) {
        if (const auto state = known.lock()) {
            // All copies of an Image share this state, so each of them stops existing at once,
            // while size() still answers.
            state->lost = true;
            state->texture.reset();
        }
    }
}

void Canvas::begin_target(const Image& image, Rect shown) {
    flush();
    // An image that does not exist gets an entry too, so that end_target has one to pop; usable
    // then turns drawing off.
    targets_.push_back({image.state_, shown, image.exists()});
    select_target();
}

std::vector<Drawn_text> Canvas::end_target() {
    flush();
    Target finished = std::move(targets_.back()); // its texture lives until the renderer has let go of it
    targets_.pop_back();
    select_target();
    return std::move(finished.noted);
}

void Canvas::select_target() {
    const Target& target = targets_.back();
    drawing_ = renderer_ && target.usable && (target.image || screen_on_);
    if (renderer_ && target.usable)
        renderer_->set_target(target.image ? target.image->texture.get() : nullptr);
}

void Canvas::clear(Colour with, double alpha) {
    if (!drawing_)
        return;
    // Waiting triangles would be painted over, so they are dropped unsent.
    batch_.clear();
    renderer_->clear(with, alpha);
}

// Batches

void Canvas::flush() {
    if (batch_.empty())
        return;
    renderer_->draw_triangles(batch_texture_, batch_, batch_blend_);
    batch_.clear();
}

void Canvas::begin_batch(Texture* texture) {
    // The flush reads the batch's old texture and blend, so it has to run before they are
    // replaced.
    if (texture != batch_texture_ || blend != batch_blend_)
        flush();
    batch_texture_ = texture;
    batch_blend_ = blend;
}

Vertex Canvas::vertex(Vec2 position, Colour tint, double alpha) const {
    alpha = std::clamp(alpha, 0.0, 1.0);
    // Colours are multiplied by alpha, and 0.5 rounds to nearest: at alpha 0.5, 255 gives 128 and
    // 200 gives 100. The clamp keeps results within a byte.
    const auto faded = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
    return {static_cast<float>((position.x - shown().x) / shown().width),
            static_cast<float>((position.y - shown().y) / shown().height),
            faded(tint.red),
            faded(tint.green),
            faded(tint.blue),
            faded(255)};
}

// Pictures

Texture& Canvas::texture_of(const Page& page) {
    auto loaded = std::ranges::find(pages_, &page, &Loaded_page::page);
    if (loaded == pages_.end())
        loaded = pages_.insert(pages_.end(), {&page, renderer_->load(page)});
    loaded->frames_unused = 0;
    return *loaded->texture;
}

void Canvas::release_pages() {
    flush();
    pages_.clear();
}

void Canvas::end_frame() {
    flush();
    last_frame_texts_ = std::exchange(frame_texts_, {});
    last_frame_figures_ = std::exchange(figures_, {});
    // A page counts up only while its large flag is set, so the others stay until release_pages;
    // texture_of sets the count back to 0.
    for (Loaded_page& loaded : pages_)
        loaded.frames_unused += loaded.page->large;
    std::erase_if(pages_, [](const Loaded_page& loaded) { return loaded.frames_unused > seconds(3); });
}

void Canvas::quad(Texture& texture, Rect pixels, Rect place, Vec2 position, const Look& look) {
    static constexpr Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A corner is scaled, turned about the origin and then moved to position: offset (-3, 4) at
    // scale 2 and no turn lands at position + (-6, 8).
    const Vec2 across = turned({look.scale.x, 0}, look.angle), down = turned({0, look.scale.y}, look.angle);
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 offset = place.at(corners[i].x, corners[i].y), pixel = pixels.at(corners[i].x, corners[i].y);
        vertices[i] = vertex(position + across * offset.x + down * offset.y, look.tint, look.alpha);
        vertices[i].u = static_cast<float>(pixel.x / texture.pixels.x);
        vertices[i].v = static_cast<float>(pixel.y / texture.pixels.y);
    }
    begin_batch(&texture);
    for (const int i : {0, 1, 2, 0, 2, 3})
        batch_.push_back(vertices[i]);
}

void Canvas::frame(const Sprite_frame& frame, Vec2 position, const Look& look) {
    const Rect& place = frame.place;
    // Bounds how far a corner can lie from position at any angle. A 16 by 16 place at (-8, -8)
    // gives 48, against a true 11.3, so culling errs towards drawing.
    const double reach = (std::abs(place.x) + place.width) * std::abs(look.scale.x) +
                         (std::abs(place.y) + place.height) * std::abs(look.scale.y);
    if (frame.page && look.alpha > 0 && shown().widened(reach).contains(position))
        quad(texture_of(*frame.page), frame.pixels, place, position, look);
}

Area drawn_area(Sprite sprite, Vec2 position, const Look& look) {
    if (!sprite)
        return {};
    const Rect place = sprite.frame(look.frame).place;
    const std::array<Vec2, 4> corners{place.at(0, 0), place.at(1, 0), place.at(1, 1), place.at(0, 1)};
    return {Shape::polygon(corners), position, look.scale, look.angle};
}

void Canvas::sprite(Sprite sprite, Vec2 position, const Look& look) {
    if (drawing_ && sprite)
        frame(sprite.frame(look.frame), position, look);
}

void Canvas::sprite_part(Sprite sprite, Rect part, Vec2 corner, const Look& look) {
    if (!drawing_ || !sprite)
        return;
    const Sprite_frame& whole = sprite.frame(look.frame);
    const Vec2 low{std::max(part.x, whole.place.x), std::max(part.y, whole.place.y)};
    const Vec2 high{std::min(part.right(), whole.place.right()), std::min(part.bottom(), whole.place.bottom())};
    if (low.x >= high.x || low.y >= high.y)
        return;
    const auto pixel = [&](Vec2 point) {
        return whole.pixels.origin() + (point - whole.place.origin()) * (whole.pixels.width / whole.place.width);
    };
    // A part starting at 10 whose picture starts at 12 leaves a gap of 2 after corner, as the
    // clipped margin is kept.
    frame({whole.page, Rect::spanning(pixel(low), pixel(high)), Rect::spanning(low, high).moved(-part.origin())},
          corner, look);
}

void Canvas::stretched(Sprite sprite, Rect over, const Look& look) {
    const Rect area = sprite.area();
    Look fitted = look;
    fitted.scale = {over.width / area.width, over.height / area.height};
    // An area 20 wide from x = -10 stretched over 60 has scale 3, so the origin goes 30 right of
    // the left edge of `over`.
    this->sprite(sprite, over.origin() - fitted.scale(area.origin()), fitted);
}

void Canvas::tiled(Sprite sprite, Rect over, const Look& look) {
    if (!drawing_ || !sprite)
        return;
    const Rect tile = sprite.area();
    // Floor keeps the grid tied to the room's origin: over.x = 70 with tiles of 32 starts at 64,
    // and -5 starts at -32.
    for (double y = std::floor(over.y / tile.height) * tile.height; y < over.bottom(); y += tile.height) {
        for (double x = std::floor(over.x / tile.width) * tile.width; x < over.right(); x += tile.width) {
            // `over` as this tile sees it; sprite_part cuts it down to the tile.
            sprite_part(sprite, over.moved(tile.origin() - Vec2{x, y}), over.origin(),
                        {.frame = look.frame, .tint = look.tint, .alpha = look.alpha});
        }
    }
}

void Canvas::image(const Image& image, Vec2 corner, const Look& look) {
    image_part(image, Rect::spanning({}, image.size()), corner, look);
}

void Canvas::image_part(const Image& image, Rect part, Vec2 corner, const Look& look) {
    if (!drawing_ || !image.exists() || look.alpha <= 0)
        return;
    const Vec2 size = image.size();
    const Vec2 low{std::max(part.x, 0.0), std::max(part.y, 0.0)};
    const Vec2 high{std::min(part.right(), size.x), std::min(part.bottom(), size.y)};
    if (low.x >= high.x || low.y >= high.y)
        return;
    Texture& texture = *image.state_->texture;
    const Scale to_pixels(texture.pixels.x / size.x, texture.pixels.y / size.y);
    quad(texture, Rect::spanning(to_pixels(low), to_pixels(high)), Rect::spanning(low, high).moved(-part.origin()),
         corner, look);
    flush(); // the owner may free the image at any moment
}

} // namespace trail
