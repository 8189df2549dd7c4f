#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane::platform {
class UILabel;
class UISprite;
}  // namespace tolvane::platform

namespace tolvane {

class CCharItem;
class CCharSkill;
class CCustomSkill;
class CFate;
class CHero;
enum eDefendType : int32_t;
class CQuestInfo;
struct CCanLearnSkill;
struct CHeroPair;
struct CItemPair;
struct CNpcEventInfo;
struct CSkillPair;
struct SFileUse;

// The common game logic shared by every window and feature: the start-up
// switches and the hooks the boot object, the skin and the platform layer
// install, the step log, the per-frame tick with the background music, the
// server's common switch table and ads-buff settings, network and device
// queries, the bag capacities, the download-failed notice and small number
// helpers. The item and fate helpers live in LogicCommonItem.cpp, the
// display orders in LogicCommonSort.cpp, the skill values and texts in
// LogicCommonSkill.cpp and the quick fights and fight speed in
// LogicCommonFight.cpp.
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

    // Raised once a download failure was seen while a map loaded: the box
    // shows at most once until the next world entry clears it.
    bool m_bNeedShowDownloadFailed = false;

    // Defined in the .cpp, so that every user links the reset with them.
    static bool NotExploreMap;
    static bool bAlwaysSkin;        // the alternate mode whenever the server asks for it
    static bool m_bOpenRc;          // recharge open (true at start)
    static bool m_bOpenCreateGift;  // new-role gift open
    static bool m_bOpenSideBarReward;
    static bool m_bRecvedLoginInfo;
    static bool m_bNotGame;
    static bool m_bComCoreRepeated;  // the mode's repeat schedule has started this run
    static bool m_bAlwaysSkinAtlas;  // the skin's atlases and background even in the normal mode
    static int32_t m_skinBgMusic;    // the skin's background music (sound description id)

    // The resource server is on (set by the server's content-mode messages).
    static bool VerifyResource();
    static void SetVerifyResource(bool bOn);
    // ---- network and device, as the platform reports them ----
    // The text form of the last address the device's host name resolves to;
    // empty when it resolves to none.
    static std::string GetIP();
    // Reachable through a local-area network.
    static bool InWifi();
    // Reachable at all.
    static bool NetIsOk();
    static std::string GetDeviceID();

    // The per-frame common logic: the background music's restart, then the
    // common request lock's time-out.
    void Update(float fTime, float fElapseTime);
    // Called every frame while a map loads: shows the download-failed box
    // once a download has failed for good.
    void CheckShowDownloadFailed();
    // Empties one loaded configuration table by its name; unknown names
    // change nothing.
    void ClearTableByName(const std::string& strName);
    // Defender cards of buildings (a HeroDefendInfoCtrl on the card object):
    // attach one, fill it with a building's placeholder unit or with a hero
    // unit, fill it from the roster's unit of that only-id, and its hero
    // button. Without an object, a card or a hero unit they do nothing.
    static void InitHeroDefend(platform::GameObject* obj);
    static void RefreshDefendHero(platform::GameObject* obj, eDefendType eType);
    static void RefreshDefendHero(platform::GameObject* obj, const CHero* pHero);
    static void RefreshDefendHeroByID(platform::GameObject* obj, int64_t lHeroOnlyID);
    static platform::GameObject* GetDefendHeroBtn(platform::GameObject* obj);
    void InitAllHeroDefend() {}

    // A step log line of the named step; in the alternate content mode
    // (unless the skin is forced) also a step message (1632) to the
    // auxiliary server.
    void Info(const std::string& strStep);
    // The server switched the alternate content mode (2642, 2666, 2674):
    // while the mode is on, one more step-log schedule starts (once per
    // run); then the skin follows the mode.
    void ComCoreCallback();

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
    // The widget standing for the platform button, and the helpers made
    // under it on first use to turn a place beside it into a widget's own.
    std::weak_ptr<platform::GameObject> m_checkObj;
    std::weak_ptr<platform::GameObject> tempObjX;
    std::weak_ptr<platform::GameObject> tempObjY;
    void SetBtnCheckPos(float x, float y, float z, float fSizeX, float fSizeY,
                        const std::shared_ptr<platform::GameObject>& obj) {
        m_vecCheckBtnPos = platform::Vector3{x, y, z};
        m_vecCheckSize = platform::Vector2{fSizeX, fSizeY};
        m_checkObj = obj;
        m_bNeedCheckBtnPos = true;
    }
    bool IsNeedCheckBtnPos() const { return m_bNeedCheckBtnPos; }
    // Moves a widget that takes touches (a UI collider) clear of the platform
    // button, 10 units beside it: left of it (X) or below it (Y). With
    // bTopRight only the widget's own x (or y) changes; otherwise it is
    // placed beside the button widget itself, keeping its other local value
    // and a depth of 0. Nothing without the widget, its collider, the
    // button widget or the UI camera.
    void UpdatePlatShowPosX(platform::GameObject* pObj, bool bTopRight);
    void UpdatePlatShowPosY(platform::GameObject* pObj, bool bTopRight, bool bOnlyLeft);

