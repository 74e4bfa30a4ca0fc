#include "runtime/desktop/sdl_renderer.h"

#include "runtime/desktop/page_file.h"
#include "runtime/files.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <malloc.h>
#include <png.h>

namespace trail {
namespace {

constexpr int full_width = 1600, full_height = 960;

struct Sdl_texture final : Texture {
    Sdl_texture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
        : handle(SDL_CreateTexture(renderer, format_for(access), access, width, height)) {
        if (!handle)
            throw Fatal_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        pixels = {static_cast<double>(width), static_cast<double>(height)};
    }
    ~Sdl_texture() override {
        SDL_DestroyTexture(handle);
        if (let_go)
            *let_go = true;
    }

    /// Pages are stored red first, which the graphics driver takes as it is (blue first, it would reorder every pixel);
    /// images drawn into keep the order of the screen.
    static SDL_PixelFormatEnum format_for(SDL_TextureAccess access) {
        return access == SDL_TEXTUREACCESS_STATIC ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGRA32;
    }

    SDL_Texture* handle;
    bool* let_go = nullptr; ///< told when the texture is gone
    bool may_have_mipmaps = false;
    bool has_mipmaps = false;
};

SDL_Texture* handle_of(Texture* texture) {
    return texture ? static_cast<Sdl_texture*>(texture)->handle : nullptr;
}

/// All colours are premultiplied by their alpha, which keeps offscreen images right and edges free of fringes.
SDL_BlendMode blend_mode(Blend blend) {
    if (blend == Blend::replace)
        return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = blend == Blend::erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const SDL_BlendFactor source_alpha = blend == Blend::normal ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor kept = blend == Blend::add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, kept, SDL_BLENDOPERATION_ADD, source_alpha, kept, SDL_BLENDOPERATION_ADD);
}

template <class Function>
Function gl_function(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps, and without them whatever is drawn at less than half its size sparkles.
bool add_mipmaps(SDL_Texture* texture) {
    const auto generate = gl_function<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto set = gl_function<decltype(&glTexParameterf)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return false;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);    // the gaps between a page's frames hold up to here
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4f); // the sharper level for as long as it is smooth
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
    return true;
}

/// The art has two pixels to the unit, so only a window narrower than that draws it at less than half its size. Mipmaps
/// cost a third more memory, so a picture gets them only once it is drawn there.
void add_mipmaps_if_shrunk(SDL_Renderer* renderer, const Rect& screen, Sdl_texture& texture) {
    if (!texture.may_have_mipmaps || screen.width >= 2 * view_width || SDL_GetRenderTarget(renderer))
        return;
    SDL_RenderFlush(renderer); // what is still queued keeps the texture as it was
    texture.may_have_mipmaps = false;
    texture.has_mipmaps = add_mipmaps(texture.handle);
}

/// The area of the triangles inside the target, in its pixels; a triangle that crosses its edge counts roughly.
double area_inside(std::span<const Vertex> vertices, Vec2 target_pixels) {
    const auto inside = [&](const Vertex& vertex) {
        return Vec2{std::clamp(vertex.x, 0.0f, 1.0f) * target_pixels.x,
                    std::clamp(vertex.y, 0.0f, 1.0f) * target_pixels.y};
    };
    double area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = inside(vertices[i]), b = inside(vertices[i + 1]), c = inside(vertices[i + 2]);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

/// Whether each texel falls on one pixel, so that there is nothing to interpolate.
bool is_pixel_exact(std::span<const Vertex> vertices, Vec2 texture_pixels, Vec2 target_pixels) {
    const auto shift = [&](const Vertex& vertex) {
        return Vec2{vertex.x * target_pixels.x - vertex.u * texture_pixels.x,
                    vertex.y * target_pixels.y - vertex.v * texture_pixels.y};
    };
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 of_triangle = shift(vertices[i - i % 3]);
        if (distance(shift(vertices[i]), {std::round(of_triangle.x), std::round(of_triangle.y)}) > 0.01)
            return false;
    }
    return true;
}

