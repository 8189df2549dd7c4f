// The hero answers: a tip for a failure, a success applied to the hero
// units, the main role's fate and trick bags or handed to the window or the
// shared hero state that owns it, a redraw, and the release of the request
// lock as each answer has it (typed, plain or none) on every path.

#include <string>

#include "character/CCharSkill.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/WineHouseSceneLogic.h"
#include "features/exploration/GuideData.h"
#include "features/growth/FateBagLogic.h"
#include "features/growth/FateHouseLogic.h"
#include "features/growth/FateLevelUpLogic.h"
#include "features/growth/HeroAddPointLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroNet.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/shops/FirstChLogic.h"
#include "features/skills/HeroSkillLogic.h"
#include "features/skills/HeroTuPoSpeedLogic.h"
#include "features/skills/LevelUpSkillQualityData.h"
#include "features/skills/SkillTrickLevelUpLogic.h"
#include "features/skills/SkillTrickLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroMessages.h"
#include "messages/SkillMessages.h"
#include "net/JasonMsgProcess.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CSkillTable.h"
#include "world/Window.h"

namespace tolvane {

using common_net::NeedUpdateUI;
using common_net::ShowTip;
using common_net::Text;

namespace {

using HeroPtr = GameHeroMgr::HeroPtr;

// Valid indices are 0 to 9. AckUpdateSkillTrick tests the server's index against this before it
// asks a skill for its trick data.
constexpr int32_t kTrickSlots = 10;
// Valid indices are 0 to 5, tested by FateSlotOK for the answers that name a fate slot.
constexpr int32_t kFateSlots = 6;

// The result can be null, and the handlers test it: an answer may name a unit the roster does not
// hold, and then its change is dropped.
HeroPtr FindUnit(int64_t lOnlyID) { return GameHeroMgr::GetInstance().FindHero(lOnlyID, true); }
bool HasMainRole() { return GameMain::MainRole() != nullptr; }
// The typed and the plain release clear the same lock, because SetOpeTypeLock forwards to
// LogicCommonNet::IsLock. Neither resets CurOpeType, which keeps its value until the next typed
// request.
void TypedRelease() { HeroNet::Instance().SetOpeTypeLock(false); }
void PlainRelease() { LogicCommonNet::IsLock(false); }

// A failure code's text id; 0 shows nothing.
struct Tip {
    int32_t nResult;
    int32_t nStringID;
};
// The first matching entry wins. A code listed with 0 is silent, while an unlisted code gets
// nOther. In AckLevelUpSkill, for example, code 2 gives 0 and shows nothing, but code 4 is not
// listed and gives eEnumType_DataError_ReLogin.
int32_t TipFor(int32_t nResult, std::initializer_list<Tip> tips, int32_t nOther) {
    for (const Tip& tip : tips)
        if (tip.nResult == nResult) return tip.nStringID;
    return nOther;
}
void ShowTipFor(int32_t nResult, std::initializer_list<Tip> tips, int32_t nOther) {
    if (const int32_t id = TipFor(nResult, tips, nOther)) ShowTip(id);
}
// The text formatted with one value, when the text exists.
void ShowTipWith(int32_t nStringID, const FormatArg& value) {
    const std::string& text = Text(nStringID);
    // A missing text suppresses the whole tip, so the player does not see an empty message.
    if (!text.empty()) ShowTip(FormatComposite(text, {value}));
}

// The hero table's name of the unit, the role's own name for the main hero.
std::string HeroName(const CHero& hero) {
    // A main hero whose role is absent or still has no name falls through to the table's name.
    // Without a table row the result is an empty string, so callers format a blank name and do not
    // have to handle an error.
    if (hero.IsMainHero())
        if (CMainRole* role = GameMain::MainRole(); role && !role->Name().empty()) return role->Name();
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(hero.ID()) : nullptr;
    return row ? row->GetHeroName() : std::string();
}

// The window when it is shown, else none.
template <class W>
W* Shown() {
    // Window alone may return a window that is hidden. Handlers use Shown when only an open window
    // needs the change, and Window when a hidden one should receive it too.
    W* window = Window<W>();
    return window && window->IsShow() ? window : nullptr;
}

void HideItemTips() {
    if (ItemInfoTipsLogic* tips = Shown<ItemInfoTipsLogic>()) tips->SetVisible(false);
}

// Guards the slot index that comes from the server. Index 5 passes; index 6 or -1 is logged with
// the answer's code and refused. nCode is used only for that log line.
bool FateSlotOK(int32_t nIndex, int32_t nCode) {
    if (nIndex >= 0 && nIndex < kFateSlots) return true;
    DebugCustom::LogError("HeroNet: answer " + IntToString(nCode) + " names fate slot " + IntToString(nIndex));
    return false;
}

template <class T>
void Dispatch(MsgBase* msg, HeroNet& net, void (HeroNet::*handler)(const T&)) {
    // The code in the message head picks the handler, and the cast then confirms that the object
    // really is of that class. On a mismatch the handler is not called, while ProcessMsg still
    // returns true.
    if (const auto* typed = dynamic_cast<const T*>(msg)) (net.*handler)(*typed);
}

}  // namespace

void HeroNet::InstallMsgHandlers() {
    // The handler captures nothing and looks up the hub for each message, so the registration
    // holds no pointer to it.
    JasonMsgProcess::GetInstance().InstallHandler("HeroNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool HeroNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    // Each answer code must be paired with the handler whose parameter is that code's message
    // class. The compiler cannot check this pairing, because Dispatch deduces the class from the
    // handler; a wrong pair compiles and then fails its cast.
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1017: Dispatch(msg, *this, &HeroNet::AckDeleteHero); break;
        case 1021: Dispatch(msg, *this, &HeroNet::AckUpgradeHero); break;
        case 1022: Dispatch(msg, *this, &HeroNet::AckAddHeroPoint); break;
        case 1023: Dispatch(msg, *this, &HeroNet::AckResetHeroPoint); break;
        case 1024: Dispatch(msg, *this, &HeroNet::AckTrySetCurXueWei); break;
        case 1025: Dispatch(msg, *this, &HeroNet::AckTryAddCurXueWei); break;
        case 1026: Dispatch(msg, *this, &HeroNet::AckLevelUpSkill); break;
        case 1027: Dispatch(msg, *this, &HeroNet::AckSetHeroCurSkill); break;
        case 1039: Dispatch(msg, *this, &HeroNet::AckChangeHeroState); break;
        case 1046: Dispatch(msg, *this, &HeroNet::AckAddHero); break;
        case 1187: Dispatch(msg, *this, &HeroNet::AckActiveJingMai); break;
        case 1188: Dispatch(msg, *this, &HeroNet::AckTuPoStart); break;
        case 1189: Dispatch(msg, *this, &HeroNet::AckTuPoOver); break;
        case 1195: Dispatch(msg, *this, &HeroNet::AckAddGrowPoint); break;
        case 1196: Dispatch(msg, *this, &HeroNet::AckActiveGenius); break;
        case 1197: Dispatch(msg, *this, &HeroNet::AckResetGenius); break;
        case 1198: Dispatch(msg, *this, &HeroNet::AckHeroPoint); break;
        case 1199: Dispatch(msg, *this, &HeroNet::AckCover); break;
        case 1200: Dispatch(msg, *this, &HeroNet::AckCoverEnd); break;
        case 1228: Dispatch(msg, *this, &HeroNet::AckLearnJingMai); break;
        case 1236: Dispatch(msg, *this, &HeroNet::AckHeroTuPoSpeed); break;
        case 1336: Dispatch(msg, *this, &HeroNet::AckSkillLvUpStar); break;
        case 1517: Dispatch(msg, *this, &HeroNet::AckHeroLock); break;
        case 1518: Dispatch(msg, *this, &HeroNet::AckActiveFetter); break;
        case 1519: Dispatch(msg, *this, &HeroNet::AckResetFetter); break;
        case 1520: Dispatch(msg, *this, &HeroNet::AckLvUpState); break;
        case 1521: Dispatch(msg, *this, &HeroNet::AckUpdateSkillTrick); break;
        case 1522: Dispatch(msg, *this, &HeroNet::AckAddTrickItem); break;
        case 1523: Dispatch(msg, *this, &HeroNet::AckDeleteTrickItem); break;
        case 1558: Dispatch(msg, *this, &HeroNet::AckTenConHero); break;
        case 1568: Dispatch(msg, *this, &HeroNet::AckReqLockGenius); break;
        case 1571: Dispatch(msg, *this, &HeroNet::AckAddFateItem); break;
        case 1572: Dispatch(msg, *this, &HeroNet::AckEquipFate); break;
        case 1573: Dispatch(msg, *this, &HeroNet::AckRemoveFate); break;
        case 1574: Dispatch(msg, *this, &HeroNet::AckHeroFateLevelUp); break;
        case 1575: Dispatch(msg, *this, &HeroNet::AckTenConFate); break;
        case 2315: Dispatch(msg, *this, &HeroNet::AckSkillQualityLvUp); break;
        case 2319: Dispatch(msg, *this, &HeroNet::AckEventSpeItemMake); break;
        default: break;
    }
    return true;
}

// ---- answers handed on ----

void HeroNet::AckDeleteHero(const MSG_S_C_AckDeleteHero& msg) {
    // A success needs the main role, a known unit and the detail window, shown or hidden; if one
    // is missing, the answer is dropped without a tip. The release stands after both branches, so
    // such a gap does not leave the request lock held.
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.m_lOnlyID))
                if (HeroDetailLogic* detail = Window<HeroDetailLogic>())
                    detail->DeleteHero(*hero, false, msg.m_bUpgradeHero);
    } else {
        ShowTipFor(msg.m_nResult,
                   {{5, eEnumType_ExpNoCanOperation},
                    {31, eEnumType_DelHeroHasPet},
                    {32, eEnumType_TournDelHero},
                    {33, eEnumType_NotNormalState},
                    {37, eEnumType_HeroLianWu}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

// Unlisted failures stay silent here because the fallback is 0, whereas AckDeleteHero shows the
// relogin text for them. Code 33, for example, has its own tip there and shows nothing here.
void HeroNet::AckUpgradeHero(const MSG_S_C_AckHeroUpgrade& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            HeroData::GetInstance().AckHeroUpgrade(msg.m_lHeroOnlyID, msg.m_lstDelHeroOnlyID, msg.m_nStarLevel,
                                                   msg.m_nStarExp);
    } else {
        ShowTipFor(msg.m_nResult,
                   {{5, eEnumType_ExpNoCanOperation},
                    {31, eEnumType_DelHeroHasPet},
                    {32, eEnumType_TournDelHero},
                    {37, eEnumType_HeroLianWu},
                    {38, eEnumType_NoSelectHero}},
                   0);
    }
    TypedRelease();
}

// The points window applies the result. An answer without attributes is passed on as eight zeros,
// since value_or supplies a zeroed array, so the window gets a full array either way.
void HeroNet::AckAddHeroPoint(const MSG_S_C_AckAddHeroPoint& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            if (HeroAddPointLogic* points = Window<HeroAddPointLogic>())
                points->AckAddHeroPoint(msg.m_lHeroOnlyID, msg.m_vBaseAttr.value_or(std::array<int32_t, 8>{}),
                                        msg.m_nCurPoint);
    } else
        ShowTipFor(msg.m_nResult,
                   {{4, eEnumType_NoPoint},
                    {5, eEnumType_ExpNoCanOperation},
                    {9, eEnumType_WorkMax},
                    {10, eEnumType_MaxPoint}},
                   eEnumType_DataError_ReLogin);
    TypedRelease();
}

void HeroNet::AckResetHeroPoint(const MSG_S_C_AckResetHeroPoint& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole()) HeroData::GetInstance().AckResetHeroPoint(msg.m_lHeroOnlyID);
    } else {
        ShowTipFor(
            msg.m_nResult,
            {{1, eEnumType_NoNeedResetAllPoint}, {4, eEnumType_NoMoneyOrSilver}, {5, eEnumType_ExpNoCanOperation}},
            eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

// Code 2 is listed with 0 to keep it silent; without that entry it would fall to the relogin text.
// The learned trick id travels with the new level, so HeroData gets both in one call.
void HeroNet::AckLevelUpSkill(const MSG_S_C_AckLevelUpSkill& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            HeroData::GetInstance().AckLevelUpSkill(msg.m_lHeroOnlyID, msg.m_nSkillID, msg.m_nSkillLv,
                                                    msg.nLearnTrickID);
    } else {
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoSkill},
                    {2, 0},
                    {3, eEnumType_NoMeetCond},
                    {5, eEnumType_ExpNoCanOperation},
                    {9, eEnumType_HeroLimiteMaxSkillLv},
                    {13, eEnumType_MaxLevel}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckSetHeroCurSkill(const MSG_S_C_AckSetHeroCurSkill& msg) {
    // The slot comes from the server: a success naming one outside the five
    // slots changes nothing; a refusal still shows its tip.
    const int32_t nSlot = msg.m_eSelType;
    // eSel_max itself is out of range. The result is kept in a flag and not returned on, because a
    // refusal must still reach its tip and both paths must reach the release.
    const bool bSlotOK = nSlot >= eSel_WaiGong && nSlot < eSel_max;
    if (!bSlotOK) DebugCustom::LogError("HeroNet: answer 1027 names skill slot " + IntToString(nSlot));
    if (msg.m_nResult == 0) {
        if (bSlotOK && HasMainRole()) {
            HeroData& data = HeroData::GetInstance();
            // One answer code serves both directions, just as ReqSetHeroCurSkill sends both with
            // one message class, so bCancel decides which HeroData call applies. A cancel needs
            // only the unit and the slot.
            if (msg.bCancel) data.AckCancelHeroCurSkill(msg.m_lHeroOnlyID, nSlot);
            else data.AckSetHeroCurSkill(msg.m_lHeroOnlyID, msg.m_nSkillID, nSlot);
        }
    } else if (msg.m_nResult == 3) {
        // Code 3 has a number in its text, the opening level of this slot from the settings, so it
        // cannot go through the plain code table below.
        ShowTipWith(eEnumType_LockLevelInfoEx, CommonXML::Instance().GetSkillOpenLv(nSlot));
    } else {
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoSkill},
                    {5, eEnumType_ExpNoCanOperation},
                    {22, eEnumType_NoSameWaiGongChildType},
                    {26, eEnumType_TuPoNoCancle},
                    {27, eEnumType_WorkTooMuch}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckAddGrowPoint(const Msg_S_C_AckAddGrowPoint& msg) {
    if (msg.nResult == 0) {
        if (HasMainRole())
            HeroData::GetInstance().AckAddGrowPoint(msg.lHeroOnlyID, msg.nType, msg.nTotalPoint, msg.bGrow,
                                                    msg.nGeniusExp, msg.nGeniusLv);
    } else {
        ShowTipFor(msg.nResult,
                   {{7, eEnumType_DelItemFail}, {10, eEnumType_MaxPoint}, {20, eEnumType_HeroGeniusWuXingMax}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckResetGenius(const Msg_S_C_AckResetGenius& msg) {
    // Points into the message, so it is valid only during this call. Null means the answer carried
    // no list at all, which HeroData can tell apart from an empty list.
    const std::vector<S_GeniusInfo>* list = msg.lstGenius ? &*msg.lstGenius : nullptr;
    if (msg.nResult == 0) {
        HeroData::GetInstance().AckResetGenius(msg.lHeroOnlyID, list);
    } else {
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_AllLockGeniusInfo},
                    {4, eEnumType_NoMaterial},
                    {5, eEnumType_ResetGeniusLockErr},
                    {7, eEnumType_DelItemFail}},
                   eEnumType_DataError_ReLogin);
        // A refused reset still carries the server's geniuses.
        HeroData::GetInstance().AckResetGeniusData(msg.lHeroOnlyID, list);
    }
    TypedRelease();
}

// Unlike a refused genius reset, a refused fetter reset hands nothing to HeroData; it only shows
// its tip and releases the lock.
void HeroNet::AckResetFetter(const Msg_S_C_AckResetFetter& msg) {
    if (msg.nResult == 0) {
        HeroData::GetInstance().AckResetFetter(msg.lHeroOnlyID, msg.lstFetter ? &*msg.lstFetter : nullptr);
    } else {
        ShowTipFor(msg.nResult, {{4, eEnumType_NoMaterial}, {7, eEnumType_DelItemFail}}, eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

// Code 13 puts the required level into its text, codes 8 and 9 share one text, and unlisted codes
// stay silent.
void HeroNet::AckSkillLvUpStar(const Msg_S_C_Ack_SkillLvUpStar& msg) {
    if (msg.nResult == 0) {
        HeroData::GetInstance().AckSkillLvUpStar(msg.lHeroOnlyID, msg.lSkillID, msg.nSkillStar);
    } else if (msg.nResult == 13) {
        ShowTipWith(eEnumType_NoLvOpenSkillStarlvUp, CommonXML::Instance().m_nSkillStarLvUpLevel);
    } else {
        ShowTipFor(
            msg.nResult,
            {{3, eEnumType_NoSameSkillQuality}, {8, eEnumType_SkillLvUpStarMax}, {9, eEnumType_SkillLvUpStarMax}}, 0);
    }
    PlainRelease();
}

// The new lock state has to come from the answer, because ReqLockGenius names the genius but not
// the wanted state. A refusal changes nothing and shows no tip.
void HeroNet::AckReqLockGenius(const Msg_S_C_Ack_ReqLockGenius& msg) {
    if (msg.nResult == 0) HeroData::GetInstance().AckLockGenius(msg.lHeroOnlyID, msg.nGeniusID, msg.bLock);
    PlainRelease();
}

void HeroNet::AckHeroFateLevelUp(const Msg_S_C_Ack_HeroFateLevelUp& msg) {
    if (msg.m_nResult == 0) {
        // The slot matters only for a success, where HeroData uses it. A refusal goes to its tip
        // whatever slot it names, and every path ends in the release.
        if (FateSlotOK(msg.m_nIndex, 1574)) {
            HeroData::GetInstance().AckHeroFateLevelUp(msg.m_lHeroOnlyID, msg.m_nIndex,
                                                       msg.sFateData ? &*msg.sFateData : nullptr,
                                                       msg.m_lstDelFate ? &*msg.m_lstDelFate : nullptr);
            // The level-up may have used up fates that were selected, so an open window drops its
            // selection once HeroData has taken the result.
            if (FateLevelUpLogic* levelUp = Shown<FateLevelUpLogic>()) levelUp->SetSelAll(false);
        }
    } else {
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoSelectFate},
                    {5, eEnumType_ExpNoCanOperation},
                    {32, eEnumType_NoOpenFunction},
                    {38, eEnumType_FateLevelUpFail}},
                   0);
    }
    PlainRelease();
}

namespace {

// The draws' shared failures; 13 names the level that opens the draw.
void ShowDrawTip(int32_t nResult, int32_t nOpenLv) {
    // Handled before the table because its text needs nOpenLv inserted. The caller passes the
    // level, since the two draws open at different settings.
    if (nResult == 13) {
        ShowTipWith(eEnumType_NoLvOpenWineHouse, nOpenLv);
        return;
    }
    ShowTipFor(nResult,
               {{3, eEnumType_NoFreeCountByTenConSkill},
                {4, eEnumType_NoMaterial},
                {15, eEnumType_notsliver},
                {16, eEnumType_NoEnoughtHeroCount}},
               0);
}

}  // namespace

void HeroNet::AckTenConFate(const Msg_S_C_Ack_TenConFate& msg) {
    // Can be null on both paths: the draw's result is then dropped, but a refusal still shows its
    // tip and the lock is still released.
    FateHouseLogic* house = Window<FateHouseLogic>();
    if (msg.nResult == 0) {
        if (house) house->AckTenConFate(msg.nOpeType, msg.lstFate);
    } else {
        // The window is told of a refusal whatever its code, and only then is a tip chosen. Codes
        // 32 and 13 are settled here: ShowDrawTip has no entry for 32 and would stay silent, and
        // for 13 it would show the wine house's text.
        if (house) house->AckTenConFateRefused();
        // The fate draw's level is named by its own text.
        if (msg.nResult == 32) ShowTip(eEnumType_NoOpenFunction);
        else if (msg.nResult == 13) ShowTipWith(eEnumType_NoLvOpenJuBaoPen, CommonXML::Instance().m_nHeroFateOpenLv);
        else ShowDrawTip(msg.nResult, CommonXML::Instance().m_nHeroFateOpenLv);
    }
    PlainRelease();
}

void HeroNet::AckTenConHero(const Msg_S_C_Ack_TenConHero& msg) {
    if (msg.nResult == 0) {
        // An absent hero list becomes an empty span, so the scene gets a range it can walk without
        // a null test.
        if (WineHouseSceneLogic* scene = Window<WineHouseSceneLogic>())
            scene->AckTenConHero(msg.nOpeType,
                                 msg.lstHero ? std::span<const int64_t>(*msg.lstHero) : std::span<const int64_t>());
    } else {
        ShowDrawTip(msg.nResult, CommonXML::Instance().m_nOpenWineHouseLv);
    }
    PlainRelease();
}

void HeroNet::AckSkillQualityLvUp(const Msg_S_C_Ack_SkillQualityLvUp& msg) {
    if (msg.nResult == 0) {
        LevelUpSkillQualityData::Instance().AckSkillQualityLvUp(msg.lSkillOnlyID, msg.nReqType);
    } else {
        const bool bSkill = msg.nReqType == ePageType_Skill;
        const bool bTrick = msg.nReqType == ePageType_Trick;
        // Picks the text that fits the material page of the request. Code 8 on page 3 gives
        // eEnumType_TrickQualityMax and on page 1 eEnumType_SkillQualityInfo; any other page gives
        // 0, which shows nothing.
        auto byPage = [&](int32_t nSkill, int32_t nTrick) { return bSkill ? nSkill : bTrick ? nTrick : 0; };
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_NoOpenFunction},
                    {4, eEnumType_NoMaterial},
                    {8, byPage(eEnumType_SkillQualityInfo, eEnumType_TrickQualityMax)},
                    {10, byPage(eEnumType_NeedSkillQualityCount, eEnumType_NeedTrickQualityCount)},
                    {11, byPage(eEnumType_NeedSkillQualityCount, eEnumType_NeedTrickQualityCount)},
                    {12, byPage(eEnumType_MoreSkillQualityCount, eEnumType_MoreTrickQualityCount)},
                    {13, eEnumType_NoLevel},
                    {14, eEnumType_notmoney},
                    {15, eEnumType_notsliver},
                    {16, eEnumType_PackIsFull}},
                   0);
    }
    PlainRelease();
}

// A success passes on only the id of the added item. Code 13 is kept apart from the table because
// its text takes the opening level from the settings.
void HeroNet::AckEventSpeItemMake(const Msg_S_C_Ack_EventSpeItemMake& msg) {
    if (msg.nResult == 0) {
        LevelUpSkillQualityData::Instance().AckEventSpeItemMake(msg.lAddOnlyID);
    } else if (msg.nResult == 13) {
        ShowTipWith(eEnumType_NoLvOpenJuBaoPenMake, CommonXML::Instance().m_nJuBaoPenMakeOpenLv);
    } else if (msg.nResult != 0) {
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_NoOpenFunction},
                    {11, eEnumType_NeedEventMakeCount},
                    {12, eEnumType_MoreEventMakeCount},
                    {14, eEnumType_notmoney},
                    {15, eEnumType_notsliver},
                    {16, eEnumType_Pack_NoEnoughtCount}},
                   0);
    }
    PlainRelease();
}

