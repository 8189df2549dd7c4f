/*
 * Builds, compares and multiplies 4 × 4 matrices and applies them to points. With column vectors,
 * a * b applies b first and then a. MultiplyPoint uses the bottom row for the divide, while
 * MultiplyPoint3x4 never reads it.
 */
#pragma once

#include <array>

#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace tolvane::platform {

// A 4 × 4 matrix of the engine, m[row][column], applied to column vectors.
struct Matrix4x4 {
    // Zeroed by the braces, so a default matrix is all zeros and not the identity; Identity()
    // relies on this and sets just the diagonal.
    std::array<std::array<float, 4>, 4> m{};

    static Matrix4x4 Identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
        return r;
    }
    float& operator()(int row, int column) { return m[row][column]; }
    float operator()(int row, int column) const { return m[row][column]; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
                r.m[i][j] = sum;
            }
        return r;
    }
    // Exact, element by element: two products that differ by rounding are unequal.
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    // The point (w = 1) transformed, divided by the resulting w.
    Vector3 MultiplyPoint(Vector3 p) const {
        const float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
        const float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
        const float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
        float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
        // A w of exactly 0 would divide by zero; with 1 instead, x, y and z come back undivided.
        if (w == 0.0f) w = 1.0f;
        return {x / w, y / w, z / w};
    }
    // The point transformed without the projective divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
};

}  // namespace tolvane::platform
