#pragma once
// The text of a GIF's comment blocks. The instruction pages carry their words there, so
// a screen reader can read a page that is only a picture. Plain C++: the art generator
// checks what it wrote with the same reader.
#include <string>
#include <string_view>

namespace gif {

// All comment blocks of the GIF in `bytes`, joined in file order; empty when there are
// none, or when the file is not a GIF or is damaged anywhere in its blocks.
std::string comment(std::string_view bytes);

} // namespace gif
