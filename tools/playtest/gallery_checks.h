// What the gallery holds against a picture, and against the files and texts that the pictures come from. Each check
// files what it finds under the picture that showed it; a new check of a picture goes beside the others here.
#pragma once

#include "runtime/world.h"

#include <map>
#include <string>

namespace trail {

class Game;
class MessageBox;
class Overlay;

namespace gallery {

/// What went wrong, each with the first picture that showed it.
class Problems {
public:
    void add(std::string text, std::string where = {}) { found_.emplace(std::move(text), std::move(where)); }
    bool empty() const { return found_.empty(); }
    std::size_t size() const { return found_.size(); }
    /// One line each on the standard output.
    void print() const;

private:
    std::map<std::string, std::string> found_;
};

// Checks of the picture just drawn

/// What one drawer sets out to be read or seen keeps clear of the rest of its own, and a floating label of everything.
void check_overlaps(World& world, Problems& problems, const std::string& where);
/// What a lesson page or a hint bubble shows keeps clear of the figures of the top bar, drawn in the frame or in the
/// still picture under a page.
void check_top_bar(World& world, Problems& problems, const std::string& where);
/// The captions of a dialog's controls stand on its parchment.
void check_captions(World& world, const MessageBox& box, Problems& problems, const std::string& where);
/// Nothing that stops the game stands but the box pictured, if any.
void check_boxes(World& world, const Overlay* pictured, Problems& problems, const std::string& where);
/// The price of a book read floats in the top bar's panel, clear of its rim.
void check_price(World& world, Problems& problems, const std::string& where);
/// Once a page of the letter is finished, its next-page marker stands on the parchment, and the page's picture keeps
/// clear of the marker, and by a margin of the text, at every step of its motion.
void check_letter_page(World& world, Problems& problems, const std::string& where);

// What is checked without drawing

/// Every sprite's frames lie in pictures that are there, and every sound is there and sounds.
void check_files(const std::string& content, Problems& problems);
/// Both text tables have the same keys, and every letter of the game's is in the fonts that set running text.
void check_tables(Game& game, const std::string& language, Problems& problems);
/// Every font's "…" shows three dots apart on its page.
void check_glyphs(const std::string& content, Problems& problems);

} // namespace gallery
} // namespace trail
