#include "sound.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace artgen {

namespace {

// std::mt19937 is specified exactly; the std distributions are not, so map by hand.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    double uniform() { return (engine_() >> 8) * (1.0 / 16777216.0); } // [0, 1)
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::mt19937 engine_;
};

// Two-pole resonant band-pass (constant peak gain).
struct BandPass {
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double centre, double q)
    {
        const double w = 2 * M_PI * centre / kSampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void normalise(std::vector<float>& s, float peak)
{
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    if (m > 0)
        for (float& v : s)
            v *= peak / m;
}

} // namespace

std::vector<float> synthClick()
{
    // A dry wooden tick: a sharp noise transient into two short, damped resonances.
    const int n = kSampleRate * 45 / 1000;
    std::vector<float> s(static_cast<size_t>(n), 0.0f);
    Noise noise(0xC11C);
    BandPass body(2400, 4.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double burst = noise.bipolar() * std::exp(-t / 0.0012);
        const double ring = 0.55 * std::sin(2 * M_PI * 1750 * t) * std::exp(-t / 0.006) +
                            0.25 * std::sin(2 * M_PI * 3900 * t) * std::exp(-t / 0.0035);
        double v = body.step(burst) * 2.2 + burst * 0.35 + ring * std::min(1.0, t / 0.0004);
        // Fade the last 5 ms so the end cannot click a second time.
        const double tail = (n - i) / (kSampleRate * 0.005);
        v *= std::min(1.0, tail);
        s[size_t(i)] = float(v);
    }
    normalise(s, 0.8f);
    return s;
}

std::vector<float> synthApplause()
{
    // A crowd: many clappers, each with its own pace, hand "pitch" and loudness, joining
    // in over the first second and tailing off over the last one and a half.
    const double seconds = 3.6;
    const int n = int(kSampleRate * seconds);
    std::vector<double> mix(static_cast<size_t>(n), 0.0);
    Noise rng(20240611);
    const int clappers = 48;
    for (int c = 0; c < clappers; ++c) {
        const double rate = rng.range(3.2, 5.6);      // claps per second
        const double centre = rng.range(900, 2600);   // resonance of the cupped hands
        const double q = rng.range(1.2, 2.6);
        const double gain = rng.range(0.45, 1.0);
        const double start = rng.range(0.0, 0.65);    // joins in
        const double stop = rng.range(2.1, seconds - 0.15); // stops clapping
        const double pan = rng.range(0.6, 1.0);       // distance
        double t = start;
        while (t < stop) {
            BandPass filter(centre * rng.range(0.92, 1.08), q);
            const double decay = rng.range(0.006, 0.014);
            const double loud = gain * pan * rng.range(0.7, 1.0);
            const int first = int(t * kSampleRate);
            const int len = int(decay * 6 * kSampleRate);
            for (int i = 0; i < len && first + i < n; ++i) {
                const double u = double(i) / kSampleRate;
                const double env = std::min(1.0, u / 0.0006) * std::exp(-u / decay);
                mix[size_t(first + i)] += loud * filter.step(rng.bipolar() * env);
            }
            t += (1.0 / rate) * rng.range(0.85, 1.15);
        }
    }
    // Overall swell and fade, plus a soft room wash under the claps.
    std::vector<float> s(static_cast<size_t>(n));
    BandPass room(1200, 0.5);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;
        const double swell = std::min(1.0, t / 0.9);
        const double fade = t > seconds - 1.5 ? std::max(0.0, (seconds - t) / 1.5) : 1.0;
        const double env = swell * swell * (3 - 2 * swell) * fade * fade;
        const double wash = room.step(rng.bipolar()) * 0.5;
        s[size_t(i)] = float((mix[size_t(i)] + wash * 0.8) * env);
    }
    normalise(s, 0.7f);
    return s;
}

QByteArray wavFile(const std::vector<float>& samples)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    for (float v : samples) {
        const int q = int(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(quint16(qint16(q)));
    }
    return out;
}

} // namespace artgen