void HeroNet::AckHeroTuPoSpeed(const MSG_S_C_AckHeroTuPoSpeed& msg) {
    // This answer leaves the request lock alone, in keeping with ReqHeroTuPoSpeed, which neither
    // waits for it nor takes it. A failure is dropped without a tip.
    if (msg.m_nResult != 0) return;
    if (HeroTuPoSpeedLogic* speed = Window<HeroTuPoSpeedLogic>())
        speed->AckHeroTuPoInfo(msg.m_lHeroOnlyID, msg.m_nSkillID);
}

// ---- answers that change the hero record ----

void HeroNet::AckTrySetCurXueWei(const MSG_S_C_AckTrySetCurXueWei& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.m_lHeroOnlyID)) {
                // The stored start is one more than the server's value: a start of 1000 is kept as
                // 1001. AckCover offsets its start in the same way.
                hero->GetHeroInfo().SetLevelUpXueWei(msg.m_nXueWeiID, msg.m_lStartTime + 1);
                if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) {
                    // The effect is played for the point HeroData currently shows, not for the id
                    // in the answer. The window object is enough; it need not be shown.
                    detail->PlayXueWeiEff(true, HeroData::GetInstance().m_nShowIDXueWei);
                    detail->UpdateEarnings();
                }
                NeedUpdateUI();
            }
    } else {
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoXueWei},
                    {2, eEnumType_NoJingMai},
                    {3, eEnumType_NoMeetCond},
                    {5, eEnumType_ExpNoCanOperation},
                    {12, eEnumType_HasLearn},
                    {13, eEnumType_NoLevel}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckTryAddCurXueWei(const MSG_S_C_AckTryAddXueWei& msg) {
    if (msg.m_nResult == 0) {
        if (HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.m_lHeroOnlyID)) {
                const CHero_XueWeiTable* table = CHero_XueWeiTable::Instance();
                // A point the table does not know is not added and causes no redraw, but the wait
                // flag below is still cleared.
                if (table && table->GetHero_XueWeiPair(msg.m_nXueWeiID)) {
                    hero->GetHeroInfo().AddXueWei(msg.m_nJingMaiID, msg.m_nXueWeiID);
                    hero->ShowFinishSucc(msg.m_nXueWeiID);
                    hero->Update();
                    // Asked after the point is added and the unit updated, so the answer takes the
                    // new point into account. Asked earlier, it would go by the state before the
                    // opening.
                    HeroData::GetInstance().m_nShowIDXueWei = hero->GetCanLearnXueWeiID(msg.m_nJingMaiID);
                    NeedUpdateUI();
                }
                // Stands outside the table test but inside the success branch: every success for a
                // known unit ends the wait, while a refusal leaves it in place.
                hero->m_bWaitServerMsg = false;
            }
    } else {
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoXueWei},
                    {2, eEnumType_NoJingMai},
                    {3, eEnumType_NoMeetCond},
                    {4, eEnumType_NoMaterial},
                    {5, eEnumType_ExpNoCanOperation},
                    {7, eEnumType_DelItemFail},
                    {12, eEnumType_HasLearn},
                    {13, eEnumType_NoLevel},
                    {21, eEnumType_NoTimeOut}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckChangeHeroState(const MSG_S_C_AckChangeHeroState& msg) {
    // The state comes from the server: a success naming one outside the
    // known states changes nothing; a refusal still shows its tip.
    const int32_t nState = msg.m_eHeroState;
    const bool bStateOK = nState >= eHS_Normal && nState < eHS_max;
    if (!bStateOK) DebugCustom::LogError("HeroNet: answer 1039 names hero state " + IntToString(nState));
    if (msg.m_nResult == 0) {
        if (bStateOK && HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.m_lOnlyID)) {
                hero->State(msg.m_eHeroState);
                NeedUpdateUI();
            }
    } else {
        // Codes 4 and 5 are listed with 0 to silence them; without these entries they would show
        // the relogin text.
        ShowTipFor(msg.m_nResult,
                   {{1, eEnumType_NoFindHero},
                    {2, eEnumType_NoCanExperienceState},
                    {3, eEnumType_HeroExpCountMax},
                    {4, 0},
                    {5, 0}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

// The skill id and the time belong together: both are set here, and AckTuPoOver later clears or
// overwrites both. The detail window refreshes its time only after the two are stored.
void HeroNet::AckTuPoStart(const Msg_S_C_Ack_TuPoSkillStart& msg) {
    if (msg.nResult == 0) {
        if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
            hero->GetHeroInfo().m_nTuPoSkillID = msg.nSkillID;
            hero->GetHeroInfo().m_lTuPoTime = msg.lTuPoTime;
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->UpdateTuPoTime();
            NeedUpdateUI();
        }
    } else {
        ShowTipFor(msg.nResult, {{3, eEnumType_NoMeetCond}, {11, eEnumType_NoMeetCond}, {13, eEnumType_NoLevel}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckTuPoOver(const Msg_S_C_Ack_TuPoSkillOver& msg) {
    // Released first, unlike in most handlers, because the paths below return early and each would
    // otherwise need its own release.
    TypedRelease();
    if (msg.nResult != 0) {
        // The server's own breakthrough state stands; no tip.
        if (msg.lHeroOnlyID >= 1)
            if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
                // A refused finish carries the server's current skill and time. Both are copied,
                // so the unit shows the breakthrough as the server has it.
                hero->GetHeroInfo().m_nTuPoSkillID = msg.lTuPoSkill;
                hero->GetHeroInfo().m_lTuPoTime = msg.lTuPoTime;
                NeedUpdateUI();
            }
        return;
    }
    const HeroPtr hero = FindUnit(msg.lHeroOnlyID);
    if (!hero) return;
    HeroInfo& info = hero->GetHeroInfo();
    // Cleared before the skill is looked up, so the breakthrough ends on this side even when the
    // unit does not hold the named skill.
    info.m_nTuPoSkillID = 0;
    info.m_lTuPoTime = 0;
    if (CCharSkill* skill = hero->GetSkillByID(msg.nSkillID)) {
        skill->SetSkillLv(static_cast<uint16_t>(msg.nSkillLv));
        const int32_t nBigLv = GameHeroMgr::GetBigLv(msg.nSkillLv);
        // Custom skills take their child type and name from GameCustomSkillMgr, the others from
        // the skill table. If that record is missing, the new level set above stays, but the
        // SetXiuWei call and the tip are skipped.
        if (skill->bCustomSkill) {
            if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(msg.nSkillID)) {
                // nAddXiuWei only tells whether there was a gain; the value handed on is the
                // total. A gain of 50 with a total of 350 passes 350, so nothing is summed up
                // here.
                if (msg.nAddXiuWei > 0) info.SetXiuWei(custom->nChildType, msg.nTotalXiuWei);
                ShowTip(FormatComposite(Text(eEnumType_SuccTuPo), {HeroName(*hero), custom->strSkillName, nBigLv}));
            }
        } else {
            const CSkillTable* table = CSkillTable::Instance();
            if (const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(msg.nSkillID)) : nullptr) {
                if (msg.nAddXiuWei > 0)
                    info.SetXiuWei(CSkillTable::GetChildType(row->m_strChildType), msg.nTotalXiuWei);
                ShowTip(FormatComposite(Text(eEnumType_SuccTuPo), {HeroName(*hero), row->GetSkillName(), nBigLv}));
            }
        }
        hero->Update();
        // Runs after the unit is updated, and only for an open speed window; it is given the skill
        // id so that it can match it against its own.
        if (HeroTuPoSpeedLogic* speed = Shown<HeroTuPoSpeedLogic>()) speed->CloseTuPoSpeed(msg.nSkillID);
    }
    // The redraw is requested even when the skill was not found, because the cleared breakthrough
    // fields have changed what a window may show.
    NeedUpdateUI();
}

void HeroNet::AckCover(const Msg_S_C_AckCover& msg) {
    if (msg.nResult == 0) {
        if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
            hero->GetHeroInfo().SetLevelUpXueWei(msg.nJingMaiID, msg.lStartTime + 1);
            // Unlike AckTrySetCurXueWei, this plays no effect and does not ask for a main role;
            // the unit itself is enough.
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->UpdateEarnings();
            NeedUpdateUI();
        }
    } else {
        ShowTipFor(msg.nResult, {{3, eEnumType_NoMeetCond}, {4, eEnumType_NoMaterial}, {7, eEnumType_DelItemFail}},
                   eEnumType_DataError_ReLogin);
    }
    TypedRelease();
}

void HeroNet::AckCoverEnd(const Msg_S_C_AckCoverEnd& msg) {
    // Applying the result needs the main role and a known unit, but the tips do not. That is why
    // the result is tested again below and not in an else branch, which would tie the tip to the
    // lookup.
    if (HasMainRole())
        if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
            // Only a success lets the unit ask again: a refusal keeps the
            // wait, so a server that keeps refusing is not asked every second.
            if (msg.nResult == 0) {
                // The covering is applied before the wait ends, so the unit is not open for
                // another request while its record still shows the old state.
                hero->CoverJingMai(msg.nJingMaiID);
                hero->m_bWaitServerMsg = false;
            }
        }
    if (msg.nResult != 0)
        ShowTipFor(msg.nResult,
                   {{1, eEnumType_NoXueWei},
                    {2, eEnumType_NoJingMai},
                    {3, eEnumType_NoMeetCond},
                    {4, eEnumType_NoMoneyOrSilver},
                    {5, eEnumType_ExpNoCanOperation},
                    {12, eEnumType_HasLearn},
                    {13, eEnumType_NoLevel},
                    {21, eEnumType_NoTimeOut}},
                   eEnumType_DataError_ReLogin);
    TypedRelease();
}

void HeroNet::AckHeroLock(const Msg_S_C_Ack_HeroLock& msg) {
    // No result code is read here: the lock state the answer names is applied as it stands. It has
    // to come from the server, since ReqHeroLock sends only the unit's id. An id of 0 or below
    // changes nothing, but the request lock is still released.
    if (msg.lHeroOnlyID > 0)
        if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
            hero->IsLock(msg.bLock);
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->RefreshBtnShow();
            // The list is refreshed even while hidden, so it shows the right lock mark when it is
            // next opened without another answer.
            if (HeroLogic* list = Window<HeroLogic>()) {
                list->RefreshHeroList(false);
                list->RefreshOther();
            }
        }
    TypedRelease();
}

