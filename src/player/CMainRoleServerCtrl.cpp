// The server's control messages: small switches (index and value) the main
// role applies itself, and parameter texts it hands to the module that
// parses them.

#include <string>

#include "account/BullLogic.h"
#include "account/SystemSettingLogic.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "net/CacheMsg.h"
#include "net/JasonMsgProcess.h"
#include "player/CMainRole.h"
#include "player/ControlPairs.h"
#include "player/GameHeroMgr.h"
#include "player/MainRoleTexts.h"
#include "tables/CDiamondTable.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The kinds of the texts of message 1014.
enum eControlText : int32_t {
    // These numbers arrive in the message as m_nIndex and pick the parser in
    // OnMsgAckControl_ModelEx, so they have to match what the server sends.
    eCtrl_SwitchList = 1000,
    eCtrl_Bull = 1100,
    eCtrl_HubSwitchList = 1101,
    eCtrl_GroupNumber = 1102,
    eCtrl_VipText = 1104,
    eCtrl_CacheMsg = 1105,
    eCtrl_FightVerify = 1106,
    eCtrl_Diamond = 1108,
    eCtrl_ServerFight = 1110,
    eCtrl_HubSwitchListEx = 1111,
    eCtrl_Gyro = 1113,
    eCtrl_AdsBuff = 1120,
    eCtrl_SettingSwitchList = 1201,
    eCtrl_SettingSwitchListEx = 1203,
    eCtrl_SettingAdsStrategy = 1204,
    eCtrl_CommonSwitchList = 1211,
};

}  // namespace

bool CMainRole::OnMsgAckControl_Model(MsgBase& msg) {
    // The cast gives null for a message of another type. Such a message changes nothing here and
    // is still answered with true, unlike in OnMsgAckControl_ModelEx.
    if (const auto* control = dynamic_cast<const Msg_S_C_Control_Model*>(&msg))
        AckControl_Model(control->stModelIndex, control->stWorkType);
    return true;
}

bool CMainRole::OnMsgAckControl_ModelEx(MsgBase* msg) {
    const auto* control = dynamic_cast<const Msg_S_C_Control_ModelEX*>(msg);
    // A wrong type or a message without its control part is the only case answered with false.
    if (!control || !control->control) return false;
    // This is a reference into the message, so it is good only as long as the message lives.
    const std::string& strText = control->control->m_szPerate;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    switch (control->control->m_nIndex) {
        // This text carries a list of the same switches that OnMsgAckControl_Model receives one at
        // a time.
        case eCtrl_SwitchList: ParseControlModel(strText); break;
        case eCtrl_Bull:
            // The texts for a window go straight to that window. When the lookup gives null the
            // text is dropped; nothing here keeps it for later.
            if (BullLogic* bull = Window<BullLogic>()) bull->SetBull(strText);
            break;
        case eCtrl_HubSwitchList: hub.ParseVersionByServerContorl(strText); break;
        case eCtrl_GroupNumber:
            if (BullLogic* bull = Window<BullLogic>()) bull->GroupNumber(strText);
            break;
        case eCtrl_VipText:
            if (BullLogic* bull = Window<BullLogic>()) bull->CheckShowVipText(strText);
            break;
        case eCtrl_CacheMsg: CacheMsg::GetInstance().InitServerData(strText); break;
        case eCtrl_Diamond:
            // The same holds for the table: without an instance the server's data is dropped.
            if (CDiamondTable* table = CDiamondTable::Instance()) table->InitServerData(strText);
            break;
        case eCtrl_HubSwitchListEx: hub.ParseVersionByServerContorlEx(strText); break;
        case eCtrl_Gyro: hub.ParseGyroConfig(strText); break;
        case eCtrl_AdsBuff: LogicCommon::Instance().ParseAdsBuffData(strText); break;
        case eCtrl_CommonSwitchList: LogicCommon::Instance().ParseVersionByServerContorl(strText); break;
        case eCtrl_SettingSwitchList:
            if (SystemSettingLogic* settings = Window<SystemSettingLogic>())
                settings->ParseVersionByServerContorl(strText);
            break;
        case eCtrl_SettingSwitchListEx:
            if (SystemSettingLogic* settings = Window<SystemSettingLogic>())
                settings->ParseVersionByServerContorlEx(strText);
            break;
        case eCtrl_SettingAdsStrategy:
            if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->ParseAdsStrategyConfig(strText);
            break;
        case eCtrl_FightVerify: FightVerifyMgr::GetInstance().InitServerData(strText); break;
        case eCtrl_ServerFight: ServerFightMgrEx::Instance().InitServerDataEx(strText); break;
        // An unknown kind is passed over and still answered with true.
        default: break;
    }
    return true;
}

void CMainRole::ParseControlModel(const std::string& strInfo) {
    // Each pair is applied as if it had come in a message of its own, so if an index is repeated,
    // the later value stands. The pairs 0,1 and 3,1 switch on m_bUseServerMoney and
    // m_bUsePseudoRandPlus.
    for (const auto& [nIndex, nValue] : SplitControlPairs(strInfo, "ParseControlModel"))
        AckControl_Model(nIndex, nValue);
}

void CMainRole::AckControl_Model(int32_t nIndex, int32_t nWorkType) {
    // The switches read their value differently: 0 and 1 take any nonzero value as on, 3 takes
    // only 1, and 6 takes any positive value. A value of 2 therefore turns on 0, 1 and 6 but not
    // 3, and -1 turns on only 0 and 1.
    switch (nIndex) {
        case 0: m_bUseServerMoney = nWorkType != 0; break;
        case 1: m_bErrorMoneyDel = nWorkType != 0; break;
        case 3: GameHeroMgr::GetInstance().m_bUsePseudoRandPlus = nWorkType == 1; break;
        case 6:
            // The button state is not remembered here: without the settings window the switch has
            // no effect.
            if (SystemSettingLogic* settings = Window<SystemSettingLogic>())
                settings->ShowDownLoadButton(nWorkType > 0);
            break;
        // Indexes without a case, such as 2, are ignored, so a list may carry them without harm to
        // the rest.
        default: break;
    }
}

bool CMainRole::OnMsgError(MsgBase& msg) {
    (void)msg;
    // The text is built from local state alone; nothing is read from the message. Without the
    // window the group number is left empty and the box still appears.
    const BullLogic* bull = Window<BullLogic>();
    std::string strText =
        FormatComposite(RoleText(eRoleText::GameDataError1), {bull ? bull->m_strGroupNubmer : std::string()});
    // The id line is added only once the role has an id: 42 adds a second line reading ID:42.
    if (const int64_t lOnlyID = OnlyID(); lOnlyID != 0) strText += "\nID:" + IntToString(lOnlyID);
    MessageBoxLogic::Show(RoleText(eRoleText::WarmAlarm), strText, {}, eTypeConfirm);
    return true;
}

void CMainRole::InstallMsgHandlers() {
    JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    // The handler looks up the main role when a message arrives and captures nothing, so it keeps
    // working after the role object is replaced. With no role the answer is false.
    router.InstallHandler("CMainRole.OnMsgAckControl_Model", [](MsgBase& msg) {
        CMainRole* role = GameMain::MainRole();
        return role && role->OnMsgAckControl_Model(msg);
    });
    router.InstallHandler("CMainRole.OnMsgAckControl_ModelEx", [](MsgBase& msg) {
        CMainRole* role = GameMain::MainRole();
        // This handler takes a pointer, hence the address of the message.
        return role && role->OnMsgAckControl_ModelEx(&msg);
    });
}

}  // namespace tolvane
