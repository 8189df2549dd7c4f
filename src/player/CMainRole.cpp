// The main role's core: construction and reset, the road from the character
// data to the running state, the per-frame update, saving and the
// return-to-city prompt.

#include "player/CMainRole.h"

#include <strings.h>
#include <string>

#include "account/LoginNet.h"
#include "account/Purchase.h"
#include "account/SystemSettingLogic.h"
#include "attributes/DataWeight.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CCharSkill.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "character/MasterDataInfo.h"
#include "character/RWCharData.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DataBlockType.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "core/StringHelper.h"
#include "core/UnManagedHelper.h"
#include "environment/GameMainCamera.h"
#include "environment/GameTime.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/hero/HeroData.h"
#include "features/shops/VPRcLogic.h"
#include "fight/Calculate.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "platform/ProcessState.h"
#include "platform/TriggerContacts.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/GameMainNet.h"
#include "player/MainRoleTexts.h"
#include "player/PlayerHooks.h"
#include "resources/GlobleConfig_IP.h"
#include "scene/DynamicEntity.h"
#include "scene/SceneManager.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CQuestTable.h"
#include "tables/CShopTable.h"
#include "tables/CSkillTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

// Seconds of walking gathered towards the next position report, not a time of day. Update alone
// advances it, and because it is static it outlives any one role object, so ResetStatics has to
// clear it.
float CMainRole::s_fLastSynTime = 0.0f;
// Clock reading taken when SaveData starts, kept only to log how long the save took.
int64_t CMainRole::s_lLastTime = 0;

namespace {

// The variable exists for its initialiser, which registers ResetStatics while the program's
// statics are being set up. A new static member of the class needs a line in ResetStatics as well.
const bool kResetCMainRole = platform::RegisterProcessReset(&CMainRole::ResetStatics);

constexpr float kSynPosInterval = 0.5f;
constexpr float kFlyStopMoveSeconds = 2.0f;
constexpr float kMainCityMinHeight = 2.0f;
constexpr int32_t kFootSoundID = 23;

// The first shop row of the item kind selling the item.
const CShopPair* ShopItemRow(int32_t nItemID) {
    // Walks the table in order, so an item sold in several rows takes its price from the earliest
    // one of the right kind. The returned pointer is still owned by the table and must not be
    // deleted.
    const CShopTable* table = CShopTable::Instance();
    if (!table) return nullptr;
    for (const auto& row : table->GetList())
        if (row->m_nSubjectMatterID == nItemID &&
            CShopTable::GetType(row->m_strType) == static_cast<int32_t>(eShop_TypeScope::eType_WuPin))
            return row.get();
    return nullptr;
}

// The kinds of martial arts and the one each suppresses: the eight kinds
// form one cycle; 5, 6 and 8 suppress nothing.
constexpr std::pair<int32_t, int32_t> kGongFaKeZhi[] = {{1, 2},  {10, 9}, {11, 4}, {2, 11},
                                                        {4, 10}, {9, 7},  {3, 1},  {7, 3}};
// Read each pair as "first suppresses second": 1 beats 2, 2 beats 3 and 3 beats 1, so every kind
// here has one prey and one predator.
constexpr std::pair<int32_t, int32_t> kShiLiKeZhi[] = {{1, 2}, {2, 3}, {3, 1}};

}  // namespace

void CMainRole::ResetStatics() {
    s_fLastSynTime = 0.0f;
    s_lLastTime = 0;
}

// m_charinfo is created here and dereferenced without a null check throughout the file, so it must
// stay set for the whole life of the role. The blocks inside it may be null and are tested where
// they are used.
CMainRole::CMainRole(uint64_t uId)
    : CPlayer(tEntity_Class_Player, uId),
      m_pItemInfo(
          std::make_shared<ItemDataInfo>(strDBType::Name(eDB_Item), eDB_Item, &DataBlockFactoryManager::GetInstance())),
      m_charinfo(std::make_unique<CharInfo>()) {}

// A unique_ptr can only delete CharInfo where that type is complete, and this file includes its
// header.
CMainRole::~CMainRole() = default;

