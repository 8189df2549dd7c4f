#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace tolvane {

// A forward iterator over a container read by position: it keeps the
// container and an index and reads `owner[at]`, so a container whose items
// are made when read, or kept in blocks, iterates as a vector does.
template <class Owner, class Value, class Reference = Value>
class IndexIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<std::is_reference_v<Reference>, std::remove_reference_t<Reference>*, void>;
    using reference = Reference;
    IndexIterator() = default;
    IndexIterator(const Owner* owner, std::size_t at) : m_owner(owner), m_at(at) {}
    Reference operator*() const { return (*m_owner)[m_at]; }
    pointer operator->() const requires std::is_reference_v<Reference> { return &(*m_owner)[m_at]; }
    IndexIterator& operator++() {
        ++m_at;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator was = *this;
        ++m_at;
        return was;
    }
    bool operator==(const IndexIterator& other) const { return m_at == other.m_at; }

private:
    const Owner* m_owner = nullptr;
    std::size_t m_at = 0;
};

}  // namespace tolvane
