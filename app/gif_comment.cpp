/*
 * Walks the block structure of a GIF file and collects the text of its comment extensions, joined
 * in file order. A bounds-checked Reader steps through the bytes, and image blocks and other
 * extensions are passed over by their sizes. A wrong signature, truncated data or an unknown block
 * introducer gives an empty string, as does a file with no comments.
 */
#include "app/gif_comment.h"

#include <cstddef>
#include <cstdint>

namespace gif {

namespace {

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    bool byte(std::uint8_t& out)
    {
        if (m_at >= m_bytes.size())
            return false;
        out = static_cast<std::uint8_t>(m_bytes[m_at++]);
        return true;
    }

    bool skip(std::size_t n)
    {
        // Compares against the bytes left rather than m_at + n, so a very large n cannot wrap
        // around and pass the check.
        if (n > m_bytes.size() - m_at)
            return false;
        m_at += n;
        return true;
    }

    // A chain of data sub-blocks up to its empty terminator; appended to `out` if given.
    bool subBlocks(std::string* out)
    {
        for (;;) {
            std::uint8_t size = 0;
            if (!byte(size))
                return false;
            if (size == 0)
                return true;
            if (size > m_bytes.size() - m_at)
                return false;
            if (out)
                out->append(m_bytes.substr(m_at, size));
            m_at += size;
        }
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

std::size_t colourTableBytes(std::uint8_t flags)
{
    // When the top bit is set, the table has 2^(k+1) entries of three bytes each, where k is the
    // low three bits. For example, k = 7 gives 3 × 256 = 768 bytes.
    return (flags & 0x80) ? 3u * (std::size_t{1} << ((flags & 0x07) + 1)) : 0u;
}

} // namespace

std::string comment(std::string_view bytes)
{
    if (bytes.substr(0, 6) != "GIF89a" && bytes.substr(0, 6) != "GIF87a")
        return {};
    Reader in(bytes);
    std::uint8_t flags = 0;
    // Signature, screen width and height, then the flags, background and aspect bytes.
    if (!in.skip(10) || !in.byte(flags) || !in.skip(2) || !in.skip(colourTableBytes(flags)))
        return {};
    std::string text;
    for (;;) {
        std::uint8_t introducer = 0;
        if (!in.byte(introducer))
            return {};
        if (introducer == 0x3B)  // trailer
            return text;
        if (introducer == 0x21) {
            std::uint8_t label = 0;
            if (!in.byte(label))
                return {};
            std::string block;
            // Only the comment extension's sub-blocks (label 0xFE) are kept. Every other extension
            // is read past.
            if (!in.subBlocks(label == 0xFE ? &block : nullptr))
                return {};
            text += block;
        } else if (introducer == 0x2C) {
            // Image: position and size, flags, local colours, LZW code size, data.
            if (!in.skip(8) || !in.byte(flags) || !in.skip(colourTableBytes(flags)) || !in.skip(1)
                || !in.subBlocks(nullptr))
                return {};
        } else {
            return {};
        }
    }
}

} // namespace gif
