/*
 * Maps a block type code to its stored name by position, so "hero", twelfth in the list, answers
 * to code 11.
 */
#include "core/DataBlockType.h"

namespace tolvane {

void strDBType::Init() {
    if (m_bInit) return;
    m_bInit = true;
    ms_AllType = {"lights",     "shadow",   "cameradata", "entityList", "rendersetting", "heights", "block",
                  "heightmesh", "mapPoint", "base",       "item",       "hero",          "other",   "waroffog",
                  "fightlv1",   "fightlv2", "charitem",   "autoscene",  "master"};
}

const std::string& strDBType::Name(int32_t code) {
    // Static, so the reference returned for a bad code outlives the call.
    static const std::string kNone;
    if (code < 0 || static_cast<size_t>(code) >= ms_AllType.size()) return kNone;
    return ms_AllType[static_cast<size_t>(code)];
}

}  // namespace tolvane
