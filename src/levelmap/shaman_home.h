#pragma once

#include "director/game_entity.h"

namespace trail {

class Node;

/// The shaman's hut. Every dig angers him: first it rains, then it thunders. Time or a ritual calms him, and once he is
/// won over he keeps an islander waiting at his door. His anger lasts from try to try.
class ShamanHome final : public Game_entity {
public:
    static constexpr int rain_anger = 2;
    static constexpr int thunder_anger = 3;
    static constexpr int max_anger = 3;

    ShamanHome();

    int anger = 0;
    bool good_shaman = false;
    int good_shaman_time = 0;
    Handle<Node> near_node;
    double thunder_alpha = 0; ///< the flash; whoever draws it lowers it

    /// The effect of a ritual.
    void calm(bool win_over);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void step() override;
    void fade_rain_sound();
    void hold_islander();
    void anger_changed();
    void count_storm();
    void start_rain();
    void start_thunder();
    void grumble(Colour colour);
    void draw_hut(Canvas& canvas) const;

    void thunder();
    void flash() { thunder_alpha = 1; }
    void rumble();
    void find_near_node();
    void load_anger();
    void cool_down();

    int last_anger_ = 0;
    double rain_volume_ = 0;
    Timer thundering_{*this, &ShamanHome::thunder};
    Timer second_flash_{*this, &ShamanHome::flash};
    Timer rumbling_{*this, &ShamanHome::rumble};
    Timer finding_node_{*this, &ShamanHome::find_near_node};
    Timer loading_anger_{*this, &ShamanHome::load_anger};
    Timer cooling_{*this, &ShamanHome::cool_down};
};

} // namespace trail
