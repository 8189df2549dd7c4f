#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

// Lays out copies of a template object as a grid under its own object, for
// the editor: columns to the right, rows going down, numbered row by row.
class ET_CreateGrid : public platform::Component {
public:
    std::shared_ptr<platform::GameObject> m_copy;
    std::string m_itemName = "name";                   // not read by the layout
    platform::Vector2 m_list{5.0f, 5.0f};              // columns (x) and rows (y)
    platform::Vector3 m_itemSize{14.0f, 14.0f, 1.0f};  // also each copy's scale
    platform::Vector2 m_itemGap{2.0f, 2.0f};
    int32_t m_itemZPos = 0;
    int32_t m_index = 0;

    // Makes the copies; each is named after this object, "_" and its number.
    // Nothing without a template or outside an object.
    void CreateObject();
};

}  // namespace tolvane
