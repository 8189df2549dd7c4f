/*
 * Turns a console line into calls on the game's managers and windows. CheckCommand takes typed
 * lines in the Windows editor: one starting with '#' is sent off as a chat message, one starting
 * with '/' is looked up in the editor table. ServerCommand takes a '#' line, rewrites it to '/'
 * and runs it through the cheat table with full rights. RunFirst matches both tables in row order,
 * and the actions read their words through Line. Install loads the settings and hooks CheckCommand
 * into the player code, so it has to run before typed lines can arrive.
 */
#include "tools/ChatCommand.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/VerifyBoxCommands.h"
#include "battle/HeroBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "creatures/FightNumberType.h"
#include "creatures/GameHUDMgr.h"
#include "environment/GameTimeCommands.h"
#include "features/activities/GameAchieveMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/activities/GameTaskMgr.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroDetailLogic.h"
#include "frame/GameMain.h"
#include "messages/AdvertRequests.h"
#include "messages/BattleRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/SnapshotRecords.h"
#include "platform/Application.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "player/PlayerHooks.h"
#include "resources/ResText.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CSuitTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tools/CMsgTest.h"
#include "tools/ConsoleSettings.h"
#include "ui/CenterEffectUI.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// One typed line and its words, with the argument readers: each gives none
// for a missing word or one that does not parse, and the command is then
// abandoned.
class Line {
public:
    // The line is only viewed, not copied, so a Line must not outlive the string it was made from.
    explicit Line(std::string_view text) : m_text(text), m_words(restext::Split(text, ' ')) {}

    std::string_view Text() const { return m_text; }
    // Word 0 is the command itself, so a command's first argument is word 1.
    bool Is(const char* command) const { return StringHelper::EngineFunc_Strncmp(m_words[0], command) == 0; }
    size_t WordCount() const { return m_words.size(); }

    std::optional<std::string_view> Word(size_t index) const {
        if (index >= m_words.size()) return std::nullopt;
        return m_words[index];
    }
    std::optional<int32_t> Int(size_t index) const { return Parsed<int32_t>(index, &TryParseInt32); }
    std::optional<uint16_t> Id(size_t index) const { return Parsed<uint16_t>(index, &TryParseUInt16); }
    std::optional<bool> Flag(size_t index) const { return Parsed<bool>(index, &TryParseBool); }

private:
    template <class T>
    std::optional<T> Parsed(size_t index, bool (*parse)(std::string_view, T&)) const {
        T value{};
        // The index is tested before the word is read, so asking for an argument past the end is
        // allowed and gives none.
        if (index >= m_words.size() || !parse(m_words[index], value)) return std::nullopt;
        return value;
    }

    std::string_view m_text;
    std::vector<std::string_view> m_words;
};

void NeedUpdateUI() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

// A row of a command table: the command word and what it does. False from
// the action refuses the line (the caller's answer becomes false).
struct Row {
    const char* strWord;
    bool (*run)(const Line& line);
    // Only with full rights (ClientCommand's bOnlyClient).
    bool bFull = false;
};

// Runs the first row whose word the line's command word matches; none
// matching counts as accepted.
bool RunFirst(const std::vector<Row>& rows, const Line& line, bool bFullRights) {
    // A full-rights row is passed over when the rights are missing and the search goes on. So
    // "/addmoney 5" without them matches nothing, changes nothing and still returns true. The
    // first match ends the search, so a later row with the same word would never run.
    for (const Row& row : rows)
        if ((!row.bFull || bFullRights) && line.Is(row.strWord)) return row.run(line);
    return true;
}

// ---- the commands both tables have -----------------------------------------------------

bool ShowFight(const Line& line) {
    const auto nNumber = line.Int(1);
    // The role is looked up afresh for each command and may be null; the command then does nothing
    // but still counts as accepted.
    CMainRole* role = GameMain::MainRole();
    if (nNumber && role) GameHUDMgr::ShowFightNumber(*role, nullptr, FNT_NormalAttack, *nNumber, CC_PIAOZI_PLAYER, 0);
    return true;
}