void HeroNet::AckLvUpState(const Msg_S_C_Ack_LvUpState& msg) {
    if (msg.nResult == 0) {
        if (const HeroPtr hero = FindUnit(msg.lOnlyID)) {
            // The unit is recalculated after its new state level is set and before the redraw is
            // requested; the other order would compute from the old level.
            hero->SetStateLevel(msg.nStateLv);
            hero->Update();
            NeedUpdateUI();
        }
    } else if (msg.nResult == 10) {
        const float fWuXing = CommonXML::Instance().m_fStateWuXing;
        // The limit is formatted to two decimals first, so 1.5 appears as 1.50. A setting of 0 or
        // less suppresses the tip, as there is no limit to name.
        if (fWuXing > 0.0f) ShowTipWith(eEnumType_NoWuXingForHeroState, FormatComposite("{0:F2}", {fWuXing}));
    } else if (msg.nResult == 13) {
        const int32_t nOpenLv = CommonXML::Instance().m_nHeroStateOpenLv;
        // A setting below 1 names no usable level, so the tip is left out.
        if (nOpenLv >= 1) ShowTipWith(eEnumType_NoLevelForHeroState, nOpenLv);
    } else {
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_NoStateLvUpHero},
                    {14, eEnumType_notmoney},
                    {16, eEnumType_PackIsFull},
                    {32, eEnumType_NoOpenTips},
                    {33, eEnumType_MaxHeroState},
                    {37, eEnumType_HeroLianWu}},
                   0);
    }
    PlainRelease();
}

