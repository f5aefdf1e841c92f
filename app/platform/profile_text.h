#pragma once
// The text of an INI file as the profile functions see it: sections "[name]", entries
// "key=value", everything else kept as it stands. Editing changes only the bytes of one
// value (or adds the entry or section), so every other byte of the file survives. Reading
// and editing take time in proportion to the file's size, whatever its lines hold.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class ProfileText {
public:
    // Bytes as stored: 8-bit text (UTF-8 with or without a byte-order mark, Latin-1,
    // anything) or UTF-16 with its byte-order mark.
    explicit ProfileText(const std::string& bytes);

    // The value of `key` in `section` (names match without regard to ASCII letter case;
    // the first of each counts), blanks around it trimmed; nothing when either is missing.
    // From 8-bit text the value's bytes as stored; from UTF-16 text valid UTF-8 (a lone
    // surrogate reads as U+FFFD).
    std::optional<std::string> value(const std::string& section, const std::string& key) const;

    // Replaces that value with `newValue`, adding the entry at the end of its section, or
    // the section with the entry at the end of the file, where missing. Names and value
    // are stored as given in 8-bit text and converted from UTF-8 in UTF-16 text (an
    // invalid sequence becomes U+FFFD).
    void setValue(const std::string& section, const std::string& key, const std::string& newValue);

    // The bytes to store, in the encoding the text came in.
    std::string bytes() const;

private:
    struct Found {
        std::optional<std::size_t> sectionEnd;  // where an entry of the section is added
        std::optional<std::size_t> valueBegin;
        std::size_t valueEnd = 0;
    };
    Found find(const std::u16string& section, const std::u16string& key) const;
    std::u16string units(const std::string& text) const;
    std::u16string lineBreak() const;
    std::size_t contentBegin() const { return m_utf8Mark ? 3 : 0; }

    enum class Encoding { Bytes, Utf16LE, Utf16BE };
    Encoding m_encoding = Encoding::Bytes;
    std::u16string m_text;  // one unit per byte, or the UTF-16 units after the mark
    std::optional<char> m_oddByte;  // a UTF-16 file's stray last byte
    bool m_utf8Mark = false;        // 8-bit text that begins with a UTF-8 byte-order mark
};

} // namespace platform