void set_filter(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode wanted) {
    if (SDL_ScaleMode current; SDL_GetTextureScaleMode(texture, &current) == 0 && current != wanted) {
        SDL_RenderFlush(renderer); // SDL would change it for what is still queued too
        SDL_GL_BindTexture(texture, nullptr, nullptr);
        SDL_SetTextureScaleMode(texture, wanted);
        SDL_GL_UnbindTexture(texture);
    }
}

SDL_Window* open_window(Sdl_renderer::Display display, const char* title) {
    int width = full_width;
    if (SDL_Rect desk; display == Sdl_renderer::Display::window && SDL_GetDisplayUsableBounds(0, &desk) == 0)
        width = std::clamp(std::min(desk.w, desk.h * 5 / 3) * 9 / 10 / 80 * 80, 400, full_width);
    const Uint32 flags = display == Sdl_renderer::Display::window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          width * full_height / full_width, flags | SDL_WINDOW_OPENGL);
    if (!window)
        throw Fatal_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, 400, 240);
    return window;
}

SDL_Renderer* open_renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    // SDL falls back to its software renderer without a word, and that one cannot blend as the game needs.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer, blend_mode(Blend::erase)) != 0)
        throw Fatal_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    return renderer;
}

SDL_Rect whole_pixels(Rect rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

} // namespace

Colour Pixels::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes.at(static_cast<std::size_t>(4 * (y * width + x)));
    return {pixel[0], pixel[1], pixel[2]};
}

void Pixels::write_png(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr))
        throw Fatal_error("cannot write " + file + ": " + image.message);
}