void HeroNet::AckUpdateSkillTrick(const Msg_S_C_AckUpdateSkillTrick& msg) {
    // The slot comes from the server: one outside the ten trick slots
    // changes nothing, and a refusal naming one still says why.
    const bool bSlot = msg.nIndex >= 0 && msg.nIndex < kTrickSlots;
    if (!bSlot) DebugCustom::LogError("HeroNet: answer 1521 names trick slot " + IntToString(msg.nIndex));
    if (msg.nResult == 0) {
        // A bad slot is turned into a null unit, so this one test skips the whole update and the
        // lock is still released at the end.
        if (const HeroPtr hero = bSlot ? FindUnit(msg.lHeroOnlyID) : nullptr) {
            CCharSkill* skill = hero->GetSkillByID(msg.nSkillID);
            // The unit may lack the skill, or the skill the trick entry. Then nothing is written,
            // but the unit is still updated and the open windows still refresh.
            if (CSkillTrick* trick = skill ? skill->GetTrickData(msg.nIndex) : nullptr) {
                if (trick->GetTrickID() != msg.nTrickID) trick->SetTrickID(msg.nTrickID);
                if (trick->GetTrickLv() != msg.nTrickLv) trick->SetTrickLv(msg.nTrickLv);
            }
            hero->Update();
            // The windows read their data again after hero->Update, so they see the new trick.
            // Only open windows are told; the level-up window also drops its chosen materials,
            // which may have been used up.
            if (HeroDetailLogic* detail = Shown<HeroDetailLogic>()) detail->MsgUpdateData();
            if (HeroSkillLogic* skills = Shown<HeroSkillLogic>()) skills->MsgUpdateData();
            if (SkillTrickLogic* tricks = Shown<SkillTrickLogic>()) tricks->MsgUpdateData();
            if (SkillTrickLevelUpLogic* levelUp = Shown<SkillTrickLevelUpLogic>()) levelUp->ClearMaterial();
            NeedUpdateUI();
        }
    } else {
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_LvUpTrick_MaterialErr},
                    {4, eEnumType_MaterialTrickErr},
                    {7, eEnumType_MaterialTrickErr},
                    {8, eEnumType_MaxLevel},
                    {14, eEnumType_notmoney},
                    {16, eEnumType_PackIsFull},
                    {18, eEnumType_EquipTrick_HasTrick},
                    {27, eEnumType_EquipTrick_SameID},
                    {32, eEnumType_NoFindTrick},
                    {33, eEnumType_NoFindTrick}},
                   0);
    }
    PlainRelease();
}