// The result may be null and points into the character data, so callers test it on each use
// instead of keeping it.
BaseDataInfo* CMainRole::GetBaseInfo() const { return m_charinfo->m_baseinfo; }

// ---- creature overrides ----------------------------------------------------------

bool CMainRole::InitConfigureAndChangeModel() {
    // The base call has to come first, since the camera must receive the entity that is current
    // after the change. The camera is set whatever bDone says.
    const bool bDone = CPlayer::InitConfigureAndChangeModel();
    // The main camera follows whatever body the role wears now.
    GameMainCamera::ent = m_ent;
    return bDone;
}

// m_nLastY keeps the ground coordinate z, not the height: SetPos(12, 30, 5) records 12 and 30 and
// leaves the 5 to the base class. The conversion saturates, so a coordinate beyond the int32 range
// cannot overflow.
void CMainRole::SetPos(float fx, float fz, float fHeight) {
    CPlayer::SetPos(fx, fz, fHeight);
    m_nLastX = SaturatingFloatToInt32(fx);
    m_nLastY = SaturatingFloatToInt32(fz);
}

bool CMainRole::InUnContorl() const {
    if (GameLogicManager::GetInstance().m_eMapShowType == eMapShowType::eMapType_Fight) return true;
    return CPlayer::InUnContorl();
}

// ---- reset --------------------------------------------------------------------------

void CMainRole::ClearCharData(bool bDelSaveFile) {
    // Empties the role's blocks first, then the managers built from them, then the state kept
    // outside CharInfo. The file on disk goes only when the caller asks, so a plain clear can be
    // followed by a fresh load.
    m_charinfo->Clear();
    // The stand-in block, when it is the one in use, empties with the rest.
    GetItemInfo()->Clear();
    m_lstAddNewItem.clear();
    GameHeroMgr::GetInstance().ClearAll();
    GameCustomSkillMgr::GetInstance().ClearAll();
    ClearOtherData();
    if (bDelSaveFile) RWCharData::GetInstance().DeleteCharData();
}

// Returns to defaults the state that lives in the role object itself. Resetting m_pMainHero only
// drops this role's reference; ApplyDataFile fetches it again from the roster.
void CMainRole::ClearOtherData() {
    m_bIsFristMoveing = false;
    m_nAchPoint = 0;
    m_nCommandPoint = 0;
    m_nUseCommand = 0;
    m_fTotalDistance = 0.0f;
    m_bForceMove = false;
    m_bColliderStopMove = false;
    m_bBoomStopMove = false;
    m_pAvatarBiology.reset();
    m_nLastX = 0;
    m_nLastY = 0;
    m_nJwewl = 0;
    m_pCurItemNoPush.reset();
    m_bUseServerMoney = false;
    m_bErrorMoneyDel = false;
    m_pMainHero.reset();
    m_bEnterFightMap = false;
    m_nVIPAddFightSpeed = 0;
    m_bOpenFirst = false;
    m_bOpenSecond = false;
    m_bOpenDuBoNPC = false;
    m_bOpenBoss = false;
    m_bOpenAltar = false;
    m_bOpenAdventure = false;
    m_bOpenSpeWeapn = false;
    m_bOpenCustomSkill = false;
    m_bOpenPaTa = false;
    m_bIsOpenRolePosLog = false;
    ClearAllStatus();
    m_fCheckStatusTime = 0.0f;
}

void CMainRole::SimFakeData() {
    constexpr int32_t kPreviewLevel = 64;
    constexpr int64_t kPreviewSkillID = 1774;
    constexpr int32_t kPreviewPlace = 1;
    // Without a main hero there is nothing to dress up, so this has an effect only after
    // ApplyDataFile has found one.
    const bool bPreview = LogicCommon::bAlwaysSkin || (LogicCommon::m_bRecvedLoginInfo && CommonDefine::ComCore());
    if (!bPreview || !m_pMainHero) return;
    CHero& hero = *m_pMainHero;
    hero.State(eHS_Fight);
    hero.SetLevel(kPreviewLevel);
    // The level is raised relative to its present value, so a skill at level 3 goes to 4 and a
    // second call would take it to 5. A hero without the skill is left as it is.
    if (CCharSkill* skill = hero.GetSkillByID(kPreviewSkillID))
        skill->SetSkillLv(static_cast<uint16_t>(skill->GetSkillLv() + 1));
    hero.PosIndex(kPreviewPlace);
}