bool ClearMap(const Line& line) {
    if (const auto nMapID = line.Int(1)) LogicCommon::Instance().ClearMapPointInfo(*nMapID);
    return true;
}

bool ShowDialog(const Line& line) {
    const auto nTaskID = line.Int(1);
    const auto nIndex = line.Int(2);
    if (!nTaskID || !nIndex) return true;
    // The window pointer may be null as well, and the line is then accepted with nothing shown.
    // The other window commands work the same way.
    if (auto* dialog = Window<NpcChatDialogLogic>()) dialog->ShowTask(*nTaskID, *nIndex, false, false);
    return true;
}

bool MapPlot(const Line& line) {
    // The plot shows as if met at map point 1.
    if (const auto nPlotID = line.Int(1)) MapPlotMgr::GetInstance().ShowInPlot(*nPlotID, 1);
    return true;
}

bool Story(const Line& line) {
    if (const auto strClip = line.Word(1)) GameSceneAnimationMgr::Instance().Play(std::string(*strClip));
    return true;
}

bool PlayEffect(const Line& line) {
    // The word count is part of the command's form, so "/PlayEffect" alone is refused with false.
    // "/PlayEffect x" has the right form and is accepted, but shows nothing because x is no
    // number.
    if (line.WordCount() != 2) return false;
    if (const auto nEffect = line.Int(1)) CenterEffectUI::ShowEffect(*nEffect);
    return true;
}

bool SetTaskCount(const Line& line) {
    const auto nIndex = line.Int(1);
    const auto nValue = line.Int(2);
    if (nIndex && nValue) GameTaskCountMgr::GetInstance().SetTaskCount(*nIndex, *nValue, true);
    return true;
}

// Rows with this action take their word and do nothing. The answer is the same as for an unknown
// word, but the search stops at the row.
bool Accepted(const Line&) { return true; }

bool AddBuffer(const Line& line) {
    const auto nBuffID = line.Int(1);
    if (CMainRole* role = GameMain::MainRole(); nBuffID && role) role->AddBuffer(*nBuffID);
    return true;
}

bool ClockCommand(const Line& line) {
    // The whole line is handed on, since /AddTime and /SetTime share this action and the callee
    // has to tell them apart by the text.
    GameTimeCommands::Run(line.Text());
    return true;
}

bool TestDuBoAnim(const Line& line) {
    const auto bWin = line.Flag(1);
    const auto bBig = line.Flag(2);
    if (!bWin || !bBig) return true;
    if (auto* ask = Window<NpcAskLogic>()) ask->TestDuBoAnim(*bWin, *bBig);
    return true;
}

// ---- the editor console's own commands -------------------------------------------------

bool ChangeLand(const Line& line) {
    const auto nMapID = line.Int(1);
    if (!nMapID) return true;
    // The map is selected before the battle is tried, and it stays selected when there is no
    // battle window.
    BigMapData::GetInstance().CurSelWorldMapID(*nMapID);
    if (auto* battle = Window<HeroBattleLogic>()) battle->TryBattle();
    return true;
}

bool StartBoom(const Line&) {
    // The manager's flag is set even without a role; stopping the role is a second step that needs
    // one.
    GameLogicManager::GetInstance().m_bStartBoom = true;
    if (CMainRole* role = GameMain::MainRole()) role->SetBoomStopMove(true);
    return true;
}

// Parses a local character snapshot as the server's would be, to try a
// snapshot out; nothing of it reaches the character.
bool TestFile(const Line&) {
    // The path comes from the console settings and not from the typed line, so words after the
    // command have no effect.
    const std::string& strPath = ConsoleSettings::Current().strTestFile;
    if (strPath.empty()) {
        DebugCustom::LogError("/testfile: no TestFile in " + std::string(ConsoleSettings::kFileName));
        return true;
    }
    const std::optional<std::string> text = ReadCappedFile(strPath, ConsoleSettings::kMaxReadBytes);
    if (!text) return true;
    // The record is local and dropped on return, so InitJson runs only for its verdict. A snapshot
    // that parses leaves no message from this function, while a failure logs the key and the
    // reason.
    SCharInfo info;
    DecodeError error;
    if (!info.InitJson(*text, &error))
        DebugCustom::LogError("/testfile: " + strPath + " is no character snapshot: " + error.key + "," + error.reason);
    return true;
}

