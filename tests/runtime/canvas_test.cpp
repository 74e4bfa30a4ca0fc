#include "assets/fonts.h"
#include "assets/sprites/director.h"
#include "runtime/canvas.h"
#include "runtime/desktop/sdl_renderer.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <gmock/gmock.h>

namespace trail {
namespace {

MATCHER_P(Near, wanted, "") {
    *result_listener << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
    return std::abs(arg.red - wanted.red) + std::abs(arg.green - wanted.green) + std::abs(arg.blue - wanted.blue) < 8;
}

TEST(Canvas, ANightMaskLetsTheGroundThroughItsLightSpot) {
    Faults faults;
    Sdl_renderer renderer(find_content_folder(), Sdl_renderer::Display::offscreen);
    Canvas canvas(&renderer, faults);
    const Rect room{0, 0, 1200, 480};
    const Image mask = canvas.make_image(room.size());
    const auto draw_scene = [&] {
        canvas.show({400, 0, view_width, view_height});
        canvas.clear(colours::green);
        canvas.image(mask, {}, {.alpha = 0.5});
        canvas.flush();
        return renderer.read_screen();
    };
    canvas.draw_into(mask, {}, [&] {
        canvas.rectangle(room, colours::blue);
        canvas.blend = Blend::erase;
        canvas.sprite(sprites::Particle_disk, {600, 100}, {.scale = 2, .tint = colours::black});
        canvas.sprite(sprites::Particle_disk, {1000, 100}, {.alpha = 0.5});
        canvas.blend = Blend::normal;
    });

    const Pixels night = draw_scene();
    EXPECT_THAT(night.at(400, 200), Near(colours::green));
    EXPECT_THAT(night.at(400, 760), Near(Colour{0, 127, 127}));
    EXPECT_THAT(night.at(1200, 200), Near(Colour{0, 191, 64}));

    canvas.lose_images();
    EXPECT_FALSE(mask.exists());
    EXPECT_THAT(draw_scene().at(400, 760), Near(colours::green));
}

TEST(Canvas, ImagesMadeInMidDrawKeepTheirAlphaAndStillsStayOpaque) {
    Faults faults;
    Sdl_renderer renderer(find_content_folder(), Sdl_renderer::Display::offscreen);
    Canvas canvas(&renderer, faults);
    canvas.show({0, 0, view_width, view_height});
    canvas.clear(colours::green);
    canvas.rectangle({0, 0, 400, 480}, colours::blue);

    const Image half = canvas.make_image({400, 480});
    canvas.draw_into(half, {400, 0}, [&] {
        canvas.rectangle({400, 0, 400, 240}, colours::red);
        canvas.rectangle({400, 240, 400, 240}, colours::red, 0.5);
    });
    canvas.image(half, {400, 0});
    canvas.flush();

    const Pixels screen = renderer.read_screen();
    EXPECT_THAT(screen.at(400, 480), Near(colours::blue));
    EXPECT_THAT(screen.at(1200, 200), Near(colours::red));
    EXPECT_THAT(screen.at(1200, 760), Near(Colour{128, 128, 0}));

    // A still of the scene starts opaque and stays so, whatever is drawn into it.
    const Image still = canvas.make_image({view_width, view_height});
    canvas.draw_into(still, {}, [&] {
        canvas.clear(colours::blue);
        canvas.rectangle({0, 0, 400, 480}, colours::white, 0.5);
        canvas.blend = Blend::add;
        canvas.rectangle({400, 0, 400, 480}, colours::green, 0.5);
        canvas.blend = Blend::normal;
    });
    canvas.clear(colours::red);
    canvas.image(still, {});
    canvas.flush();
    const Pixels frozen = renderer.read_screen();
    EXPECT_THAT(frozen.at(400, 480), Near(Colour{128, 128, 255}));
    EXPECT_THAT(frozen.at(1200, 480), Near(Colour{0, 128, 255}));
}

TEST(Font, BreaksAndWrapsByCodePoint) {
    const Font font = fonts::Font_text;
    EXPECT_THAT(font.lines("один#два\r\n\\#3"), testing::ElementsAre(U"один", U"два", U"#3"));
    EXPECT_THAT(font.lines("ёж ёж ёж непереносимо", font.width("ёж ёж") + 1),
                testing::ElementsAre(U"ёж ёж", U"ёж", U"непереносимо"));
    EXPECT_EQ(font.height("a#b#c", {.spacing = 30}), 60 + font.line_height());
}

TEST(Font, KeepsAShortRussianWordWithTheNextOneAndATypedTextOnOneLine) {
    const Font font = fonts::Font_text;
    struct Case {
        const char* text;
        const char* widest; ///< the wrap is just wider than this
        std::vector<std::u32string> lines;
    };
    const Case cases[]{
        {"а находил в основном щебень.", "а находил в", {U"а находил", U"в основном", U"щебень."}},
        {"растёт и вкусно ли это с маслом.", "растёт и вкусно ли это с", {U"растёт и вкусно ли это", U"с маслом."}},
        {"всего за 1 единицу силы. С рубином в руках",
         "всего за 1 единицу силы. С",
         {U"всего за 1 единицу силы.", U"С рубином в руках"}},
        {"Переправляйтесь только на плывущем бревне",
         "Переправляйтесь только на",
         {U"Переправляйтесь только", U"на плывущем бревне"}},
        // A run of short words goes on with the word after them, and brackets and capitals make no difference.
        {"скалы, а в болотах", "а в болотах", {U"скалы,", U"а в болотах"}},
        {"щебень (в основном)", "(в основном)", {U"щебень", U"(в основном)"}},
        {"Не спорьте. Но И В ряд", "Не спорьте. Но И В", {U"Не спорьте.", U"Но И В ряд"}},
        // Other words end a line as before: the pronoun, longer words that begin as a short one does, English.
        {"Зато я купил корабль", "Зато я", {U"Зато я", U"купил", U"корабль"}},
        {"кругл вдвое она", "кругл вдвое", {U"кругл вдвое", U"она"}},
        {"She is a cook", "She is a", {U"She is a", U"cook"}},
        // A line whose only blank comes after a short word is broken there all the same.
        {"в непереносимо", "в", {U"в", U"непереносимо"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(font.lines(c.text, font.width(c.widest) + 0.5), c.lines);
    }

    // A typed "#" is the sign, also beside a typed backslash, and breaks no line.
    for (const std::u32string typed : {U"RT/2026?x y#%", U"#", U"##", U"\\#", U"a\\"}) {
        SCOPED_TRACE(encode_utf8(typed));
        EXPECT_THAT(font.lines(as_typed(encode_utf8(typed)), 1000), testing::ElementsAre(typed));
    }
}

TEST(Canvas, ReportsMissingGlyphsAndTextOutOfItsBoxAlsoUndrawn) {
    Faults faults;
    Canvas canvas(nullptr, faults);
    canvas.check_texts = true;
    const Text_look look{.font = fonts::Font_text, .box = Rect::around({}, {30, 15})};
    canvas.text("fits", {}, look);
    canvas.text("does not fit", {}, look);
    canvas.text("猫", {}, look);
    EXPECT_THAT(faults.list(),
                testing::ElementsAre(testing::HasSubstr("leaves its box"), testing::HasSubstr("lacks 猫")));
}

} // namespace
} // namespace trail
