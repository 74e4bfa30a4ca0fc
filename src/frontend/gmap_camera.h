#pragma once

#include "director/game_entity.h"

namespace trail {

/// Moves the view over the world map: a drag pulls it along, a fling lets it glide on, the arrow keys scroll it.
/// It also paints the light on the sea and sends a cloud across the map now and then.
class Gmap_camera final : public Game_entity {
public:
    Gmap_camera();

    double inert = 0;    ///< the speed of the glide
    Vec2 press_position; ///< of the last press, in the window

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override;
    void on_hold() override;
    void on_release() override;
    void on_press_joined() override;
    void on_press_cancelled() override { frames_held_ = 0; }
    void step() override;

    bool dialog_in_the_way() const;
    bool may_drag() const;
    void drag();
    void glide();
    void scroll_with_labels(Vec2 offset);
    void send_cloud();

    Vec2 drag_anchor_;
    Vec2 view_before_drag_;
    int frames_held_ = 0;
    double glide_direction_ = 0;
    int last_lane_ = 0;
    Timer next_cloud_{*this, &Gmap_camera::send_cloud};
};

/// A cloud that drifts across the world map above its shadow.
class Gmap_cloud final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    void step() override;

    void draw_shadow(Canvas& canvas, Scale size, double opacity) const;
};

} // namespace trail