bool TestBattleResult(const Line&) {
    auto msg = common_net::Create<Msg_C_S_ReqBattleResult>();
    if (!msg) return true;
    // These are the same field values that CMsgTest::TM_ReqBattleResult writes, so both commands
    // produce the same test result.
    msg->bStartBoom = true;
    msg->bCityFight = false;
    msg->lstMonsterIDs = {1001};
    msg->nElementPointID = -1;
    common_net::Send(msg);
    return true;
}

bool FlyToMap(const Line& line) {
    if (const auto nMapID = line.Int(1)) LogicCommonNet::Instance().ReqFlyToMap(*nMapID, true);
    return true;
}

bool ReName(const Line& line) {
    // Only word 1 is passed on, so a name cannot hold a space: "/rename Old Tom" asks for "Old".
    if (const auto strName = line.Word(1)) LogicCommonNet::Instance().ReqReName(std::string(*strName));
    return true;
}

bool LogOut(const Line&) {
    if (auto* login = Window<LoginLogic>()) login->LogOut();
    return true;
}

bool SynHP(const Line&) {
    ServerFightMgrEx::Instance().CheckFightAttackQueueEx();
    return true;
}

bool TestBox(const Line& line) {
    VerifyBoxCommands::Run(line.Text());
    return true;
}

bool ReqTapCert(const Line&) {
    LoginNet::GetInstance().ReqTapCert("error:4005");
    return true;
}

bool SetSpeed(const Line& line) {
    const auto nSpeed = line.Int(1);
    if (!nSpeed) return true;
    const auto fSpeed = static_cast<float>(*nSpeed);
    // The shared setting and the role's present agent are two separate values, so both are
    // written; changing the setting alone would leave the agent's own speed field as it was. The
    // argument is a whole number, so "/setspeed 6" gives 6.0.
    CommonXML::Instance().m_fRoleMoveSpeed = fSpeed;
    if (CMainRole* role = GameMain::MainRole())
        if (platform::NavMeshAgent* agent = role->GetNav()) agent->speed = fSpeed;
    return true;
}

bool SetMonsterRadius(const Line& line) {
    if (const auto nRadius = line.Int(1)) CommonXML::Instance().m_nMonsterRadius = *nRadius;
    return true;
}

bool TestMsg(const Line& line) {
    // A number above 0 asks for test values, and 0 or less for the defaults. Without a number
    // nothing is sent, so "/testmsg" alone does nothing.
    if (const auto nFill = line.Int(1)) CMsgTest::Instance().MsgTest(*nFill > 0);
    return true;
}

bool Steps(const Line&) {
    CMsgTest::Instance().TM_ComCore_Steps(true);
    return true;
}

bool TestAd(const Line&) {
    CMsgTest::Instance().TestAsa();
    return true;
}

bool TowerChallenge(const Line&) {
    // Calls the window's own button handler, so the command takes the same path as a click.
    if (auto* tower = Window<PaTaLogic>()) tower->Button_ChallengeOnButtonClick();
    return true;
}

// The editor console's commands, in the order they are matched.
const std::vector<Row>& EditorRows() {
    // A function-local static: the rows are built at the first command, and later commands scan
    // the same list.
    static const std::vector<Row> rows = {
        {"/changeland", &ChangeLand},
        {"/ShowFight", &ShowFight},
        {"/ClearMap", &ClearMap},
        {"/ShowDialog", &ShowDialog},
        {"/MapPlot", &MapPlot},
        {"/story", &Story},
        {"/PlayEffect", &PlayEffect},
        {"/SetTaskCount", &SetTaskCount},
        {"/SetQuestCount", &Accepted},
        {"/boom", &StartBoom},
        {"/addbuffer", &AddBuffer},
        {"/testmsg", &TestMsg},
        {"/testfile", &TestFile},
        {"/test", &TestBattleResult},
        {"/flytomap", &FlyToMap},
        {"/rename", &ReName},
        {"/steps", &Steps},
        {"/logout", &LogOut},
        {"/top", &Accepted},
        {"/testDuBoAnim", &TestDuBoAnim},
        {"/testad", &TestAd},
        {"/AddTime", &ClockCommand},
        {"/SetTime", &ClockCommand},
        {"/synhp", &SynHP},
        {"/TestBox", &TestBox},
        {"/reqtapcert", &ReqTapCert},
        {"/setspeed", &SetSpeed},
        {"/setmd", &SetMonsterRadius},
        {"/tmppt", &TowerChallenge},
    };
    return rows;
}