// ---- entering the world ------------------------------------------------------------

void CMainRole::CheckEnterWorld(bool bEnter) {
    // The world is entered once per set flag. When the character data comes in split form, calls
    // with bEnter false are ignored until one arrives with true. The flag is raised before
    // EnterWorld runs, so a call made from inside it returns at once.
    if (m_bEnterWorld) return;
    if (m_bUseSplitCharData && !bEnter) return;
    m_bEnterWorld = true;
    EnterWorld(false);
}

void CMainRole::EnterWorld(bool bReLoad) {
    (void)bReLoad;
    if (BaseDataInfo* base = GetBaseInfo(); base && base->m_bFirstGame) FirstGame(false);
    // The bits of a positive float read as a positive integer, so only a rate
    // that was never set brings the first-game values back.
    const int32_t nBoomRate = static_cast<int32_t>(static_cast<uint32_t>(GetCharAttr(eCharAttr_BoomRate)));
    // For example, 1.0f has the bits 0x3F800000, which is 1065353216 as an integer, and passes; an
    // unset word gives 0 and runs FirstGame with bRset true, which works even though m_bFirstGame
    // is already false. This must come before ApplyDataFile, so that the restored values are in
    // place when the managers start.
    if (nBoomRate <= 0) FirstGame(true);
    ApplyDataFile();
    // The consent-waiting start-up, the unconfirmed receipts and the restore
    // report, then the rewarded advert load.
    if (Purchase* purchase = Purchase::GetPurchaseObject()) {
        purchase->DoAllInitCallBack();
        purchase->VerifyAllReceiptInfo();
        purchase->ReqCheckRestoreProduct();
        purchase->ReadyToLoadByteDanceAds();
        // Today's video-platform plays survive a restart in the counters.
        if (SystemSettingLogic* settings = Window<SystemSettingLogic>())
            settings->AdsInfoData.CurByteDancePlayedCount =
                GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_View_TouTiao);
    }
}

// Does its work for a role still marked as new, or for any role when bRset is true. The mark is
// cleared here, so a second plain call changes nothing.
void CMainRole::FirstGame(bool bRset) {
    BaseDataInfo* base = GetBaseInfo();
    if (!base) return;
    if (!base->m_bFirstGame && !bRset) return;
    base->m_bFirstGame = false;
    const CommonXML& common = CommonXML::Instance();
    // Writes the bits of the float into the attribute word, not its numeric value: 2.0f is stored
    // as 0x40000000, not as 2. Readers must go through the float view, as GetMaxBattleHero does.
    const auto store = [this, &common](enumCharAttr eType) {
        SetCharAttr(eType, DataWeight::SingleUnion::FromFloat(common.GetCharAttrValue1(eType))._lVal);
    };
    store(eCharAttr_RandEventRate);
    UnLockMap(common.m_nFirstUnlockMap);
    store(eCharAttr_HeroMaxCount);
    store(eCharAttr_View);
    store(eCharAttr_BoomRate);
}

