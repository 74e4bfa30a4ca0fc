#pragma once

#include "dialogs/dialog_kinds.h"
#include "dialogs/result_tally.h"

namespace trail {

/// The general dialog: briefings, the victory, the pause, the settings and every notice. It fades in over the running
/// game, and ten frames later freezes the scene and builds what its kind calls for.
class MessageBox final : public Button_box {
public:
    explicit MessageBox(std::string_view kind_name, int build_delay = 10);

    const Dialog_kind& kind;
    std::string text;
    std::string orange_text; ///< a second thought, under the text
    std::string bonus_text;  ///< a story, over it
    std::string try_text;
    bool lvnum = false; ///< shows the level's number
    int lvx = 0;        ///< the level from which a locked book can be read, or the locked level itself
    Handle<Entity> book_id;
    int reader = 1;        ///< the hero whose book in progress a "break_reading" asks about: 1 or 2
    int gotolib = 0;       ///< frames until the library opens from behind it
    bool pers_off = false; ///< it has waited in a kept level
    std::optional<Result_tally> tally;

    bool built() const { return built_; }
    /// A tutorial page has covered it: it takes the scene back once it wakes.
    void freeze_again_in(int frames) { retaking_.start(frames); }
    /// Tokens in flight put off the withheld OK and the start of the tally.
    void bring_ok_in(int frames) { bringing_ok_.start(frames); }
    void watch_coins_in(int frames) { watching_coins_.start(frames); }
    /// Lifts a label or a word over the dialog, and keeps it running when the scene is frozen again.
    void adopt(Entity& remark);

    void press_dialog_button(Slot slot) override;
    std::optional<Slot> back_key_slot() const override { return kind.back_key; }
    void close_box() override;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    bool is_a(Dialog_family family) const { return kind.family == family; }
    bool has_settings_button() const { return is_a(Dialog_family::to_global) || is_a(Dialog_family::to_menu); }

    // message_box.cpp
    void on_create() override;
    void on_room_start() override;
    void on_destroy() override;
    void on_release() override;
    void end_step() override;
    void settle();
    void freeze();
    void freeze_alone();
    void retake_scene();
    void leave_kept(Room destination);
    void restart_level();
    void leave_for_world_map();
    bool corner_opens_shop() const;
    bool corner_opens_library() const;

    // message_box_building.cpp
    void build();
    void close_other_dialogs();
    void set_up_kind();
    void set_up_mission();
    void set_up_victory();
    void set_up_break_reading();
    void add_buttons();
    void add_settings_button();
    void bring_ok();
    void watch_coins();

    // message_box_actions.cpp
    void press_yes();
    void act();
    void finish_level();
    void save_discount();
    void dismiss_result();
    void go_to_menu();
    void log_in();
    void drop_book();
    Hero_slot& reading_hero() const;

    // message_box_drawing.cpp
    /// The still copy that a page or the loss screen keeps behind itself is plainer than the dialog itself.
    enum class Copy { live, still };
    void draw_box(Canvas& canvas, Copy copy) const;
    void draw_texts(Canvas& canvas, Copy copy) const;
    void draw_badges(Canvas& canvas, Copy copy) const;
    void draw_top_bar(Canvas& canvas, Copy copy) const;
    void draw_corner_icons(Canvas& canvas) const;
    void draw_guest(Canvas& canvas);
    void shower();

    int build_delay_;
    bool built_ = false;
    bool ok_given_ = false;
    int my_level1_ = 0; ///< how far the player has come, for what the top bar shows
    int rest_ = 0;      ///< frames until the level restarts
    int to_glob_ = 0;   ///< frames until the world map
    double pirate_frame_ = 0;
    bool pirate_up_ = true;
    std::vector<Handle<Entity>> remarks_;

    Timer building_{*this, &MessageBox::build};
    Timer acting_{*this, &MessageBox::act};
    Timer retaking_{*this, &MessageBox::retake_scene};
    Timer covering_{*this, &MessageBox::freeze_alone};
    Timer bringing_ok_{*this, &MessageBox::bring_ok};
    Timer watching_coins_{*this, &MessageBox::watch_coins};
    Timer redrawing_{*this, &MessageBox::freeze};
    Timer leaving_for_menu_{*this, &MessageBox::go_to_menu};
    Timer logging_in_{*this, &MessageBox::log_in};
    Timer dismissing_{*this, &MessageBox::dismiss_result};
    Timer settling_{*this, &MessageBox::settle};
};

} // namespace trail
