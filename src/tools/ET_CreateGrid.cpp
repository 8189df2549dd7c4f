/*
 * Fills a grid with copies of a template, placing each one relative to the owning object's
 * transform.
 */
#include "tools/ET_CreateGrid.h"

#include "core/NumberText.h"
#include "platform/TransformOps.h"

namespace tolvane {

void ET_CreateGrid::CreateObject() {
    m_index = 0;
    if (!m_copy || !hasGameObject()) return;
    platform::Transform& parent = gameObject().transform();
    // The step is size plus gap: with the defaults 14 + 2 = 16, so column 2 of row 1 lies at (32,
    // -16, 0) and gets number 7.
    const float stepX = m_itemSize.x + m_itemGap.x;
    const float stepY = m_itemSize.y + m_itemGap.y;
    // The bounds are floats: 2.5 gives three rows, and zero or less gives none.
    for (int32_t r = 0; static_cast<float>(r) < m_list.y; ++r) {
        for (int32_t c = 0; static_cast<float>(c) < m_list.x; ++c) {
            auto item = platform::GameObject::Instantiate(*m_copy);
            item->transform().SetParent(&parent);
            // The local placement in world values (the stand-in keeps no
            // local ones): the offset in the parent's space.
            const platform::Vector3 local{static_cast<float>(c) * stepX, -static_cast<float>(r) * stepY,
                                          static_cast<float>(m_itemZPos)};
            item->transform().position = platform::TransformOps::TransformPoint(parent, local);
            item->transform().rotation = parent.rotation;
            item->transform().localScale = m_itemSize;
            item->name = gameObject().name + "_" + IntToString(m_index);
            ++m_index;
        }
    }
}

}  // namespace tolvane