void HeroNet::AckLearnJingMai(const Msg_S_C_AckLearnJingMai& msg) {
    // Like the answer to ReqHeroTuPoSpeed, this one does not touch the request lock, because
    // ReqLearnJingMai does not take it. A failure shows no tip.
    if (msg.nResult != 0) return;
    const HeroPtr hero = FindUnit(msg.lHeroOnlyID);
    if (!hero) return;
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    const CHero_JingMaiPair* row = table ? table->GetHero_JingMaiPair(msg.nJingMaiID) : nullptr;
    // The row is tested first, and || stops there, so an id the table does not know is not
    // recorded on the unit. If AddLearnJingMai returns false, there is no tip and no redraw.
    if (!row || !hero->AddLearnJingMai(msg.nJingMaiID)) return;
    ShowTip(FormatComposite(Text(eEnumType_ActiveJingMai), {HeroName(*hero), row->m_strName}));
    NeedUpdateUI();
}

// ---- the main role's bags ----

void HeroNet::AckAddFateItem(const Msg_S_C_Ack_AddFateItem& msg) {
    if (msg.nResult == 0)
        if (CMainRole* role = GameMain::MainRole()) {
            // True in an arena fight as well as in the fight game state; its negation goes along
            // with the item. Either test alone would miss the other kind of fight.
            const bool bFight =
                ArenaLogic::IsArenaFight() || GameMain::GetInstance().GetGameState() == eGameState::eFight;
            role->AddServerFateItem(msg.sFateData ? &*msg.sFateData : nullptr, !bFight);
            NeedUpdateUI();
        }
    PlainRelease();
}

