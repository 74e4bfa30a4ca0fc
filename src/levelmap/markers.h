#pragma once

#include "director/game_entity.h"

namespace trail {

class Unit;

/// What the two kinds of search marks share: unseen at first, they fade in once `ready`, and go with a puff.
class Search_mark : public Game_entity {
public:
    bool ready = false;

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

protected:
    explicit Search_mark(Sprite picture);

    void puff() const;
};

/// Marks a road on which the hidden ruby may lie, until a hero has walked it.
class Hidden_road final : public Search_mark {
public:
    explicit Hidden_road(int number);

    int num;

    void pop_in(int frames) { popping_.start(frames); }

    void expose(Fields& fields) override;

private:
    void on_create() override;
    void set_up();
    void pop();
    void tread(Unit& hero);
    std::string save_key() const;

    Timer setting_up_{*this, &Hidden_road::set_up};
    Timer popping_{*this, &Hidden_road::pop};
};

/// Stands on a zone, and tells the hero who comes there how many roads away the relic is buried.
class Amulet_meter final : public Search_mark {
public:
    explicit Amulet_meter(int digit);

    int dst;

    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_destroy() override;
    void set_up();
    void tread(Unit& hero);

    Timer setting_up_{*this, &Amulet_meter::set_up};
};

} // namespace trail
