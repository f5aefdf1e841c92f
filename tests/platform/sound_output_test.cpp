#include <QTest>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/platform/sound_output.h"
#include "wav_fixture.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

using platform::RecordingSound;
using wavfixture::constantWav;

namespace {

// Output captured by SDL's disk driver: the device format, 16-bit stereo.
std::vector<std::int16_t> readCapture(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Frame indices whose left sample lies beyond half of `level` (on its side of
// zero); half amplitude keeps resampler ringing at the edges out of the count.
std::vector<std::size_t> framesAt(const std::vector<std::int16_t>& s, int level)
{
    std::vector<std::size_t> frames;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        if (level > 0 ? s[i] > level / 2 : s[i] < level / 2)
            frames.push_back(i / 2);
    return frames;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// True once nothing but silence has followed the last sound for 0.2 s
// (the disk driver keeps writing silence at the pace of a real device).
bool playedOut(const QString& path)
{
    const auto s = readCapture(path);
    std::size_t last = 0;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        if (s[i] != 0 || s[i + 1] != 0)
            last = i / 2 + 1;
    return last > 0 && s.size() / 2 >= last + 8820;
}

// Frames that are not silence.
std::size_t nonSilentFrames(const std::vector<std::int16_t>& s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < s.size(); i += 2)
        n += (s[i] != 0 || s[i + 1] != 0);
    return n;
}

bool sdlLoaded()
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), {});
    return all.find("libSDL2") != std::string::npos;
}

