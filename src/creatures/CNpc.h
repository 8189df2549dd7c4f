#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "creatures/CBiology.h"

namespace tolvane {

struct CNpcPair;

// The quest marker states shown over an NPC, three of each quest family.
enum eNPCTipsType : int32_t {
    eNpcTips_None = 0,
    eNpcTips_QuestNotDone = 1,
    eNpcTips_HaveQuest = 2,
    eNpcTips_QuestDone = 3,
    eNpcTips_SectsQuestNotDone = 4,
    eNpcTips_SectsHaveQuest = 5,
    eNpcTips_SectsQuestDone = 6,
    eNpcTips_SlideQuestNotDone = 7,
    eNpcTips_SlideHaveQuest = 8,
    eNpcTips_SlideQuestDone = 9,
};

// A non-player character of the world, driven by its NPC table row: quest
// givers, shop keepers, the tower and arena keepers, and transport points.
// Every frame it keeps its quest marker above it, keeps a tower or arena
// keeper above the least height, asks once per stay in range whether to
// travel when the main role steps onto a transport point, and starts a talk
// once per approach of an ordinary NPC.
class CNpc : public CBiology {
public:
    // How close the main role must stand to a transport point.
    static constexpr float kTransportRadius = 2.0f;
    // Tower and solo-arena keepers never stand lower.
    static constexpr float kKeeperLeastHeight = 12.0f;
    // Area NPCs and ordinary ones are drawn on these layers; markers on 31.
    static constexpr int32_t kAreaLayer = 9;
    static constexpr int32_t kNpcLayer = 15;
    static constexpr int32_t kMarkerLayer = 31;

    CNpc(uint64_t uId, bool bQuYu, int32_t nFateType) : CBiology(uId), m_bNpcQuYu(bQuYu), m_nFateTranType(nFateType) {
        m_classId = tEntity_Class_Npc;
        m_childId = tEntity_Class_Npc;
    }

    int32_t NpcID() const { return m_nNpcID; }
    bool IsTransport() const { return m_bIsTransport; }
    int32_t PointIndex() const { return m_nPointIndex; }
    bool IsOldMapPoint() const { return m_bOldMapPoint; }
    bool NeedShowNpcName() const { return m_bNeedShowNpcName; }
    int32_t HideMapEnterID() const { return m_nHideMapEnterID; }

    // The travel question of a transport point (probe, treasure-house and
    // pet-probe states only).
    void CheckTransport();
    // Runs the talk by range for an NPC that is no transport point.
    void CheckNpc();
    // After a map was entered: a main role already standing on a transport
    // point is not asked until it has stepped away once.
    void UpdateFirstEnter();
    // Follows the quest manager's marker state for this NPC.
    void UpdateTaskState();
    eNPCTipsType GetTaskState() const { return m_taskstate; }
    const CNpcPair* GetNpcPair() const { return m_pNpc; }
    // The character controller's, else the capsule's bounds; with a box
    // collider the creature's own; all zero otherwise.
    platform::Bounds GetNpcBounds() const;
    // The pointer's selection highlight: a UI effect on the body's object,
    // restarted at every selection and switched off when it ends.
    void CreateSelEff();
    void ClearSelEff();
    // True with a row that shows its name, or for a hidden-map entrance.
    bool IsShowName() const;
    void ShowCurMapInfo() {}
    // Quest markers are drawn at twice their particles' start size.
    void OnEffloadObjectLoaded(Entity& entity, const std::any& userObject);

    bool IsNative() const override { return false; }
    bool InitConfigureAndChangeModel() override;
    void _InitNameModule() override;
    bool IsDied() const override { return false; }
    void SetMaxHp(int32_t /*nMaxHp*/) override {}
    int32_t GetHp() override { return 0; }
    void SetHp(int32_t nHp) override;
    int32_t GetMaxHp() override { return 0; }
    int32_t GetMp() override { return 3; }
    int32_t GetMaxMp() override { return 3; }
    // The row's name, or the hidden map's name for an entrance.
    void SetName(const std::string& strName) override;
    void SetName();
    void OnEntityLoaded() override;
    float GetHeadNameHeight() override { return fInteractiveHeight; }
    void SetHide(bool bNeedHide, bool bNative) override;
    // Gives the portrait copy its stand animation once.
    void ShowPhotoObject();
    void DestoryPhotoObject(int32_t nStage) override;
    void ShowName(bool bShow) override;
    // The talk by range.
    void CheckDialogItemShow() override;
    void Update(float fTime, float fElsp) override;
    int32_t GetTextColor() override;
    std::string GetTextColorString() override;
    void OnSeeDamage(float /*fTime*/, bool /*bCheckTime*/, bool /*bDirectFast*/) override {}
    void OnMsgEnterMySight() override;
    void OnMsgExitMySight() override;

    bool m_copyEntActionSync = false;
    eNPCTipsType m_taskstate = eNpcTips_None;
    const CNpcPair* m_pNpc = nullptr;
    int32_t m_nNpcID = 0;
    bool m_bIsTransport = false;
    // The travel question was asked during the current stay in range.
    bool m_bMessage = false;
    int32_t m_nPointIndex = -1;
    bool m_bOldMapPoint = false;
    bool m_bNeedShowNpcName = false;
    // An area NPC (model on layer 9 instead of 15).
    bool m_bNpcQuYu = false;
    // When positive the NPC is the entrance of that hidden map (world-map
    // id) and is named after it.
    int32_t m_nHideMapEnterID = 0;
    // The main role stood in range when it arrived.
    bool m_bFirstEnter = false;
    // Chooses the model of a fate transport point; 0 for none.
    int32_t m_nFateTranType = 0;
    // The row's kind (an eNpc_NPCType value), read from its type key when
    // the row is taken, so the frame does not look the key up again.
    int32_t m_nNpcType = 0;

private:
    // Whether the main role stands within the radius on the ground.
    bool RoleWithin(float fRadius) const;
    static bool InTravelState();
};

}  // namespace tolvane