void HeroNet::AckEquipFate(const Msg_S_C_Ack_EquipFate& msg) {
    if (msg.nResult == 0) {
        // Needs a valid slot, the main role, a known unit and the fate bag window, which may be
        // hidden. If one is missing the fate is not placed, yet the tips below are still closed
        // and the lock is released.
        if (FateSlotOK(msg.nIndex, 1572) && HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID))
                if (FateBagLogic* bag = Window<FateBagLogic>()) bag->AddHeroFate(*hero, msg.nIndex, msg.lFateOnlyID);
    } else if (msg.nResult == 6) {
        ShowTip(eEnumType_NoItem);
        // The fate is gone on the server: it leaves the bag here too.
        if (CMainRole* role = GameMain::MainRole()) role->RemoveFateByOnlyID(msg.lFateOnlyID);
        NeedUpdateUI();
    } else if (msg.nResult != 0) {
        ShowTipFor(msg.nResult,
                   {{3, eEnumType_HaveFateSameType},
                    {5, eEnumType_ExpNoCanOperation},
                    {7, eEnumType_AddFateFail},
                    {31, eEnumType_HeroNoFateLevel},
                    {32, eEnumType_NoOpenFunction},
                    {33, eEnumType_NoFateLockLevel}},
                   0);
    }
    // Stands outside the branches, so an open item tip closes after a success and a refusal alike;
    // the fate it describes may have left the bag.
    HideItemTips();
    PlainRelease();
}

