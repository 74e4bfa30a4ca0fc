/*
 * Queues questions and lets the player answer them one at a time. The asking methods return an id
 * at once through open; input then edits or closes the front prompt, and close stores an answer
 * that waits for collect. release, type and key use the front without checking, so they may be
 * called only while current() is not null.
 */
#include "runtime/prompts.h"

#include "runtime/strings.h"

#include <utility>

namespace trail {

int Prompts::ask_text(const std::string& prompt, const std::string& preset) {
    return open(Prompt::Kind::text, prompt, preset);
}

int Prompts::ask_number(const std::string& prompt, int preset) {
    return open(Prompt::Kind::number, prompt, std::to_string(preset));
}

int Prompts::ask_yes_no(const std::string& question) {
    return open(Prompt::Kind::yes_no, question);
}

// Puts the description and the pattern on lines of their own.
int Prompts::ask_file(const std::string& filter) {
    return open(Prompt::Kind::file, join(split(filter, '|'), "\n"));
}

// The id is dropped, because close gives no answer for a message.
void Prompts::show_message(const std::string& message) {
    open(Prompt::Kind::message, message);
}

int Prompts::open(Prompt::Kind kind, std::string text, std::string entry) {
    // A number always has a default, so even "0" stands ready to be replaced.
    const bool preset = !entry.empty();
    open_.push_back({++last_id_, kind, std::move(text), std::move(entry), preset});
    return last_id_;
}

void Prompts::close(bool confirmed) {
    // The answer must be built before pop_front, which destroys the prompt it reads.
    if (const Prompt& prompt = open_.front(); prompt.kind != Prompt::Kind::message)
        answers_.push_back(Dialog_answer{prompt.id, confirmed, confirmed ? prompt.entry : ""});
    open_.pop_front();
}

void Prompts::release(Vec2 point) {
    // The press is used up whatever happens, so it cannot count again for the next prompt. Press
    // and release must hit the same button; sliding off it cancels the tap.
    const auto pressed_at = std::exchange(pressed_at_, std::nullopt);
    const auto tapped = [&](Rect button) {
        return pressed_at && button.contains(*pressed_at) && button.contains(point);
    };
    if (tapped(open_.front().accept_button()))
        close(true);
    else if (open_.front().can_refuse() && tapped(Prompt::refuse_button))
        close(false);
}

void Prompts::type(std::string_view text) {
    Prompt& prompt = open_.front();
    std::u32string entry = decode_utf8(prompt.entry);
    // Limits count characters, not bytes. Nine digits, at most 999999999, fit a 32-bit int.
    const std::size_t limit = prompt.kind == Prompt::Kind::file ? 1024 : prompt.kind == Prompt::Kind::number ? 9 : 40;
    for (const char32_t code : decode_utf8(text)) {
        // The space bar that was held to ask for a name must not begin it.
        const bool begins = prompt.preset_ready || entry.empty();
        const bool wanted = prompt.kind == Prompt::Kind::number ? code >= U'0' && code <= U'9'
                                                                : code > U' ' || (code == U' ' && !begins);
        if (!prompt.has_entry() || !wanted)
            continue;
        // Only an accepted character replaces the default: with "10" ready, typing "25" clears it
        // at the 2 and then appends the 5.
        if (std::exchange(prompt.preset_ready, false))
            entry.clear();
        if (entry.size() < limit)
            entry += code;
    }
    prompt.entry = encode_utf8(entry);
}

void Prompts::key(Editing_key key) {
    if (key != Editing_key::erase)
        return close(key == Editing_key::accept);
    Prompt& prompt = open_.front();
    // Decoding first lets one erase remove a whole character, even one of several bytes.
    std::u32string entry = decode_utf8(prompt.entry);
    if (std::exchange(prompt.preset_ready, false))
        entry.clear();
    else if (!entry.empty())
        entry.pop_back();
    prompt.entry = encode_utf8(entry);
}

void Prompts::collect(std::vector<Notice>& notices) {
    notices.insert(notices.end(), answers_.begin(), answers_.end());
    answers_.clear();
}

} // namespace trail
