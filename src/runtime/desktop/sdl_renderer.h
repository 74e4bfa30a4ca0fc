#pragma once

#include "runtime/renderer.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace trail {

class Pages_ahead;

/// A picture in memory: four bytes a pixel, red first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Colour at(int x, int y) const;
    /// Throws a Fatal_error when the file cannot be written.
    void write_png(const std::string& file) const;
};

/// How much a renderer has drawn since it was made. Without a graphics card the pixels covered are most of the cost.
struct Drawing_counts {
    long draw_calls = 0;
    long target_changes = 0;
    double pixels_covered = 0; ///< of the targets, counting each triangle's area inside its target
};

/// A window and the OpenGL renderer that draws into it. The screen is the largest 5:3 area that fits the window.
class Sdl_renderer final : public Renderer {
public:
    enum class Display { window, offscreen };

    /// SDL's video, up for as long as one of these lives; SDL counts them. Starting it may fork a process (D-Bus looks
    /// for a session bus that way) whose child would hang on any lock that another thread held at the fork, so it
    /// starts before any thread does. Throws a Fatal_error when there is no display.
    class Video {
    public:
        explicit Video(Display display);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// Throws a Fatal_error when there is no display or no OpenGL. The pages that the first frame will draw are read
    /// while the window opens.
    Sdl_renderer(std::string content_folder, Display display, const char* title = "",
                 std::vector<const Page*> first_pages = {});
    ~Sdl_renderer() override;

    std::unique_ptr<Texture> load(const Page& page) override;
    std::unique_ptr<Texture> make_target(Vec2 size) override;
    void set_target(Texture* target) override;
    void clear(Colour colour, double alpha) override;
    void draw_triangles(Texture* texture, std::span<const Vertex> vertices, Blend blend) override;

    /// Fits the screen to the window as it is now.
    void begin_frame();
    void present();
    /// Returns when everything asked for so far has been drawn.
    void finish();
    /// What the screen shows; call it before present().
    Pixels read_screen();

    SDL_Window* window() const { return window_.get(); }
    void set_icon(const Sprite_frame& picture);
    /// A point of the window, as SDL reports it, in units of the 800 x 480 screen.
    Vec2 to_screen_units(Vec2 window_point) const;
    const Drawing_counts& counts() const { return counts_; }

private:
    Video video_; ///< before the threads that read the first pages
    std::string content_folder_;
    std::unique_ptr<Pages_ahead> first_pages_; ///< until the first frame is shown
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    Vec2 output_; ///< the window, in pixels
    Rect screen_; ///< in pixels of the window
    Vec2 target_pixels_;
    bool pages_let_go_ = false; ///< since the driver last finished drawing
    std::vector<float> points_;
    Drawing_counts counts_;
};

} // namespace trail
