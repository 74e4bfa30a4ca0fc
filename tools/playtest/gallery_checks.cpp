// The checks of a picture just drawn: its boxes, the margins of its texts, what overlaps, its dialog's captions and
// the letter's marker.

#include "playtest/gallery_checks.h"

#include "dialogs/hint_bubble.h"
#include "dialogs/labels.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "dialogs/panel.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutor_box.h"
#include "director/controller.h"
#include "frontend/english_box.h"
#include "frontend/letter.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace trail::gallery {

void Problems::print() const {
    for (const auto& [problem, where] : found_)
        std::printf("%s%s\n", problem.c_str(), where.empty() ? "" : (" (" + where + ")").c_str());
}

/// A text, a number in digits or a figure keeps clear of the rest of its own drawer's; the copies of a text that make
/// its shadow or its outline lie under it. A floating label, which comes over whatever stands at its place, keeps
/// clear of everything. Where two drawers meet otherwise, the later one may well hide the first under its own ground,
/// which the texts do not tell.
void check_overlaps(World& world, Problems& problems, const std::string& where) {
    std::set<int> labels;
    for (const Inscription* label : world.including_inactive<Inscription>())
        labels.insert(label->id());
    const std::vector<Drawn_text>& drawn = world.canvas.texts_of_last_frame();
    for (auto under = drawn.begin(); under != drawn.end(); ++under)
        for (auto over = under + 1; over != drawn.end(); ++over) {
            const bool own = under->drawer == over->drawer;
            const bool checked =
                own ? under->text != over->text : labels.contains(under->drawer) || labels.contains(over->drawer);
            if (checked && under->inked.touches(over->inked))
                problems.add('"' + over->text + "\" covers \"" + under->text + '"', where);
        }
}

namespace {

/// A number, or numbers with signs between them such as "8/10", without a word.
bool is_figure(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return std::ranges::any_of(text, digit) && std::ranges::all_of(text, [&](char c) {
               return digit(c) || std::string_view(" /+-:%").find(c) != std::string_view::npos;
           });
}

} // namespace

/// The top bar of the map, the library and the shop, and the director's head-up display in a level, show figures that
/// a page may point at, such as the hero's force: an arrow that points at one must leave it to be read. Under a page
/// they stand in its still picture.
void check_top_bar(World& world, Problems& problems, const std::string& where) {
    std::set<int> bars, pages;
    for (const English_box* bar : world.including_inactive<English_box>())
        bars.insert(bar->id());
    for (const Controller* director : world.including_inactive<Controller>())
        bars.insert(director->id());
    for (const Tutor_box_freeze* page : world.including_inactive<Tutor_box_freeze>())
        pages.insert(page->id());
    for (const Tutor_box_unfreeze* bubble : world.including_inactive<Tutor_box_unfreeze>())
        pages.insert(bubble->id());
    if (pages.empty())
        return;
    std::vector<const Drawn_text*> figures;
    const auto take_figures = [&](const std::vector<Drawn_text>& drawn) {
        for (const Drawn_text& figure : drawn)
            if (bars.contains(figure.drawer) && is_figure(figure.text))
                figures.push_back(&figure);
    };
    const std::vector<Drawn_text>& drawn = world.canvas.texts_of_last_frame();
    take_figures(drawn);
    for (const Overlay* box : world.including_inactive<Overlay>())
        take_figures(box->read_in_picture());
    for (const Drawn_text& shown : drawn)
        if (pages.contains(shown.drawer))
            for (const Drawn_text* figure : figures)
                if (shown.inked.touches(figure->inked))
                    problems.add('"' + shown.text + "\" covers the top bar's \"" + figure->text + '"', where);
}

/// The captions of the cog, the switch, the sliders and the flags must not reach the dialog's boards even where each
/// keeps to its own box. Its controls are those made after it: the menu's cog, which stays awake over any dialog of
/// the menu, stands on the menu.
void check_captions(World& world, const MessageBox& box, Problems& problems, const std::string& where) {
    std::set<int> controls;
    for (const Dialog_control& control : world.all<Dialog_control>())
        if (control.id() > box.id())
            controls.insert(control.id());
    const Rect parchment = parchment_area.moved(box.position).widened(1);
    for (const Drawn_text& drawn : world.canvas.texts_of_last_frame())
        if (controls.contains(drawn.drawer) && !parchment.contains(drawn.covered))
            problems.add('"' + drawn.text + "\" leaves the parchment of its dialog", where);
}

/// A loss screen or another dialog would hide what the picture is for.
void check_boxes(World& world, const Overlay* pictured, Problems& problems, const std::string& where) {
    for (const Overlay* box : world.including_inactive<Overlay>())
        if (box != pictured)
            problems.add(dynamic_cast<const Big_monkey*>(box)
                             ? "a loss screen stands over the picture"
                             : "the box " + type_name(*box) + " stands over the picture",
                         where);
}

void check_price(World& world, Problems& problems, const std::string& where) {
    constexpr double rim_margin = 2;
    const Inscription* label = world.first<Inscription>();
    if (!label)
        return problems.add("the price does not show", where);
    for (const Drawn_text& drawn : world.canvas.texts_of_last_frame())
        if (drawn.drawer == label->id() &&
            !English_box::inside_panel(drawn.inked.box().moved(-world.view.origin()), rim_margin))
            problems.add('"' + drawn.text + "\" reaches the rim of the top bar's panel", where);
}

/// The arrow that asks for a press is no part of the picture: where it stood on the sea, it read as the picture's own.
/// The picture keeps below the text the room that the pages of four lines leave it at rest, wherever its motion takes
/// it: the airship, which climbs as it flies, came within a hair of the text of the fourth page.
void check_letter_page(World& world, Problems& problems, const std::string& where) {
    constexpr double text_margin = 7;    ///< from the box around the letters of a text
    constexpr double parchment_edge = 2; ///< the sheet's torn rim
    const Intro2* letter = world.first<Intro2>();
    if (!letter)
        return problems.add("the letter is not there", where);
    const std::string page =
        letter->page == Intro2::address ? "the letter's address" : "the letter's page " + std::to_string(letter->page);
    const Area marker = letter->marker_area();
    if (marker.empty())
        return problems.add("the letter's next-page marker does not show", where);
    if (!Intro2::parchment_area().box().widened(-parchment_edge).contains(marker.box()))
        problems.add("the next-page marker of " + page + " leaves the parchment", where);
    std::vector<Area> texts;
    for (const Drawn_text& drawn : world.canvas.texts_of_last_frame())
        if (drawn.drawer == letter->id())
            texts.push_back(drawn.inked);
    bool on_marker = false;
    double closest = text_margin;
    for (const Area& sprite : letter->picture_course()) {
        on_marker = on_marker || sprite.touches(marker);
        for (const Area& text : texts)
            closest = std::min(closest, sprite.distance_to(text));
    }
    if (on_marker)
        problems.add("the next-page marker stands on the picture of " + page, where);
    if (closest < text_margin) {
        char found[80];
        std::snprintf(found, sizeof found, " comes within %.1f of its text, closer than %.0f", closest, text_margin);
        problems.add("the picture of " + page + found, where);
    }
}

} // namespace trail::gallery
