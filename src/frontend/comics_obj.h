#pragma once

#include "director/game_entity.h"

namespace trail {

/// The comic that plays over the world map before level 46. Everything else stands still until it fades out.
class Comics_obj final : public Game_entity {
public:
    Comics_obj();

    /// The player has tapped the caption that it waits at.
    void caption_tapped() { next_phase(); }

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    enum class Phase { fading_in, pause, chant, first_caption, flying_in, second_caption, flying_out, fading_out };

    void on_create() override;
    void on_destroy() override;

    void next_phase();
    void play_phase(Canvas& canvas);
    void chant(int pause);
    void draw_scene(Canvas& canvas) const;
    void draw_zeppelin(Canvas& canvas, double across);

    Phase phase_ = Phase::fading_in;
    int tick_ = 0;
    int chant_cooldown_ = 0;
    double pendulum_ = 0;
    double canopy_sway_ = 0;
};

} // namespace trail
