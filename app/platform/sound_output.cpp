#include "app/platform/sound_output.h"

#include "app/platform/file_bytes.h"
#include "app/platform/sdl_audio_library.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

SoundOutput::~SoundOutput() = default;

void SoundOutput::prepare() {}

SoundOutput::Activity SoundOutput::activity() const
{
    return {};
}

void RecordingSound::playImage(std::string wavBytes)
{
    calls.push_back({Kind::Image, std::move(wavBytes)});
}

void RecordingSound::playFile(const std::string& path)
{
    calls.push_back({Kind::File, path});
}

namespace {

// Converted sound larger than this is refused: a long 8-bit mono file grows
// about twentyfold on its way to the device format.
constexpr std::size_t kMaxPcmBytes = 64u * 1024u * 1024u;

// Every sound is converted to this one format, so the device is opened once.
SDL_AudioSpec deviceFormat()
{
    SDL_AudioSpec format{};
    format.freq = 44100;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = 1024;
    return format;
}

// Decodes a WAV image and converts it to `to`; empty on any failure.
std::vector<Uint8> decodeWav(const sdl::AudioLibrary& sdl, const std::string& image, const SDL_AudioSpec& to)
{
    std::vector<Uint8> pcm;
    if (image.empty() || image.size() > kMaxFileBytes)
        return pcm;
    SDL_RWops* rw = sdl.RWFromConstMem(image.data(), static_cast<int>(image.size()));
    if (!rw)
        return pcm;
    SDL_AudioSpec from{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!sdl.LoadWAV_RW(rw, 1, &from, &samples, &length))
        return pcm;

    // SDL_AudioCVT rather than SDL_AudioStream: the stream drops the tail of
    // resampled sounds, which swallows most of a short click.
    SDL_AudioCVT cvt;
    const int needed = sdl.BuildAudioCVT(&cvt, from.format, from.channels, from.freq,
                                         to.format, to.channels, to.freq);
    const std::size_t room = std::size_t(length) * std::size_t(needed > 0 ? cvt.len_mult : 1);
    if (needed >= 0 && length > 0 && room <= kMaxPcmBytes) {
        try {
            pcm.resize(room);
            std::memcpy(pcm.data(), samples, length);
            if (needed > 0) {
                cvt.buf = pcm.data();
                cvt.len = static_cast<int>(length);
                if (sdl.ConvertAudio(&cvt) == 0)
                    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
                else
                    pcm.clear();
            }
        } catch (...) {
            pcm.clear();
        }
    }
    sdl.FreeWAV(samples);
    return pcm;
}

// How long the device stays open once its queue has run dry, checked twice before it
// is closed: quick clicks reuse the open device, and the sound's tail still in the
// device's own buffer plays out.
constexpr std::chrono::milliseconds kQuietGrace{400};

std::chrono::steady_clock::duration playingTime(std::size_t bytes, const SDL_AudioSpec& format)
{
    const auto bytesPerSecond = std::size_t(format.freq) * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return std::chrono::microseconds(bytes * 1000000u / bytesPerSecond);
}

// A worker thread owns SDL audio: opening a device can take a noticeable
// time (or fail slowly when there is no sound card), and the user-interface
// thread must never wait for it. Requests go through a one-slot mailbox, so
// the latest request wins over any that the worker has not reached yet.
//
// The device is open only while there is sound: an open SDL device runs its
// mixing thread without pause, silent or not (paused included), so a little
// after the queue has run dry the worker closes it and lets the audio subsystem
// go. The next sound opens it again, a few milliseconds.
class SdlSound final : public SoundOutput {
public:
    SdlSound() : worker_([this] { run(); }) {}

    ~SdlSound() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }

    void playImage(std::string wavBytes) override
    {
        if (wavBytes.empty())
            return;
        post({false, std::move(wavBytes)});
    }

    void playFile(const std::string& path) override { post({true, path}); }

    void prepare() override
    {
        {
            std::lock_guard lock(mutex_);
            prepare_ = true;
        }
        wake_.notify_one();
    }

    Activity activity() const override { return {deviceOpen_.load(), soundsStarted_.load()}; }

private:
    using Clock = std::chrono::steady_clock;

    struct Request {
        bool isFile;
        std::string data;
    };

