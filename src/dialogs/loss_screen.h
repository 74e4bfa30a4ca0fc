#pragma once

#include "dialogs/dialog_button.h"

namespace trail {

/// The end of a lost level. An iris closes on the scene, a big monkey laughs at the player until his own banana gets
/// him, and then the level can be tried again or left. After the first try only the end of the cartoon is played.
/// Asked for while a dialog or a page of the teacher is open, or while the level is on its way back from the library or
/// the shop, it waits unseen until the scene goes on.
class Big_monkey final : public Button_box {
public:
    explicit Big_monkey(std::string_view kind);

    /// Night fell on the bonus in this very frame, so that a victory earned in the same frame goes before it. A loss
    /// by a death or by a lost deer came of what happened frames before, and stands.
    bool fell_with_the_night_now() const { return type == "time_over" && made_in_ == world().frame(); }
    /// It has begun to close in on the scene, and no longer waits for a dialog.
    bool begun() const { return begun_; }

    void press_dialog_button(Slot slot) override;
    void close_box() override;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_destroy() override;
    void step() override;

    bool kept_waiting();
    void begin();
    void freeze();
    void act();
    void retry();
    void leave() { game().go_to(Room::Global_map); }

    void advance();
    void close_iris();
    void laugh();
    void play_shot();
    void show_result();
    void draw_cartoon(Canvas& canvas) const;

    long made_in_ = 0;
    bool begun_ = false; ///< the iris has begun to close
    int phase_ = 0;
    double circle_scale_ = 18;
    double fade_ = 0;
    double img_ = 7.01;
    int img_dir_ = 1;
    std::string text_;
    Slot action_ = Slot::no;

    Timer freezing_{*this, &Big_monkey::freeze};
    Timer acting_{*this, &Big_monkey::act};
    Timer retrying_{*this, &Big_monkey::retry};
    Timer leaving_{*this, &Big_monkey::leave};
};

} // namespace trail
