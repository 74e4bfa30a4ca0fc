/*
 * Tests sound playback on two levels. With no mixer, Audio keeps time by its advance calls alone,
 * so lengths and voice priorities can be checked as plain frame counts. Mix_test attaches a mixer
 * that captures its output, and measures loudness, pitch and clicks in the samples; there each
 * frame is a feed, a capture of one frame's worth of sound and an advance, in that order.
 */
#include "assets/sounds.h"
#include "runtime/desktop/openal_mixer.h"
#include "runtime/files.h"
#include "runtime/geometry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trail {
namespace {

// Counts the advances until the sound ends. The loop has no limit of its own, so the sound must be
// one that stops.
int frames_until_silent(Audio& audio, Sound sound) {
    int frames = 0;
    for (; audio.is_playing(sound); ++frames)
        audio.advance();
    return frames;
}

TEST(Audio, ASoundPlaysForItsLengthAtItsPitchWithoutADevice) {
    const Sound_data two_seconds{"test", "", 2, false};
    const Sound sound(&two_seconds);
    Audio audio(nullptr);
    audio.play(sound, 1);
    // Two seconds at 30 frames a second make 60 frames; at pitch 1.5 that is 60 / 1.5 = 40.
    EXPECT_EQ(frames_until_silent(audio, sound), 60);
    audio.set_pitch(sound, 1.5);
    audio.play(sound, 1);
    EXPECT_EQ(frames_until_silent(audio, sound), 40);
}

TEST(Audio, WithAllVoicesTakenOnlyALesserSoundGivesWay) {
    Audio audio(nullptr);
    audio.loop(sounds::Main_music, 11);
    // Starts at 1 because the music holds a voice already. With all taken, priority 4 is below
    // everything playing and is dropped, while 10 displaces a jump of 6 and leaves the music at 11
    // alone.
    for (int i = 1; i < voice_count; ++i)
        audio.play(sounds::Jump1, 6);
    audio.play(sounds::Hit_sound, 4);
    audio.play(sounds::Yes1, 10);
    EXPECT_FALSE(audio.is_playing(sounds::Hit_sound));
    EXPECT_TRUE(audio.is_playing(sounds::Yes1));
    EXPECT_TRUE(audio.is_playing(sounds::Main_music));
}

/// Listens to the real mixer's output.
class Mix_test : public testing::Test {
protected:
    /// The loudness of each of the next frames.
    std::vector<double> listen(int frames) {
        std::vector<double> levels;
        for (; frames > 0; --frames) {
            mixer->feed();
            double energy = 0;
            const auto samples = mixer->capture(Openal_mixer::capture_rate / frames_per_second);
            for (const float sample : samples)
                energy += sample * sample;
            // The root mean square over the samples of both sides, so halving the gain halves the
            // level.
            levels.push_back(std::sqrt(energy / static_cast<double>(samples.size())));
            audio.advance();
        }
        return levels;
    }
    void play_alone(Sound sound) {
        audio.stop_all();
        // These two frames are thrown away, to let the sounds just stopped fade out before the
        // measuring starts. Frame 0 of the next recording is then the first of the new sound.
        listen(2);
        audio.play(sound, 1);
    }
    std::vector<double> listen_to(Sound sound, int frames) {
        play_alone(sound);
        return listen(frames);
    }
    /// The mix of both sides, sample by sample.
    std::vector<float> record(int frames) {
        std::vector<float> mono;
        for (; frames > 0; --frames) {
            mixer->feed();
            const auto samples = mixer->capture(Openal_mixer::capture_rate / frames_per_second);
            // Left and right samples alternate, so each pair gives one value and the result has
            // capture_rate values a second.
            for (std::size_t i = 0; i < samples.size(); i += 2)
                mono.push_back(samples[i] + samples[i + 1]);
            audio.advance();
        }
        return mono;
    }