void CMainRole::ApplyDataFile() {
    // The hero units' skill lists ask which ids are custom skills, and the
    // custom-skill levels ask the roster: this order.
    GameCustomSkillMgr::GetInstance().InitCustomSkill();
    GameHeroMgr::GetInstance().InitHeroMgr();
    GameCustomSkillMgr::GetInstance().InitCustomSkillLv();
    // The in-game clock goes on from the saved time (a new role's at 2400).
    GameTime::Instance().InitGameTime();
    // Must follow InitHeroMgr, which sets up the roster. A missing hero is logged and loading goes
    // on, so m_pMainHero can be null afterwards and its users have to check.
    m_pMainHero = GameHeroMgr::GetInstance().GetMainHero();
    if (!m_pMainHero) DebugCustom::LogError("mainhero is null");
    GameQuestMgr::GetInstance().InitQuestByType();
    // Hero turns cast by themselves.
    GameLogicManager::GetInstance().CheckAutoUseSkill(true);
    UpdateSoundswitch();
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    InitKeZhiData();
    const int32_t nFirstMap = CommonXML::Instance().m_nFirstUnlockMap;
    // FirstGame unlocks this map too, but it does not run for every save. The check here opens the
    // starting map for a role whose fog data lacks it.
    if (WarOfFogDataInfo* fog = m_charinfo->m_waroffoginfo; fog && !fog->IsUnLock(nFirstMap)) fog->UnLock(nFirstMap);
    CheckVIPFightSpeed();
    // Restores the saved statuses before the icons are drawn from the resulting list. Without
    // master data both steps are skipped.
    if (const MasterDataInfo* master = m_charinfo->m_masterinfo) {
        m_cMainRoleStatus.InitStatus(master->m_dicMainRoleStatus);
        UpdateStatusIcon(m_cMainRoleStatus.GetStatusList(), 0);
    }
}

void CMainRole::InitKeZhiData() {
    Calculate& calculate = Calculate::GetInstance();
    if (const CSkillTable* skills = CSkillTable::Instance())
        for (const auto& row : skills->GetList())
            if (row->m_dicKeZhiSkill.Count() > 0) {
                // A new container for each skill, because the previous one has been moved into
                // Calculate. Rows that suppress nothing are not registered at all.
                Calculate::SkillValues values;
                for (const auto& [nSkill, fFactor] : row->m_dicKeZhiSkill) values.Add(nSkill, fFactor);
                calculate.InitSkillKeZhi(row->m_nID, std::move(values));
            }
    // Keyed by the suppressing kind. Following the pairs gives 1, 2, 11, 4, 10, 9, 7, 3 and back
    // to 1, so each kind appears once as key and once as value; a changed pair must keep the ring
    // closed.
    Calculate::SchoolMap gongFa;
    for (const auto& [from, to] : kGongFaKeZhi) gongFa.Add(from, to);
    calculate.InitGongFaKeZhi(std::move(gongFa));
    Calculate::SchoolMap shiLi;
    for (const auto& [from, to] : kShiLiKeZhi) shiLi.Add(from, to);
    calculate.InitShiLiKeZhi(std::move(shiLi));
}

void CMainRole::UpdateSoundswitch() {
    if (CommonDefine::ComCore()) return;
    SoundManager& sound = SoundManager::GetInstance();
    // Only the low byte of the attribute word decides: 0x01 passes true, while 0x100 passes false.
    // A set flag means closed, so an attribute of 0 leaves the sound on.
    sound.IsCloseBgMusic((GetCharAttr(eCharAttr_CloseBGSound) & 0xFF) != 0);
    sound.IsCloseSoundEffect((GetCharAttr(eCharAttr_CloseSoundEffect) & 0xFF) != 0);
}

// Keeps a copy of the bonus, so a later change shows up only after this is called again.
void CMainRole::CheckVIPFightSpeed() { m_nVIPAddFightSpeed = VPRcLogic::GetByFightSpeed(); }

// ---- per frame ----------------------------------------------------------------------

