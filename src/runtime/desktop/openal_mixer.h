#pragma once

#include "runtime/audio.h"

#include <memory>
#include <string>

namespace trail {

/// Plays the voices through OpenAL. Effects are decoded once and kept; music is decoded as it plays. A sound that is
/// stopped, or replaced on its voice, dies away over a few milliseconds rather than clicking.
class Openal_mixer final : public Mixer {
public:
    enum class Output {
        device,
        capture, ///< nothing is heard; capture() renders the mix
    };
    static constexpr int capture_rate = 44100;

    /// Null when there is no sound device.
    static std::unique_ptr<Openal_mixer> open(std::string content_folder, Output output = Output::device);
    ~Openal_mixer() override;

    void start(int voice, Sound sound, bool looping, double gain, double pitch) override;
    void adjust(int voice, double gain, double pitch) override;
    void stop(int voice) override;

    /// Keeps the music supplied; call it every frame.
    void feed();
    /// The next samples of the mix, left and right in turn.
    std::vector<float> capture(int sample_pairs);

private:
    struct State;

    explicit Openal_mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace trail