    // ---- fight values of a skill at a level (LogicCommonSkill.cpp) ----
    // The extra attack at level + bNext, times the factor of the last
    // strengthen entry whose level is reached (when above 0).
    static int32_t GetExtraAtt(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext,
                               const DictionaryView<int32_t, float>* dicStrengthenMe);
    // The extra damage; the base itself at level 1 or without a factor.
    static int32_t GetExtraDam_New(int32_t nLevel, int32_t nBase, float fWeiLiMod);
    static int32_t GetExtraValue(int32_t nLevel, int32_t nValue, int32_t bNext) { return nValue * (nLevel + bNext); }
    // ---- background music ----
    // Stops the music playing; unless bStop, starts eType looping. A finished
    // play is started again (not looping) 5 to 10 seconds after it ended,
    // while the game is in the login, role selection, creation or game state.
    void PlayFrontBgSound(bool bStop, int32_t eType);
    void CheckUpdateSound(float fElapseTime);
    static constexpr uint32_t kNoSound = 0xFFFFFFFFu;
    uint32_t m_curBGSoundHandler = kNoSound;
    float m_fTimeIntelVal = 0.0f;
    bool m_bNeedPlay = false;
    int32_t m_eLastType = 0;

    // ---- hooks the platform layer installs ----
    // Opens a web address or a payment page (the payment flow calls the
    // field with its order text).
    std::function<void(const std::string&)> m_CallbackOpenURL;
    // Closes the web view that showed a payment page.
    std::function<void()> m_CallbackOpenByResultURL;
    // Clears local caches: (character data, every downloaded file).
    std::function<void(bool, bool)> m_CallbackClearCache;
    void SetCallbackClipBoard(std::function<void(const std::string&)> callback) {
        m_CallbackClipBoard = std::move(callback);
    }
    // Hands a non-empty text to the clipboard hook, when there is one.
    void SetTextToClipBoard(const std::string& strText);
    void SetCallbackOpenURL(std::function<void(const std::string&)> callback) {
        m_CallbackOpenURL = std::move(callback);
    }
    void SetCallbackByResultWithURL(std::function<void()> callback) { m_CallbackOpenByResultURL = std::move(callback); }
    void CloseWebView();
    void SetCallbackClearCache(std::function<void(bool, bool)> callback) { m_CallbackClearCache = std::move(callback); }
    void ClearCache(bool bClearCharData, bool bClearAllDownloadedFiles);

    // ---- boot switches, adventure and side-bar entry ----
    static bool IsOpenRc() { return m_bOpenRc; }
    static void IsOpenRc(bool b) { m_bOpenRc = b; }
    static bool IsOpenCreateGift() { return m_bOpenCreateGift; }
    static void IsOpenCreateGift(bool b) { m_bOpenCreateGift = b; }
    static bool IsOpenSideBarReward() { return m_bOpenSideBarReward; }
    static void IsOpenSideBarReward(bool b) { m_bOpenSideBarReward = b; }
    bool m_bIsMainCityAdventure = false;
    bool m_bCheckSideBarReward = false;
    void StartAdventure(bool bMainCityEnter) { m_bIsMainCityAdventure = bMainCityEnter; }
    bool IsMainCityAdventure() const { return m_bIsMainCityAdventure; }
    void IsMainCityAdventure(bool b) { m_bIsMainCityAdventure = b; }
    void SetEnterBySideBar(bool b) { m_bCheckSideBarReward = b; }
    bool IsEnterBySideBarReward() const { return m_bOpenSideBarReward && m_bCheckSideBarReward; }

