#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tolvane::platform {

// A scene object's name in sixteen bytes: a name of up to fifteen bytes is
// kept inside, a longer one in one block of its own. Every scene object
// carries one and most names are short, so a downloaded model of thousands
// of objects holds no block for them. Reads as the text it holds (a view,
// or a std::string where one is wanted), always ended by a zero byte.
class ObjectName {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    ObjectName() noexcept { SetShortSize(0); }
    ObjectName(std::string_view text) { Take(text); }
    ObjectName(const ObjectName& other) { Take(other.view()); }
    ObjectName(ObjectName&& other) noexcept {
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        other.SetShortSize(0);
    }
    ObjectName& operator=(const ObjectName& other) { return *this = other.view(); }
    ObjectName& operator=(ObjectName&& other) noexcept {
        if (this == &other) return *this;
        Release();
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        other.SetShortSize(0);
        return *this;
    }
    // The text may be a part of this name.
    ObjectName& operator=(std::string_view text) {
        ObjectName made(text);
        return *this = std::move(made);
    }
    ~ObjectName() { Release(); }

    std::size_t size() const noexcept {
        return IsLong() ? LongSize() : kShortMax - static_cast<uint8_t>(m_raw[kShortMax]);
    }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return IsLong() ? LongData() : m_raw; }
    const char* c_str() const noexcept { return data(); }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }

    std::size_t find(std::string_view text, std::size_t from = 0) const noexcept { return view().find(text, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return view().find(c, from); }
    std::size_t rfind(std::string_view text, std::size_t from = npos) const noexcept {
        return view().rfind(text, from);
    }
    std::size_t rfind(char c, std::size_t from = npos) const noexcept { return view().rfind(c, from); }
    std::size_t find_first_of(std::string_view chars, std::size_t from = 0) const noexcept {
        return view().find_first_of(chars, from);
    }
    std::size_t find_last_of(std::string_view chars, std::size_t from = npos) const noexcept {
        return view().find_last_of(chars, from);
    }
    // Throws std::out_of_range for a start past the end, as a string does.
    std::string substr(std::size_t from = 0, std::size_t count = npos) const {
        return std::string(view().substr(from, count));
    }
    bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
    bool starts_with(char c) const noexcept { return view().starts_with(c); }
    bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }
    bool ends_with(char c) const noexcept { return view().ends_with(c); }
    int compare(std::string_view text) const noexcept { return view().compare(text); }

    void clear() noexcept {
        Release();
        SetShortSize(0);
    }
    ObjectName& operator+=(std::string_view text) { return *this = std::string(view()).append(text); }

    friend bool operator==(const ObjectName& a, const ObjectName& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const ObjectName& a, std::string_view b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const ObjectName& a, const ObjectName& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const ObjectName& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::string operator+(const ObjectName& a, std::string_view b) { return std::string(a.view()).append(b); }
    friend std::string operator+(std::string_view a, const ObjectName& b) { return std::string(a).append(b.view()); }
    friend std::ostream& operator<<(std::ostream& out, const ObjectName& name);

private:
    static_assert(std::endian::native == std::endian::little);
    static constexpr std::size_t kShortMax = 15;
    // A short name keeps 15 - size in its last byte, which is so the zero
    // that ends a name of fifteen bytes; a long one keeps its block and its
    // size, whose top byte carries the mark.
    static constexpr uint64_t kLongMark = uint64_t{0x80} << 56;

    bool IsLong() const noexcept { return (static_cast<uint8_t>(m_raw[kShortMax]) & 0x80) != 0; }
    const char* LongData() const noexcept {
        const char* block;
        std::memcpy(&block, m_raw, sizeof block);
        return block;
    }
    std::size_t LongSize() const noexcept {
        uint64_t word;
        std::memcpy(&word, m_raw + 8, sizeof word);
        return static_cast<std::size_t>(word & ~kLongMark);
    }
    void SetShortSize(std::size_t n) noexcept {
        std::memset(m_raw, 0, sizeof m_raw);
        m_raw[kShortMax] = static_cast<char>(kShortMax - n);
    }
    void Take(std::string_view text);
    void Release() noexcept {
        if (IsLong()) delete[] LongData();
    }

    alignas(8) char m_raw[16];
};

}  // namespace tolvane::platform
