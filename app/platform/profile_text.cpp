#include "app/platform/profile_text.h"

namespace platform {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool sameName(const std::u16string& text, std::size_t begin, std::size_t end, const std::string& name)
{
    if (end - begin != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (lower(text[begin + i]) != lower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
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
    const std::size_t newline = text.find(u'\n', at);
    const std::size_t next = newline == std::u16string::npos ? text.size() : newline + 1;
    std::size_t end = newline == std::u16string::npos ? text.size() : newline;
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
    const std::size_t close = text.find(u']', i + 1);
    if (close == std::u16string::npos || close >= line.end)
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
    if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        m_encoding = byte(0) == 0xFF ? Encoding::Utf16LE : Encoding::Utf16BE;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const unsigned first = byte(i), second = byte(i + 1);
            m_text += static_cast<char16_t>(m_encoding == Encoding::Utf16LE ? first | second << 8
                                                                            : first << 8 | second);
        }
        // An odd last byte is kept as it was.
        if (bytes.size() % 2 == 1)
            m_oddByte = bytes.back();
        return;
    }
    m_utf8Mark = bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF;
    m_text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        m_text += static_cast<char16_t>(byte(i));
}

ProfileText::Found ProfileText::find(const std::string& section, const std::string& key) const
{
    Found found;
    bool inSection = false;
    std::size_t at = m_utf8Mark ? 3 : 0;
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
        const std::size_t equals = m_text.find(u'=', first);
        if (equals == std::u16string::npos || equals >= line.end)
            continue;
        std::size_t keyEnd = equals;
        trim(m_text, first, keyEnd);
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
    const Found found = find(section, key);
    if (!found.valueBegin)
        return std::nullopt;
    std::string value;
    for (std::size_t i = *found.valueBegin; i < found.valueEnd; ++i) {
        const char16_t c = m_text[i];
        if (m_encoding == Encoding::Bytes || c < 0x80) {
            value += static_cast<char>(c);
        } else if (c < 0x800) {
            value += static_cast<char>(0xC0 | c >> 6);
            value += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            value += static_cast<char>(0xE0 | c >> 12);
            value += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            value += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return value;
}

std::u16string ProfileText::lineBreak() const
{
    const std::size_t newline = m_text.find(u'\n');
    return newline != std::u16string::npos && newline > 0 && m_text[newline - 1] == u'\r' ? u"\r\n" : u"\n";
}

void ProfileText::setValue(const std::string& section, const std::string& key, const std::string& newValue)
{
    const std::u16string value(newValue.begin(), newValue.end());
    const Found found = find(section, key);
    if (found.valueBegin) {
        m_text.replace(*found.valueBegin, found.valueEnd - *found.valueBegin, value);
        return;
    }
    const std::u16string eol = lineBreak();
    const std::u16string entry = std::u16string(key.begin(), key.end()) + u"=" + value + eol;
    if (found.sectionEnd) {
        std::u16string insert = entry;
        // The section's last line may lack its line break at the end of the file.
        if (*found.sectionEnd == m_text.size() && !m_text.empty() && m_text.back() != u'\n')
            insert = eol + insert;
        m_text.insert(*found.sectionEnd, insert);
        return;
    }
    if (!m_text.empty() && m_text.back() != u'\n')
        m_text += eol;
    m_text += u"[" + std::u16string(section.begin(), section.end()) + u"]" + eol + entry;
}

std::string ProfileText::bytes() const
{
    std::string out;
    if (m_encoding == Encoding::Bytes) {
        out.reserve(m_text.size());
        for (const char16_t c : m_text)
            out += static_cast<char>(c);
        return out;
    }
    const bool little = m_encoding == Encoding::Utf16LE;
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
