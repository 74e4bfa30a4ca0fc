#pragma once

#include "director/game_entity.h"

namespace trail {

/// A hint that does not stop the game. It stays at its place on the screen until it is tapped. The captions of the
/// comic are such bubbles too, and their tap moves the comic on.
class Tutor_box_unfreeze final : public Game_entity {
public:
    explicit Tutor_box_unfreeze(std::string page_key);

    const std::string page;

    bool tapped() const { return tapped_; }

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    /// A tap on it is for it alone, also once it fades: nothing under it is tapped through it.
    bool claims_pointer() const override { return touches(pointer()); }
    void on_release() override;
    void step() override;

    std::string text_key_;
    Vec2 place_;
    bool tapped_ = false;
    double glow_phase_ = 0;
};

/// A bubble's key and the text that it shows.
struct Bubble_text {
    std::string_view key;
    std::string_view text_key;
};

/// Every bubble that the game can show.
std::vector<Bubble_text> hint_bubble_texts();

} // namespace trail
