#pragma once

#include "director/game_entity.h"

namespace trail {

/// How one kind of overlay freezes the scene. Entities are named by type, with the types that extend it; whatever is
/// not named is missing from the picture.
struct Freeze_plan {
    using Types = std::vector<std::string_view>;

    bool shows_menu = true;
    bool rebuilds_ground = true;
    std::vector<Types> layers; ///< from the back to the front
    Types awake;               ///< what goes on running besides the overlay
};

namespace freeze_plans {
extern const Freeze_plan dialog, victory, tutorial, loss_screen, offer;
}

/// Something that stops the game: it draws the scene once into a still picture, shows that behind itself and puts
/// everything else to sleep until it closes. From the frame it is made, the pointer reaches nothing that was there
/// before it, though the scene goes on for a few frames until the picture is taken.
class Overlay : public Game_entity {
public:
    Overlay() { covers = true; }

    std::string type;
    bool ready = false; ///< the scene has been frozen

    /// Wakes the scene again.
    virtual void close_box();
    void close_and_destroy();
    /// The still picture of the scene is there to be shown.
    bool picture_shown() const { return picture_.exists(); }
    /// While texts are checked: what the still picture shows to be read or seen, noted by those who drew it there.
    const std::vector<Drawn_text>& read_in_picture() const { return read_in_picture_; }

    void expose(Fields& fields) override;

protected:
    void freeze_scene(const Freeze_plan& plan);
    bool picture_lost() const { return ready && !picture_.exists(); }
    void draw_frozen_scene(Canvas& canvas) const;
    /// Wakes the entities of the named type and tells whether there are any.
    bool wake(std::string_view type_name) const;

    void on_room_end() override;

private:
    void draw_backdrop(Canvas& canvas) const;
    std::vector<Game_entity*> visible_of_type(std::string_view type_name) const;

    Image picture_;
    std::vector<Drawn_text> read_in_picture_;
};

} // namespace trail