    // ---- the server's common switch table (control index 1211) ----
    // Enters the text's key*value pairs (the first value of a key stays for
    // good), then sets the old-name display from key 0 and asks for a
    // window refresh. A field that is not a decimal integer stops the parse:
    // the pairs before it stay, and neither the switch nor the refresh
    // follows.
    void ParseVersionByServerContorl(const std::string& strText);
    // The key's value; 0 when the table does not have it.
    int32_t GetVersionInfo(int32_t nKey) const;
    DictionaryView<int32_t, int32_t> m_dicVersionByServerContorl;

    // ---- the ads buff (control index 1120) ----
    struct SAdsBuffData {
        int32_t nAdsBuff_MutExpRate = 0;
        int32_t nAdsBuff_MutLiLianExpRate = 0;
        int32_t nAdsBuff_HoldTime = 0;
        int32_t nAdsBuff_MaxHoldTime = 0;
        int32_t nAdsBuff_CDTime = 0;
        std::string strAdsBuff_Icon;
        std::string strAdsBuff_Name;
        std::string strAdsBuff_Desc;
    };
    SAdsBuffData m_sAdsBuffData;
    // Five numbers and three texts joined by '*'; fewer than eight parts
    // change nothing, parts beyond the eighth are ignored.
    void ParseAdsBuffData(const std::string& strText);

    // The server's parameter text (2720): key "FCM" switches the
    // anti-addiction rules.
    void InitVerifyParameter(const std::string& strText);

    // ---- file-use settings ----
    void SetFileUse(std::shared_ptr<SFileUse> pFileUse) { m_pFileUse = std::move(pFileUse); }
    // Loaded saves must carry this game's project name.
    bool IsNeedCheckProName() const;
    std::shared_ptr<SFileUse> m_pFileUse;

    // ---- numbers ----
    static constexpr float PRECISION = 0.000001f;
    // |f| within PRECISION; a NaN counts as zero.
    static bool CheckFloatZero(float f);
    // With bRatePer times 1000, then truncated toward zero.
    int32_t GetAttrValue(float f, bool bRatePer) const;
    // Bit (index mod 32) of a 32-bit mask.
    static bool IS_OPEN_INDEX_TITLE(int32_t nMask, int32_t nIndex);
    static int32_t OPEN_INDEX_TITLE(int32_t nMask, int32_t nIndex);
    static int32_t CLOSE_INDEX_TITLE(int32_t nMask, int32_t nIndex);

    // ---- badge checks of the main-city hub (LogicCommonBadge.cpp) ----
    // Each answers whether the player has something to do at a building or
    // button; they only read the role, its counters and the tables. Without
    // the main role (or its main hero where one is needed) they answer false.
    bool IsHaveMarket() const;
    bool IsHaveAchReward() const;
    bool IsHaveHeChengCount() const;
    bool IsHaveWineHouseCount() const;
    bool IsFinishFree() const;
    bool IsHaveTen() const;
    bool IsFinishFreeFate() const;
    bool IsHaveTenFate() const;
    bool IsFinishTaskReward() const;
    bool IsHaveTongTianTa() const { return false; }
    bool IsHaveArenaCount() const;
    bool IsHaveWuLiangCount() const;
    bool IsHaveJiangHuXingCount() const;
    bool IsHaveWSQuickCount() const;
    bool IsHaveFirstCh() const;
    bool IsHaveGift() const;
    bool IsHaveVipReward() const;
    bool IsHaveDayReward() const;
    // Without a current fund pack the answer is bFirst.
    bool IsHaveLevelGift(bool bFirst) const;
    bool IsHaveRecharge(bool bFirst, bool bFirstDay) const;
    bool IsEquipIntensity() const;
    bool IsHaveActMap() const;
    bool IsHaveTianMing() const;
    // The stored badge of the building's type; false for a type without a
    // badge and while the hub does not exist.
    bool GetBuildTiShiShow(int32_t eType) const;

