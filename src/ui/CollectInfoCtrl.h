#pragma once

#include <cstdint>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

// A list cell for one interaction target: a fishing, growing or hunting
// spot, a building or its NPC, a creature, or a searched area. A cell
// without a name hides itself.
class CollectInfoCtrl : public platform::Component {
public:
    // Binds "Sprite_BtnBg", "Label_Name" and "Sprite_QuestBg" among the
    // object's direct children.
    static CollectInfoCtrl& Attach(platform::GameObject& obj);

    void InitData(uint64_t uId, bool bFish, bool bGrow, bool bHunt, bool bBuild, bool bBuildNpc);
    // A searched area named after the building.
    void InitData(const std::string& strName, int32_t nBuildID, bool bAreaSearch);

    uint64_t GetUId() const { return m_uId; }
    bool IsFish() const { return m_bFish; }
    bool IsGrow() const { return m_bGrow; }
    bool IsHunt() const { return m_bHunt; }
    bool IsBuild() const { return m_bBuild; }
    bool IsBuildNpc() const { return m_bBuildNpc; }
    bool IsCollect() const { return m_bCollect; }
    bool IsNpc() const { return m_bNpc; }
    bool IsAreaSearch() const { return m_bAreaSearch; }

    platform::UISprite* m_Sprite_BtnBg = nullptr;
    platform::UILabel* m_Label_Name = nullptr;
    platform::UISprite* m_Sprite_QuestBg = nullptr;
    uint64_t m_uId = 0;
    bool m_bFish = false;
    bool m_bGrow = false;
    bool m_bHunt = false;
    bool m_bBuild = false;
    bool m_bBuildNpc = false;
    bool m_bNpc = false;
    bool m_bCollect = false;
    bool m_bIsQuest = false;
    bool m_bAreaSearch = false;

private:
    void Show(const std::string& strName);
};

}  // namespace tolvane
