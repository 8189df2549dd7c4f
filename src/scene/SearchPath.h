#pragma once

#include <cstdint>
#include <vector>

// What a path search hands back: the route's cells and how it was found.

namespace tolvane {

// An exact world point in x and z.
struct SearchPosition {
    float x = 0.0f;
    float z = 0.0f;
};

// One cell of a found route. A route runs from its first node (the start
// cell) to its last, which carries the exact target point in `position`;
// cells follow each other as traced.
struct PathNode {
    int16_t x = 0;
    int16_t y = 0;
    SearchPosition position;

    int16_t GetX() const { return x; }
    int16_t GetY() const { return y; }
};
using SearchPath = std::vector<PathNode>;

enum eLineTestResult : int32_t {
    eTryX = 0,    // blocked on a line that runs mainly along x
    eTryY = 1,    // blocked on a line that runs mainly along y
    eSucess = 2,  // free
    eFailed = 3,  // start and end in one cell, or blocked in the crossing mode
};

enum eFindResult : int32_t {
    eFR_Block = 0,     // no route
    eFR_Slide = 1,     // a route along one axis
    eFR_Straight = 2,  // a straight route
    eFR_Curve = 3,     // a searched route, or a straight route cut short
};

}  // namespace tolvane