void HeroNet::AckRemoveFate(const Msg_S_C_Ack_RemoveFate& msg) {
    if (msg.m_nResult == 0) {
        if (FateSlotOK(msg.m_nIndex, 1573) && HasMainRole())
            if (const HeroPtr hero = FindUnit(msg.m_lHeroOnlyID))
                if (FateBagLogic* bag = Window<FateBagLogic>()) bag->RemoveHeroFate(*hero, msg.m_nIndex);
    } else {
        // The codes differ from AckEquipFate: 6 means a full pack here but a missing item there,
        // and an unlisted code shows the relogin text here where that handler stays silent.
        ShowTipFor(msg.m_nResult, {{6, eEnumType_PackIsFull}, {5, eEnumType_ExpNoCanOperation}},
                   eEnumType_DataError_ReLogin);
    }
    HideItemTips();
    PlainRelease();
}

void HeroNet::AckAddTrickItem(const Msg_S_C_AddTrickItem& msg) {
    // Both the change and the resulting count are handed to the role. The push is ignored without
    // a main role, and it neither releases the lock nor asks for a redraw.
    if (CMainRole* role = GameMain::MainRole()) role->AddTrickBagItem(msg.nTrickID, msg.nAddCnt, msg.nNewCnt);
}

void HeroNet::AckDeleteTrickItem(const Msg_S_C_DeleteTrickItem& msg) {
    if (CMainRole* role = GameMain::MainRole()) role->DeleteTrickBagItem(msg.nTrickID, msg.nSubCnt, msg.nNewCnt);
}