void CMainRole::Update(float fTime, float fElsp) {
    // Read once, so every state test in this frame gives the same answer even if a call below
    // changes the game state.
    const eGameState eState = GameMain::GetInstance().GetGameState();
    if (eState == eGameState::eProbe || eState == eGameState::eTreasureHouse || eState == eGameState::ePetProbe) {
        // The generated field maps plant their border decorations around the
        // role as it walks.
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.UpdateAutoMapBorderGameObjects(GetPos(), CommonDefine::ComCore());
        // The minimap border waits until all border resources are loaded.
        if (scenes.IsAllBorderResLoaded())
            if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) minimap->BuildBorder();
    }
    // The minimap's role marker follows the role while the map shows.
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>(); minimap && minimap->IsShow()) {
        const platform::Vector3 pos = GetPos();
        minimap->UpdateMainRoleGameObject(OnlyID(), pos.x, pos.y, pos.z);
    }
    // Everything above used the position from before this base update; the steps below fetch it
    // again.
    CPlayer::Update(fTime, fElsp);
    // A role that has life again but is still in the death state is sent to idle, and this repeats
    // each frame until the state is left.
    if (!IsDied() && IsInState(StateID_Die)) PushCommand(StateID_Idle);
    // Tried every frame until a body exists and supplies its helper; once the handle is held, the
    // callback is not registered again.
    if (!m_pHelper) {
        if (DynamicEntity* body = GetEntity()) {
            m_pHelper = body->GetObjectHelper();
            if (GameObjectHelper* helper = m_pHelper.Get()) {
                // The model can outlive the role: the call holds it weakly.
                std::weak_ptr<CBiology> self = weak_from_this();
                helper->SetCallBackFootOnGround([self] {
                    if (const auto role = std::static_pointer_cast<CMainRole>(self.lock())) role->PlayFootSound();
                });
            }
        }
    }
    UpdateStatus(fTime, fElsp);
    // The scene's trigger volumes hear the role walk into them.
    if (DynamicEntity* body = GetEntity(); body && body->GetObject())
        platform::TriggerContacts::Update(*body->GetObject(), GetPos());
    if (IsWorldState(eState) && GetBaseInfo()) SavePos();
    // While this flag is set, no positions are reported. It lifts after two seconds of frame time,
    // and the frame that lifts it does not report either, because reporting sits in the else
    // branch.
    if (m_bFlyStopMove) {
        m_fFlyStopMoveTime += fElsp;
        if (m_fFlyStopMoveTime >= kFlyStopMoveSeconds) {
            m_bFlyStopMove = false;
            m_fFlyStopMoveTime = 0.0f;
        }
    } else if (!LogicCommon::m_bNotGame && IsInState(StateID_Move) && IsWorldState(eState)) {
        s_fLastSynTime += fElsp;
        if (s_fLastSynTime >= kSynPosInterval) {
            // Subtracting keeps the surplus, so the average rate holds: 0.48 plus a frame of 0.04
            // gives 0.52, sends a report and leaves 0.02. At most one report goes out per frame,
            // so after a long frame the rest is sent over the following moving frames.
            s_fLastSynTime -= kSynPosInterval;
            GameMainNet::GetInstance().ReqSynCharPos(true);
        }
    }
    if (eState == eGameState::eGame) {
        const platform::Vector3 pos = GetPos();
        // A role at height 1.5 is lifted to 2, one at 3 stays. The base SetPos is called directly,
        // so m_nLastX and m_nLastY are not touched.
        if (pos.y < kMainCityMinHeight) CPlayer::SetPos(pos.x, pos.z, kMainCityMinHeight);
        SetActive(false);
    }
    ServerFightMgrEx::Instance().Update(fTime, fElsp);
}

void CMainRole::PlayFootSound() { GameLogicManager::GetInstance().PlaySound(kFootSoundID, {}, false, 1.0f); }

void CMainRole::UpdateStatus(float fTime, float fElsp) {
    if (m_cMainRoleStatus.GetStatusNumber() > 0) m_cMainRoleStatus.Update(fTime, fElsp);
    m_fCheckStatusTime += fElsp;
    if (m_fCheckStatusTime >= GlobleConfig::m_fdelay_check_status_time) {
        // Set back to zero rather than reduced, so the surplus is dropped and checks are never
        // closer together than the delay. The check receives this frame's elapsed time, not the
        // time gathered since the last one.
        m_fCheckStatusTime = 0.0f;
        CheckCharaBodyStatusClear(fTime, fElsp);
    }
}

// ---- loading and saving ----------------------------------------------------------------

bool CMainRole::Init() { return LoadDataFile(); }

// The result is true whatever the read found; judging the loaded contents is left to CheckData.
bool CMainRole::LoadDataFile() {
    RWCharData::GetInstance().ReadCharData(*m_charinfo);
    return true;
}

