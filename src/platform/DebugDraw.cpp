/*
 * Keeps the process's one record of debug lines, made on first use and dropped by a process reset,
 * so the next GetInstance starts empty.
 */
#include "platform/DebugDraw.h"

#include <memory>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {
std::unique_ptr<DebugDraw>& Slot() {
    static std::unique_ptr<DebugDraw> inst;
    return inst;
}
}  // namespace

DebugDraw& DebugDraw::GetInstance() {
    auto& inst = Slot();
    if (!inst) {
        RegisterProcessReset(&DebugDraw::ResetInstance);
        inst = std::make_unique<DebugDraw>();
    }
    return *inst;
}

void DebugDraw::ResetInstance() { Slot().reset(); }

void DebugDraw::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    if (m_lines.size() == kMaxLines) m_lines.pop_front();
    m_lines.push_back({start, end, color, duration, depthTest});
}

}  // namespace tolvane::platform
