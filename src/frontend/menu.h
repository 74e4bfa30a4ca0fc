#pragma once

#include "director/game_entity.h"

namespace trail {

/// The sky, the sea and the title behind the signs of the main menu.
class Menu_back_obj final : public Game_entity {
public:
    void draw(Canvas& canvas) override;

private:
    double swell_ = 0;
};

/// The shark in the menu's bay. It wriggles when it is pressed, and does nothing else.
class Menu_shark final : public Game_entity {
public:
    Menu_shark();

    void draw(Canvas& canvas) override;

private:
    void on_press() override;

    double swing_ = 0;
    Timer wriggling_{*this};
};

} // namespace trail
