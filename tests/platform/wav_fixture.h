#pragma once

// Builds small PCM WAV images for the tests: a RIFF header, a fmt chunk and
// a data chunk holding one constant sample value, so that the frames of a
// sound can be counted in captured output.

#include <cstdint>
#include <string>

namespace wavfixture {

inline void put16(std::string& s, std::uint16_t v)
{
    s += char(v & 0xff);
    s += char(v >> 8);
}

inline void put32(std::string& s, std::uint32_t v)
{
    put16(s, std::uint16_t(v & 0xffff));
    put16(s, std::uint16_t(v >> 16));
}

// `level` is the sample value: 0..255 for 8-bit (128 is silence), signed
// for 16-bit.
inline std::string constantWav(int rate, int channels, int bits, int frames, int level)
{
    const int bytesPerFrame = channels * bits / 8;
    std::string data;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                data += char(std::uint8_t(level));
            else
                put16(data, std::uint16_t(std::int16_t(level)));
        }
    std::string wav = "RIFF";
    put32(wav, std::uint32_t(36 + data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, std::uint16_t(channels));
    put32(wav, std::uint32_t(rate));
    put32(wav, std::uint32_t(rate * bytesPerFrame));
    put16(wav, std::uint16_t(bytesPerFrame));
    put16(wav, std::uint16_t(bits));
    wav += "data";
    put32(wav, std::uint32_t(data.size()));
    return wav + data;
}

} // namespace wavfixture
