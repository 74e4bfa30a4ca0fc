#include "assets/fonts.h"
#include "assets/sprites/director.h"
#include "director/state/texts.h"
#include "runtime/canvas.h"
#include "runtime/desktop/sdl_renderer.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <gmock/gmock.h>

#include <set>
#include <span>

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

/// A text wrapped just wider than its part `widest`, and the lines that it must be set in.
struct Line_case {
    const char* text;
    const char* widest;
    std::vector<std::u32string> lines;
};

void expect_lines(const Font& font, std::span<const Line_case> cases) {
    for (const Line_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(font.lines(c.text, font.width(c.widest) + 0.5), c.lines);
    }
}

TEST(Font, KeepsAShortRussianWordWithTheNextOneAndATypedTextOnOneLine) {
    const Font font = fonts::Font_text;
    const Line_case cases[]{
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
        // The prepositions of three letters too.
        {"Дирижабль улетел без вас.", "Дирижабль улетел без", {U"Дирижабль улетел", U"без вас."}},
        {"место для пяти. Под его тяжестью", "место для пяти. Под", {U"место для пяти.", U"Под его тяжестью"}},
        {"выберите книгу «для героя»", "выберите книгу «для", {U"выберите книгу", U"«для героя»"}},
        {"Всё решится ПРИ вас", "Всё решится ПРИ", {U"Всё решится", U"ПРИ вас"}},
        // Other words end a line as before: the pronoun, longer words that begin as a short one does, English.
        {"Зато я купил корабль", "Зато я", {U"Зато я", U"купил", U"корабль"}},
        {"кругл вдвое она", "кругл вдвое", {U"кругл вдвое", U"она"}},
        {"The Doctor is a good cook", "The Doctor is a", {U"The Doctor is a", U"good cook"}},
        // A line whose only blank comes after a short word is broken there all the same.
        {"в непереносимо", "в", {U"в", U"непереносимо"}},
    };
    expect_lines(font, cases);

    // A typed "#" is the sign, also beside a typed backslash, and breaks no line.
    for (const std::u32string typed : {U"RT/2026?x y#%", U"#", U"##", U"\\#", U"a\\"}) {
        SCOPED_TRACE(encode_utf8(typed));
        EXPECT_THAT(font.lines(as_typed(encode_utf8(typed)), 1000), testing::ElementsAre(typed));
    }
}

TEST(Font, KeepsAFigureWithItsWordAndEndsNoParagraphInAWordAlone) {
    const Font font = fonts::Font_text;
    const Line_case cases[]{
        // A figure goes with what it counts, and "единиц…" with its "сил"; a sign after either ends the phrase.
        {"The rune gives 1 strength", "The rune gives 1", {U"The rune gives", U"1 strength"}},
        {"Он ответит за 2 секунды", "Он ответит за 2", {U"Он ответит", U"за 2 секунды"}},
        {"Она стоит 3 единицы сил.", "Она стоит 3 единицы", {U"Она стоит", U"3 единицы сил."}},
        {"Брось 3, потом", "Брось 3,", {U"Брось 3,", U"потом"}},
        {"нужно 5 единиц. Иначе", "нужно 5 единиц.", {U"нужно 5 единиц.", U"Иначе"}},
        // A paragraph's last word alone takes the word before it, with what clings to that word, where both fit.
        {"aaaa bbbb cc dd", "aaaa bbbb cc", {U"aaaa bbbb", U"cc dd"}},
        {"It costs 5 strength today.", "It costs 5 strength", {U"It costs", U"5 strength today."}},
        {"aaaa bbbb cc dd#ee", "aaaa bbbb cc", {U"aaaa bbbb", U"cc dd", U"ee"}},
        // But not where the line before would keep one word, nor where the two words are too wide together.
        {"aaaaaaa bb cc", "aaaaaaa bb", {U"aaaaaaa bb", U"cc"}},
        {"aa bb cccccccc dddddddd", "aa bb cccccccc", {U"aa bb cccccccc", U"dddddddd"}},
    };
    expect_lines(font, cases);
}

