#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// A two-dimensional array of a generated map (cell layouts, noise maps): the
// first index is x, the second y (z in the world); cells are kept with the
// first index outer, which is also the order the save file lists them in.
template <class T>
class Grid2D {
public:
    Grid2D() = default;
    // Lengths below 0 count as 0.
    Grid2D(int32_t len0, int32_t len1, T fill = T{})
        : m_len0(len0 > 0 ? len0 : 0),
          m_len1(len1 > 0 ? len1 : 0),
          m_cells(static_cast<size_t>(m_len0) * static_cast<size_t>(m_len1), fill) {}

    // The same as assigning Grid2D(len0, len1, fill), in the memory the
    // grid already has when that is enough.
    void Assign(int32_t len0, int32_t len1, T fill = T{}) {
        m_len0 = len0 > 0 ? len0 : 0;
        m_len1 = len1 > 0 ? len1 : 0;
        m_cells.assign(static_cast<size_t>(m_len0) * static_cast<size_t>(m_len1), fill);
    }
    int32_t GetLength(int dimension) const { return dimension == 0 ? m_len0 : m_len1; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_len0 && y < m_len1; }

    // Unchecked: the caller keeps x and y inside the lengths.
    T& operator()(int32_t x, int32_t y) { return m_cells[Index(x, y)]; }
    const T& operator()(int32_t x, int32_t y) const { return m_cells[Index(x, y)]; }

    std::vector<T>& Cells() { return m_cells; }
    const std::vector<T>& Cells() const { return m_cells; }

    friend bool operator==(const Grid2D&, const Grid2D&) = default;

private:
    size_t Index(int32_t x, int32_t y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(m_len1) + static_cast<size_t>(y);
    }

    int32_t m_len0 = 0;
    int32_t m_len1 = 0;
    std::vector<T> m_cells;
};

using IntGrid = Grid2D<int32_t>;
using FloatGrid = Grid2D<float>;

}  // namespace tolvane