    // ---- daily resets, time texts and refresh costs (LogicCommonTime.cpp) ----
    // Midnights are those of the server's wall clock (UTC+8) whatever the
    // device's zone. Without the main role or before the server clock is set
    // the texts are empty and the answers false.
    using CALLGetEarnings1 = std::function<void(int32_t nIndex, int32_t nDays)>;
    // Always false; the text is the time to the next server midnight.
    bool CheckReset(int32_t eTimeType, std::string& strText) const;
    // True once the slot's period of nValidSeconds has run out; the text is
    // the time left.
    bool CheckReset_Time(int32_t eTimeType, int64_t nValidSeconds, std::string& strText, bool bOnlyDay) const;
    // True only for a slot never stamped.
    bool CheckReset_Share(int32_t eTimeType, std::string& strText) const;
    // True when at least one server midnight has passed since the stamp; the
    // callback (when given) gets the index and the number of midnights.
    bool ChangeEarnings_VIP(int32_t eTimeType, int32_t nIndex, const CALLGetEarnings1& callback) const;
    // The time left until a Unix end time without its days: "--:--" for no
    // end, empty once it has passed.
    std::string GetLeftTime(int64_t lEndTime) const;
    std::string GetLeftTime_22() const;
    std::string GetLeftMonthTime() const;
    // Whether the role can pay the next refresh of the building; a shortfall
    // shows a tip with the missing amount.
    bool ReqResetUpdate(int32_t eBud, bool bMoney, int32_t nTaskCountID, bool bServer) const;
    void CheckOutLineTimeBegin() {}
    void CheckOutLineTimeEnd() {}

    // ---- generated-map views, map keys, layout offsets, text checks ----
    // (LogicCommonMapView.cpp, LogicCommonText.cpp)
    std::weak_ptr<platform::GameObject> m_FogOfWarCamera_AutoGenMap;  // its SceneCamera
    std::weak_ptr<platform::GameObject> m_FogOfWarPlane_AutoGenMap;
    void ShowAutoGenMapFogOfWar(bool bShow, bool bExpMap);
    // The overview camera's place over the generated map: the centre of the
    // square around the ground layer's bounds at the camera's height; w and
    // h become the side of that square. Zero without the ground layer.
    platform::Vector3 GetCamAdjusPosition(const platform::GameObject* pCamera, float& w, float& h) const;
    void CaptureBigMiniMap(float w, float h, bool bLight, platform::Vector3 vecPos, int32_t nScene);
    void CreateAutoGenerateMapTex();
    void ProcessTex() {}
    void CheckMapKey(int32_t nMapID, int64_t lMapKey, bool bReset);
    void CheckClearAutoGenMapByte();
    void ClearMapPointInfo(int32_t nMapID);
    std::string GetAreaName(const platform::Vector3& vPos, std::shared_ptr<platform::GameObject>& go, int32_t& nBuildID,
                            int32_t& nControlType) const;
    // Sets the anchor's vertical pixel offset clear of the platform button.
    void UpdatePlatShowAnchor(int32_t& nAnchorOffsetY) const {
        nAnchorOffsetY = static_cast<int32_t>(-m_vecCheckSize.y);
    }

    // The address between the first "[url=" and the first "][u]" when it is a
    // plain or secure web address; empty otherwise.
    static std::string AnalyzeURLFromUILabel(std::string_view strLabel);
    // The same for a label's text; empty without a label.
    static std::string AnalyzeURLFromUILabel(const platform::UILabel* pLabel);
    // Non-empty and only ASCII digits.
    static bool IsNumeric(std::string_view strText);
    // 6 to 16 characters, every one an ASCII letter or digit.
    static bool IsDigitOrNumber(std::string_view strText);
    // Passes the forbidden-character list, then the forbidden-word list.
    static bool CheckStringInLow(std::string_view strText);
    static bool CheckSameSkillName(const std::string& strName);
    // Below 100000 the number itself; otherwise the whole ten-thousands
    // followed by the ten-thousand word.
    static std::string GetAbbrNumber(int32_t nNumber);

