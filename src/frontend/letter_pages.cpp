/*
 * Draws a page of the letter: the sheet, its picture and as much of the text as has been typed. A
 * picture is a list of placed sprites worked out from a Motion, without drawing anything. That
 * lets draw_page show the present state while picture_course runs a copy of the motion ahead and
 * collects the areas it will cover. Motion::advance moves just the phases that the given page
 * uses.
 */
#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "frontend/letter.h"
#include "runtime/strings.h"

namespace trail {

namespace {

constexpr Vec2 text_origin{220, 100};
// The islands stand on the sea, which ends above the next-page marker.
constexpr Vec2 lit_beacon_place{430, 316};
constexpr Vec2 beacon_place{520, 315};

void write(Canvas& canvas, std::string_view text, Vec2 origin) {
    canvas.text(text, origin,
                {.font = fonts::Font_intro,
                 .colour = colours::script,
                 .wrap = {533, 30},
                 .align = Align{Across::left, Down::top},
                 .box = Rect{200, 90, 470, 300}});
}

constexpr double beacon_rate = 0.1;
constexpr double cloud_rate = 0.003;
constexpr double rocking_rate = 0.05;
constexpr double voyage_rate = 0.018;
constexpr double flight_rate = 0.01;

// Starts again at 0 instead of passing `end`, so the phase stays within 0 to `end`. With the
// flight's rate of 0.01 and an end of pi / 2, 1.57 is the last value before 0, which makes a loop
// of 158 steps.
void run_phase(double& phase, double rate, double end) {
    phase = phase + rate > end ? 0 : phase + rate;
}

} // namespace

// Takes the page number as an argument because the fold still paints the last page after `page`
// has moved beyond it.
void Intro2::draw_page(Canvas& canvas, int number) const {
    canvas.sprite(sprites::Letter_paper_spr, centre);
    for (const auto& [sprite, position, look] : picture(number, motion_))
        canvas.sprite(sprite, position, look);

    const std::string written = encode_utf8(std::u32string_view(text_).substr(0, letter));
    // By now text_ holds only the signature, so the first part is fetched again and written whole
    // above it.
    if (signing_) {
        write(canvas, text_of("Intro page5_1"), text_origin);
        write(canvas, written, {250, 340});
    } else {
        write(canvas, written, number == address ? Vec2{220, 160} : text_origin);
    }
    if (number != address)
        canvas.text(std::to_string(number) + "/5", {430, 384},
                    {.font = fonts::Font_intro, .colour = colours::script, .scale = 0.7, .align = Align{}});
}

// Sprites are listed from back to front, and all carry the opacity that the pen has reached. The
// address has no picture and gives an empty list.
std::vector<Intro2::Placed> Intro2::picture(int number, const Motion& motion) const {
    const double opacity = picture_alpha_;
    const double rocking = 3 * std::sin(motion.rocking);
    switch (number) {
    case 1:
        return {{sprites::Letter_islands_spr, centre, {.alpha = opacity}},
                {sprites::Letter_beacon_spr,
                 lit_beacon_place,
                 {.frame = motion.beacon_frame, .scale = 0.5, .alpha = opacity}}};
    case 2:
        return {{sprites::Menu_img8, {285, 302}, {.scale = 0.5, .angle = -13, .alpha = opacity}},
                {sprites::Menu_img9, {425, 298}, {.scale = 2.0 / 3, .alpha = opacity}},
                {sprites::Menu_img9_2, {560, 288}, {.scale = 0.4, .angle = 13, .alpha = opacity}}};
    case 3: {
        // Over one voyage the sprite goes from (280, 340) to (357, 308) and shrinks from 0.5 to
        // about 0.36, then starts again.
        const double sailed = std::sin(motion.voyage);
        std::vector<Placed> placed = seascape(motion);
        placed.push_back({sprites::Menu_img3,
                          centre + Vec2{-150, 100} + Vec2{77, -32} * sailed,
                          {.scale = 0.5 - sailed / 7, .angle = rocking, .alpha = opacity}});
        return placed;
    }
    case 4: {
        // The flight leads from (350, 240) to (470, 160) while the tilt goes from 0 to -10. The
        // sum of sine and cosine makes the scale swell from about 0.59 to 0.81 halfway and fall
        // back.
        const double out = std::sin(motion.flight);
        const double back = std::cos(motion.flight);
        std::vector<Placed> placed = seascape(motion);
        placed.push_back(
            {sprites::Menu_img3, centre + Vec2{-100, 80}, {.scale = 0.389, .angle = rocking, .alpha = opacity}});
        placed.push_back({sprites::Menu_img1,
                          centre + Vec2{-100, 100} + Vec2{140, -180} * out + Vec2{20, -100} * back,
                          {.scale = 1.0 / 15 + (out + back) / 1.9, .angle = 10 * back - 10, .alpha = opacity}});
        return placed;
    }
    case last_page: return {{sprites::Gru_spr, centre + Vec2{140, -50}, {.scale = 0.5, .alpha = opacity}}};
    }
    return {};
}

std::vector<Intro2::Placed> Intro2::seascape(const Motion& motion) const {
    const double opacity = picture_alpha_;
    // The clouds drift in opposite directions. The phase restarts after pi on page 3 and after 2
    // pi on page 4; the sine is 0 at both, so the drift is back at 50 and the clouds do not jump.
    const double drift = 50 - 100 * std::sin(motion.cloud);
    return {{sprites::Menu_back22, centre, {.scale = 0.5, .alpha = opacity}},
            {sprites::Menu_img4, beacon_place, {.frame = motion.beacon_frame, .scale = 0.5, .alpha = opacity}},
            {sprites::Cloud_spr, centre + Vec2{drift, -12}, {.scale = 0.7, .alpha = opacity}},
            {sprites::Cloud_spr, centre + Vec2{-drift, -26}, {.frame = 1, .scale = 0.7, .alpha = opacity}}};
}

std::vector<Area> Intro2::picture_course() const {
    std::vector<Area> areas;
    if (page > last_page)
        return areas;
    // Twice the slowest loop, the clouds' on the fourth page: from wherever it stands, through its end and round again,
    // so that every motion has passed through each of its places.
    const int steps = static_cast<int>(std::ceil(2 * 2 * pi / cloud_rate));
    // A copy, so that looking ahead leaves the shown picture alone. The loop includes its last
    // step: 4189 steps give 4190 pictures, the first being the present one.
    Motion motion = motion_;
    for (int step = 0; step <= steps; ++step) {
        for (const auto& [sprite, position, look] : picture(page, motion))
            areas.push_back(drawn_area(sprite, position, look));
        motion.advance(page);
    }
    return areas;
}

Area Intro2::parchment_area() {
    return drawn_area(sprites::Letter_paper_spr, centre);
}

// Other pages leave the phases as they are. Rocking needs no end, since only its sine is used.
void Intro2::Motion::advance(int page) {
    if (page == 1 || page == 3 || page == 4)
        beacon_frame += beacon_rate;
    if (page == 3) {
        run_phase(cloud, cloud_rate, pi);
        run_phase(voyage, voyage_rate, pi / 2);
        rocking += rocking_rate;
    } else if (page == 4) {
        run_phase(cloud, cloud_rate, 2 * pi);
        run_phase(flight, flight_rate, pi / 2);
        rocking += rocking_rate;
    }
}

} // namespace trail
