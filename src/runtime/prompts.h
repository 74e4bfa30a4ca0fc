#pragma once

#include "runtime/platform.h"

#include <deque>

namespace trail {

/// A system dialog as it is shown inside the window. Its places are window coordinates; its look is the game's.
struct Prompt {
    enum class Kind { text, number, file, yes_no, message };

    int id;
    Kind kind;
    std::string text;
    std::string entry; ///< what has been typed
    /// The default entry stands ready, as if selected: the first key typed or erased replaces it whole.
    bool preset_ready = false;

    bool has_entry() const { return kind == Kind::text || kind == Kind::number || kind == Kind::file; }
    bool can_refuse() const { return kind != Kind::message; }

    Rect accept_button() const { return Rect::around({can_refuse() ? 490.0 : 400.0, 336}, {76, 25}); }
    static constexpr Rect refuse_button = Rect::around({310, 336}, {76, 25});
};

/// The system dialogs of a platform that has none of its own: a queue of prompts, of which the first takes all input.
class Prompts final : public System_dialogs {
public:
    enum class Editing_key { accept, refuse, erase };

    int ask_text(const std::string& prompt, const std::string& preset) override;
    int ask_number(const std::string& prompt, int preset) override;
    int ask_yes_no(const std::string& question) override;
    int ask_file(const std::string& filter) override;
    void show_message(const std::string& message) override;

    /// Null when none is open.
    const Prompt* current() const { return open_.empty() ? nullptr : &open_.front(); }

    // Input for the current prompt.
    void press(Vec2 point) { pressed_at_ = point; }
    void release(Vec2 point);
    void type(std::string_view text);
    void key(Editing_key key);

    /// Moves the answers given since the last call into `notices`.
    void collect(std::vector<Notice>& notices);

private:
    int open(Prompt::Kind kind, std::string text, std::string entry = "");
    void close(bool confirmed);

    std::deque<Prompt> open_;
    std::vector<Notice> answers_;
    std::optional<Vec2> pressed_at_;
    int last_id_ = 0;
};

} // namespace trail