bool CMainRole::CheckData() {
    BaseDataInfo* base = GetBaseInfo();
    if (!base) return true;
    // A new role takes this client's project name before the comparison below, otherwise its blank
    // name would be rejected as foreign.
    if (base->m_bFirstGame) base->m_strProjectName = GlobleConfig_IP::m_strProjectName;
    // A save of another project is not this client's: an empty name on
    // either side never matches.
    if (LogicCommon::Instance().IsNeedCheckProName() &&
        StringHelper::EngineFunc_Strncmp(base->m_strProjectName, GlobleConfig_IP::m_strProjectName) != 0)
        return false;
    // Filled only when empty, so identifiers already in the save are kept. This comes after the
    // project check, so a rejected save is not stamped with this device.
    if (base->m_strDeviceID.empty()) base->m_strDeviceID = LogicCommon::GetDeviceID();
    if (base->m_strIDFA.empty()) base->m_strIDFA = CommonDefine::m_strIDFA;
    return true;
}

void CMainRole::SaveData() {
    // Until the data has been loaded, the blocks in memory do not hold the player's progress, and
    // writing them could replace a good save with an empty one.
    if (!LoginNet::GetInstance().m_bDataLoaded) return;
    s_lLastTime = UnManagedHelper::HQ_TimeGetTime();
    DebugCustom::Log("SaveData Start");
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The explored map is stored before the write below, so that it can go into the same save. The
    // flag is one-shot and is cleared once served.
    if (hub.m_bExitGameAutoSave) {
        SaveExploredMapData(false, hub.m_nCurMapID);
        hub.m_bExitGameAutoSave = false;
    }
    CheckWriteSaveFileResult(RWCharData::GetInstance().WriteCharData(*m_charinfo, false));
    DebugCustom::Log(FormatComposite("SaveDataEnd,Time = {0}ms", {UnManagedHelper::HQ_TimeGetTime() - s_lLastTime}));
}

// Turns a failed write into a message box; any result not listed, success included, returns
// quietly. Open, write and copy failures share one reason text, but the number shown beside it
// still tells them apart. If the reason text is missing, no box appears.
void CMainRole::CheckWriteSaveFileResult(int32_t nResult) {
    eRoleText eReason{};
    switch (nResult) {
        case RWCharData::eSave_VerifyFailed: eReason = eRoleText::SaveFileErrorCode2; break;
        case RWCharData::eSave_Busy: eReason = eRoleText::SaveFileErrorCode1; break;
        case RWCharData::eSave_OpenFailed:
        case RWCharData::eSave_WriteFailed:
        case RWCharData::eSave_CopyFailed: eReason = eRoleText::SaveFileErrorCode3; break;
        default: return;
    }
    const std::string& strReason = RoleText(eReason);
    if (strReason.empty()) return;
    MessageBoxLogic::Show(RoleText(eRoleText::WarmAlarm),
                          FormatComposite(RoleText(eRoleText::SaveFileError), {nResult, strReason}), {}, eTypeConfirm);
}

// ---- main hero ------------------------------------------------------------------------

int32_t CMainRole::GetMaxBattleHero() {
    // The attribute holds float bits, as FirstGame stored them, so the word is read through its
    // float view before it is turned into a count.
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_HeroMaxCount)};
    return SaturatingFloatToInt32(word._fVal());
}

// ---- return-to-city prompt ------------------------------------------------------------

void CMainRole::ReturnMainCityCallBack(bool bPress) {
    // Declining costs nothing and leaves the role where it is, with m_bForceMove set.
    if (!bPress) {
        if (!m_bForceMove) m_bForceMove = true;
        return;
    }
    const int32_t nToken = CommonXML::Instance().m_nReturnCityItemID;
    const CShopPair* row = ShopItemRow(nToken);
    // The shop row supplies the price, so without one the press does nothing, even for a role that
    // carries the token.
    if (!row) return;
    const int32_t nPrice = row->m_nPrice;
    const bool bHasToken = GetItemCount(nToken) > 0;
    // Affordability is settled before anything is taken, and silver matters only when no token is
    // held. With a price of 500 and 320 silver the tip names the missing 180; exactly 500 is
    // enough. The subtraction is done in 64 bits so that it cannot overflow.
    if (!bHasToken && GetSliver() < nPrice) {
        MessageTipsLogic::ShowTips(
            FormatComposite(RoleText(eRoleText::notsliver), {static_cast<int64_t>(nPrice) - GetSliver()}));
        return;
    }
    // One token is used up in preference to silver, so only one of the two is ever charged.
    // Payment precedes the return to the city.
    if (bHasToken) RemoveItem(static_cast<uint16_t>(nToken), 1, ePackType::eType_Pack, false);
    else SetSliver(nPrice, EScriptKeyWord::SKW_SETSUB, true);
    ClearSpoilPack(true);
    ReturnToMainCity();
}