// ---- the local cheat commands -----------------------------------------------------------

bool AddMoney(const Line& line) {
    const auto nAmount = line.Int(1);
    if (CMainRole* role = GameMain::MainRole(); nAmount && role)
        role->SetMoney(*nAmount, EScriptKeyWord::SKW_SETADD, true);
    return true;
}

bool AddSliver(const Line& line) {
    const auto nAmount = line.Int(1);
    if (CMainRole* role = GameMain::MainRole(); nAmount && role)
        role->SetSliver(*nAmount, EScriptKeyWord::SKW_SETADD, true);
    return true;
}

// A new item in the main bag, shown with a tip, its quality capped at 7:
// its only-id, or -1.
int64_t CreateItem(CMainRole& role, uint16_t ustItemID, int32_t nCount) {
    return role.AddItemByID(ustItemID, nCount, ePackType::eType_Pack, true, 7, false);
}

void SetQuality(CMainRole& role, int64_t lOnlyID, int32_t nQuality) {
    CPack* bag = role.GetBag();
    // Both the bag and the item may be missing, and nothing is changed then. The quality is handed
    // to the item as typed; the 7 that CreateItem passes is not applied here.
    if (const CPack::ItemPtr item = bag ? bag->GetItemByOnlyeID(lOnlyID) : nullptr) item->SetQuality(nQuality);
}

bool AddItem(const Line& line) {
    const auto ustItemID = line.Id(1);
    const auto nCount = line.Int(2);
    if (CMainRole* role = GameMain::MainRole(); ustItemID && nCount && role) CreateItem(*role, *ustItemID, *nCount);
    return true;
}

bool AddItemEx(const Line& line) {
    const auto ustItemID = line.Id(1);
    const auto nCount = line.Int(2);
    const auto nQuality = line.Int(3);
    CMainRole* role = GameMain::MainRole();
    // All arguments are checked before anything is created, so a line without a valid quality adds
    // no item at all, not one of default quality.
    if (!ustItemID || !nCount || !nQuality || !role) return true;
    // The item has to exist before its quality can be set, and the only-id that CreateItem returns
    // is what finds it again in the bag.
    SetQuality(*role, CreateItem(*role, *ustItemID, *nCount), *nQuality);
    return true;
}

bool AddSuit(const Line& line) {
    // "/addsuit 4" and "/addsuit 4 6 1" both use quality 4, and "/addsuit 4 6" uses 6. "/addsuit 4
    // x" has three words but no valid quality, so it adds nothing.
    const auto ustSuitID = line.Id(1);
    // The quality is read only from a line of exactly three words.
    const auto nQuality = line.WordCount() == 3 ? line.Int(2) : std::optional<int32_t>(4);
    CMainRole* role = GameMain::MainRole();
    const CSuitTable* table = CSuitTable::Instance();
    const CSuitPair* suit = ustSuitID && table ? table->GetSuitPair(*ustSuitID) : nullptr;
    if (!nQuality || !role || !suit) return true;
    for (const int32_t nEquipID : {suit->m_nEquipID1, suit->m_nEquipID2, suit->m_nEquipID3, suit->m_nEquipID4,
                                   suit->m_nEquipID5, suit->m_nEquipID6}) {
        // The ids are 16-bit; 65535 marks an empty piece.
        const auto ustEquipID = static_cast<uint16_t>(nEquipID);
        // The test runs on the narrowed value, so a table entry of -1 has become 65535 and is
        // skipped, just as 0 is.
        if (ustEquipID < 1 || ustEquipID == 65535) continue;
        SetQuality(*role, CreateItem(*role, ustEquipID, 1), *nQuality);
    }
    return true;
}

