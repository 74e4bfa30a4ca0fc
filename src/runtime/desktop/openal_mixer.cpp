/*
 * Plays each voice on an OpenAL source of its own, from a buffer kept in memory or from an Ogg
 * file decoded piece by piece. Starting a sound first stops the voice; a source that was still
 * playing is silenced and set aside with its buffers, while the voice goes on with a spare one.
 * The feed call made every frame reclaims the sources set aside once the device clock has passed
 * their end, then refills the streams. All of it acts on the one current context, which open sets
 * before the first source is made.
 */
#include "runtime/desktop/openal_mixer.h"

#include "runtime/files.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <algorithm>
#include <map>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace trail {
namespace {

// Together about a second of stereo, which outlasts the longest frame.
constexpr int stream_buffers = 12;
// Twelve of these hold 196,608 bytes; 16-bit stereo at 44,100 Hz uses 176,400 a second, so a full
// queue lasts about 1.1 seconds.
constexpr std::size_t stream_buffer_bytes = 16 * 1024;

// A sound cut off in mid-wave clicks. A stopped source is turned down instead, which the device does smoothly over
// its next update, and stops for good once that is surely mixed.
constexpr ALCint64SOFT release_nanoseconds = 60'000'000;
// Beyond this many, stop cuts a sound off at once rather than take yet another source.
constexpr std::size_t most_releasing = 64;

class Ogg_file {
public:
    explicit Ogg_file(std::string path) : path_(std::move(path)) {
        if (ov_fopen(path_.c_str(), &file_) != 0)
            throw unreadable();
    }
    // The Vorbis state owns the open file and its decoder, so a copy would clear them a second
    // time.
    Ogg_file(const Ogg_file&) = delete;
    ~Ogg_file() { ov_clear(&file_); }

    // Vorbis counts samples per channel, and each takes two bytes: 44,100 of them in stereo make
    // 176,400 bytes.
    std::size_t total_bytes() { return static_cast<std::size_t>(ov_pcm_total(&file_, -1) * 2 * info().channels); }

    /// Decodes up to `size` bytes into the buffer; false at the end of a file that does not loop.
    bool fill(ALuint buffer, std::size_t size, bool looping) {
        std::vector<char> samples(size);
        std::size_t filled = 0;
        for (bool rewound = false; filled < size;) {
            // One call decodes only a small part of what is asked for, hence the loop. The
            // arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
            const long got =
                ov_read(&file_, samples.data() + filled, static_cast<int>(size - filled), 0, 2, 1, nullptr);
            // Nothing decoded straight after a rewind means that the file has no sound at all;
            // looping over it would never end.
            if (got < 0 || (got == 0 && rewound))
                throw unreadable();
            if (got == 0 && !looping)
                break;
            // Any samples decoded set this back to false, so a short loop may rewind many times
            // within one buffer.
            rewound = got == 0 && ov_pcm_seek(&file_, 0) == 0;
            if (got == 0 && !rewound)
                throw unreadable();
            filled += static_cast<std::size_t>(got);
        }
        // The last buffer of a file may be only partly filled and still counts; the call after it
        // finds nothing and returns false.
        if (filled > 0) {
            alBufferData(buffer, info().channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(filled), static_cast<ALsizei>(info().rate));
        }
        return filled > 0;
    }

private:
    const vorbis_info& info() { return *ov_info(&file_, -1); }
    Fatal_error unreadable() const { return Fatal_error("cannot read the sound " + path_); }

    std::string path_;
    OggVorbis_File file_;
};

struct Voice {
    ALuint source = 0;
    std::vector<ALuint> own_buffers; ///< made when the voice first streams
    std::vector<ALuint> free_buffers;
    std::unique_ptr<Ogg_file> stream;
    bool looping = false;

    ALint get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    /// Queues a few more buffers: never many at once, so that no frame is held up.
    void feed() {
        constexpr int most_at_once = 3;
        // Buffers that have been played must leave the queue before they can be filled again.
        // OpenAL writes the name of each into the new slot at the end of the free list.
        for (ALint played = get(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &free_buffers.emplace_back());
        // A new stream begins with three full buffers, and the other nine follow over the next
        // three calls.
        for (int i = 0; i < most_at_once && stream && !free_buffers.empty(); ++i) {
            if (stream->fill(free_buffers.back(), stream_buffer_bytes, looping)) {
                alSourceQueueBuffers(source, 1, &free_buffers.back());
                free_buffers.pop_back();
            } else {
                // What is already queued plays to its end. The mixer passes over a voice without a
                // stream, so its buffers stay queued until the voice is stopped.
                stream.reset();
            }
        }
        // This starts a new stream, and also revives one whose queue ran dry during a long frame,
        // since OpenAL stops such a source.
        if (get(AL_SOURCE_STATE) != AL_PLAYING && get(AL_BUFFERS_QUEUED) > 0)
            alSourcePlay(source);
    }
};

/// A source that was stopped while it played, and is falling silent.
struct Release {
    ALuint source;
    std::vector<ALuint> buffers; ///< queued on it while it streamed
    ALCint64SOFT ends;
};

void detach(ALuint source) {
    // OpenAL does not let a playing source change its buffer, so it is rewound first. Buffer 0
    // then empties the queue, after which the buffers can be reused or deleted.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
}

} // namespace

struct Openal_mixer::State {
    std::string content_folder;
    ALCdevice* device;
    ALCcontext* context;
    std::array<Voice, voice_count> voices;
    std::map<const Sound_data*, ALuint> effects;
    bool has_clock = alcIsExtensionPresent(device, "ALC_SOFT_device_clock");
    std::vector<Release> releases;
    std::vector<ALuint> spare_sources;

