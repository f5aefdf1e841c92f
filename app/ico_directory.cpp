/*
 * Lists the images an icon file holds and picks which of them to decode, reading only the file's
 * directory and each image's header. `directory` checks the 6-byte header (reserved 0, type 1,
 * count), then reads each 16-byte entry's size and offset and takes the sides from a PNG's header
 * or from the directory and bitmap header. `imagesToShow` then picks indexes from that list for
 * each wanted side.
 */
#include "app/ico_directory.h"

#include <algorithm>
#include <cstdint>

namespace ico {
namespace {

// Reads `bytes` bytes at `at`, least significant first: 0x10 0x00 gives 16.
std::uint32_t little(std::string_view b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint32_t big(std::string_view b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Caps a header's side at 1,048,576, so a huge declared value still fits in an int.
int side(std::uint32_t declared)
{
    return declared > 1u << 20 ? 1 << 20 : static_cast<int>(declared);
}

} // namespace

std::vector<Image> directory(std::string_view file)
{
    std::vector<Image> images;
    if (file.size() < 6 || little(file, 0, 2) != 0 || little(file, 2, 2) != 1)
        return images;
    const std::size_t count = little(file, 4, 2);
    // The loop stops at the first entry that would run past the end of the file, however large the
    // count is.
    for (std::size_t i = 0; i < count && 6 + 16 * (i + 1) <= file.size(); ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::size_t size = little(file, entry + 8, 4), offset = little(file, entry + 12, 4);
        Image image;
        // Compared this way because `offset + size` could wrap around.
        if (offset < file.size() && size <= file.size() - offset) {
            const std::string_view data = file.substr(offset, size);
            if (data.size() >= 24 && data.starts_with("\x89PNG\r\n\x1a\n")) {
                // A PNG's header keeps its width and height, big-endian, at bytes 16 and 20.
                image = {side(big(data, 16)), side(big(data, 20))};
            } else if (data.size() >= 12) {
                // As the bitmap is decoded: the directory's byte, or where that is 0 (256
                // or more) the bitmap header's, whose height counts the mask as well.
                const std::uint32_t w = little(file, entry, 1), h = little(file, entry + 1, 1);
                image = {w ? static_cast<int>(w) : side(little(data, 4, 4)),
                         h ? static_cast<int>(h) : side(little(data, 8, 4) / 2)};
            }
        }
        // Pushed even when unreadable, as 0 by 0, so indexes keep matching the directory entries.
        images.push_back(image);
    }
    return images;
}

std::vector<int> imagesToShow(const std::vector<Image>& images, std::span<const int> sides, int largest)
{
    std::vector<int> chosen;
    for (const int wanted : sides) {
        int best = -1, bestSide = 0;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const int s = std::max(images[i].width, images[i].height);
            // Images with a zero side are skipped here, so an unreadable entry is never chosen.
            if (images[i].width <= 0 || images[i].height <= 0 || s > largest)
                continue;
            // At least as large beats smaller; among those at least as large the smallest,
            // among the smaller the largest.
            const bool better = best < 0 || (s >= wanted ? bestSide < wanted || s < bestSide : bestSide < wanted && s > bestSide);
            if (better) {
                best = static_cast<int>(i);
                bestSide = s;
            }
        }
        if (best >= 0 && std::find(chosen.begin(), chosen.end(), best) == chosen.end())
            chosen.push_back(best);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace ico
