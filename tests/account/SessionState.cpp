/*
 * Flattens state held by the process's singletons and statics into an ordered list of key and text
 * pairs, and finds the first place where two such lists part. SessionState::Read starts with an
 * empty state, wraps it in a SessionLines and hands that to six reader functions in turn, which
 * append to the same vector. The comparison goes by position, so the order of the readers and of
 * the Add calls inside them is part of the format. Some lines are written only when a role or a
 * window exists, so two lists can differ in length as well as in values.
 */
#include "SessionState.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameTime.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/shops/LevelRewardData.h"
#include "frame/GameMain.h"
#include "net/MsgMgr.h"
#include "platform/NavMesh.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObjects.h"
#include "platform/Texture2D.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "scene/SceneManager.h"
#include "scripted/MapPlotMgr.h"
#include "ui/AllUIDefines.h"
#include "world/GameDropItemMgr.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/GamePlayerMgr.h"
#include "world/Window.h"

namespace tolvane::test {

namespace {

// Turns typed values into the text lines of one SessionState. It keeps a reference, so the state
// has to outlive it; Read declares the state first for that reason.
class SessionLines {
public:
    explicit SessionLines(SessionState& state) : m_state(state) {}
    template <class T>
    void Add(const std::string& key, const T& value) {
        // A new stream for each value keeps the default formatting. Floating-point values get six
        // significant digits, so 1.0000001 and 1 both become "1" and compare as equal.
        std::ostringstream text;
        // The branch has to be chosen at compile time, because the first one would not compile for
        // a T such as std::string. A scoped enum has no stream output of its own, so pass it in as
        // int32_t.
        if constexpr (std::is_same_v<T, bool>) text << (value ? "true" : "false");
        else text << value;
        m_state.lines.emplace_back(key, text.str());
    }

private:
    SessionState& m_state;
};

void SessionReadRole(SessionLines& out) {
    CMainRole* role = GameMain::m_GameMainPlayer.get();
    out.Add("role.exists", role != nullptr);
    // Without a role the other role lines are left out. Against a state that has a role, the
    // comparison already stops at role.exists, "false" against "true", before the keys go out of
    // step.
    if (!role) return;
    out.Add("role.onlyId", role->OnlyID());
    out.Add("role.name", role->Name());
    out.Add("role.account", role->AccountName());
    out.Add("role.enteredWorld", role->IsEnterWorld());
    out.Add("role.loadingMap", role->IsLoadingMap());
    out.Add("role.movedAway", role->IsFristMoveing());
    out.Add("role.statuses", role->GetAllBuffer().Count());
    out.Add("role.newItems", role->GetNewAddItems().size());
    // -1 marks a bag that does not exist, so it does not read like one that exists and is empty.
    out.Add("role.bag", role->GetBag() ? role->GetBag()->Count() : -1);
    out.Add("role.warehouse", role->GetCangkuBag() ? role->GetCangkuBag()->Count() : -1);
    out.Add("role.mainHero", role->GetMainHero() ? role->GetMainHero()->ID() : 0);
}

void SessionReadProgress(SessionLines& out) {
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    out.Add("heroes.count", heroes.GetHeroCount());
    out.Add("heroes.allDead", heroes.IsAllDeath());
    // Read through the managers' cached role: a role left over from the last
    // session would answer here.
    for (int32_t i = 0; i < 4; ++i) {
        // The two index ranges are one apart: quests run from 0 to 3 and counters from 1 to 4, so
        // the pass with i = 0 writes quest.0 and then taskCount.1.
        out.Add("quest." + std::to_string(i), GameQuestMgr::GetInstance().GetQuestCount(i, eQT_quest));
        out.Add("taskCount." + std::to_string(i + 1), GameTaskCountMgr::GetInstance().GetTaskCount(i + 1));
    }
    const MapPlotMgr& plot = MapPlotMgr::GetInstance();
    out.Add("plot.shown", plot.IsShow());
    out.Add("plot.bossFight", plot.IsMapPlot());
    out.Add("plot.outcomeWaits", plot.IsNeedShowMapPlot());
    out.Add("plot.gamble", plot.IsDuBo());
    out.Add("plot.id", plot.m_nID);
    out.Add("plot.point", plot.m_nPointIndex);
    // Just the number of texts is kept, so two lists of equal length with different wording give
    // the same line.
    out.Add("plot.texts", plot.m_lstWinString.size());
    out.Add("plot.lastLine", plot.m_nTaskPairID);
    out.Add("plot.npc", plot.PlotNpcID());
    const LevelRewardData& gift = LevelRewardData::GetInstance();
    out.Add("levelGift.onOffer", gift.IsOnOffer());
    out.Add("levelGift.id", gift.GetLevelGiftInfo() ? gift.GetLevelGiftInfo()->m_nID : 0);
}

void SessionReadClocksAndScene(SessionLines& out) {
    const CServerTime& server = CServerTime::Instance();
    out.Add("serverClock.set", server.IsInitedTime());
    out.Add("serverClock.local", server.IsLocalInited());
    const GameTime& game = GameTime::Instance();
    // The clock holds its role weakly, so a role that was destroyed and one that was never set
    // both read "none". "other" means that something still keeps a role alive which is no longer
    // the main player. Words are used instead of the pointer, whose value would differ between
    // processes.
    const std::shared_ptr<CMainRole> bound = game.m_pMaster.lock();
    out.Add("gameClock.boundToRole", bound == nullptr                      ? "none"
                                     : bound == GameMain::m_GameMainPlayer ? "role"
                                                                           : "other");
    out.Add("gameClock.time", game.m_lGameTime);
    const SceneManager& scenes = SceneManager::GetInstance();
    out.Add("scene.current", scenes.GetCurSceneID());
    out.Add("scene.last", scenes.GetLastSceneID());
    out.Add("scene.loaded", scenes.GetCurScene() != nullptr);
    out.Add("scene.fog", platform::RenderSettings::fog);
    out.Add("navigation.meshes", platform::NavMesh::Count());
}

void SessionReadWorld(SessionLines& out) {
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    out.Add("hub.map", hub.m_nCurMapID);
    out.Add("hub.mapPoint", hub.m_nCurMapPointID);
    out.Add("hub.sceneMapPoint", hub.CurSceneMapPointID);
    out.Add("hub.randomMonster", hub.m_nCurRandMonsterID);
    out.Add("hub.rivals", hub.m_dicCurBattleRival.Count());
    out.Add("hub.lastFlyMap", hub.m_nLastFlyMapID);
    out.Add("hub.mapShowType", static_cast<int32_t>(hub.MapShowType()));
    out.Add("hub.exitSaved", hub.m_bExitGameAutoSave);
    out.Add("hub.uiEffects", hub.listEffects.size());
    out.Add("hub.fightEngine", hub.m_Fight != nullptr);
    std::string shown;
    // The shown windows share one line, their numbers in the order Logics() yields them: windows 3
    // and 7 give "3 7 ". The text stays empty both when nothing is shown and when the hub has no
    // window table.
    if (hub.m_pAllUIDefines)
        for (const auto& entry : hub.m_pAllUIDefines->Logics())
            if (entry.Value && entry.Value->IsShow()) shown += std::to_string(static_cast<int32_t>(entry.Key)) + " ";
    out.Add("windows.shown", shown);
    out.Add("world.monsters", GameMonsterMgr::GetInstance().Count());
    out.Add("world.npcs", GameNpcMgr::GetInstance().Count());
    out.Add("world.npcAtPoint5", GameNpcMgr::GetInstance().FindMapPointNpc(5) != nullptr);
    out.Add("world.players", GamePlayerMgr::GetInstance().Count());
    out.Add("world.items", GameItemMgr::GetInstance().Count());
    out.Add("world.drops", GameDropItemMgr::GetInstance().Count());
    out.Add("world.portraits", GameHeroPhotoMgr::GetInstance().Photos().size());
}

void SessionReadGuideAndMaps(SessionLines& out) {
    const GuideData& guide = GuideData::GetInstance();
    out.Add("guide.running", guide.IsGuiding());
    out.Add("guide.step", guide.m_nCurStepIndex);
    out.Add("guide.type", static_cast<int32_t>(guide.m_eCurGuideType));
    out.Add("guide.checked", guide.m_bChecked);
    out.Add("guide.checkAfterDialog", guide.m_bNeedCheck);
    out.Add("guide.collect", guide.m_nNeedCollectID);
    out.Add("guide.heroLevelUp", guide.m_bHeroLvUp);
    out.Add("guide.moveTarget", guide.m_pGuideColliderObj.lock() != nullptr);
    // When this window does not exist its two lines are missing, and the next key moves up.
    // Against a state that has them, FirstDifference then reports fog.uncovered where
    // guide.overlayShown was expected.
    if (GuideLogic* overlay = Window<GuideLogic>()) {
        out.Add("guide.overlayShown", overlay->IsShow());
        out.Add("guide.overlayTime", overlay->m_fTotalTime);
    }
    // The fog texture on the main camera: how much of it is uncovered.
    int32_t nUncovered = 0;
    // A pixel counts as uncovered at alpha 0 exactly; alpha 1 to 255 is still fog. A missing
    // camera, component or texture leaves the count at 0, the same as a fully covered map.
    if (const auto camera = platform::SceneObjects::Find("GameMainCamera"))
        if (const FogOfWar3D* fog = camera->GetComponent<FogOfWar3D>(); fog && fog->m_warFogRTT)
            for (const platform::Color32 pixel : fog->m_warFogRTT->GetPixels32()) nUncovered += pixel.a == 0 ? 1 : 0;
    out.Add("fog.uncovered", nUncovered);
    out.Add("scene.switchQueued", SceneManager::GetInstance().IsChangingMap());
    const BigMapData& bigMap = BigMapData::GetInstance();
    out.Add("bigMap.showType", static_cast<int32_t>(bigMap.CurShowType()));
    out.Add("bigMap.selected", bigMap.CurSelMapID());
    out.Add("bigMap.selectedWorld", bigMap.CurSelWorldMapID());
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    out.Add("hub.bossBoxes", hub.m_DicBossDropItemPoint.size());
    out.Add("hub.bossPoint", hub.m_BossScenePoint.has_value());
    out.Add("hub.bossTips", hub.m_lstBossDropTips.size());
    out.Add("hub.bossNewBox", hub.m_bNewCreateBossBox);
}

void SessionReadLogin(SessionLines& out) {
    out.Add("game.state", static_cast<int32_t>(GameMain::GetInstance().GetGameState()));
    const LoginNet& net = LoginNet::GetInstance();
    out.Add("login.dataLoaded", net.m_bDataLoaded);
    out.Add("login.progress", static_cast<int32_t>(net.m_eCurState));
    if (const LoginLogic* login = Window<LoginLogic>()) {
        out.Add("login.enteredWorld", login->m_bEnterWorld);
        // The log-out time is reduced to pending or not, so the seconds left do not matter, while
        // the login timer below is compared by its value.
        out.Add("login.logOutPending", login->m_fLogOutTime > 0.0f);
        out.Add("login.timer", login->m_fStartLoginTime);
    }
    out.Add("net.loggedOut", MsgMgr::GetInstance().LogOutLogin);
}

}  // namespace

// Both sides of a comparison must come from this same sequence. A new line can go into any reader,
// but it shifts the line numbers that FirstDifference reports after it.
SessionState SessionState::Read() {
    SessionState state;
    SessionLines out(state);
    SessionReadRole(out);
    SessionReadProgress(out);
    SessionReadClocksAndScene(out);
    SessionReadWorld(out);
    SessionReadGuideAndMaps(out);
    SessionReadLogin(out);
    return state;
}

std::string FirstDifference(const SessionState& got, const SessionState& expected) {
    const size_t n = std::min(got.lines.size(), expected.lines.size());
    for (size_t i = 0; i < n; ++i) {
        const auto& [key, value] = got.lines[i];
        const auto& [wantKey, want] = expected.lines[i];
        if (key != wantKey) return "line " + std::to_string(i) + ": " + key + " where a fresh process has " + wantKey;
        if (value != want) return key + ": " + value + " where a fresh process holds " + want;
    }
    // Reached only when the common part is equal, so one list is the beginning of the other. The
    // message names the last shared key, or "the start" when n is 0 and there is no line n - 1 to
    // read.
    if (got.lines.size() != expected.lines.size())
        return "after " + (n ? got.lines[n - 1].first : std::string("the start")) + ": " +
               std::to_string(got.lines.size()) + " lines where a fresh process has " +
               std::to_string(expected.lines.size());
    return {};
}

}  // namespace tolvane::test
