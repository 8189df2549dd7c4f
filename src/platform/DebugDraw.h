#pragma once

#include <cstddef>
#include <deque>

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

// The engine's debug lines. Nothing is drawn headless: each line is recorded
// so that development aids can be checked. Only the most recent kMaxLines are
// kept, so a per-frame aid left on cannot grow without bound.
class DebugDraw {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
        float duration = 0.0f;  // seconds the engine would keep it on screen
        bool depthTest = true;
    };

    static constexpr std::size_t kMaxLines = 4096;

    static DebugDraw& GetInstance();
    static void ResetInstance();

    void DrawLine(Vector3 start, Vector3 end, Color color = Color::white, float duration = 0.0f, bool depthTest = true);
    // A line from start to start + dir.
    void DrawRay(Vector3 start, Vector3 dir, Color color = Color::white, float duration = 0.0f, bool depthTest = true) {
        DrawLine(start, start + dir, color, duration, depthTest);
    }

    // Oldest first.
    const std::deque<Line>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }

private:
    std::deque<Line> m_lines;
};

}  // namespace tolvane::platform