Sdl_renderer::Video::Video(Display display) {
    const bool driver_chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (display == Display::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driver_chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw Fatal_error("there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    } else if (!driver_chosen) {
        // Left to itself, SDL would settle for a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Fatal_error(std::string("cannot open the display: ") + SDL_GetError());
}

Sdl_renderer::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Sdl_renderer::Sdl_renderer(std::string content_folder, Display display, const char* title,
                           std::vector<const Page*> first_pages)
    : video_(display), content_folder_(std::move(content_folder)),
      first_pages_(first_pages.empty() ? nullptr
                                       : std::make_unique<Pages_ahead>(content_folder_, std::move(first_pages))),
      window_(open_window(display, title), SDL_DestroyWindow),
      renderer_(open_renderer(window_.get()), SDL_DestroyRenderer) {
    // Pictures come and go in megabytes; with a fixed threshold their memory goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    begin_frame();
}

Sdl_renderer::~Sdl_renderer() = default;

std::unique_ptr<Texture> Sdl_renderer::load(const Page& page) {
    // The driver frees a page only once it has drawn what was queued with it. Waiting for that before the next page
    // takes memory keeps a room change from holding the old room's pictures and the new room's at once.
    if (pages_let_go_) {
        pages_let_go_ = false;
        finish();
    }
    std::optional<Pixels> read_ahead = first_pages_ ? first_pages_->take(page) : std::nullopt;
    const Pixels pixels =
        read_ahead ? std::move(*read_ahead) : read_page(content_folder_ + "/" + std::string(page.file));
    auto texture =
        std::make_unique<Sdl_texture>(renderer_.get(), SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    texture->let_go = &pages_let_go_;
    SDL_UpdateTexture(texture->handle, nullptr, pixels.bytes.data(), 4 * pixels.width);
    texture->may_have_mipmaps = !page.large;
    return texture;
}

std::unique_ptr<Texture> Sdl_renderer::make_target(Vec2 size) {
    // No coarser than the art, so that an image is still sharp after the window has grown.
    const double density = std::clamp(screen_.width / view_width, 2.0, 4.0);
    const auto side = [density](double units) { return std::max(1, static_cast<int>(std::lround(units * density))); };
    auto texture = std::make_unique<Sdl_texture>(renderer_.get(), SDL_TEXTUREACCESS_TARGET, side(size.x), side(size.y));
    set_target(texture.get());
    clear(colours::black, 0);
    return texture;
}

void Sdl_renderer::set_target(Texture* target) {
    ++counts_.target_changes;
    SDL_SetRenderTarget(renderer_.get(), handle_of(target));
    target_pixels_ = target ? target->pixels : screen_.size();
    if (!target) {
        const SDL_Rect viewport = whole_pixels(screen_);
        SDL_RenderSetViewport(renderer_.get(), &viewport);
    }
}

void Sdl_renderer::clear(Colour colour, double alpha) {
    const Colour faded = mix(colours::black, colour, alpha);
    const bool letterboxed = !SDL_GetRenderTarget(renderer_.get()) && screen_.size() != output_;
    if (letterboxed) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_SetRenderDrawColor(renderer_.get(), faded.red, faded.green, faded.blue, static_cast<Uint8>(255 * alpha));
    if (!letterboxed)
        SDL_RenderClear(renderer_.get());
    else if (colour != colours::black)
        SDL_RenderFillRect(renderer_.get(), nullptr);
}

void Sdl_renderer::draw_triangles(Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    ++counts_.draw_calls;
    counts_.pixels_covered += area_inside(vertices, target_pixels_);
    points_.clear();
    for (const Vertex& vertex : vertices) {
        points_.push_back(static_cast<float>(vertex.x * target_pixels_.x));
        points_.push_back(static_cast<float>(vertex.y * target_pixels_.y));
    }
    if (texture)
        add_mipmaps_if_shrunk(renderer_.get(), screen_, *static_cast<Sdl_texture*>(texture));
    if (texture && !static_cast<Sdl_texture*>(texture)->has_mipmaps) {
        // Without a graphics card, interpolating the screen-sized pictures is most of a frame's work.
        set_filter(renderer_.get(), handle_of(texture),
                   is_pixel_exact(vertices, texture->pixels, target_pixels_) ? SDL_ScaleModeNearest
                                                                             : SDL_ScaleModeLinear);
    }
    if (texture)
        SDL_SetTextureBlendMode(handle_of(texture), blend_mode(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_.get(), blend_mode(blend));
    constexpr int stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_.get(), handle_of(texture), points_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&vertices[0].red), stride, &vertices[0].u, stride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

void Sdl_renderer::begin_frame() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    output_ = {static_cast<double>(width), static_cast<double>(height)};
    const double zoom = std::min(width / view_width, height / view_height);
    const Vec2 size{std::round(view_width * zoom), std::round(view_height * zoom)};
    screen_ = {std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x, size.y};
    set_target(nullptr);
}

void Sdl_renderer::present() {
    SDL_RenderPresent(renderer_.get());
    first_pages_.reset(); // what the first frame did not draw is not worth its memory
}

void Sdl_renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Pixels Sdl_renderer::read_screen() {
    const SDL_Rect area = whole_pixels(screen_);
    Pixels pixels{area.w, area.h, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(area.w * area.h))};
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(), 4 * area.w) != 0)
        throw Fatal_error(std::string("cannot read the screen: ") + SDL_GetError());
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4)
        pixels.bytes[alpha] = 255;
    return pixels;
}

void Sdl_renderer::set_icon(const Sprite_frame& picture) {
    Pixels page = read_page(content_folder_ + "/" + std::string(picture.page->file));
    unpremultiply(page);
    const SDL_Rect part = whole_pixels(picture.pixels);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(page.bytes.data() + 4 * (part.y * page.width + part.x),
                                                           part.w, part.h, 32, 4 * page.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

Vec2 Sdl_renderer::to_screen_units(Vec2 window_point) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 pixel = Scale(output_.x / width, output_.y / height)(window_point) - screen_.origin();
    return {std::clamp(pixel.x / screen_.width, 0.0, 1.0) * view_width,
            std::clamp(pixel.y / screen_.height, 0.0, 1.0) * view_height};
}

} // namespace trail