bool AddAchieve(const Line& line) {
    const auto nAchID = line.Int(1);
    const auto nValue = line.Int(2);
    if (nAchID && nValue) GameAchieveMgr::GetInstance().AddAchieve(*nAchID, *nValue);
    return true;
}

bool UnLockMap(const Line& line) {
    const auto nMapID = line.Int(1);
    if (CMainRole* role = GameMain::MainRole(); nMapID && role) role->UnLockMap(*nMapID);
    return true;
}

bool UnLockMapEx(const Line& line) {
    const auto nMapID = line.Int(1);
    const auto nDoneCount = line.Int(2);
    CMainRole* role = GameMain::MainRole();
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    // A map without a row in the world-map table gets no record, so a mistyped id is dropped
    // before anything is built.
    if (!nMapID || !nDoneCount || !role || !maps || !maps->GetWorldMapCfgPair(*nMapID)) return true;
    // The record is new, not a copy of one the role may hold. Fields other than the three set
    // below keep the defaults of CMapInfo.
    auto info = std::make_shared<CMapInfo>();
    info->m_ustMapID = static_cast<uint16_t>(*nMapID);
    info->m_bUnLock = true;
    info->m_nDoneCount = *nDoneCount;
    role->UpdateMapInfo(*nMapID, info, true);
    return true;
}

bool AddExp(const Line& line) {
    // The first argument is read by nobody; the amount is the second.
    const auto nAmount = line.Int(2);
    if (!nAmount) return true;
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    if (const auto hero = roster.GetMainHero()) roster.AddExp(hero->OnlyID(), *nAmount, false);
    return true;
}

bool AddSpecificHero(const Line& line) {
    if (line.WordCount() != 2) return false;
    const auto nSpecificID = line.Int(1);
    if (!nSpecificID) return true;
    const auto hero = GameHeroMgr::GetInstance().GetSpecificHero(*nSpecificID);
    if (!hero) return true;
    // The roster takes hero units only from the server's answers, so the
    // detail window finds this one nowhere and stays shut.
    if (auto* detail = Window<HeroDetailLogic>()) detail->ShowHeroInfo(hero->OnlyID(), true, false, false);
    return true;
}

bool AddHero(const Line& line) {
    if (line.WordCount() != 2) return false;
    // The roster adds no hero unit from a table id on the client's word:
    // hero units come from the server's answers only.
    (void)line.Int(1);
    return true;
}

bool DeleteHero(const Line& line) {
    if (line.WordCount() != 2) return false;
    const auto nHeroID = line.Int(1);
    if (!nHeroID) return true;
    GameHeroMgr::GetInstance().DeleteHeroByID(*nHeroID);
    // The id kept in HeroData could still name the hero just removed, so it is cleared. This
    // happens whichever hero was deleted, so another hero's id is dropped too.
    HeroData::GetInstance().m_lHeroOnlyID = 0;
    NeedUpdateUI();
    return true;
}

// The getter comes in as a member pointer, so both bag commands share one body. The UI update is
// asked for even when there is no role or no bag.
bool ClearBag(CPack* (CMainRole::*bag)()) {
    CMainRole* role = GameMain::MainRole();
    if (CPack* pack = role ? (role->*bag)() : nullptr) pack->Clear();
    NeedUpdateUI();
    return true;
}

bool ClearMainBag(const Line&) { return ClearBag(&CMainRole::GetBag); }
bool ClearStoreBag(const Line&) { return ClearBag(&CMainRole::GetCangkuBag); }

bool ClearHero(const Line&) {
    GameHeroMgr::GetInstance().ClearAll();
    NeedUpdateUI();
    return true;
}

bool RandTask(const Line&) {
    GameTaskMgr::GetInstance().ResetAll();
    NeedUpdateUI();
    return true;
}

bool ReLiveHero(const Line&) {
    GameHeroMgr::GetInstance().SetFullHP();
    return true;
}

