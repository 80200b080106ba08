/*
 * Plays clips through OpenAL, one source for each voice, under ids that the caller chooses. Clips
 * up to `longest_effect` are decoded whole into `effects_` and share that buffer between voices;
 * longer ones get a decoder and a ring of small buffers of their own. `feed()` has to be called
 * regularly: it refills those rings and erases the voices that have stopped.
 */
#include "host/audio/speaker.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

constexpr float longest_effect = 8;    // seconds; anything longer is streamed
// Six of these are queued ahead, 0.9 s at pitch 1, so a longer gap between two calls of `feed()`
// lets a stream run dry.
constexpr float stream_piece = 0.15f;  // seconds
constexpr size_t most_voices = 48;

void fill(ALuint buffer, const Ogg& ogg, const std::vector<short>& samples) {
    // OpenAL copies the samples, so the caller's vector may go right after this.
    alBufferData(buffer, ogg.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), ogg.rate());
}

ALint source_value(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

std::future<std::unique_ptr<Speaker>> Speaker::open(bool loopback) {
    // Here, since setting the environment is not safe while another thread reads it.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // The future of an async launch waits in its destructor, so dropping it early blocks until the
    // opening is over.
    return std::async(std::launch::async, [loopback] { return open_now(loopback); });
}

std::unique_ptr<Speaker> Speaker::open_now(bool loopback) {
    // Pairs of attribute and value, ended by a zero. Mono floats are what `record()` expects.
    constexpr std::array<ALCint, 7> loopback_format{ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_MONO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    44100,
                                                    0};
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    ALCcontext* context =
        device ? alcCreateContext(device, loopback ? loopback_format.data() : nullptr) : nullptr;
    if (!context) {
        if (device)
            alcCloseDevice(device);
        log("no sound device: playing silently");
        return nullptr;
    }
    // The current context belongs to the whole process, not to this thread, so the thread that
    // takes the speaker can use it at once.
    alcMakeContextCurrent(context);
    return std::make_unique<Speaker>(device, context);
}

Speaker::~Speaker() {
    // Voices go first: OpenAL refuses to delete a buffer that a source still holds. The context
    // must outlive both, and the device the context.
    voices_.clear();
    for (const auto& [clip, buffer] : effects_)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

ALuint Speaker::buffer_for(Clip clip) {
    // A new entry starts as 0, which stands for not decoded yet.
    ALuint& buffer = effects_[clip.id()];
    if (buffer == 0) {
        Ogg ogg{clip.file()};
        alGenBuffers(1, &buffer);
        // Asks for a little more than the clip's length, so that rounding does not cut its end;
        // `read()` trims the rest. An unreadable file leaves an empty buffer here, and is not
        // opened again while the entry stays.
        fill(buffer, ogg, ogg.read(clip.seconds() + stream_piece));
    }
    return buffer;
}

void Speaker::start(int id, Clip clip, Settings settings) {
    // With 48 voices a further effect is dropped, but a loop still starts.
    if (voices_.size() >= most_voices && !settings.loop)
        return;
    Voice& voice = voices_[id];
    if (clip.seconds() > longest_effect) {
        voice.stream.emplace(clip.file());
        alGenBuffers(voice.stream_buffers.size(), voice.stream_buffers.data());
        for (const ALuint buffer : voice.stream_buffers)
            voice.queue_more(buffer);
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer_for(clip)));
    }
    // Before playing, so that the first samples already have the right volume and pitch.
    adjust(id, settings);
    alSourcePlay(voice.source);
}

void Speaker::adjust(int id, Settings settings) {
    const auto found = voices_.find(id);
    // Not an error: the voice may have been refused by `start()` or have ended already.
    if (found == voices_.end())
        return;
    Voice& voice = found->second;
    voice.loop = settings.loop;
    alSourcef(voice.source, AL_GAIN, std::max(settings.volume, 0.0f));
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, 0.01f));
    // A looping source would repeat its queue and never release a buffer for refilling, so streams
    // loop by rewinding in `queue_more()`.
    alSourcei(voice.source, AL_LOOPING, settings.loop && !voice.stream);
}

void Speaker::stop(int id) {
    voices_.erase(id);
}

void Speaker::feed() {
    for (auto voice = voices_.begin(); voice != voices_.end();)
        voice = voice->second.feed() ? std::next(voice) : voices_.erase(voice);
}

void Speaker::let_go_of_effects() {
    std::erase_if(effects_, [&](const auto& entry) {
        const ALuint buffer = entry.second;
        // A buffer that a source holds cannot be deleted, so its entry stays for a later call.
        const bool playing = std::ranges::any_of(voices_, [&](const auto& voice) {
            return static_cast<ALuint>(source_value(voice.second.source, AL_BUFFER)) == buffer;
        });
        if (!playing)
            alDeleteBuffers(1, &buffer);
        return !playing;
    });
}

std::vector<float> Speaker::record(int count) {
    std::vector<float> samples(count);
    alcRenderSamplesSOFT(device_, samples.data(), count);
    return samples;
}

Speaker::Voice::~Voice() {
    // The source goes first, since its queued buffers cannot be deleted while it holds them.
    alDeleteSources(1, &source);
    if (stream)
        alDeleteBuffers(stream_buffers.size(), stream_buffers.data());
}

bool Speaker::Voice::queue_more(ALuint buffer) {
    std::vector<short> samples = stream->read(stream_piece);
    // Only an empty read rewinds, so the short last piece is still heard. If the file gives
    // nothing after that either, the buffer stays out of the queue.
    if (samples.empty() && loop) {
        stream->rewind();
        samples = stream->read(stream_piece);
    }
    if (samples.empty())
        return false;
    fill(buffer, *stream, samples);
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

bool Speaker::Voice::feed() {
    bool topped_up = false;
    while (stream && source_value(source, AL_BUFFERS_PROCESSED) > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        topped_up |= queue_more(buffer);
    }
    // A stream that ran dry during a long frame has stopped.
    if (topped_up && source_value(source, AL_SOURCE_STATE) == AL_STOPPED)
        alSourcePlay(source);
    return source_value(source, AL_SOURCE_STATE) != AL_STOPPED;
}

}  // namespace host
