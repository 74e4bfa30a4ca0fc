#pragma once

#include "heroes/command_bar.h"

namespace trail {

/// The command to leave the level, for a hero on an exit zone. It sends him off the map when the level's tasks are
/// met, and otherwise reminds the player of those that are not.
class Exit_button final : public Button_parent {
public:
    Exit_button() : Button_parent(Side::right, 420) {}

    bool check_victory() const;

    void expose(Fields& fields) override;

private:
    bool serves(const Unit& hero) const override;
    void command(Unit& hero) override;
    Face face(const Unit* hero) const override;
    const Unit* pupil() const override;
    void try_leave_level(Unit& hero);
};

} // namespace trail