bool BoomStopMove(const Line&) {
    if (CMainRole* role = GameMain::MainRole()) role->SetBoomStopMove(true);
    return true;
}

bool AddSkill(const Line& line) {
    const auto nSkillID = line.Int(1);
    CMainRole* role = GameMain::MainRole();
    if (!nSkillID || !role) return true;
    // Only the skill id is typed; the other two arguments are fixed. Without a main hero nothing
    // is added.
    if (const auto& hero = role->GetMainHero()) hero->AddSkill(*nSkillID, 1, 200);
    return true;
}

bool OpenModel(const Line& line) {
    const auto nSwitch = line.Int(1);
    const auto nValue = line.Int(2);
    CMainRole* role = GameMain::MainRole();
    if (!nSwitch || !nValue) return true;
    // Any non-zero value means on: "/OpenModel 9 1" and "/OpenModel 9 -3" both call
    // SetIsOpenBoss(true), and "/OpenModel 9 0" calls it with false.
    const bool bOn = *nValue != 0;
    // Switch 8 lives in HeroData and works without a role; 9, 10 and 11 live on the role and do
    // nothing while it is null. Other numbers are accepted and change nothing.
    switch (*nSwitch) {
        case 8:
            HeroData::GetInstance().m_bIsCanShowForget = bOn;
            NeedUpdateUI();
            break;
        case 9:
            if (role) role->SetIsOpenBoss(bOn);
            break;
        case 10:
            if (role) role->SetIsOpenDuBoNPC(bOn);
            break;
        case 11:
            if (role) role->SetIsOpenAltar(bOn);
            break;
        default: break;
    }
    return true;
}

// The cheat commands, in the order they are matched.
const std::vector<Row>& CheatRows() {
    // Words that also stand in EditorRows run the same functions here, except "/boom", which calls
    // only SetBoomStopMove and leaves the manager's flag alone.
    static const std::vector<Row> rows = {
        {"/addmoney", &AddMoney, true},
        {"/addsliver", &AddSliver, true},
        {"/additem", &AddItem, true},
        {"/additemEx", &AddItemEx, true},
        {"/addsuit", &AddSuit, true},
        {"/ShowFight", &ShowFight},
        {"/AddAchieve", &AddAchieve},
        {"/UnLockMap", &UnLockMap},
        {"/UnLockMapEx", &UnLockMapEx},
        {"/ClearMap", &ClearMap},
        {"/ShowDialog", &ShowDialog},
        {"/MapPlot", &MapPlot},
        {"/story", &Story},
        {"/AddExp", &AddExp},
        {"/PlayEffect", &PlayEffect},
        {"/addspehero", &AddSpecificHero},
        {"/addhero", &AddHero},
        {"/deletehero", &DeleteHero},
        {"/SetTaskCount", &SetTaskCount},
        {"/SetQuestCount", &Accepted},
        {"/ClearBag", &ClearMainBag},
        {"/ClearStoreBag", &ClearStoreBag},
        {"/ClearHero", &ClearHero},
        {"/RandTask", &RandTask},
        {"/ReLiveHero", &ReLiveHero},
        {"/boom", &BoomStopMove},
        {"/addskill", &AddSkill},
        {"/addbuffer", &AddBuffer},
        {"/OpenModel", &OpenModel, true},
        {"/AddTime", &ClockCommand},
        {"/SetTime", &ClockCommand},
        {"/top", &Accepted},
        {"/testDuBoAnim", &TestDuBoAnim},
    };
    return rows;
}

// The fixed test batch of "#testgame": items, maps, preset heroes and
// suits ("/UnlockArms" matches no command; suits 4 to 6 come twice).
constexpr const char* kTestGame[] = {
    "/additem 330 65534", "/additem 331 500", "/UnLockMap 4",   "/UnLockMap 5",   "/UnLockMap 6",
    "/UnLockMap 7",       "/UnLockMap 8",     "/UnLockMap 30",  "/UnLockMap 31",  "/UnlockArms",
    "/addspehero 48",     "/addspehero 49",   "/addspehero 50", "/addspehero 51", "/addspehero 52",
    "/addspehero 53",     "/addsuit 1 6",     "/addsuit 2 6",   "/addsuit 3 6",   "/addsuit 4 6",
    "/addsuit 4 6",       "/addsuit 5 6",     "/addsuit 5 6",   "/addsuit 6 6",   "/addsuit 6 6",
};

}  // namespace

