/*
 * Implements ProfileText over one u16string holding a unit per byte of 8-bit text or the decoded
 * units of UTF-16 text. Lookups walk it line by line, each scan bounded by its line; find gives a
 * value's span or where a new entry belongs, and value and setValue build on it. units() and
 * toUtf8 convert names and values only for UTF-16 text, and bytes() encodes the units back with
 * their mark and any stray last byte.
 */
#include "app/platform/profile_text.h"

namespace platform {

namespace {

// Only space and tab are blanks; a CR before a line's LF is cut off by lineAt instead.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// ASCII letters only: 'Q' (0x51) becomes 'q' (0x71); accented letters and units above 0x7F compare
// as they are.
char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool sameName(const std::u16string& text, std::size_t begin, std::size_t end, const std::u16string& name)
{
    if (end - begin != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lower(text[begin + i]) != lower(name[i]))
            return false;
    return true;
}

// The first `c` in [begin, end), or `end`. Every search stays within its line: one
// running on to the end of the file would make a file of many lines cost time in the
// square of its size.
std::size_t findIn(const std::u16string& text, char16_t c, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i)
        if (text[i] == c)
            return i;
    return end;
}

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// UTF-8 to UTF-16; a byte that begins no valid sequence becomes U+FFFD.
std::u16string fromUtf8(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    // at() gives 0 past the end, which is no continuation byte, so a sequence cut short by the end
    // of the text becomes U+FFFD.
    const auto at = [&text](std::size_t i) -> unsigned char { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = at(i);
        // One byte is consumed as U+FFFD unless a branch below accepts a whole sequence; lead
        // bytes C0 and C1 match no branch, as their two-byte forms would be overlong.
        char32_t c = 0xFFFD;
        std::size_t length = 1;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF && isContinuation(at(i + 1))) {
            c = (b & 0x1Fu) << 6 | (at(i + 1) & 0x3Fu);
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF && isContinuation(at(i + 1)) && isContinuation(at(i + 2))) {
            const char32_t decoded = (b & 0x0Fu) << 12 | (at(i + 1) & 0x3Fu) << 6 | (at(i + 2) & 0x3Fu);
            // Overlong forms and encoded surrogates are refused: E0 80 80 decodes to 0 and becomes
            // three U+FFFD, one per byte.
            if (decoded >= 0x800 && (decoded < 0xD800 || decoded > 0xDFFF)) {
                c = decoded;
                length = 3;
            }
        } else if (b >= 0xF0 && b <= 0xF4 && isContinuation(at(i + 1)) && isContinuation(at(i + 2))
                   && isContinuation(at(i + 3))) {
            const char32_t decoded = (b & 0x07u) << 18 | (at(i + 1) & 0x3Fu) << 12 | (at(i + 2) & 0x3Fu) << 6
                | (at(i + 3) & 0x3Fu);
            if (decoded >= 0x10000 && decoded <= 0x10FFFF) {
                c = decoded;
                length = 4;
            }
        }
        // Above 0xFFFF the code point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // giving D800+0x3D = D83D and DC00+0x200 = DE00.
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

// UTF-16 units to UTF-8; a lone surrogate becomes U+FFFD.
std::string toUtf8(const std::u16string& text, std::size_t begin, std::size_t end)
{
    std::string out;
    for (std::size_t i = begin; i < end; ++i) {
        char32_t c = text[i];
        // A high surrogate pairs only with a low one that also lies before `end`; D83D DE00
        // becomes 0x1F600 again, and any other surrogate unit becomes U+FFFD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < end && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void trim(const std::u16string& text, std::size_t& begin, std::size_t& end)
{
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
}

// One line: [begin, end) without its line break, `next` the start of the next line.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

Line lineAt(const std::u16string& text, std::size_t at)
{
    // Only LF splits lines, and a CR just before it or before the end of the text is left out; a
    // last line without LF gets next equal to the text's size, ending a caller's loop.
    const std::size_t newline = findIn(text, u'\n', at, text.size());
    const std::size_t next = newline == text.size() ? newline : newline + 1;
    std::size_t end = newline;
    if (end > at && text[end - 1] == u'\r')
        --end;
    return {at, end, next};
}

// The section name of a header line "[name]"; false for any other line.
bool headerName(const std::u16string& text, const Line& line, std::size_t& begin, std::size_t& end)
{
    std::size_t i = line.begin;
    while (i < line.end && isBlank(text[i]))
        ++i;
    if (i == line.end || text[i] != u'[')
        return false;
    // Anything after ']' is ignored: ' [Main] ; note' names section 'Main'; a '[' with no ']' on
    // its line is no header.
    const std::size_t close = findIn(text, u']', i + 1, line.end);
    if (close == line.end)
        return false;
    begin = i + 1;
    end = close;
    trim(text, begin, end);
    return true;
}

} // namespace

ProfileText::ProfileText(const std::string& bytes)
{
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Only a UTF-16 byte-order mark changes the encoding; all other text, with a UTF-8 mark or
    // not, is kept one unit per byte, undecoded.
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        m_encoding = byte(0) == 0xFF ? Encoding::Utf16LE : Encoding::Utf16BE;
        // Units come in pairs after the mark: 7 bytes give (7 - 2) / 2 = 2 units and one stray
        // byte.
        m_text.resize((bytes.size() - 2) / 2);
        for (std::size_t u = 0; u < m_text.size(); ++u) {
            const unsigned first = byte(2 + 2 * u), second = byte(3 + 2 * u);
            m_text[u] = static_cast<char16_t>(m_encoding == Encoding::Utf16LE ? first | second << 8
                                                                              : first << 8 | second);
        }
        // An odd last byte is kept as it was.
        if (bytes.size() % 2 == 1)
            m_oddByte = bytes.back();
        return;
    }
    // The UTF-8 mark stays in m_text as three units; contentBegin skips them when searching and
    // when deciding whether the text is empty.
    m_utf8Mark = bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
    m_text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        m_text[i] = static_cast<char16_t>(byte(i));
}

std::u16string ProfileText::units(const std::string& text) const
{
    if (m_encoding != Encoding::Bytes)
        return fromUtf8(text);
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text)
        out += static_cast<char16_t>(static_cast<unsigned char>(c));
    return out;
}

ProfileText::Found ProfileText::find(const std::u16string& section, const std::u16string& key) const
{
    Found found;
    bool inSection = false;
    // In the wanted section sectionEnd moves past the header and then past each non-blank line,
    // comments included, so a new entry lands after the section's last text, before trailing blank
    // lines.
    std::size_t at = contentBegin();
    while (at < m_text.size()) {
        const Line line = lineAt(m_text, at);
        at = line.next;
        std::size_t begin = 0, end = 0;
        if (headerName(m_text, line, begin, end)) {
            if (inSection)
                return found;  // the first section of that name ends here
            inSection = sameName(m_text, begin, end, section);
            if (inSection)
                found.sectionEnd = line.next;
            continue;
        }
        if (!inSection)
            continue;
        std::size_t first = line.begin;
        while (first < line.end && isBlank(m_text[first]))
            ++first;
        if (first == line.end)
            continue;
        found.sectionEnd = line.next;
        if (m_text[first] == u';' || m_text[first] == u'#')
            continue;
        // The first '=' splits key from value: 'a = b=c' gives key 'a' and value 'b=c'; a line
        // with no '=' is skipped.
        const std::size_t equals = findIn(m_text, u'=', first, line.end);
        if (equals == line.end)
            continue;
        std::size_t keyEnd = equals;
        trim(m_text, first, keyEnd);
        // The first matching key in the section wins; a later duplicate is never reached.
        if (!sameName(m_text, first, keyEnd, key))
            continue;
        std::size_t valueBegin = equals + 1, valueEnd = line.end;
        trim(m_text, valueBegin, valueEnd);
        found.valueBegin = valueBegin;
        found.valueEnd = valueEnd;
        return found;
    }
    return found;
}

std::optional<std::string> ProfileText::value(const std::string& section, const std::string& key) const
{
    const Found found = find(units(section), units(key));
    // An entry with nothing after '=' still counts: valueBegin is set and the value is an empty
    // string.
    if (!found.valueBegin)
        return std::nullopt;
    if (m_encoding != Encoding::Bytes)
        return toUtf8(m_text, *found.valueBegin, found.valueEnd);
    std::string value;
    value.reserve(found.valueEnd - *found.valueBegin);
    for (std::size_t i = *found.valueBegin; i < found.valueEnd; ++i)
        value += static_cast<char>(m_text[i]);
    return value;
}

std::u16string ProfileText::lineBreak() const
{
    const std::size_t newline = m_text.find(u'\n');
    // The first line break sets the style: CRLF when that LF follows a CR, otherwise LF, and LF
    // too for text with no line break.
    return newline != std::u16string::npos && newline > 0 && m_text[newline - 1] == u'\r' ? u"\r\n" : u"\n";
}

void ProfileText::setValue(const std::string& section, const std::string& key, const std::string& newValue)
{
    const std::u16string value = units(newValue);
    const std::u16string sectionName = units(section), keyName = units(key);
    const Found found = find(sectionName, keyName);
    if (found.valueBegin) {
        // Only the trimmed value is replaced, so the key's spelling and the blanks around '=' stay
        // as they were.
        m_text.replace(*found.valueBegin, found.valueEnd - *found.valueBegin, value);
        return;
    }
    const std::u16string eol = lineBreak();
    // The last line may lack its line break; a lone CR there already ends it as a line
    // and only wants its LF, or the CR would join the next line's text.
    std::u16string ending;
    // Text that is empty, or only the UTF-8 mark, needs nothing before the new entry.
    if (m_text.size() > contentBegin() && m_text.back() != u'\n')
        ending = m_text.back() == u'\r' ? u"\n" : eol;
    const std::u16string entry = keyName + u"=" + value + eol;
    if (found.sectionEnd) {
        // sectionEnd equals the text's size only when the section's last line is the file's last,
        // which may lack its break; anywhere else it already begins a line.
        m_text.insert(*found.sectionEnd, *found.sectionEnd == m_text.size() ? ending + entry : entry);
        return;
    }
    // Without that section, header and entry are appended with the names as given, e.g. '[Game]'
    // then 'Level=3'.
    m_text += ending + u"[" + sectionName + u"]" + eol + entry;
}

std::string ProfileText::bytes() const
{
    std::string out;
    // 8-bit text writes each unit back as its byte, so unchanged text comes out identical, mark
    // included.
    if (m_encoding == Encoding::Bytes) {
        out.resize(m_text.size());
        for (std::size_t i = 0; i < m_text.size(); ++i)
            out[i] = static_cast<char>(m_text[i]);
        return out;
    }
    const bool little = m_encoding == Encoding::Utf16LE;
    out.reserve(3 + 2 * m_text.size());
    out += little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t c : m_text) {
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        out += little ? low : high;
        out += little ? high : low;
    }
    if (m_oddByte)
        out += *m_oddByte;
    return out;
}

} // namespace platform
