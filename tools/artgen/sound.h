#pragma once
// The two sounds, synthesised from a fixed seed so every build yields the same bytes.
#include <QByteArray>
#include <vector>

namespace artgen {

inline constexpr int kSampleRate = 22050;

std::vector<float> synthClick();
std::vector<float> synthApplause();

// A RIFF/WAVE file: PCM, 16-bit, mono, kSampleRate.
QByteArray wavFile(const std::vector<float>& samples);

} // namespace artgen
