#pragma once

#include "creatures/hyena.h"

namespace trail {

class Unit;

/// A masked islander who guards the jungle. At every zone he works out the quickest way to a hero and walks its first
/// road; a hero whom he meets is lost. He ignores scent and fights no animal.
class Vakuas : public Hyena {
public:
    Vakuas();

    /// Whoever has caught a hero is in plain sight.
    void show_himself() { alpha = 1; }

    void draw(Canvas& canvas) override;

protected:
    explicit Vakuas(const Breed& breed) : Hyena(breed) {}

    void step() override;

private:
    void on_create() override;
    void choose_zones() override;
    void move_on() override;
    Picture pose() const override;
    /// A still picture shows him on the ground, without the lift of his stride.
    void keep_gait(Picture& picture) const override { picture.position = position; }

    std::optional<Route_list> way_to(const Unit& hero) const;
    void seize(Unit& hero);
    void shout();
    void advance_stride();

    double stride_ = 0;
    bool other_foot_ = false;
    double word_angle_ = 0;
    Timer second_shout_{*this, &Vakuas::shout};
};

/// An islander who fades from sight on the roads, and shows himself only where he stops or strikes.
class Red_vakuas final : public Vakuas {
public:
    Red_vakuas();

private:
    void step() override;
};

} // namespace trail
