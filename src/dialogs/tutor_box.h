#pragma once

#include "dialogs/overlay.h"
#include "dialogs/tutor_pages.h"

namespace trail {

/// The modal teacher. Ten frames after it is asked for it stops the game and shows its pages, a tap for each. Closing
/// a page of advice may lead on to the library.
class Tutor_box_freeze final : public Overlay {
public:
    /// Where the closing label of an advice page stands, from the page's tap point.
    static constexpr Vec2 closing_label_offset{0, 180};

    /// `hint_slot` is the hint icon that opened a picture page.
    explicit Tutor_box_freeze(std::vector<std::string> pages, int hint_slot = 0);

    const std::vector<std::string> images;
    const int hint;

    const std::string& page() const { return images[page_number_]; }
    const Tutor_page& layout() const { return layout_; }
    /// The page's words, in the current language.
    const std::string& text() const { return text_; }
    /// Where a tap turns the page, in the room.
    Vec2 tap_point() const { return view().origin() + tap_point_; }
    bool leads_to_library() const { return draw_closing_; }
    /// A dialog is opening above: the page takes the scene back as soon as it wakes.
    void resume_after_dialog() { resuming_.start(1); }

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_release() override;
    void on_key_press(Key key) override;
    void end_step() override;

    void yield_if_advice();
    void open();
    void resume();
    void blink();
    void show_page();
    void turn_page();
    void act_on_closing();

    // The drawing, in tutor_box_drawing.cpp.
    /// The scale of the page's text, once for each page.
    void fit_text();
    void draw_page(Canvas& canvas);
    void draw_speech(Canvas& canvas);
    void draw_closing_label(Canvas& canvas);
    void draw_speaker(Canvas& canvas);
    void draw_illustration(Canvas& canvas, Vec2 speech);
    void draw_book_card(Canvas& canvas, std::string_view book, Vec2 centre, double scale);
    void draw_caption(Canvas& canvas, bool white);
    void draw_opening_icon(Canvas& canvas) const;
    std::optional<Vec2> icon_place(int slot) const;

    std::size_t page_number_ = 0;
    std::vector<int> level_hints_; ///< by slot, as the director had them
    int unit_type_ = hero_type::none;
    bool arrow_ = false;
    bool unplay_ = false; ///< the box has sounded its bright idea

    // The page shown, in view units.
    Tutor_page layout_;
    std::string text_;
    double text_scale_ = 1;
    Vec2 tap_point_{10000, 1000};
    bool draw_closing_ = false;
    bool draw_it1_ = false;

    double glow_phase_ = 0;
    double pirate_frame_ = 0;
    bool pirate_up_ = true;

    Timer opening_{*this, &Tutor_box_freeze::open};
    Timer resuming_{*this, &Tutor_box_freeze::resume};
    Timer blinking_{*this, &Tutor_box_freeze::blink};
    Timer advice_check_{*this, &Tutor_box_freeze::yield_if_advice};
};

} // namespace trail
