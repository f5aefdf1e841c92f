/*
 * Checks, for one fuzz input, the properties that the INI editor platform::ProfileText must keep,
 * and reports the first that fails as a message naming the edit and the bytes involved. parse
 * splits the input into an edit and the file's bytes; profileTextFault then loads the file, reads
 * the edited entry, applies the edit and compares the result with fresh ProfileText objects built
 * from the old and new bytes. Its own UTF-8 and UTF-16 conversions and a rough line scanner,
 * namesIn, give expected values independently of the editor. Identity and re-storing the value
 * read are checked for every input; the remaining properties only when storable accepts the edit.
 */
#include "tests/fuzz/profile_text_properties.h"

#include "app/platform/profile_text.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace fuzz {
namespace {

using platform::ProfileText;

struct Edit {
    std::string section = "NumberOfTries";
    std::string key = "Tries";
    std::string value = "6";
    // The file's bytes: the whole input, or everything after the header line, empty when that line
    // has no line break after it.
    std::string file;
};

// A header counts only with at least two '|': the value takes everything after the second, further
// bars included, so "@S|k|v|w\nX" gives section S, key k, value "v|w" and file "X"; with fewer
// bars the whole input, '@' included, is the file.
Edit parse(std::string_view input)
{
    Edit edit;
    if (input.starts_with('@')) {
        const std::size_t newline = input.find('\n');
        // newline is at least 1 here, since the input starts with '@', so newline - 1 is the
        // header's length without the '@'.
        const std::string_view head = input.substr(1, newline == std::string_view::npos ? input.npos : newline - 1);
        const std::size_t first = head.find('|');
        const std::size_t second = first == head.npos ? head.npos : head.find('|', first + 1);
        if (second != head.npos) {
            edit.section = head.substr(0, first);
            edit.key = head.substr(first + 1, second - first - 1);
            edit.value = head.substr(second + 1);
            edit.file = newline == std::string_view::npos ? std::string() : std::string(input.substr(newline + 1));
            return edit;
        }
    }
    edit.file = input;
    return edit;
}

bool isUtf16(std::string_view b)
{
    return b.size() >= 2 && ((b[0] == '\xFF' && b[1] == '\xFE') || (b[0] == '\xFE' && b[1] == '\xFF'));
}

bool hasUtf8Mark(std::string_view b)
{
    return !isUtf16(b) && b.starts_with("\xEF\xBB\xBF");
}

// Written independently of the editor's own conversions, so that they check each other.
bool validUtf8(std::string_view s, std::u32string* decoded = nullptr)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto at = [&s](std::size_t j) { return j < s.size() ? static_cast<unsigned char>(s[j]) : 0u; };
        const unsigned b = at(i);
        // The lead byte fixes how many continuation bytes follow: 0 for ASCII, 1 to 3 for
        // 110xxxxx, 1110xxxx and 11110xxx; a lone continuation byte or 0xF8 and above gives -1.
        int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0)
            return false;
        char32_t c = more == 0 ? b : more == 1 ? (b & 0x1F) : more == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= more; ++k) {
            // at() gives 0 past the end, so a sequence cut short fails this continuation check.
            if ((at(i + k) & 0xC0) != 0x80)
                return false;
            c = c << 6 | (at(i + k) & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, values above U+10FFFF and surrogates: C0 80 decodes to 0, below
        // the least two-byte value 0x80, and so is invalid.
        if (c < kLeast[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        // On a false result decoded may already hold the characters before the fault; the only
        // caller that passes it uses it only after true.
        if (decoded)
            *decoded += c;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string utf16Bytes(const std::u32string& text, bool little)
{
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    const auto unit = [&out, little](char32_t u) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8 & 0xFF);
        out += little ? low : high;
        out += little ? high : low;
    };
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            // Characters above the BMP become surrogate pairs: U+1F600 less 0x10000 is 0xF600,
            // whose top ten bits 0x3D and low ten bits 0x200 give D83D DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

// The file's text as units: one per byte, or the UTF-16 units after the mark (a stray
// last byte left out).
std::u16string unitsOf(std::string_view b)
{
    std::u16string units;
    if (isUtf16(b)) {
        const bool little = b[0] == '\xFF';
        for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
            const unsigned first = static_cast<unsigned char>(b[i]), second = static_cast<unsigned char>(b[i + 1]);
            units += static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
        }
    } else {
        // Bytes of other files map one to one, a UTF-8 mark included, which callers strip where it
        // matters.
        for (const char c : b)
            units += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return units;
}

// UTF-16 units to UTF-8 through the decoder above's counterpart; unpaired surrogates
// give U+FFFD, as the editor reads them.
std::string utf8Of(std::u16string_view units)
{
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Pairing D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        text += c;
    }
    std::string out;
    for (const char32_t c : text) {
        const int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // 0xFF00 shifted right by more + 1 and cut to a byte gives the lead marker, 0xC0, 0xE0 or
        // 0xF0 for one to three continuation bytes, joined with the character's top bits; each
        // continuation byte then carries six bits.
        out += static_cast<char>(more == 0 ? c : (0xFF00u >> (more + 1) & 0xFF) | c >> (6 * more));
        for (int k = more - 1; k >= 0; --k)
            out += static_cast<char>(0x80 | (c >> (6 * k) & 0x3F));
    }
    return out;
}

bool blank(char c)
{
    // Only space and tab count as blanks, so a carriage return stays part of a trimmed line.
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Equal when ASCII letters differ only in case; every other byte must match exactly, so the edited
// entry is passed over in the check of other values even when the file spells it in another case.
bool lowerEqual(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// Names the file can hold and give back: no line break, no blanks at the ends, a section
// without "]", a key that is neither empty nor a comment nor a header and has no "=",
// and in UTF-16 text valid UTF-8. Other edits are checked only for doing no harm.
bool storable(const Edit& e, bool utf16)
{
    const auto noBreak = [](std::string_view s) { return s.find_first_of("\r\n") == s.npos; };
    if (!noBreak(e.section) || !noBreak(e.key) || !noBreak(e.value))
        return false;
    if (trimmed(e.section) != e.section || trimmed(e.key) != e.key || trimmed(e.value) != e.value)
        return false;
    if (e.section.find(']') != std::string::npos || e.key.empty() || e.key.find('=') != std::string::npos
        || e.key.front() == ';' || e.key.front() == '#' || e.key.front() == '[')
        return false;
    // UTF-16 files can store only text that converts to units, so there names and values must be
    // valid UTF-8; byte files take any bytes.
    return !utf16 || (validUtf8(e.section) && validUtf8(e.key) && validUtf8(e.value));
}

// Section and key names that the file seems to hold, as UTF-8 (from UTF-16 text) or
// bytes: the candidates whose values an edit of another entry must leave alone.
std::vector<std::pair<std::string, std::string>> namesIn(std::string_view b)
{
    // The UTF-8 mark is dropped first so that it does not cling to the first line's name.
    const std::u16string units = unitsOf(hasUtf8Mark(b) ? b.substr(3) : b);
    const bool utf16 = isUtf16(b);
    const auto text = [&](std::size_t from, std::size_t to) {
        if (utf16)
            return utf8Of(std::u16string_view(units).substr(from, to - from));
        std::string s;
        for (std::size_t i = from; i < to; ++i)
            s += static_cast<char>(units[i]);
        return s;
    };
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    // At most 32 names are collected, which bounds the reads made per input when other values are
    // compared.
    for (std::size_t at = 0; at < units.size() && names.size() < 32;) {
        // Lines end at LF only; a CR before it stays at the line's end, where it does not reach a
        // name taken before '=' or ']'.
        std::size_t end = units.find(u'\n', at);
        const std::size_t next = end == units.npos ? units.size() : end + 1;
        end = end == units.npos ? units.size() : end;
        const std::string line = text(at, end);
        at = next;
        const std::string_view t = trimmed(line);
        // A header needs '[' first after trimming and some ']' later; its section is the trimmed
        // text before the first ']'.
        if (t.starts_with('[') && t.find(']') != t.npos) {
            section = trimmed(t.substr(1, t.find(']') - 1));
            continue;
        }
        // Any other line with '=' yields a candidate, comment lines included; a candidate the file
        // does not really hold reads as nothing both before and after, so it passes.
        if (const std::size_t equals = t.find('='); equals != t.npos)
            names.emplace_back(section, std::string(trimmed(t.substr(0, equals))));
    }
    return names;
}

std::string fault(const char* property, const Edit& e, const std::string& detail = {})
{
    // The failed property first, then the edit and the file in escaped form, then the detail if
    // there is one.
    return std::string(property) + " (section \"" + escaped(e.section) + "\", key \"" + escaped(e.key)
        + "\", value \"" + escaped(e.value) + "\", file \"" + escaped(e.file) + "\")"
        + (detail.empty() ? "" : ": " + detail);
}

std::string shown(const std::optional<std::string>& v)
{
    // An absent value shows as nothing and a present one quoted and escaped, so an empty value and
    // a missing one read differently in messages.
    return v ? "\"" + escaped(*v) + "\"" : "nothing";
}

} // namespace

std::string escaped(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // The backslash itself is escaped too, so the output is unambiguous: a backslash becomes
        // \x5C and a line feed \x0A.
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[8];
            // "\xNN" with its terminating NUL needs five bytes, within the eight of hex.
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out;
}

std::string profileTextFault(std::string_view input)
{
    const Edit e = parse(input);
    const std::string& b = e.file;
    const bool utf16 = isUtf16(b);

    const ProfileText original(b);
    // Loading and giving back bytes without an edit must return the input exactly, whatever it
    // holds.
    if (original.bytes() != b)
        return fault("identity: the bytes changed without an edit", e, escaped(original.bytes()));
    const std::optional<std::string> before = original.value(e.section, e.key);
    // Values read from UTF-16 text must come back as valid UTF-8.
    if (utf16 && before && !validUtf8(*before))
        return fault("a UTF-16 value reads as invalid UTF-8", e, escaped(*before));
    // Writing back the value just read must leave every byte; a UTF-16 value holding the UTF-8
    // form of U+FFFD is left out, as it may stand for an unpaired surrogate that would be written
    // back as a real U+FFFD.
    if (before && (!utf16 || before->find("\xEF\xBF\xBD") == std::string::npos)) {
        ProfileText same(b);
        same.setValue(e.section, e.key, *before);
        if (same.bytes() != b)
            return fault("storing the value read changed the file", e, escaped(same.bytes()));
    }

    ProfileText edited(b);
    // The edit is applied to every input, storable or not, so setValue and bytes run on all of
    // them before the storable check.
    edited.setValue(e.section, e.key, e.value);
    const std::string out = edited.bytes();
    if (!storable(e, utf16))
        return {};

    const ProfileText reread(out);
    // A storable value must read back exactly; comparing the optional also fails when nothing is
    // read.
    if (const auto after = reread.value(e.section, e.key); after != e.value)
        return fault("read after write", e, "read " + shown(after) + " from " + escaped(out));

    ProfileText twice(out);
    // Applying the same edit to its own output must change nothing.
    twice.setValue(e.section, e.key, e.value);
    if (twice.bytes() != out)
        return fault("twice differs from once", e, escaped(out) + " then " + escaped(twice.bytes()));

    // Outside the value nothing changes: one run of units differs, within one line for
    // a value replaced, and nothing of the old file is lost for an entry added.
    if (utf16 && (out.compare(0, 2, b, 0, 2) != 0 || out.size() % 2 != b.size() % 2
                  || (b.size() % 2 == 1 && out.back() != b.back())))
        return fault("the byte-order mark or the stray last byte changed", e, escaped(out));
    // A UTF-8 mark must be neither added nor removed.
    if (hasUtf8Mark(b) != hasUtf8Mark(out))
        return fault("the UTF-8 byte-order mark changed", e, escaped(out));
    const std::u16string oldUnits = unitsOf(b), newUnits = unitsOf(out);
    // Common prefix and suffix of the old and new units, the suffix limited so the two never
    // overlap; what lies between is the run removed and the run inserted. Old "k=4\n" and new
    // "k=15\n" give prefix 2, suffix 1, removed "4" and inserted "15".
    std::size_t prefix = 0;
    while (prefix < oldUnits.size() && prefix < newUnits.size() && oldUnits[prefix] == newUnits[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldUnits.size() - prefix && suffix < newUnits.size() - prefix
           && oldUnits[oldUnits.size() - 1 - suffix] == newUnits[newUnits.size() - 1 - suffix])
        ++suffix;
    const std::u16string removed = oldUnits.substr(prefix, oldUnits.size() - prefix - suffix);
    const std::u16string inserted = newUnits.substr(prefix, newUnits.size() - prefix - suffix);
    if (before) {
        // A replaced value's change may hold no line feed on either side; an added entry must be a
        // pure insertion.
        if (removed.find(u'\n') != removed.npos || inserted.find(u'\n') != inserted.npos)
            return fault("a value's change reached beyond its line", e, escaped(out));
    } else if (!removed.empty()) {
        return fault("adding the entry lost bytes of the file", e, escaped(out));
    }

    // Every other candidate name must read the same before and after the edit.
    for (const auto& [section, key] : namesIn(b)) {
        if (lowerEqual(section, e.section) && lowerEqual(key, e.key))
            continue;
        const auto was = original.value(section, key), now = reread.value(section, key);
        if (was != now)
            return fault("another value changed", e,
                         "[" + escaped(section) + "] " + escaped(key) + " was " + shown(was) + ", now " + shown(now));
        if (utf16 && now && !validUtf8(*now))
            return fault("a UTF-16 value reads as invalid UTF-8", e, escaped(*now));
    }

    // The same text in UTF-16 reads and edits as in UTF-8.
    const std::string_view body = hasUtf8Mark(b) ? std::string_view(b).substr(3) : std::string_view(b);
    std::u32string text;
    // Only a byte file whose body and edit are valid UTF-8 is compared: its text written as UTF-16
    // in each byte order must read the same value as the original and, after the same edit,
    // convert back to the UTF-8 output without its mark.
    if (!utf16 && validUtf8(body, &text) && validUtf8(e.section) && validUtf8(e.key) && validUtf8(e.value)) {
        const std::string_view outBody = hasUtf8Mark(out) ? std::string_view(out).substr(3) : std::string_view(out);
        for (const bool little : {true, false}) {
            ProfileText wide(utf16Bytes(text, little));
            if (wide.value(e.section, e.key) != before)
                return fault("UTF-16 reads another value than UTF-8", e, shown(wide.value(e.section, e.key)));
            wide.setValue(e.section, e.key, e.value);
            // unitsOf skips the UTF-16 mark, so only the text is compared.
            if (utf8Of(unitsOf(wide.bytes())) != outBody)
                return fault("UTF-16 edits differently from UTF-8", e,
                             escaped(utf8Of(unitsOf(wide.bytes()))) + " against " + escaped(outBody));
        }
    }
    return {};
}

} // namespace fuzz
