/*
 * Hooks the exploration windows into the shared tables of the user interface and the message
 * router. Layouts, logic makers, refresh jobs, guide callbacks and animation steps are registered
 * by one function; the other runs it first and then adds the network handlers. The callbacks
 * capture nothing and look their window or singleton up when they run, so a window that is absent
 * at that moment is skipped.
 */
#include "features/exploration/ExplorationModule.h"

#include <memory>

#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/GuildArrowCtrl.h"
#include "features/exploration/LiveSkillExUI.h"
#include "features/exploration/LiveSkillUI.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/MapLevelLogic.h"
#include "features/exploration/MapRewardBuffLogic.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcAskNet.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/exploration/PaTaLogic.h"
#include "features/exploration/PaTaNet.h"
#include "features/exploration/QiFuLogic.h"
#include "features/exploration/QiFuNet.h"
#include "features/exploration/SleepLogic.h"
#include "features/exploration/WorldMapNet.h"
#include "features/exploration/WorldPeachMapLogic.h"
#include "net/JasonMsgProcess.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainQueries.h"
#include "ui/HeroAnim.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

void RegisterExplorationWindows() {
    // The elements of a braced list are const, so the loop variable is a copy on purpose: it is
    // the copy that gets moved into Declare. The two live-skill layouts are declared here without
    // a logic maker in this function.
    for (UIWindowLayout layout :
         {BigMinimapUI::Layout(), MainProbeUI::Layout(), WorldPeachMapUI::Layout(), MapLevelUI::Layout(),
          MapRewardBuffUI::Layout(), NpcAskUI::Layout(), SleepUI::Layout(), NpcChatDialogUI::Layout(),
          GuideUI::Layout(), PaTaUI::Layout(), QiFuUI::Layout(), LiveSkillUI::Layout(), LiveSkillExUI::Layout()})
        UILayouts::Declare(std::move(layout));
    // A maker builds a new controller when it is called, so registering one constructs no window
    // yet.
    AllUIDefines::SetLogicMaker(MainProbeLogic::kWindowID, [] { return std::make_shared<MainProbeLogic>(); });
    AllUIDefines::SetLogicMaker(NpcAskLogic::kWindowID, [] { return std::make_shared<NpcAskLogic>(); });
    AllUIDefines::SetLogicMaker(SleepLogic::kWindowID, [] { return std::make_shared<SleepLogic>(); });
    AllUIDefines::SetLogicMaker(NpcChatDialogLogic::kWindowID, [] { return std::make_shared<NpcChatDialogLogic>(); });
    AllUIDefines::SetLogicMaker(PaTaLogic::kWindowID, [] { return std::make_shared<PaTaLogic>(); });
    AllUIDefines::SetLogicMaker(QiFuLogic::kWindowID, [] { return std::make_shared<QiFuLogic>(); });
    AllUIDefines::SetLogicMaker(BigMinimapLogic::kWindowID, [] { return std::make_shared<BigMinimapLogic>(); });
    // These hooks let the shared interface code ask about guides without including the guide
    // classes.
    GameMainQueries& main = GameMainQueries::GetInstance();
    main.m_fnIsGuiding = [] { return GuideData::GetInstance().IsGuiding(); };
    // The holder may lack an arrow component; the caller then gets no sprite and must be ready for
    // null.
    main.m_fnGuideArrowSprite = [](platform::GameObject& holder) -> std::shared_ptr<platform::GameObject> {
        const GuildArrowCtrl* arrow = holder.GetComponent<GuildArrowCtrl>();
        return arrow ? arrow->GetSpriteArrow() : nullptr;
    };
    // The target is assigned as it comes, so passing null takes the arrow's target away. A holder
    // without the component is left alone.
    main.m_fnPointGuideArrow = [](platform::GameObject& holder, const std::shared_ptr<platform::GameObject>& target) {
        if (GuildArrowCtrl* arrow = holder.GetComponent<GuildArrowCtrl>()) arrow->target = target;
    };
    // The guide window is excluded as the source of the event. Otherwise its own showing or hiding
    // would call back into UpdateGuideShow, which could change its visibility again and recurse.
    main.m_fnWindowShownOrHidden = [](const Logic& window) {
        if (GuideLogic* guide = Window<GuideLogic>(); guide && guide != &window) guide->UpdateGuideShow();
    };
    main.m_fnCheckGuide = [](eGuide_GuideType eType) { GuideData::GetInstance().CheckGuide(eType); };
    // ClearGuild has to come first: CheckGuide drops the current guide by itself, but it doesn't
    // release the watched collider object or take the arrow down.
    main.m_fnRestartGuide = [](eGuide_GuideType eType) {
        GuideData& guide = GuideData::GetInstance();
        guide.ClearGuild();
        guide.CheckGuide(eType);
    };
    AllUIDefines::SetLogicMaker(WorldPeachMapLogic::kWindowID, [] { return std::make_shared<WorldPeachMapLogic>(); });
    AllUIDefines::SetLogicMaker(MapLevelLogic::kWindowID, [] { return std::make_shared<MapLevelLogic>(); });
    AllUIDefines::SetLogicMaker(MapRewardBuffLogic::kWindowID, [] { return std::make_shared<MapRewardBuffLogic>(); });
    // A job receives the base Logic, and the pointer form of dynamic_cast gives null for a
    // controller of another class, so a wrong binding does nothing instead of calling into the
    // wrong type. One window can have several jobs: the exploration screen has three, for refresh,
    // alert and countdown.
    UIUpdate& update = UIUpdate::Instance();
    update.Bind(UIUpdate::eJobList::eRefresh, MainProbeLogic::kWindowID, [](Logic& logic) {
        if (auto* hud = dynamic_cast<MainProbeLogic*>(&logic)) hud->Refeash();
    });
    update.Bind(UIUpdate::eJobList::eAlert, MainProbeLogic::kWindowID, [](Logic& logic) {
        if (auto* hud = dynamic_cast<MainProbeLogic*>(&logic)) hud->CheckAlert();
    });
    update.Bind(UIUpdate::eJobList::eCountdown, MainProbeLogic::kWindowID, [](Logic& logic) {
        if (auto* hud = dynamic_cast<MainProbeLogic*>(&logic)) hud->UpDateTime();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, NpcAskLogic::kWindowID, [](Logic& logic) {
        if (auto* ask = dynamic_cast<NpcAskLogic*>(&logic)) ask->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eRefresh, PaTaLogic::kWindowID, [](Logic& logic) {
        if (auto* tower = dynamic_cast<PaTaLogic*>(&logic)) tower->Refresh(false);
    });
    update.Bind(UIUpdate::eJobList::eRefresh, QiFuLogic::kWindowID, [](Logic& logic) {
        if (auto* prayer = dynamic_cast<QiFuLogic*>(&logic)) prayer->Refresh();
    });
    update.Bind(UIUpdate::eJobList::eCountdown, QiFuLogic::kWindowID, [](Logic& logic) {
        if (auto* prayer = dynamic_cast<QiFuLogic*>(&logic)) prayer->RefQiFuTime();
    });
    update.Bind(UIUpdate::eJobList::eCountdown, MapLevelLogic::kWindowID, [](Logic& logic) {
        if (auto* levels = dynamic_cast<MapLevelLogic*>(&logic)) levels->UpDateTime();
    });
    AllUIDefines::SetLogicMaker(GuideLogic::kWindowID, [] { return std::make_shared<GuideLogic>(); });
    // Steps are found by their text name, so the name here must match the one the animation fires
    // exactly. The window is looked up when the step fires, because it may have gone while the
    // animation was still playing.
    HeroAnim::SetStep("OnWriterEnd", [] {
        if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->OnWriterEnd();
    });
    HeroAnim::SetStep("OnNpcAsk_End", [] {
        if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->OnNpcAsk_End();
    });
    HeroAnim::SetStep("OnDuBoAnim_End", [] {
        if (NpcAskLogic* ask = Window<NpcAskLogic>()) ask->DuBoAnimCallBack();
    });
}

// The controllers and layouts go in before the message handlers, so that an answer finds its
// window types already registered.
void InstallExplorationModule() {
    RegisterExplorationWindows();
    WorldMapNet::InstallMsgHandlers();
    NpcAskNet::InstallMsgHandlers();
    PaTaNet::InstallMsgHandlers();
    QiFuNet::InstallMsgHandlers();
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    // The handler reports false when the exploration screen is absent, and otherwise passes on the
    // screen's own result.
    router.InstallHandler("MainProbeLogic.OnMsgAckReturnMainCity", [](MsgBase& msg) {
        MainProbeLogic* hud = Window<MainProbeLogic>();
        return hud && hud->OnMsgAckReturnMainCity(&msg);
    });
    router.InstallHandler("MainProbeLogic.OnMsgAckAdsBuff", [](MsgBase& msg) {
        MainProbeLogic* hud = Window<MainProbeLogic>();
        return hud && hud->OnMsgAckAdsBuff(&msg);
    });
}

}  // namespace tolvane