bool ChatCommand::CheckCommand(const std::string& strCommand) {
    // On another platform value a line is turned down before its first character is looked at.
    // Install can set this value from the settings, which is how the console is opened outside the
    // editor.
    if (platform::Application::platform != platform::RuntimePlatform::WindowsEditor) return false;
    if (strCommand.empty()) return false;
    // The empty test above has to come before this read of the first character. "#additem 330 1"
    // leaves as a chat message, "/story x" runs locally, and a line with neither sign returns
    // false.
    if (strCommand[0] == '#') return GMCommand(strCommand);
    if (strCommand[0] == '/') return GMCommand_Client(strCommand);
    return false;
}

bool ChatCommand::GMCommand(const std::string& strCommand) {
    auto msg = common_net::Create<Msg_C_S_ChatCommon>();
    // The line was a command either way, so the answer is true even when no message could be made.
    if (!msg) return true;
    msg->strChatCommon = strCommand;
    // HasInstance is asked first, so GetInstance is called only on hero data that already exists.
    // Without a hero the message goes out with its default only-id.
    if (HeroData::HasInstance())
        if (const auto hero = HeroData::GetInstance().Hero()) msg->lOnlyID = hero->OnlyID();
    common_net::Send(msg);
    return true;
}

bool ChatCommand::GMCommand_Client(const std::string& strCommand) {
    // No row of the editor table sets bFull, so passing false hides none of them. The temporary
    // Line lives until RunFirst has returned, which is as long as the actions need it.
    return RunFirst(EditorRows(), Line(strCommand), false);
}

bool ChatCommand::ServerCommand(const std::string& strCommand) {
    // Without a main role even "#testgame" is refused, so the batch never starts against a missing
    // role.
    if (strCommand.empty() || !GameMain::MainRole()) return false;
    const Line line(strCommand);
    // Handled before the rewrite below, so this word never reaches the cheat table. Its argument
    // is parsed and dropped.
    if (line.Is("#addvip")) {
        (void)line.Int(1);
        return true;
    }
    if (line.Is("#testgame")) {
        // The steps run in the listed order and their answers are dropped, so a refused step does
        // not stop the rest. Each goes in as a '/' line and needs no rewrite.
        for (const char* strStep : kTestGame) ClientCommand(strStep, true);
        return true;
    }
    std::string strClient = strCommand;
    // Every '#' is replaced, not only the first, so "#story a#b" becomes "/story a/b" and an
    // argument cannot keep the sign.
    std::replace(strClient.begin(), strClient.end(), '#', '/');
    // The answer is not passed back: "#addhero" without an id is refused by its action, yet the
    // caller still gets true.
    ClientCommand(strClient, true);
    return true;
}

bool ChatCommand::ClientCommand(const std::string& strCommand, bool bOnlyClient) {
    const Line line(strCommand);
    // "/setdie" has no row, and RunFirst accepts words it does not know, so such a line gets past
    // this return and reaches the test below. A line refused by its action stops here.
    if (!RunFirst(CheatRows(), line, bOnlyClient)) return false;
    if (line.Is("/setdie"))
        if (CMainRole* role = GameMain::MainRole()) role->SetHp(0);
    return true;
}

void ChatCommand::Install() {
    // The settings have to be loaded first, because the next step reads bEditor from them.
    // "/testfile" later takes its path from the same object.
    ConsoleSettings::Current() = ConsoleSettings::Load();
    if (ConsoleSettings::Current().bEditor) platform::Application::platform = platform::RuntimePlatform::WindowsEditor;
    // The hook drops the answer of CheckCommand, so the player code does not learn from it whether
    // the line was taken as a command.
    PlayerHooks::Get().CheckCommand = [](const std::string& strCommand) { ChatCommand::CheckCommand(strCommand); };
}

}  // namespace tolvane
