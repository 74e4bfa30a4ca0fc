#pragma once

#include "director/game_entity.h"

namespace trail {

struct Signpost_picture;

/// A signpost beside a level that brings something new. It shows a picture of it, and sways now and then.
class Gmap_pimp final : public Game_entity {
public:
    explicit Gmap_pimp(std::string kind);

    const std::string type; ///< as "hyena" or "amulet-blue"

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    enum class Sway { topple, rock, lean };

    void on_create() override { settling_.start(2); }
    void choose_picture();
    void start_sway();
    void sway();
    double sway_angle() const;
    void animate_picture();
    void animate_deer();
    void animate_boar();
    void draw_picture(Canvas& canvas, Sprite picture, double picture_frame) const;

    const Signpost_picture* picture_ = nullptr;
    double running_frame_ = 0;
    Sway sway_ = Sway::topple;
    std::optional<int> sway_age_;
    bool breathing_in_ = true;
    int runs_left_ = 3;
    Timer settling_{*this, &Gmap_pimp::choose_picture};
    Timer resting_{*this, &Gmap_pimp::start_sway};
};

} // namespace trail