    // ==== item and fate instances, coloured names and gain tips (LogicCommonItem.cpp) ====
    // A display item of the collection and the item tip: the row's suit id,
    // no only-id, the given quality (no roll).
    std::shared_ptr<CCharItem> CreateItem_TuJian(int32_t nItemID, int32_t nCount, int32_t nQuality);
    // Empties the holes, then gives 0 to m - 1 empty ones, m being the gem
    // count of the item's quality (never m itself).
    void InitHole(CCharItem* pItem);
    // Level 1, no experience and a new only-id; null without an item row.
    std::shared_ptr<CFate> CreateFate(int32_t nFateID);
    std::shared_ptr<CFate> CreateFate(const CFate* pFate);
    // Attribute -> value of the fate at its level, in table order.
    DictionaryView<int32_t, int32_t> GetFateAttr(const CFate* pFate) const;
    // The battle-drop tip: gains only, the amount as given.
    void ShowGetItem_Quality(int32_t nItemID, int32_t nAmount, bool bRefresh, int64_t lHeroOnlyID, int32_t nQuality);
    // "[RRGGBB]name[-]" in the colour of the quality.
    static std::string GetItemColorName(int32_t nItemID, int32_t nQuality);
    static std::string GetItemColorName(const std::string& strName, int32_t nQuality);
    static std::string GetItemColorNameEx(int32_t nItemID);
    // The main hero (and ids up to 5) show the role's name when it has one.
    static std::string GetHeroColorName(int32_t nHeroID, int32_t nQuality, bool bMainHero);
    // "( quality word star steps)" after the quality's colour opener; not closed.
    static std::string GetHeroColorQuality(int32_t nQuality, int32_t nStar);
    // "+5", "-5" and "" for 0.
    static std::string GET_SHOW_INT(int32_t n);
    static std::string GET_SHOW_INT(int32_t n, bool) {
        (void)n;
        return {};
    }
    static std::string GET_SHOW_INTPER(int32_t n);
    static std::string GET_SHOW_FLOATPER(float f);
    void CheckGetSuitItem() {}

    // ==== sort orders (LogicCommonSort.cpp) ====
    // Every comparison answers negative when the left goes first, positive
    // when the right does and 0 when they rank equal. Some are not consistent
    // orders (ComItem among player-made arts, skill books and other items),
    // so the sorts use an insertion sort that ends and keeps every element
    // whatever the comparison answers. Lists of fewer than two stay as they are.
    using HeroPtr = std::shared_ptr<CHero>;
    using CharSkillPtr = std::shared_ptr<CCharSkill>;
    static int32_t ComItem(const CCharItem& l, const CCharItem& r);
    static int32_t ComXiangQianItem(const CCharItem& l, const CCharItem& r);
    static int32_t ComTrickItem(int32_t nLeftTrickID, int32_t nRightTrickID);
    static int32_t ComDelCharSkill(const CCharSkill& l, const CCharSkill& r);
    static int32_t ComCharSkill(const CCharSkill& l, const CCharSkill& r);
    static int32_t ComLearnSkill(const CCanLearnSkill* l, const CCanLearnSkill* r);
    static int32_t ComCustomSkill(const CCustomSkill* l, const CCustomSkill* r);
    static int32_t ComHero(const CHeroPair& l, const CHeroPair& r);
    static int32_t ComItemPair(const CItemPair& l, const CItemPair& r);
    static int32_t ComGemPair(const CItemPair& l, const CItemPair& r) {
        (void)l;
        (void)r;
        return 0;
    }
    static int32_t ComQuest(const CQuestInfo& l, const CQuestInfo& r);
    static int32_t ComQuestEvent(const CNpcEventInfo& l, const CNpcEventInfo& r);
    static int32_t ComFate(const CFate& l, const CFate& r);
    // Six identical row orders: the lowest quality with a positive rate
    // descending, then item id ascending.
    static int32_t SortSkillItem(const CItemPair& l, const CItemPair& r);
    static int32_t SortDanYaoItem(const CItemPair& l, const CItemPair& r) { return SortSkillItem(l, r); }
    static int32_t SortMaterialItem(const CItemPair& l, const CItemPair& r) { return SortSkillItem(l, r); }
    static int32_t SortEquipItem(const CItemPair& l, const CItemPair& r) { return SortSkillItem(l, r); }
    static int32_t SortFoodItem(const CItemPair& l, const CItemPair& r) { return SortSkillItem(l, r); }
    static int32_t SortJiuItem(const CItemPair& l, const CItemPair& r) { return SortSkillItem(l, r); }
    // Quality, star, level descending, then only-id ascending; the roster's
    // main hero goes first.
    void SortHero(std::vector<HeroPtr>& lst);
    // The selected skills first in selection order, then the rest by quality,
    // level and id descending.
    void SortSkill(std::vector<CharSkillPtr>& lst, const std::vector<int64_t>* lstSelSkillID);
    void SortDeleteSkill(std::vector<CharSkillPtr>& lst);
    // The groups in the order of the hero window's selected skill type; any
    // other type keeps only the skills that cannot be learned.
    void SortLearnSkill(std::vector<CCanLearnSkill>& lst);
    void SortCustonSkill(std::vector<std::shared_ptr<CCustomSkill>>& lst);
    void SortTrickItem(std::vector<int32_t>& lstTrickID);
    void SortItemPair(std::vector<const CItemPair*>& lst);
    void SortGem(std::vector<const CItemPair*>& lst);
    void SortXiangQianItem(std::vector<std::shared_ptr<CCharItem>>& lst);
    void SortQuest(std::vector<std::shared_ptr<CQuestInfo>>& lst);
    void SortQuestEvent(std::vector<CNpcEventInfo>& lst);
    void SortFate(std::vector<std::shared_ptr<CFate>>& lst);

