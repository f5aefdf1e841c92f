#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Fire-and-forget sound. Every call returns at once; a new sound cuts off
// the one still playing. Failures are silent.
class SoundOutput {
public:
    virtual ~SoundOutput();
    // Plays a whole WAV file image. The output keeps its own copy, so the
    // caller's bytes need not outlive the call. Empty: nothing happens at all.
    virtual void playImage(std::string wavBytes) = 0;
    // Reads and plays a WAV file. A missing or broken file gives silence
    // (no stand-in sound).
    virtual void playFile(const std::string& path) = 0;

    // A sound is likely soon: load now, in the background, what the first one would
    // otherwise load when it comes (the sound library), so that it starts at once.
    virtual void prepare();

    // What the output is doing, readable from any thread (tests and the benchmark).
    struct Activity {
        // A sound device is held open: from a sound's start until a moment after the
        // last one has played out. Closed, sound costs no processor time at all.
        bool deviceOpen = false;
        // Sounds handed to a running device so far.
        std::uint64_t soundsStarted = 0;
    };
    virtual Activity activity() const;
};

// The installed output; unless a test installed another, the SDL output,
// created on first use. For the user-interface thread.
SoundOutput& sound();

// Replaces the output (the old one is stopped first). nullptr: the SDL
// output is created again on next use.
void installSound(std::unique_ptr<SoundOutput> output);

// Stops what is playing and releases the sound device; main() calls this
// before it returns. A later sound() starts afresh.
void shutdownSound();

// A new SDL output, for code that manages one itself. SDL's audio set-up is
// process-wide: let at most one SDL output exist at a time.
std::unique_ptr<SoundOutput> makeSdlSound();

// Test double: records every call instead of playing.
class RecordingSound : public SoundOutput {
public:
    enum class Kind { Image, File };
    struct Call {
        Kind kind;
        std::string data; // the image bytes, or the path
        bool operator==(const Call&) const = default;
    };

    void playImage(std::string wavBytes) override;
    void playFile(const std::string& path) override;

    std::vector<Call> calls;
};

} // namespace platform