/// Whether a reader expects the word to stay with the next one: a Russian preposition, conjunction or negation of up
/// to three letters, a figure, or "единиц…", in any case and behind an opening bracket or quote.
bool clings(std::u32string_view word) {
    static const std::set<std::u32string> short_words{
        U"а",  U"в",  U"и",  U"к",  U"о",  U"с",  U"у",  U"во",  U"да",  U"до",  U"за",  U"из",  U"ко", U"на",
        U"не", U"ни", U"но", U"об", U"от", U"по", U"со", U"без", U"для", U"над", U"под", U"при", U"про"};
    word.remove_prefix(std::min(word.find_first_not_of(U"(«„“\"'"), word.size()));
    std::u32string lower;
    for (const char32_t code : word)
        lower += code >= U'А' && code <= U'Я' ? code + 0x20 : code == U'Ё' ? U'ё' : code;
    const auto figure = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    const auto letter = [](char32_t code) { return (code >= U'а' && code <= U'я') || code == U'ё'; };
    return short_words.contains(lower) || (!lower.empty() && std::ranges::all_of(lower, figure)) ||
           (lower.starts_with(U"единиц") && std::ranges::all_of(lower, letter));
}

/// The words of a line as split at its blanks.
std::vector<std::u32string_view> words_of(std::u32string_view line) {
    std::vector<std::u32string_view> words;
    for (std::size_t start = 0;;) {
        const std::size_t blank = line.find(U' ', start);
        words.push_back(line.substr(start, blank - start));
        if (blank == std::u32string_view::npos)
            return words;
        start = blank + 1;
    }
}

/// Whether the line holds a blank after a word that does not cling to the next one.
bool breakable(std::u32string_view line) {
    const auto words = words_of(line);
    return std::any_of(words.begin(), words.end() - 1, [](std::u32string_view word) { return !clings(word); });
}

// Every shipped text in both languages at wraps from 120 to 900 units: no line ends in a word that clings to the next
// one unless it has no other blank; a paragraph's last line is no word alone where the word before it, with what
// clings to that word, could join it and leave two words behind; and that move changes only the last two lines, so
// the paragraph has as many lines as it would have without it, none wider than the wrap. Those lines are found by
// setting the paragraph with a word after it that is wider than the wrap, which its last line cannot take.
TEST(Font, SetsEveryShippedTextAsATypesetterWouldAtEveryWidth) {
    const Font font = fonts::Font_text;
    Faults faults;
    Texts texts(find_content_folder() + "/text", faults);
    const std::string too_wide(200, 'W');
    for (const char* language : {"en", "ru"}) {
        texts.fill(language);
        std::set<std::string> clinging_ends, lone_words, other_lines;
        for (const auto& [key, text] : texts.all()) {
            const std::vector<std::string> paragraphs = split(text, '#');
            // A text's own "#" ends a line too.
            for (std::size_t paragraph = 0; paragraph + 1 < paragraphs.size(); ++paragraph)
                if (clings(words_of(decode_utf8(paragraphs[paragraph])).back()))
                    clinging_ends.insert(key);
            for (const std::string& paragraph : paragraphs)
                for (double wrap = 120; wrap <= 900; wrap += 7) {
                    const std::vector<std::u32string> lines = font.lines(paragraph, wrap);
                    for (std::size_t line = 0; line < lines.size(); ++line) {
                        if (line + 1 < lines.size() && clings(words_of(lines[line]).back()) && breakable(lines[line]))
                            clinging_ends.insert(key);
                        if (font.line_width(lines[line]) > wrap && words_of(lines[line]).size() > 1)
                            other_lines.insert(key);
                    }
                    if (const std::size_t count = lines.size(); count > 1 && words_of(lines.back()).size() == 1) {
                        const std::u32string_view before = lines[count - 2];
                        const auto words = words_of(before);
                        std::size_t taken = words.size() - 1; // the words that would go down begin here
                        while (taken > 0 && clings(words[taken - 1]))
                            --taken;
                        const std::u32string joined =
                            std::u32string(before.substr(words[taken].data() - before.data())) + U' ' + lines.back();
                        if (taken > 1 && font.line_width(joined) <= wrap)
                            lone_words.insert(key);
                    }
                    std::vector<std::u32string> greedy = font.lines(paragraph + ' ' + too_wide, wrap);
                    greedy.pop_back();
                    const std::size_t kept = lines.size() - std::min<std::size_t>(lines.size(), 2);
                    if (!clings(words_of(greedy.back()).back()) &&
                        (greedy.size() != lines.size() ||
                         !std::equal(lines.begin(), lines.begin() + kept, greedy.begin()) ||
                         !greedy[kept].starts_with(lines[kept])))
                        other_lines.insert(key);
                }
        }
        EXPECT_THAT(clinging_ends, testing::IsEmpty()) << clinging_ends.size() << " texts in " << language;
        EXPECT_THAT(lone_words, testing::IsEmpty()) << lone_words.size() << " texts in " << language;
        EXPECT_THAT(other_lines, testing::IsEmpty()) << other_lines.size() << " texts in " << language;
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