    // ==== skill values and skill texts (LogicCommonSkill.cpp) ====
    static int32_t GetExtraDam(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext);
    // Tens of the level times the level-up factor, plus the base factor.
    static float GetSkillDamPer(int32_t nLevel, float fBase, float fLvUp);
    static int32_t GetExtraAddPro(const CCharSkill* pSkill, int32_t nAttr, int32_t nBase, int32_t bNext,
                                  const DictionaryView<int32_t, int32_t>* dicTrick,
                                  const DictionaryView<int32_t, int32_t>* dicSpe, int32_t nQuality, float fMod,
                                  int32_t nStar);
    // Flat trick bonuses of this kind add nothing: always 0.
    static int32_t GetTrickValueByType(int32_t nAttr, const DictionaryView<int32_t, int32_t>* dicTrick,
                                       bool bHaveExtra);
    // The per-mille bonus of the attribute (and of its negative with
    // bHaveExtra) as a rate.
    static float GetTrickPerValueByType(int32_t nAttr, const DictionaryView<int32_t, int32_t>* dicTrick,
                                        bool bHaveExtra);
    // base + trunc(k^scale x base), k = ceil(level / 10) - 1.
    static int32_t GetSkillOtherPower(int32_t nLevel, int32_t nBase, float fScale);
    static float GetSkillAddPointPower(int32_t nLevel, int32_t nBase, float fScale);
    static std::string GetSkillSpeProInfo(const CSkillPair* pSkill, int32_t nLevel, bool bOneLine);
    static std::string GetSkillSpeProInfo_Custom(const CCustomSkill* pSkill, int32_t nLevel, bool bOneLine);
    static std::string GetTrickProInfo(int32_t nTrickID, int32_t nTrickLv, bool bHaveExPro);
    static std::string GetSkillActString(const CSkillPair* pSkill);
    static std::string GetSkillActStartString(const CSkillPair* pSkill);
    static std::string GetSkillActEndString(const CSkillPair* pSkill);
    // A percent attribute's flat counterpart; other indexes unchanged.
    static int32_t GetProIndexByPerIndex(int32_t nAttr);
    static int32_t GetSpeAttrType(int32_t nType) { return nType >= 1 && nType <= 8 ? nType : 0; }
    static float GetHeroSpeed(float fBase, int32_t nValue, float fPer);

    // ==== quick fights, fight entries and fight speed (LogicCommonFight.cpp) ====
    // (operation index, won)
    using CALLFightOver = std::function<void(int32_t, bool)>;
    int32_t m_nDifficulty = 0;
    int32_t m_nLastOPIndex = -1;
    int32_t m_nSpeedyMonster = 0;
    CALLFightOver m_pCall;
    // Stores the quick fight (an absent callback keeps the stored one) and
    // starts it, asking first about the line-up with bShowWarm.
    void SpeedyFight(int32_t nDifficulty, int32_t nOPIndex, int32_t nMonsterID, CALLFightOver call, bool bShowWarm);
    void ShowHeroBattleWarm(bool bShowWarm);
    void ReturnBattleCallBack(bool bPress);
    void StartSpeedFight();
    bool IsSpeedFight() const { return static_cast<bool>(m_pCall); }
    // Tells a running map plot, then the feature's callback; then forgets the
    // quick fight.
    void FightCallBack(bool bWin);
    void ClearSpeedFight();
    void ArenaFight(int32_t nRanking);
    void SoloArenaFight(int32_t nSoloID);
    void CartFight(int64_t lTargetCartID);
    void TournFight(int64_t lTargetID);
    // Sets the engine's time scale: 1 without bCanOpen, else the test speed
    // or the role's fight speed.
    void CheckTimeScale(bool bCanOpen);
    // The role's fight speed in tenths over 10, at most 5; 1 for 0 or less
    // and without a main role.
    float GetTimeScale(bool bAddBuff) const;
    static float TimeScaleOfFightSpeed(int32_t nFightSpeedTenths);
};

extern template class StaticInstance<LogicCommon>;

}  // namespace tolvane