    void post(Request request)
    {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(request);
        }
        wake_.notify_one();
    }

    // Opens the device in the one format every sound is converted to; 0 when there is
    // no usable device, and then the audio subsystem is let go again.
    static SDL_AudioDeviceID openDevice(const sdl::AudioLibrary& sdl, const SDL_AudioSpec& format)
    {
        // SDL would otherwise take over SIGINT/SIGTERM for the whole program.
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0)
            return 0;
        // No changes allowed: SDL adapts to the hardware itself, and every sound is
        // converted to `format` before it is queued.
        const SDL_AudioDeviceID device = sdl.OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (device) {
            sdl.PauseAudioDevice(device, 0);
            return device;
        }
        // Letting the audio subsystem go at once also ends the device watch of SDL's
        // ALSA driver, which wakes ten times a second and re-reads the ALSA
        // configuration every five.
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }

    // The device and the audio subsystem let go: no thread of SDL's is left running.
    static void closeDevice(const sdl::AudioLibrary& sdl, SDL_AudioDeviceID device)
    {
        sdl.CloseAudioDevice(device);
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }

    void run()
    {
        const SDL_AudioSpec format = deviceFormat();
        SDL_AudioDeviceID device = 0;
        // The library loads when sound is first wanted (prepare() or a sound), not at
        // start: the audio stack (the sound server's client libraries) is a large part
        // of the program's memory, and a game can be read and left without a sound.
        bool tried = false;
        // False when the first sound found no device: silent for the whole run, and
        // no slow failing open (with its error output) at every click.
        bool usable = true;
        bool openedOnce = false;
        const sdl::AudioLibrary* sdl = nullptr;
        Clock::time_point quietCheck;
        bool drySeen = false;
        // The last sound and its device samples, kept while the device is open.
        std::string decodedImage;
        std::vector<Uint8> decodedPcm;

        for (;;) {
            std::unique_lock lock(mutex_);
            const auto woken = [this] { return stopping_ || pending_.has_value() || prepare_; };
            if (!device) {
                wake_.wait(lock, woken);
            } else if (!wake_.wait_until(lock, quietCheck, woken)) {
                lock.unlock();
                const Uint32 queued = sdl->GetQueuedAudioSize(device);
                if (queued > 0 || !drySeen) {
                    drySeen = queued == 0;
                    quietCheck = Clock::now() + playingTime(queued, format) + kQuietGrace;
                } else {
                    closeDevice(*sdl, device);
                    device = 0;
                    deviceOpen_ = false;
                    decodedImage = std::string();
                    decodedPcm = std::vector<Uint8>();
                }
                continue;
            }
            if (stopping_)
                break;
            const bool prepareOnly = !pending_;
            prepare_ = false;
            std::optional<Request> request = std::move(pending_);
            pending_.reset();
            lock.unlock();

            if (!tried) {
                tried = true;
                sdl = sdl::audioLibrary();
                usable = sdl != nullptr;
            }
            if (!usable)
                continue;
            if (prepareOnly) {
                // The audio subsystem's first start is many times slower than any later
                // one (the sound server's client reads its configuration and pages in its
                // code): taken once here, in the background.
                if (!device && !openedOnce) {
                    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
                    if (sdl->InitSubSystem(SDL_INIT_AUDIO) == 0)
                        sdl->QuitSubSystem(SDL_INIT_AUDIO);
                }
                continue;
            }
            if (!device) {
                device = openDevice(*sdl, format);
                usable = device != 0 || openedOnce;
                if (!device)
                    continue; // no sound device: stay silent
                openedOnce = true;
                deviceOpen_ = true;
            }

            std::string image;
            if (request->isFile) {
                if (readFileBytes(request->data, image) != ReadResult::Ok)
                    image.clear();
            } else {
                image = std::move(request->data);
            }
            // A run of the same sound (a deal clicks once a block) is decoded once.
            if (image != decodedImage) {
                decodedPcm = decodeWav(*sdl, image, format);
                decodedImage = std::move(image);
            }
            const std::vector<Uint8>& pcm = decodedPcm;

            // The device stays open at least until this sound has played.
            drySeen = false;
            quietCheck = Clock::now() + playingTime(pcm.size(), format) + kQuietGrace;

            lock.lock();
            const bool superseded = pending_.has_value() || stopping_;
            lock.unlock();
            if (superseded)
                continue;

            // A sound that cannot be played still cuts off the previous one.
            sdl->ClearQueuedAudio(device);
            if (!pcm.empty()) {
                sdl->QueueAudio(device, pcm.data(), static_cast<Uint32>(pcm.size()));
                ++soundsStarted_;
            }
        }

        if (!sdl)
            return; // never loaded: nothing to release
        if (device)
            closeDevice(*sdl, device);
        deviceOpen_ = false;
        // Nothing else in the program uses SDL: release its global state, and
        // the per-thread state it keeps for threads it did not create.
        if (sdl->WasInit(SDL_INIT_EVERYTHING) == 0)
            sdl->Quit();
        sdl->TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    bool prepare_ = false;
    bool stopping_ = false;
    std::atomic<bool> deviceOpen_{false};
    std::atomic<std::uint64_t> soundsStarted_{0};
    std::thread worker_; // last: started once the members above exist
};

std::unique_ptr<SoundOutput>& installed()
{
    static std::unique_ptr<SoundOutput> output;
    return output;
}

} // namespace

std::unique_ptr<SoundOutput> makeSdlSound()
{
    return std::make_unique<SdlSound>();
}

SoundOutput& sound()
{
    auto& output = installed();
    if (!output)
        output = makeSdlSound();
    return *output;
}

void installSound(std::unique_ptr<SoundOutput> output)
{
    // Stop the old output before the new one can open a device.
    installed().reset();
    installed() = std::move(output);
}

void shutdownSound()
{
    installed().reset();
}

} // namespace platform