    // The mixer must stay declared before audio, which takes its pointer on construction and is
    // destroyed first.
    std::unique_ptr<Openal_mixer> mixer = Openal_mixer::open(find_content_folder(), Openal_mixer::Output::capture);
    Audio audio{mixer.get()};
};

TEST_F(Mix_test, GainAndFadesReachWhatIsPlaying) {
    const auto full = listen_to(sounds::Main_music, 90);
    audio.set_gain(sounds::Main_music, 0.5);
    EXPECT_NEAR(listen_to(sounds::Main_music, 30)[20] / full[20], 0.5, 0.02);
    audio.set_gain(sounds::Main_music, 0, 1000);
    const auto fading = listen(60);
    // The fade begins after 30 frames of music, so its frame 15 is matched with frame 45 of the
    // full recording. Half of the 1000 ms fade has passed by then, which takes the gain from 0.5
    // to 0.25; by frame 40 the fade is over.
    EXPECT_NEAR(fading[15] / full[45], 0.25, 0.03);
    EXPECT_LT(fading[40], 1e-4);
}

TEST_F(Mix_test, FastForwardPitchShortensASound) {
    const auto audible_frames = [&] {
        return std::ranges::count_if(listen_to(sounds::Wolf_howl, 200), [](double level) { return level > 1e-3; });
    };
    const double normal = static_cast<double>(audible_frames());
    audio.set_pitch(sounds::Wolf_howl, 1.5);
    // Without this, a silent mixer would pass the next check with 0 against 0.
    EXPECT_GT(normal, 15);
    EXPECT_NEAR(static_cast<double>(audible_frames()), normal / 1.5, 2);
}

/// How often a second the wave crosses zero between the two moments, in seconds from its start.
double crossings_per_second(const std::vector<float>& wave, double from, double to) {
    const auto at = [](double moment) { return static_cast<std::size_t>(moment * Openal_mixer::capture_rate); };
    int crossings = 0;
    // Reads one sample past the last index, so the wave must reach beyond the moment `to`. A pure
    // tone crosses zero twice in a period: 600 crossings are 300 Hz.
    for (std::size_t i = at(from); i < at(to); ++i)
        crossings += (wave[i] < 0) != (wave[i + 1] < 0);
    return crossings / (to - from);
}

TEST_F(Mix_test, FastForwardPitchRaisesTheTone) {
    // The howl holds its note from about 0.4 to 1 second; at the higher pitch it gets there sooner.
    play_alone(sounds::Wolf_howl);
    const auto normal = record(60);
    audio.set_pitch(sounds::Wolf_howl, 1.5);
    play_alone(sounds::Wolf_howl);
    const auto hurried = record(60);
    const double tone = crossings_per_second(normal, 0.5, 0.9);
    EXPECT_GT(tone, 600);
    // Dividing the moments by 1.5 picks the same stretch of the howl, now at about 0.33 to 0.6
    // seconds.
    EXPECT_NEAR(crossings_per_second(hurried, 0.5 / 1.5, 0.9 / 1.5) / tone, 1.5, 0.03);
}

TEST_F(Mix_test, AStoppedSoundFallsSilentWithoutAClick) {
    play_alone(sounds::Wolf_howl);
    auto wave = record(15); // in the middle of its note
    const std::size_t stop = wave.size();
    audio.stop(sounds::Wolf_howl);
    const auto after = record(5);
    wave.insert(wave.end(), after.begin(), after.end());

    const auto loudest = [&](std::size_t from, std::size_t to) {
        return std::abs(*std::ranges::max_element(wave.begin() + from, wave.begin() + to, {},
                                                  [](float sample) { return std::abs(sample); }));
    };
    // Measures clicks by the second difference: 0 for a straight run such as 0.1, 0.2, 0.3, but 1
    // for a jump such as 0, 0, 1. It reads a neighbour on either side, so the range must keep
    // clear of both ends of the wave.
    const auto sharpest_bend = [&](std::size_t from, std::size_t to) {
        float sharpest = 0;
        for (std::size_t i = from; i < to; ++i)
            sharpest = std::max(sharpest, std::abs(wave[i + 1] - 2 * wave[i] + wave[i - 1]));
        return sharpest;
    };
    const std::size_t tenth = Openal_mixer::capture_rate / 10;
    EXPECT_LT(sharpest_bend(stop - 2, stop + 2), 1.5 * sharpest_bend(stop - tenth, stop - 2));
    // Still audible right after the stop, so the sound is faded and not cut. The 5 frames last
    // about 0.167 seconds and the final 0.1 must be silent, which leaves the fade some 0.067
    // seconds.
    EXPECT_GT(loudest(stop, stop + 50), 0.02);
    EXPECT_LT(loudest(wave.size() - tenth, wave.size()), 1e-4);
}

TEST_F(Mix_test, StreamedMusicLoopsWithoutAGap) {
    audio.loop(sounds::Level_music2, 11);
    // Listens 3 seconds past the end of the piece, so the last 4 seconds checked below begin one
    // second before the loop point.
    const auto levels = listen(seconds(sounds::Level_music2.data().seconds + 3));
    EXPECT_GT(*std::min_element(levels.end() - seconds(4), levels.end()), 1e-3);
}

} // namespace
} // namespace trail