// ---- pushes ----

void HeroNet::AckAddHero(const MSG_S_C_AckAddHero& msg) {
    // The record passes through four steps: size check, inflation, strict UTF-8 decoding and JSON
    // parsing. Each can end the handler, and the roster is touched only after all have succeeded,
    // so a damaged push leaves the units as they were. A size equal to the limit is still
    // accepted.
    const SCompressData& data = msg.sData;
    // The announced size is checked before anything is inflated.
    if (data.nDataLength > LogicCommonNet::kMaxServerDataLength) {
        DebugCustom::LogError("HeroNet: added hero announces " + IntToString(data.nDataLength) + " bytes, more than " +
                              IntToString(LogicCommonNet::kMaxServerDataLength));
        return;
    }
    const auto bytes = LogicCommonNet::GetServerUnCompress(data.m_nDataInfo, data.nDataLength);
    // Failed inflation ends here without a log line from this handler, unlike the three other
    // decoding failures.
    if (!bytes) return;
    const std::optional<std::string> text = DecodeStrictUtf8(*bytes);
    if (!text) {
        DebugCustom::LogError("HeroNet: added hero is not UTF-8 text");
        return;
    }
    S_Hero record;
    DecodeError error;
    if (!record.InitJson(*text, &error)) {
        DebugCustom::LogError("HeroNet: added hero: " + error.Text());
        return;
    }
    // A valid record is still dropped without a main role, since the roster is filled only for a
    // role that is in the game.
    if (!HasMainRole()) return;
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // A unit already in the roster is updated in place, so a repeated push does not add it twice.
    // Only a newly added unit can open the detail window.
    if (roster.FindHero(record.dwOnlyID, false)) {
        roster.UpdateHero(&record, record.bState);
    } else {
        roster.AddHero(&record, record.bState);
        // A unit the first-charge reward gave opens at once.
        if (Shown<FirstChLogic>())
            if (HeroDetailLogic* detail = Window<HeroDetailLogic>())
                detail->ShowHeroInfo(record.dwOnlyID, true, true, false);
    }
    NeedUpdateUI();
}

void HeroNet::AckActiveJingMai(const Msg_S_C_Ack_ActiveJingMai& msg) {
    if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
        // An absent list is skipped, but a known unit is still updated. The results of
        // AddLearnJingMai are ignored, so an id that was not added does not stop the rest.
        if (msg.lstActive)
            for (const int32_t nID : *msg.lstActive) hero->AddLearnJingMai(nID);
        hero->Update();
    }
    NeedUpdateUI();
}

void HeroNet::AckActiveGenius(const Msg_S_C_AckActiveGenius& msg) {
    // The list is passed as a pointer into the message, or as null when the push carried none;
    // HeroData must finish with it before this call returns.
    HeroData::GetInstance().AckActiveGenius(msg.lHeroOnlyID, msg.lstActiveGenius ? &*msg.lstActiveGenius : nullptr);
}

void HeroNet::AckHeroPoint(const Msg_S_C_SendPoint& msg) {
    if (const HeroPtr hero = FindUnit(msg.lHeroOnlyID)) {
        // Both the current points and their sum are set from the push, so nothing is counted up
        // here. The guide flag is raised only for a known unit, and no redraw is requested.
        hero->SetAddPoint(msg.nCurPoint);
        hero->SetAddPointSum(msg.nPointSum);
        GuideData::GetInstance().m_bHeroLvUp = true;
    }
}

void HeroNet::AckActiveFetter(const Msg_S_C_AckActiveFetter& msg) {
    // Passes its list in the same way as AckActiveGenius. This is a push and not an answer to a
    // request, so there is no result to test and no lock to release.
    HeroData::GetInstance().AckActiveFetter(msg.lHeroOnlyID, msg.lstActiveFetter ? &*msg.lstActiveFetter : nullptr);
}

}  // namespace tolvane