    /// How much the device has mixed.
    ALCint64SOFT clock() const {
        ALCint64SOFT nanoseconds = 0;
        alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return nanoseconds;
    }

    // Hands the source over together with the buffers queued on it, so the voice can start its
    // next sound while the old one fades. With the clock at 1,000,000,000 the source is kept until
    // 1,060,000,000. The spare source still has the gain and pitch of its last use, which start
    // overwrites.
    void release(Voice& voice) {
        alSourcef(voice.source, AL_GAIN, 0);
        releases.push_back({voice.source, std::move(voice.own_buffers), clock() + release_nanoseconds});
        voice.own_buffers.clear();
        voice.free_buffers.clear();
        if (spare_sources.empty())
            alGenSources(1, &spare_sources.emplace_back());
        voice.source = spare_sources.back();
        spare_sources.pop_back();
    }

    void finish_releases() {
        if (releases.empty())
            return;
        const ALCint64SOFT now = clock();
        // The buffers can be deleted only once they are detached. A released effect leaves its
        // shared buffer alone, since that belongs to the effects map.
        std::erase_if(releases, [&](Release& release) {
            if (release.ends > now)
                return false;
            detach(release.source);
            alDeleteBuffers(static_cast<ALsizei>(release.buffers.size()), release.buffers.data());
            spare_sources.push_back(release.source);
            return true;
        });
    }

    Voice& voice(int number) { return voices.at(static_cast<std::size_t>(number)); }
    std::string path(Sound sound) const { return content_folder + "/" + std::string(sound.data().file); }

    ALuint buffer_of(Sound sound) {
        // A new entry is 0, which OpenAL never uses as a buffer's name. The file is opened before
        // the buffer is made, so one that cannot be opened leaves the 0 and is tried again next
        // time.
        ALuint& buffer = effects[&sound.data()];
        if (!buffer) {
            Ogg_file file(path(sound));
            alGenBuffers(1, &buffer);
            file.fill(buffer, file.total_bytes(), false);
        }
        return buffer;
    }
};

std::unique_ptr<Openal_mixer> Openal_mixer::open(std::string content_folder, Output output) {
    static constexpr ALCint for_device[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    static constexpr ALCint for_capture[] = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             capture_rate,
                                             0};
    // A loopback device makes no sound and mixes only when capture asks for samples.
    ALCdevice* device = output == Output::device ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, output == Output::device ? for_device : for_capture);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Openal_mixer>(
        new Openal_mixer(std::make_unique<State>(std::move(content_folder), device, context)));
}

Openal_mixer::Openal_mixer(std::unique_ptr<State> state) : state_(std::move(state)) {
    for (Voice& voice : state_->voices)
        alGenSources(1, &voice.source);
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached. The
// context must outlast both, and the device the context.
Openal_mixer::~Openal_mixer() {
    for (Voice& voice : state_->voices) {
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(static_cast<ALsizei>(voice.own_buffers.size()), voice.own_buffers.data());
    }
    for (Release& release : state_->releases) {
        alDeleteSources(1, &release.source);
        alDeleteBuffers(static_cast<ALsizei>(release.buffers.size()), release.buffers.data());
    }
    alDeleteSources(static_cast<ALsizei>(state_->spare_sources.size()), state_->spare_sources.data());
    for (const auto& [sound, buffer] : state_->effects)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state_->context);
    alcCloseDevice(state_->device);
}

void Openal_mixer::start(int number, Sound sound, bool looping, double gain, double pitch) {
    // Stopping may give the voice another source, so the gain, the pitch and the reference to the
    // voice must come after it.
    stop(number);
    adjust(number, gain, pitch);
    Voice& voice = state_->voice(number);
    // A looping source would repeat its queue and never report a buffer as played, so a stream
    // loops by rewinding its file in fill instead.
    alSourcei(voice.source, AL_LOOPING, looping && !sound.data().streamed);
    if (!sound.data().streamed) {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(state_->buffer_of(sound)));
        alSourcePlay(voice.source);
        return;
    }
    if (voice.own_buffers.empty()) {
        voice.own_buffers.resize(stream_buffers);
        alGenBuffers(stream_buffers, voice.own_buffers.data());
    }
    // After the stop nothing is queued on the source, whether it was detached or exchanged, so
    // every buffer is free.
    voice.free_buffers = voice.own_buffers;
    voice.stream = std::make_unique<Ogg_file>(state_->path(sound));
    voice.looping = looping;
    voice.feed();
}

void Openal_mixer::adjust(int number, double gain, double pitch) {
    alSourcef(state_->voice(number).source, AL_GAIN, static_cast<float>(std::clamp(gain, 0.0, 1.0)));
    alSourcef(state_->voice(number).source, AL_PITCH, static_cast<float>(pitch));
}

void Openal_mixer::stop(int number) {
    Voice& voice = state_->voice(number);
    // A source that is not playing has nothing to fade. Without the device clock there is no
    // telling when the silence has been mixed, so the sound is cut off at once.
    if (state_->has_clock && state_->releases.size() < most_releasing && voice.get(AL_SOURCE_STATE) == AL_PLAYING)
        state_->release(voice);
    else
        detach(voice.source);
    voice.stream.reset();
}

void Openal_mixer::feed() {
    state_->finish_releases();
    for (Voice& voice : state_->voices)
        if (voice.stream)
            voice.feed();
}

std::vector<float> Openal_mixer::capture(int sample_pairs) {
    // A pair is one left and one right sample: 4,410 pairs give 8,820 floats, a tenth of a second.
    std::vector<float> samples(2 * static_cast<std::size_t>(sample_pairs));
    alcRenderSamplesSOFT(state_->device, samples.data(), sample_pairs);
    return samples;
}

} // namespace trail
