#pragma once

#include "director/menu_sign.h"

namespace trail {

/// The sky, the sea and the title behind the signs of the main menu.
class Menu_back_obj final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    double swell_ = 0;
};

/// The airship in the menu's sky, which opens the "about" dialog.
class About_game final : public Menu_sign {
public:
    About_game();

    void draw(Canvas& canvas) override;

private:
    void act() override;
};

/// The palm at the menu's edge, which a tap only shakes. It draws the foreground too, and quits on the back key.
class Exit_game final : public Menu_sign {
public:
    Exit_game();

    void draw(Canvas& canvas) override;

private:
    void act() override {}
    void on_key_press(Key key) override;
};

/// The round button in the menu's corner that opens the promo-code box. It stands only while the game has a web
/// service to send a code to.
class Promo_button final : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    void on_create() override;
    void on_press() override;
};

/// The shark in the menu's bay. It wriggles when it is pressed, and does nothing else.
class Menu_shark final : public Game_entity {
public:
    Menu_shark();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    void on_press() override;

    double swing_ = 0;
    Timer wriggling_{*this};
};

} // namespace trail