// Points SDL at a driver for the outputs created while it lives.
class Driver {
public:
    explicit Driver(const QByteArray& name, const QString& file = {})
    {
        qputenv("SDL_AUDIODRIVER", name);
        if (!file.isEmpty())
            qputenv("SDL_DISKAUDIOFILE", file.toLocal8Bit());
    }
    ~Driver()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        qunsetenv("SDL_DISKAUDIOFILE");
    }
};

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString capturePath(const char* name) const { return dir.filePath(name) + ".raw"; }
    QString writeFile(const char* name, const std::string& bytes) const
    {
        const QString path = dir.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The audio stack is a large part of the program's memory: it comes in with the
    // first sound, not with the output (which the game creates at start).
    void audioLibraryLoadsAtTheFirstSound()
    {
        QVERIFY(!sdlLoaded());
        auto out = platform::makeSdlSound();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY(!sdlLoaded());
        out->playImage(constantWav(44100, 2, 16, 100, 1000));
        QVERIFY(waitUntil(sdlLoaded));
    }

    // Preparing loads the library ahead of the first sound, and opens no device.
    void prepareLoadsTheLibraryOnly()
    {
        auto out = platform::makeSdlSound();
        out->prepare();
        QVERIFY(waitUntil(sdlLoaded));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QCOMPARE(out->activity().deviceOpen, false);
        QCOMPARE(out->activity().soundsStarted, std::uint64_t(0));
    }

    void recordingDoubleRecordsEveryCall()
    {
        RecordingSound rec;
        rec.playImage(std::string("RI\0FF", 5));
        rec.playFile("/x/APPLAUS.WAV");
        rec.playImage("");
        const std::vector<RecordingSound::Call> expected{
            {RecordingSound::Kind::Image, std::string("RI\0FF", 5)},
            {RecordingSound::Kind::File, "/x/APPLAUS.WAV"},
            {RecordingSound::Kind::Image, ""},
        };
        QCOMPARE(rec.calls, expected);
    }

    void installedOutputIsUsed()
    {
        auto owned = std::make_unique<RecordingSound>();
        RecordingSound* rec = owned.get();
        platform::installSound(std::move(owned));
        QCOMPARE(&platform::sound(), rec);
        platform::sound().playFile("a.wav");
        QCOMPARE(rec->calls.size(), std::size_t(1));

        platform::installSound(nullptr); // back to SDL (dummy driver here)
        QVERIFY(dynamic_cast<RecordingSound*>(&platform::sound()) == nullptr);
        platform::sound().playImage(constantWav(44100, 2, 16, 100, 1000));
        platform::shutdownSound();
        platform::shutdownSound(); // twice is harmless
    }

    // The whole sound reaches the device, converted to the device's rate.
    void playsWholeSound_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("expectedFrames");
        QTest::addColumn<int>("tolerance");

        QTest::newRow("device format, exact") << 44100 << 2 << 16 << 4410 << false << 4410 << 0;
        QTest::newRow("60 ms click, 8-bit mono 22050 Hz") << 22050 << 1 << 8 << 1323 << false << 2646 << 8;
        QTest::newRow("16-bit mono 11025 Hz") << 11025 << 1 << 16 << 1102 << false << 4408 << 8;
        QTest::newRow("48000 Hz stereo, downsampled") << 48000 << 2 << 16 << 2880 << false << 2646 << 8;
        QTest::newRow("from a file") << 22050 << 1 << 8 << 2205 << true << 4410 << 8;
    }

    void playsWholeSound()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, frames);
        QFETCH(bool, fromFile);
        QFETCH(int, expectedFrames);
        QFETCH(int, tolerance);

        // 8-bit 200 becomes (200 - 128) * 256 in 16 bits.
        const int level = bits == 8 ? 200 : 12000;
        const int deviceLevel = bits == 8 ? (200 - 128) * 256 : 12000;
        const std::string wav = constantWav(rate, channels, bits, frames, level);
        const QString capture = capturePath(QTest::currentDataTag());
        {
            Driver disk("disk", capture);
            auto out = platform::makeSdlSound();
            if (fromFile)
                out->playFile(writeFile("sound.wav", wav).toStdString());
            else
                out->playImage(wav);
            QVERIFY(waitUntil([&] { return playedOut(capture); }));
        }
        const auto played = framesAt(readCapture(capture), deviceLevel);
        QVERIFY(!played.empty());
        QVERIFY2(std::abs(int(played.size()) - expectedFrames) <= tolerance,
                 qPrintable(QString("%1 frames").arg(played.size())));
        // One unbroken run.
        QCOMPARE(played.back() - played.front() + 1, played.size());
    }

    void secondSoundCutsOffFirst()
    {
        const int longFrames = 2 * 44100;
        const int shortFrames = 4410;
        const QString capture = capturePath("cut");
        {
            Driver disk("disk", capture);
            auto out = platform::makeSdlSound();
            out->playImage(constantWav(44100, 2, 16, longFrames, 10000));
            QVERIFY(waitUntil([&] { return framesAt(readCapture(capture), 10000).size() >= 4410; }));
            out->playImage(constantWav(44100, 2, 16, shortFrames, -10000));
            QVERIFY(waitUntil([&] { return playedOut(capture); }));
        }
        const auto s = readCapture(capture);
        const auto first = framesAt(s, 10000);
        const auto second = framesAt(s, -10000);
        QVERIFY(first.size() < std::size_t(longFrames) / 2);
        QCOMPARE(second.size(), std::size_t(shortFrames));
        QVERIFY(first.back() < second.front()); // stopped, not mixed, not resumed
    }

    // A sound repeated while the device is open (a deal clicks once a block) plays whole
    // each time, and the next other sound plays its own samples.
    void repeatedSoundPlaysWholeEachTime()
    {
        const int frames = 4410;
        const std::string click = constantWav(22050, 1, 8, frames / 2, 200);
        const int clickLevel = (200 - 128) * 256;
        const QString capture = capturePath("repeat");
        {
            Driver disk("disk", capture);
            auto out = platform::makeSdlSound();
            for (std::uint64_t n = 1; n <= 3; ++n) {
                out->playImage(click);
                QVERIFY(waitUntil([&] {
                    return framesAt(readCapture(capture), clickLevel).size() + 8 * n >= n * std::size_t(frames) && playedOut(capture);
                }));
            }
            out->playImage(constantWav(44100, 2, 16, frames, -10000));
            QVERIFY(waitUntil([&] { return framesAt(readCapture(capture), -10000).size() == std::size_t(frames) && playedOut(capture); }));
            QVERIFY(out->activity().deviceOpen); // all of it on the one open device
        }
        const auto s = readCapture(capture);
        QVERIFY2(std::abs(int(framesAt(s, clickLevel).size()) - 3 * frames) <= 3 * 8,
                 qPrintable(QString("%1 frames").arg(framesAt(s, clickLevel).size())));
        QCOMPARE(framesAt(s, -10000).size(), std::size_t(frames));
    }

    // Silent, the output holds no device (an open one keeps SDL's mixing thread
    // busy); the next sound opens it again and plays whole.
    void deviceClosesWhenSilentAndReopens()
    {
        const int frames = 4410;
        const QString capture = capturePath("reopen");
        Driver disk("disk", capture);
        auto out = platform::makeSdlSound();
        QCOMPARE(out->activity().deviceOpen, false);
        out->playImage(constantWav(44100, 2, 16, frames, 10000));
        QVERIFY(waitUntil([&] { return out->activity().soundsStarted == 1; }));
        QVERIFY(waitUntil([&] { return !out->activity().deviceOpen; }));
        QCOMPARE(framesAt(readCapture(capture), 10000).size(), std::size_t(frames));
        // Nothing is written any more: no device thread runs.
        const auto size = QFileInfo(capture).size();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QCOMPARE(QFileInfo(capture).size(), size);

        // The disk driver starts its file afresh when the device opens again.
        out->playImage(constantWav(44100, 2, 16, frames, -10000));
        QVERIFY(waitUntil([&] { return out->activity().soundsStarted == 2; }));
        QVERIFY(waitUntil([&] { return playedOut(capture); }));
        QCOMPARE(framesAt(readCapture(capture), -10000).size(), std::size_t(frames));
        QVERIFY(waitUntil([&] { return !out->activity().deviceOpen; }));
    }

    // An empty image is no request at all: what plays goes on playing.
    void emptyImageLeavesSoundPlaying()
    {
        const int frames = 13230; // 0.3 s
        const QString capture = capturePath("empty");
        {
            Driver disk("disk", capture);
            auto out = platform::makeSdlSound();
            out->playImage(constantWav(44100, 2, 16, frames, 10000));
            QVERIFY(waitUntil([&] { return !framesAt(readCapture(capture), 10000).empty(); }));
            out->playImage("");
            QVERIFY(waitUntil([&] { return playedOut(capture); }));
        }
        QCOMPARE(framesAt(readCapture(capture), 10000).size(), std::size_t(frames));
    }

    // Whatever cannot be played gives silence: no stand-in sound, no crash.
    void unplayableInputIsSilent_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("what"); // image bytes, or a file name in the temp dir

        const std::string wav = constantWav(22050, 1, 8, 2000, 200);
        QTest::newRow("not a WAV") << false << "just some text, not a sound";
        QTest::newRow("header cut short") << false << QString::fromLatin1(wav.substr(0, 30).data(), 30);
        QTest::newRow("missing file") << true << "nosuch.wav";
        QTest::newRow("folder") << true << ".";
        QTest::newRow("huge file") << true << "huge.wav";
    }

    void unplayableInputIsSilent()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, what);
        if (what == "huge.wav") {
            // A valid header followed by more than the accepted size; sparse.
            const QString path = writeFile("huge.wav", constantWav(22050, 1, 8, 2000, 200));
            QVERIFY(QFile::resize(path, 40ll * 1024 * 1024));
        }
        const QString capture = capturePath(QTest::currentDataTag());
        {
            Driver disk("disk", capture);
            auto out = platform::makeSdlSound();
            if (fromFile)
                out->playFile(dir.filePath(what).toStdString());
            else
                out->playImage(what.toLatin1().toStdString());
            // Give the worker time to play anything it (wrongly) would.
            QVERIFY(waitUntil([&] { return readCapture(capture).size() >= 2 * 22050; }));
        }
        QCOMPARE(nonSilentFrames(readCapture(capture)), std::size_t(0));
    }

    // Without any usable sound device the calls still return and the output
    // closes cleanly.
    void noDeviceIsSilent()
    {
        Driver none("no-such-driver");
        auto out = platform::makeSdlSound();
        out->playImage(constantWav(44100, 2, 16, 4410, 1000));
        out->playFile("/nonexistent/sound.wav");
        out.reset();
    }
};

QTEST_GUILESS_MAIN(SoundOutputTest)
#include "sound_output_test.moc"
