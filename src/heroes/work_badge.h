#pragma once

#include "runtime/sprite.h"

namespace trail {

class Canvas;
class Random;

/// What a standing hero can be seen doing.
enum class Work { sinking, eating, research, digging, mud, climbing, howling, sleep, fire, ritual };

/// A work under way.
struct Work_progress {
    Work work;
    int counter;  ///< frames left; while sinking, frames gone
    double share; ///< how much is done, 0 to 1
};

/// The pose of a hero of that type at this moment of the work.
void draw_working_hero(Canvas& canvas, int type, const Work_progress& progress, Vec2 position, Look look);

/// The medallion that floats by a hero and tells what he is doing: a small moving picture in a ring that fills up.
class Work_badge {
public:
    Work_badge(Canvas& canvas, Vec2 centre) : canvas_(canvas), centre_(centre) {}

    void draw(const Work_progress& progress, Random& random) const;
    /// With a picture that does not move.
    void draw_still(const Work_progress& progress) const;
    /// Without a ring, around any picture.
    void draw_holding(Sprite picture) const;

private:
    void put(Sprite sprite, Vec2 offset, Look look) const;
    void draw_ring(const Work_progress& progress) const;
    void draw_still_icon(Work work) const;
    void draw_digging(int row) const;
    void draw_research(int row) const;
    void draw_ritual(double beat) const;
    void draw_sinking(int frames) const;
    void draw_mud(int row) const;

    Canvas& canvas_;
    Vec2 centre_;
};

/// The frames of `Icons_spr`.
namespace icons {
enum : int { dig, eat, scroll, choose, research, leave, howl, palm, mud, sleep, fire, quicksand, honey, shaman };
}

/// The frame, 0 to 8, of the bite that a meal with that many frames left has come to.
int bite_frame(int frames_left);

} // namespace trail