// Takes no payment and goes back to the city whichever button was pressed.
void CMainRole::ReturnMainCityCallBack2(bool bPress) {
    (void)bPress;
    ClearSpoilPack(false);
    ReturnToMainCity();
}

void CMainRole::ReturnToMainCity() { GameMain::GetInstance().EnterMainCity(false, false); }

// ---- other operations -----------------------------------------------------------------

#if defined(TOLVANE_DEV_TOOLS)
void CMainRole::SendCommand() {
    if (const auto& check = PlayerHooks::Get().CheckCommand) check(GlobleConfig::m_strCommond_Default);
}
#endif

// Gives 0 when there is no base data, so callers such as the minimap update need no check of their
// own.
int64_t CMainRole::OnlyID() const {
    const BaseDataInfo* base = GetBaseInfo();
    return base ? base->GetOnlyID() : 0;
}

void CMainRole::SetOnlyID(int64_t lOnlyID) {
    if (BaseDataInfo* base = GetBaseInfo()) base->SetOnlyID(lOnlyID);
}

namespace {
// The text getters return references, so their fallback must be an object that outlives the call.
// A literal in its place would make a temporary and leave the caller with a dangling reference.
const std::string kNoText;
}  // namespace

// Each use defines a getter and a setter, so IDFA yields IDFA() and SetIDFA(). Without base data
// the getter returns the given fallback and the setter drops the value silently.
#define TOLVANE_BASE_FIELD(Type, Prop, field, none)                  \
    Type CMainRole::Prop() const {                                   \
        const BaseDataInfo* base = GetBaseInfo();                    \
        return base ? base->field : none;                            \
    }                                                                \
    void CMainRole::Set##Prop(Type value) {                          \
        if (BaseDataInfo* base = GetBaseInfo()) base->field = value; \
    }
TOLVANE_BASE_FIELD(const std::string&, IDFA, m_strIDFA, kNoText)
TOLVANE_BASE_FIELD(const std::string&, AccountName, m_strAccountName, kNoText)
TOLVANE_BASE_FIELD(const std::string&, Password, m_strPassword, kNoText)
TOLVANE_BASE_FIELD(const std::string&, Name, m_strCharName, kNoText)
TOLVANE_BASE_FIELD(int32_t, Sex, m_nSex, 0)
TOLVANE_BASE_FIELD(int32_t, Register, m_nRegister, 0)
TOLVANE_BASE_FIELD(int32_t, Young, m_nYoung, 0)
#undef TOLVANE_BASE_FIELD

bool CMainRole::IsUnLockMutDamage() { return GetCharAttr(eCharAttr_UnLockMutDamage) != 0; }

void CMainRole::SetIsUnLockMutDamage(bool b) {
    // Loads the present word, changes its integer view and writes the word back, since attributes
    // are stored as raw 64-bit values.
    DataWeight::SingleUnion word{GetCharAttr(eCharAttr_UnLockMutDamage)};
    word.Set_iVal(b ? 1 : 0);
    SetCharAttr(eCharAttr_UnLockMutDamage, word._lVal);
}

void CMainRole::SetIsOpenAdventure(bool b) {
    m_bOpenAdventure = b;
    // Hero values are recalculated only on opening, after the flag is set; closing changes just
    // the flag.
    if (b) GameHeroMgr::GetInstance().UpdateAllHeroValue();
}

void CMainRole::SetIsOpenSpeWeapon(bool b) {
    m_bOpenSpeWeapn = b;
    // The hero windows' model shows the weapon's effect only while the
    // feature is open.
    if (b) HeroData::GetInstance().UpdateHeroEffect();
    else HeroData::GetInstance().DeleteSpeWeaponEffect();
}

}  // namespace tolvane
