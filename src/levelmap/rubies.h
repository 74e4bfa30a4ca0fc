#pragma once

#include "director/game_entity.h"

namespace trail {

/// A pile of rubies lying on the map. Each has a section of the save, so that the next try finds it where it was left.
/// A hidden one has alpha 0.
class Ruby_laying_obj final : public Game_entity {
public:
    Ruby_laying_obj(int rubies, std::string save_section);

    int num;

    bool hidden() const { return alpha < 0.5; }
    /// Shows it, and writes down that every pile of the save lying right here has been seen, so that later tries show
    /// them too.
    void reveal();
    /// Removes it from the map and from the save.
    void take();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    std::string section_;
    double bob_ = 0;
};

/// The sections of the save that hold piles: those numbered up to 14, and the ones that follow them without a gap.
std::vector<std::string> pile_sections(const Ini& save);
/// Lays a pile on the map and records it in the save.
Ruby_laying_obj& drop_rubies(Game& game, Vec2 at, int rubies, bool hidden = false);
/// Brings back the piles of earlier tries, unless this try has laid one already or is a bonus level.
void restore_rubies(Game& game);

/// Stands for a pile of the level's design, and lays it on the first try.
class Planned_pile : public Game_entity {
public:
    int num;

    void expose(Fields& fields) override;

protected:
    Planned_pile(int rubies, bool hidden) : num(rubies), hidden_(hidden) {}

private:
    void on_create() override { laying_.start(4); }
    void lay();

    bool hidden_;
    Timer laying_{*this, &Planned_pile::lay};
};

class Laying_ruby final : public Planned_pile {
public:
    explicit Laying_ruby(int rubies) : Planned_pile(rubies, false) {}
};

/// Its pile stays unseen until a hero steps on it.
class Invisible_ruby final : public Planned_pile {
public:
    explicit Invisible_ruby(int rubies) : Planned_pile(rubies, true) {}
};

/// The ruby or relic that swells and fades on its way to the middle of the view when a hero gains it.
class Ruby_collected_obj final : public Game_entity {
public:
    Ruby_collected_obj();

    double spd = 0.02; ///< alpha lost in a frame

    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void on_destroy() override;
};

} // namespace trail
