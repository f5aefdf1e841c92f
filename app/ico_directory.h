#pragma once
// The images an icon file (ICO) holds, read from its directory and each image's own
// header without decoding anything, and the choice of the few a window needs: a small
// file may hold dozens of images of 2048 pixels a side, a gigabyte once decoded.
#include <span>
#include <string_view>
#include <vector>

namespace ico {

struct Image {
    int width = 0;   // as the image decodes: a PNG's own header, else the directory's
    int height = 0;  // byte or the bitmap header; 0 when the data lies outside the file
};

// Every image of `file` in file order; empty when it is no icon file.
std::vector<Image> directory(std::string_view file);

// The indexes of the images to decode: for each of `sides` the smallest image at least
// that large, or else the largest, among those no larger than `largest` either way;
// each index once, in file order.
std::vector<int> imagesToShow(const std::vector<Image>& images, std::span<const int> sides, int largest);

} // namespace ico
