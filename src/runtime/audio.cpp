/*
 * Keeps its own account of which sounds are playing and for how long, and passes each change on to
 * the mixer if there is one. Settings are kept per sound and voices refer to them by index;
 * advance() must run once a frame to move fades along and to free voices whose time is up.
 */
#include "runtime/audio.h"

#include "runtime/geometry.h"

#include <algorithm>
#include <climits>

namespace trail {

// Settings are added but never removed or reordered, so the index stays valid in a Voice even when
// the vector grows and moves its elements.
std::size_t Audio::setting_index(Sound sound) {
    const auto index =
        static_cast<std::size_t>(std::ranges::find(settings_, sound, &Setting::sound) - settings_.begin());
    if (index == settings_.size())
        settings_.push_back({sound});
    return index;
}

Audio::Setting Audio::setting_of(Sound sound) const {
    const auto found = std::ranges::find(settings_, sound, &Setting::sound);
    return found == settings_.end() ? Setting{sound} : *found;
}

// A free voice ranks as INT_MIN and so is chosen before any taken one. If all are taken and the
// lowest priority is 5, a sound of 5 replaces it and one of 4 is dropped, without being counted in
// times_played.
void Audio::start(Sound sound, int priority, bool looping) {
    const auto rank = [](const std::optional<Voice>& voice) { return voice ? voice->priority : INT_MIN; };
    const auto voice = std::ranges::min_element(voices_, {}, rank);
    if (rank(*voice) > priority)
        return;
    const std::size_t index = setting_index(sound);
    Setting& setting = settings_[index];
    ++setting.times_played;
    *voice = Voice{index, priority, looping, sound.data().seconds};
    if (mixer_)
        mixer_->start(static_cast<int>(voice - voices_.begin()), sound, looping, setting.gain, setting.pitch);
}

void Audio::silence(std::optional<Voice>& voice) {
    // The voice's number is its offset in the array, so the argument must be an element of voices_
    // and not a copy.
    if (voice && mixer_)
        mixer_->stop(static_cast<int>(&voice - voices_.data()));
    voice.reset();
}

void Audio::stop(Sound sound) {
    for (auto& voice : voices_)
        if (voice && settings_[voice->setting].sound == sound)
            silence(voice);
}

void Audio::stop_all() {
    for (auto& voice : voices_)
        silence(voice);
}

bool Audio::is_playing(Sound sound) const {
    return std::ranges::any_of(voices_,
                               [&](const auto& voice) { return voice && settings_[voice->setting].sound == sound; });
}

void Audio::set_gain(Sound sound, double gain, int fade_milliseconds) {
    const std::size_t index = setting_index(sound);
    Setting& setting = settings_[index];
    setting.fade_target = gain;
    // Rounds down to whole frames, so a fade shorter than one frame takes effect at once. A new
    // call also replaces a fade still under way.
    setting.fade_frames = fade_milliseconds * frames_per_second / 1000;
    if (setting.fade_frames == 0) {
        setting.gain = gain;
        apply(index);
    }
}

void Audio::set_pitch(Sound sound, double pitch) {
    const std::size_t index = setting_index(sound);
    settings_[index].pitch = pitch;
    apply(index);
}

double Audio::gain(Sound sound) const {
    return setting_of(sound).gain;
}

double Audio::pitch(Sound sound) const {
    return setting_of(sound).pitch;
}

int Audio::times_played(Sound sound) const {
    return setting_of(sound).times_played;
}

void Audio::apply(std::size_t setting) {
    for (std::size_t i = 0; mixer_ && i < voices_.size(); ++i)
        if (voices_[i] && voices_[i]->setting == setting)
            mixer_->adjust(static_cast<int>(i), settings_[setting].gain, settings_[setting].pitch);
}

void Audio::advance() {
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        if (Setting& setting = settings_[i]; setting.fade_frames > 0) {
            // Dividing what is left by the frames left gives a straight line that ends on the
            // target. From 1 to 0 in 4 frames: 0.75, 0.5, 0.25, 0.
            setting.gain += (setting.fade_target - setting.gain) / setting.fade_frames--;
            apply(i);
        }
    }
    for (auto& voice : voices_) {
        if (!voice || voice->looping)
            continue;
        // Pitch sets how fast the length is used up: at pitch 2 a sound counts as playing for half
        // its time.
        voice->seconds_left -= settings_[voice->setting].pitch / frames_per_second;
        if (at_most(voice->seconds_left, 0))
            voice.reset(); // the device lets its last moment ring out
    }
}

} // namespace trail
