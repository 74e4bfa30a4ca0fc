#include "assets/sounds.h"
#include "runtime/desktop/openal_mixer.h"
#include "runtime/files.h"
#include "runtime/geometry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trail {
namespace {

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
    EXPECT_EQ(frames_until_silent(audio, sound), 60);
    audio.set_pitch(sound, 1.5);
    audio.play(sound, 1);
    EXPECT_EQ(frames_until_silent(audio, sound), 40);
}

TEST(Audio, WithAllVoicesTakenOnlyALesserSoundGivesWay) {
    Audio audio(nullptr);
    audio.loop(sounds::Main_music, 11);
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
            levels.push_back(std::sqrt(energy / static_cast<double>(samples.size())));
            audio.advance();
        }
        return levels;
    }
    std::vector<double> listen_to(Sound sound, int frames) {
        audio.stop_all();
        listen(2);
        audio.play(sound, 1);
        return listen(frames);
    }

    std::unique_ptr<Openal_mixer> mixer = Openal_mixer::open(find_content_folder(), Openal_mixer::Output::capture);
    Audio audio{mixer.get()};
};

TEST_F(Mix_test, GainAndFadesReachWhatIsPlaying) {
    const auto full = listen_to(sounds::Main_music, 90);
    audio.set_gain(sounds::Main_music, 0.5);
    EXPECT_NEAR(listen_to(sounds::Main_music, 30)[20] / full[20], 0.5, 0.02);
    audio.set_gain(sounds::Main_music, 0, 1000);
    const auto fading = listen(60);
    EXPECT_NEAR(fading[15] / full[45], 0.25, 0.03);
    EXPECT_LT(fading[40], 1e-4);
}

TEST_F(Mix_test, FastForwardPitchShortensASound) {
    const auto audible_frames = [&] {
        return std::ranges::count_if(listen_to(sounds::Wolf_howl, 200), [](double level) { return level > 1e-3; });
    };
    const double normal = static_cast<double>(audible_frames());
    audio.set_pitch(sounds::Wolf_howl, 1.5);
    EXPECT_GT(normal, 15);
    EXPECT_NEAR(static_cast<double>(audible_frames()), normal / 1.5, 2);
}

TEST_F(Mix_test, StreamedMusicLoopsWithoutAGap) {
    audio.loop(sounds::Level_music2, 11);
    const auto levels = listen(seconds(sounds::Level_music2.data().seconds + 3));
    EXPECT_GT(*std::min_element(levels.end() - seconds(4), levels.end()), 1e-3);
}

} // namespace
} // namespace trail
