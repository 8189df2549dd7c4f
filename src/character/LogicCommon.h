#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {
class UISprite;
}

namespace tolvane {

class CCharItem;

// The common game logic shared by every window and feature. So far the
// start-up switches and callbacks that the boot object and the skin install,
// the step log, the per-frame common logic with its request lock, and the
// download-failed notice.
class LogicCommon : public StaticInstance<LogicCommon> {
public:
    static LogicCommon& Instance() { return GetInstance(); }

    // Puts a text on the system clipboard.
    std::function<void(const std::string&)> m_CallbackClipBoard;
    // Starts one more 15-second schedule of the boot object's step log.
    std::function<void()> m_CallbackRepeat;
    // Changes the skin with the alternate mode's value.
    std::function<void(bool)> m_CallbackComCore;
    // A newly created sprite follows the current skin.
    std::function<void(platform::UISprite&)> m_CallbackUpdateSpriteAtlas;

    // Seconds after which a common request that got no answer frees the lock.
    static constexpr float kReqLockTimeOut = 2.0f;
    // The common request lock: one common request at a time.
    bool m_bLockReq = false;
    float m_fLockReqTime = 0.0f;
    void LockReq(float fTime) {
        m_bLockReq = true;
        m_fLockReqTime = fTime;
    }
    // The download-failed box was shown for the current failure.
    bool m_bShowDownloadFailed = false;

    // Defined in the .cpp, so that every user links the reset with them.
    static bool NotExploreMap;
    static bool bAlwaysSkin;        // the alternate mode whenever the server asks for it
    static bool m_bOpenRc;          // recharge open (true at start)
    static bool m_bOpenCreateGift;  // new-role gift open
    static bool m_bOpenSideBarReward;
    static bool m_bRecvedLoginInfo;
    static bool m_bNotGame;
    static bool m_bAlwaysSkinAtlas;  // the skin's atlases and background even in the normal mode
    static int32_t m_skinBgMusic;    // the skin's background music (sound description id)

    // The resource server is on (set by the server's content-mode messages).
    static bool VerifyResource();
    static void SetVerifyResource(bool bOn);
    // Whether the network can be used. A desktop is taken to be online: a
    // download that fails is retried and then reported.
    static bool NetIsOk() { return true; }

    // The per-frame common logic: among others the time-out of the request
    // lock.
    void Update(float fTime, float fElapseTime);
    // Shows the download-failed box once a download has failed.
    void CheckShowDownloadFailed();
    void InitAllHeroDefend() {}

    // A step log line of the named step.
    void Info(const std::string& strStep);

    static void ResetStatics();

    // ---- items ----

    // The attributes held in tenths of a percent.
    static bool IsAttrPer(int32_t nAttr);
    // A new instance of the item with a rolled quality and a new only-id;
    // null without an item row. The roll is capped at 7 whatever nMaxQuality
    // says: the server rolls the same way.
    std::shared_ptr<CCharItem> CreateItem(int32_t nItemID, int32_t nCount, int32_t nMaxQuality,
                                          const std::vector<int32_t>* lstSpeMaterialIDs, bool bNpcShop);
    // A copy of the instance; null when its id has no item row.
    std::shared_ptr<CCharItem> CreateItem(const CCharItem* pItem);
    // A quality from the item's rates, at most nMaxQuality.
    int32_t RandItemQuality(int32_t nItemID, int32_t nMaxQuality);
    // Appends (after emptying them, with bResetPro) the base properties of
    // the item's equipment or suit row at its quality and intensify level.
    void SetBasePro(CCharItem* pItem, bool bResetPro);
    // The sell price: a skill manual its gold value, other non-equipment 0,
    // equipment below the intensify ceiling from its quality, intensify
    // level and gems; equipment at the ceiling keeps its price.
    void UpdateItemPrice(CCharItem* pItem);
    // Sets the quality and drops the random properties.
    void SetItemQuality(CCharItem* pItem, int32_t nQuality, bool bCheckPrice);
    // Orders bag items for display: equipment first, then by kind, quality,
    // id and count. Lists of fewer than two stay as they are.
    void SortItem(std::vector<std::shared_ptr<CCharItem>>& lst);
    // The gain or loss tip of an item; always asks for a window refresh when
    // the item has a row.
    void ShowGetItem(int32_t nItemID, int32_t nAmount, bool bShow, int64_t lHeroOnlyID, int32_t nQuality);

    // The main bag's capacity.
    int32_t GetBagCount();
    // From the bag extension count and the main hero's genius bag count.
    static int32_t GetBagCount(int64_t lExtendCount, int32_t nGeniusBagCount);
    // The warehouse's capacity.
    int32_t GetSpoilBagCount();
    static int32_t GetSpoilBagCount(int64_t lExtendCount);

    // ---- the platform button the windows keep clear of ----
    // Set together by SetBtnCheckPos; nothing turns the switch off.
    bool m_bNeedCheckBtnPos = false;
    platform::Vector3 m_vecCheckBtnPos;
    platform::Vector2 m_vecCheckSize;
    std::weak_ptr<platform::GameObject> m_CheckBtnObj;
    void SetBtnCheckPos(float x, float y, float z, float fSizeX, float fSizeY,
                        const std::shared_ptr<platform::GameObject>& obj) {
        m_vecCheckBtnPos = platform::Vector3{x, y, z};
        m_vecCheckSize = platform::Vector2{fSizeX, fSizeY};
        m_CheckBtnObj = obj;
        m_bNeedCheckBtnPos = true;
    }
    bool IsNeedCheckBtnPos() const { return m_bNeedCheckBtnPos; }

    // ---- fight values of a skill at a level (player/CHeroCommonSkillValues.cpp) ----
    // The extra attack at level + bNext, times the factor of the last
    // strengthen entry whose level is reached (when above 0).
    static int32_t GetExtraAtt(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext,
                               const DictionaryView<int32_t, float>* dicStrengthenMe);
    // The extra damage; the base itself at level 1 or without a factor.
    static int32_t GetExtraDam_New(int32_t nLevel, int32_t nBase, float fWeiLiMod);
    static int32_t GetExtraValue(int32_t nLevel, int32_t nValue, int32_t bNext) { return nValue * (nLevel + bNext); }
};

}  // namespace tolvane
