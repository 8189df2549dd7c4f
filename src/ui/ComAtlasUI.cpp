#include "ui/ComAtlasUI.h"

namespace tolvane {

const AtlasList* ComAtlasUI::AtlasesOf(eAtlasShowType eShowType) const {
    switch (eShowType) {
        case eAtlasShowType::eShowType_Hero: return &m_Atlas_Hero;
        case eAtlasShowType::eShowType_Item: return &m_Atlas_Item;
        case eAtlasShowType::eShowType_Material: return &m_Atlas_Material;
        case eAtlasShowType::eShowType_HeroHead: return &m_Atlas_HeroHead;
        case eAtlasShowType::eShowType_StoryPic: return &m_Atlas_StoryPic;
        case eAtlasShowType::eShowType_NPC: return &m_Atlas_NPC;
        default: return nullptr;
    }
}

}  // namespace tolvane
