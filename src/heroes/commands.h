#pragma once

#include "heroes/command_bar.h"

namespace trail {

/// Eat the zone's apples, or the honey of a hive close by.
class Apple_button final : public Button_parent {
public:
    Apple_button();

    void expose(Fields& fields) override;

private:
    bool serves(const Unit& hero) const override;
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
    const Unit* pupil() const override;
    /// The honey of the nearest hive, if that is within his reach.
    int honey_have(const Unit& hero) const;
    bool offers_honey(const Unit& hero) const;
};

/// Dig for rubies; from level 10 on.
class Dig_button final : public Button_parent {
public:
    Dig_button();

private:
    bool possible() const override;
    bool yields() const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
    const Unit* pupil() const override;
};

/// Study an unearthed relic, which begins the puzzle of the rune stones.
class Research_button final : public Button_parent {
public:
    Research_button();

private:
    bool serves(const Unit& hero) const override;
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
    const Unit* pupil() const override;
};

/// Sleep off all tiredness, once in a level.
class Sleep_button final : public Button_parent {
public:
    Sleep_button() : Button_parent(Side::left, 420, Choosing::always) {}

private:
    bool serves(const Unit&) const override { return true; }
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
};

/// Calm the shaman, on the zone by his hut.
class Shaman_button final : public Button_parent {
public:
    Shaman_button() : Button_parent(Side::right, 60) {}

private:
    bool possible() const override;
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
};

/// Smear on mud, which hides the hero's scent.
class Camp_button final : public Button_parent {
public:
    Camp_button() : Button_parent(Side::right, 180) {}

private:
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
};

/// Roar, to drive predators away. Even a busy hero can.
class Howl_button final : public Button_parent {
public:
    Howl_button() : Button_parent(Side::right, 180) {}

private:
    bool serves(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
};

/// Hide up the zone's tree.
class Palm_button final : public Button_parent {
public:
    Palm_button() : Button_parent(Side::right, 180) {}

private:
    bool offered(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
};

/// Ask the islanders, once in a level: they point out a third or so of the zones that hold nothing.
class Aborigen_button final : public Button_parent {
public:
    Aborigen_button() : Button_parent(Side::left, 300) {}

private:
    static constexpr int cost = 5;

    bool possible() const override { return global().culture; }
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
    void reveal_empty_zones();
};

} // namespace trail
