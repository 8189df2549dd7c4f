#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "messages/eMapPoint_MatchType.h"
#include "platform/Vector3.h"
#include "tables/CDropItemTable.h"
#include "tables/CShopTable.h"

namespace tolvane {

class CFate;
class Entity;
class ResInfo;
enum eMarketType : int32_t;
struct CItemPair;
class CHero;
class CMapInfo;
class CMainRole;
struct CDiamondPair;
struct CHero_XueWeiPair;
struct CMapPointPair;
struct CSceneMapPointPair;
struct CSkillPair;
struct CTaskPair;
struct CTaskPoolExPair;
struct CWorldMapAreaCfgPair;
struct CWorldMapCfgPair;
struct SceneItemPoint;
struct S_SceneItemPoint;

namespace platform {
class GameObject;
}

// The table helpers of the shared logic: questions that join configuration
// tables with the player's state. Drop rolls, the creatures of the fixed map
// points and the preloading of persistent resources, and the shop, market,
// level and map-unlock answers the feature windows ask. Every helper but the
// lazy shop lists and the preload counter is a pure query.
class TableCommon : public StaticInstance<TableCommon> {
public:
    static TableCommon& Instance() { return GetInstance(); }

    using DropList = std::vector<const CDropItemPair::CElement*>;

    // ---- drop and reward rolls ----

    // One roll of the row: the row's own elements, an element possibly
    // several times (kind 4, an owned-once item, at most once and never one
    // the main bag holds). Empty when nothing drops.
    DropList GetRandDropItem(const CDropItemPair* pPair) const;
    // The roll of the row of that id; nothing for an id without a row.
    std::optional<DropList> GetRandDropItem(int32_t nDropID) const;
    // The rolls of the listed rows joined in list order; nothing when no id
    // has a row.
    std::optional<DropList> GetDropItem(const std::vector<int32_t>& lstDropID) const;
    // The same over the row's training drops.
    std::optional<DropList> GetDropItem(const CSceneMapPointPair* pPair) const;
    // The training drops of the row rolled and summed by key: amounts of
    // kind 5 on key 1, of kind 6 on key 3, one per element of any other kind
    // on its item id. Nothing when nothing was rolled.
    std::optional<DictionaryView<int32_t, int32_t>> GetLiLianDropItem(const CSceneMapPointPair* pPair) const;
    static int32_t RandMonsterMaxLevel(const CWorldMapCfgPair* pPair);
    // Empty without scene map point rows; else the map's random monster
    // level (empty, logged, for a map missing from the world map table).
    std::vector<int32_t> GetRandMonsterLevel(int32_t nMapID, bool bUnused) const;

    // ---- map-point creatures ----

    // Creates the thing that stands on the point, if it may appear now.
    // nIndex is -1 on a filled map, else the position in the map's NPC list
    // that the next NPC point takes. A new roll comes back in pNewPoint (the
    // caller stores it on the server). True only when a new NPC was rolled
    // from the NPC list.
    bool CreateBiology(int32_t nMapPointID, int32_t nMapID, int32_t nIndex, std::shared_ptr<SceneItemPoint>& pNewPoint,
                       bool bTime, bool bCreate);
    // The same for a point row whose kind is known already: the points other
    // parts of the game make carry kinds (materials, pick items) that no
    // table row names.
    bool CreateBiology(const CMapPointPair& rPair, eMapPoint_MatchType eType, int32_t nMapID, int32_t nIndex,
                       std::shared_ptr<SceneItemPoint>& pNewPoint, bool bTime, bool bCreate);
    // The remembered roll of the point, valid only while the current
    // generated-scene record still holds the point.
    bool HasMat(int32_t nMapPointID, int32_t& nID, int32_t& nCount) const;
    const S_SceneItemPoint* GetFatePoint(int32_t nMapPointID) const;
    // The map's point rows in table order; with bDone the navigation points
    // and (with a fog record) the done points and those whose prerequisite
    // is not done are left out. Nothing for an unknown map or scene.
    std::optional<std::vector<const CMapPointPair*>> GetListMapPoint(int32_t nMapID, bool bDone) const;
    // The done filter of that list for one row of a known kind (pMapInfo: the
    // map's fog record, if any).
    static bool IsLeftOffList(const CMapPointPair& rPair, eMapPoint_MatchType eType, CMapInfo* pMapInfo);
    std::vector<int32_t> GetBuildBindNpc(int32_t nBuildID) const;
    // Reveals the points within half the role's view of the position.
    void CheckMapPointIsMask(CMapInfo* pMapInfo, const platform::Vector3& vPos) const;
    // Forgets the remembered rolls of every point of the map's scene.
    void ClearSaveData(int32_t nMapID) const;
    static bool IsCanPassCollider(int32_t nID, const std::string& strDesc);
    // The main role's collider entered (left) a map-point trigger of that
    // name.
    void ProcessCollider(platform::GameObject* pObject, const std::string& strName) const;
    void ProcessColliderExit(platform::GameObject* pObject, const std::string& strName) const;

    // ---- preloading ----

