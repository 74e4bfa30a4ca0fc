#pragma once

#include "director/menu_sign.h"

namespace trail {

/// The "Continue game" sign, on an island with a smoking volcano. It loads the last profile and goes to the world map.
/// Without such a profile only the island shows.
class Continue_game final : public Menu_sign {
public:
    Continue_game();

    bool ready = false;

    /// Offers the sign when the last profile has a save. The menu's start asks, and so does anything in the menu that
    /// names another last profile.
    void decide_ready();

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_release() override;
    void choose() override;
    void act() override;
    void cover_with_loading();
    void billow_smoke();
    void draw_island(Canvas& canvas) const;
    void draw_lettering(Canvas& canvas) const;

    Timer loading_{*this, &Continue_game::cover_with_loading};
    int smoke_frames_ = 10;
    double smoke_size_ = 1;
    double smoke_goal_ = 1;
};

} // namespace trail
