#pragma once

#include "runtime/sound.h"

#include <array>
#include <optional>
#include <vector>

namespace trail {

inline constexpr int voice_count = 48;

/// What Audio needs of a sound device: numbered voices.
class Mixer {
public:
    virtual ~Mixer() = default;

    /// Replaces what the voice was playing. Throws a Fatal_error for a missing or damaged file.
    virtual void start(int voice, Sound sound, bool looping, double gain, double pitch) = 0;
    virtual void adjust(int voice, double gain, double pitch) = 0;
    virtual void stop(int voice) = 0;
};

/// Plays sounds. Gain and pitch belong to a sound: they reach what is playing and last until they are set again.
/// A sound counts as playing for its length in frames, with or without a device.
class Audio {
public:
    explicit Audio(Mixer* mixer) : mixer_(mixer) {}

    /// With all voices taken, the sound replaces the one of the lowest priority unless that is higher than its own.
    void play(Sound sound, int priority) { start(sound, priority, false); }
    void loop(Sound sound, int priority) { start(sound, priority, true); }
    void stop(Sound sound);
    void stop_all();
    bool is_playing(Sound sound) const;

    void set_gain(Sound sound, double gain, int fade_milliseconds = 0);
    void set_pitch(Sound sound, double pitch);
    double gain(Sound sound) const;
    double pitch(Sound sound) const;
    /// How often the sound has been started.
    int times_played(Sound sound) const;

    /// One frame passes.
    void advance();

private:
    struct Setting {
        Sound sound;
        double gain = 1;
        double pitch = 1;
        double fade_target = 1;
        int fade_frames = 0;
        int times_played = 0;
    };
    struct Voice {
        std::size_t setting;
        int priority;
        bool looping;
        double seconds_left;
    };

    void start(Sound sound, int priority, bool looping);
    void silence(std::optional<Voice>& voice);
    std::size_t setting_index(Sound sound);
    Setting setting_of(Sound sound) const;
    void apply(std::size_t setting);

    Mixer* mixer_;
    std::vector<Setting> settings_;
    std::array<std::optional<Voice>, voice_count> voices_;
};

} // namespace trail