    // Files the preload table's resource names by resource type (looked up
    // in the catalogue given, else the resource index), builds each one's
    // pool cache, empties the rows, then preloads them (nothing without the
    // table).
    static void ParseData(const std::function<std::shared_ptr<ResInfo>(const std::string&)>& catalogue = {});
    // The pool cache of a preloaded resource under the persistent parent of
    // its kind: bones under the bones', models under the static entities',
    // everything else under the effects'.
    static void BuildPreloadCache(ResInfo& info);
    // Creates a persistent, non-static entity for every model, bone and
    // effect resource of the preload table; each reports its load to
    // OnPreloadObjectLoaded.
    static void PreLoadResource();
    // A preloaded object stays hidden until it is used; it advances the bar.
    static void OnPreloadObjectLoaded(Entity& entity, const std::any& userObject);
    // Advances the loading bar from the percent of eResLoadStage_Start_Other
    // towards that of eResLoadStage_Other_Objects by its call count over the
    // preload types plus the necessary total minus one, never beyond the
    // latter percent.
    static void CalcLoadPercent();
    static void Reset();
    // The number of loaded objects reported so far.
    static int32_t iCount() { return s_nCalls; }

    // ---- recharge rows ----

    int32_t GetExperienceMaxCount() const;
    const CDiamondPair* GetDiamondPairByIndex(int32_t nIndex, bool bDirectShow) const;
    static bool IsShowDiamond(const CDiamondPair* pPair, bool bDirectShow);
    bool IsByVip(int32_t nVipLevel) const;
    int32_t GetRecoverVipCount() const;

    // ---- level arithmetic ----

    // How many levels the experience buys the hero, never past the main
    // hero's level; nOutLevel is the level the experience alone reaches.
    int32_t GetCanAddHeroLevel(const CHero* pHero, int64_t lAddExp, int32_t& nOutLevel) const;
    int32_t GetCanAddFateLevel(const CFate* pFate, int64_t lAddExp, int32_t& nOutLevel) const;
    // The experience a fate gives when it is consumed.
    int32_t GetFateAddLevelExp(int32_t nFateID, int32_t nLevel, int32_t nExp) const;

    // ---- needed items ----

    // "name x count[-] " for each needed item of the row.
    std::string GetNeedItemInfo(const CHero_XueWeiPair* pPair) const;
    // The same with the colour of whether the main bag holds enough.
    std::string GetNeedItemInfo(const DictionaryView<int32_t, int32_t>* dicNeedItem) const;
    static void GetNeedItemByIndex(const CHero_XueWeiPair* pPair, int32_t nIndex, int32_t& nItemID, int32_t& nCount);
    static void GetDicNeedItemByIndex(const DictionaryView<int32_t, int32_t>* dicItem, int32_t nIndex, int32_t& nItemID,
                                      int32_t& nCount);

    // ---- market ----

    // An item row for a market offer of that kind: a random skill manual of
    // the skill table for this market, equipment whose level lies around
    // the main hero's, or any row of the kind's list. Null without a main
    // hero (no level) or without the kind's list.
    CItemPair* RandMarketItem(eMarketType eType, bool bByMoney, std::optional<int32_t> nMainHeroLevel);
    // The same with the main role's main hero.
    CItemPair* RandMarketItem(eMarketType eType, bool bByMoney);

    // ---- shops ----

    int32_t GetShopItemCount(int32_t nShopType);
    int32_t GetByShopHeroCount();
    void GetByShopHeroID(std::vector<int32_t>& lstHeroID);
    const CShopPair* GetShopPairByMatterID(int32_t nShopType, int32_t nMatterID);

    // ---- texts ----

    std::string GetTalk(const CTaskPair* pPair) const;
    // Tricks add nothing to a skill's text or values any more.
    static std::string GetTrickAddProInfo(const CSkillPair* pSkill, const std::vector<int32_t>* lstTrick, bool bOneLine,
                                          bool bActive);
    static int32_t GetTrickValueByType(const CSkillPair* pSkill, int32_t nType, const std::vector<int32_t>* lstTrick);
    // NPCs hand out no quests of their own any more.
    static const CTaskPair* GetNpcQuest(int32_t nNpcID) {
        (void)nNpcID;
        return nullptr;
    }

    // ---- skill values for statuses ----

    // The value the battle view's selected hero gets from the skill (0
    // without that hero), under the fight attribute the buffer type names;
    // empty when the text names none.
    LV2Deltas GetLV2(int64_t lSkillID, std::string_view strBufferType) const;

    // The special-weapon bonus line of a skill (coloured by bActive, with a
    // line break unless bOneLine); empty while special weapons are closed or
    // the skill names no known equipment.
    std::string GetSpeWeaponAddProInfo(const CSkillPair* pSkill, bool bActive, bool bOneLine) const;

    // ---- pool tasks ----

    // The pool tasks offered at the level: with bMainTask the first open,
    // unrewarded main task of each child type, then the first day task of
    // each child type.
    std::vector<const CTaskPoolExPair*> GetTaskPoolExList(bool bMainTask, int32_t nMainLevel) const;

    // ---- maps ----

    std::optional<std::vector<int32_t>> GetRandMap(int32_t nMapID) const;
    bool IsUnLock(const CWorldMapAreaCfgPair* pPair) const;
    bool IsPassMapArena(const CWorldMapAreaCfgPair* pPair) const;
    bool IsPassMapArena(int32_t nAreaID) const;
    int32_t GetRecommendMapID(const std::vector<const CWorldMapAreaCfgPair*>& lstArea, int32_t nCurAreaID) const;

    // Whether the role may pass the map collider of that id, and the text
    // shown when not; every collider is passable.
    static bool IsCanPassCollider(int32_t nID, std::string& strDesc) {
        (void)nID;
        (void)strDesc;
        return true;
    }

private:
    // Fills the shop's lists by type once; later version changes keep them.
    void InitShop();

    static int32_t s_nCalls;
};

extern template class StaticInstance<TableCommon>;

}  // namespace tolvane
