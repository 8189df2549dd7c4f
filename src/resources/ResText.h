#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::restext {

// The text of a text asset or file: UTF-8 with a leading byte-order mark
// dropped; malformed sequences become U+FFFD.
std::string TextOf(std::span<const uint8_t> bytes);
std::string TextOf(std::string_view bytes);

// Names, paths and setting keys of the resource files are ASCII; case
// folding touches ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Without leading and trailing white space (blank, tab, CR, LF, VT, FF).
std::string_view Trim(std::string_view text);
// The parts of a text between separators, empty parts included, as views
// into it, walked in place: a line of many separators costs nothing beyond
// its text.
class PartRange {
public:
    class iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(std::string_view text, char separator, size_t start) : m_text(text), m_separator(separator) {
            m_start = start;
            Find();
        }
        std::string_view operator*() const { return m_text.substr(m_start, m_end - m_start); }
        iterator& operator++() {
            if (m_end >= m_text.size()) {
                m_start = m_end = kDone;
                return *this;
            }
            m_start = m_end + 1;
            Find();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_start == other.m_start; }

    private:
        friend class PartRange;
        static constexpr size_t kDone = static_cast<size_t>(-1);
        void Find() {
            if (m_start == kDone) return;
            const size_t at = m_text.find(m_separator, m_start);
            m_end = at == std::string_view::npos ? m_text.size() : at;
        }
        std::string_view m_text;
        char m_separator = 0;
        size_t m_start = kDone;
        size_t m_end = kDone;
    };

    PartRange(std::string_view text, char separator) : m_text(text), m_separator(separator) {}
    iterator begin() const { return iterator(m_text, m_separator, 0); }
    iterator end() const { return iterator(m_text, m_separator, iterator::kDone); }

private:
    std::string_view m_text;
    char m_separator;
};

inline PartRange Parts(std::string_view text, char separator) { return PartRange(text, separator); }

// The first two parts of a text split at a separator, and how many parts
// it has, counted up to three ("more than two"); only the text up to the
// third part is read.
struct FirstParts {
    std::string_view first;
    std::string_view second;
    size_t count = 0;
};
FirstParts SplitFirstTwo(std::string_view text, char separator);

// Every part between separators, empty parts included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The lines of a text, split at LF, CR or CR LF, as views into it (the line
// ends are not part of the lines; a last line without an end counts, an
// empty tail does not). Walked in place: a file of many short lines costs
// nothing beyond its text.
class LineRange {
public:
    class iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(std::string_view text, size_t start) : m_text(text), m_start(start) { Find(); }
        std::string_view operator*() const { return m_text.substr(m_start, m_end - m_start); }
        iterator& operator++() {
            m_start = m_next;
            Find();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_start == other.m_start; }

    private:
        void Find() {
            if (m_start >= m_text.size()) {
                m_start = m_end = m_next = m_text.size();
                return;
            }
            const size_t at = m_text.find_first_of("\r\n", m_start);
            m_end = at == std::string_view::npos ? m_text.size() : at;
            m_next = m_end;
            if (m_next < m_text.size()) {
                const bool crlf = m_text[m_next] == '\r' && m_next + 1 < m_text.size() && m_text[m_next + 1] == '\n';
                m_next += crlf ? 2 : 1;
            }
        }
        std::string_view m_text;
        size_t m_start = 0;
        size_t m_end = 0;
        size_t m_next = 0;
    };

    explicit LineRange(std::string_view text) : m_text(text) {}
    iterator begin() const { return iterator(m_text, 0); }
    iterator end() const { return iterator(m_text, m_text.size()); }

private:
    std::string_view m_text;
};

inline LineRange Lines(std::string_view text) { return LineRange(text); }

}  // namespace tolvane::restext
