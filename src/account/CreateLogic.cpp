/*
 * Turns the look and style buttons into a hero id, whose row in the hero table supplies the sex,
 * the initial genius, the showcase model and the style labels. PickLook and PickStyle store the id
 * and go through UpdateJobData, which ends in Refresh, so the model and the widgets follow the
 * same m_nHeroID. Enter tests the typed name and hands it with the chosen values to CreateNet; a
 * successful answer comes back through AckCreate, which fills the main hero and passes on to
 * LoginLogic. InitLogic has to run first, because the widgets are looked up under the root it
 * prepares.
 */
#include "account/CreateLogic.h"

#include "account/CreateNet.h"
#include "account/LoginLogic.h"
#include "account/TouTiaoAds.h"
#include "character/HeroInfo.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Utf16Text.h"
#include "frame/GameMain.h"
#include "messages/eSelSkillType.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/BaiJiaXingXML.h"
#include "tables/CHeroTable.h"
#include "tables/CSoundTable.h"
#include "ui/WidgetValues.h"
#include "world/GameHeroPhotoMgr.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Null when there is no table instance; the callers treat a null row as an unknown hero and test
// for it before reading.
const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(nHeroID) : nullptr;
}

using widget::SetSprite;
using widget::SetToggle;

// The label under a style toggle.
void SetChildLabel(const std::shared_ptr<platform::GameObject>& obj, const std::string& text) {
    if (!obj) return;
    platform::Transform& at = obj->transform();
    for (int32_t i = 0; i < at.childCount(); ++i)
        if (auto* label = at.GetChild(i).gameObject().GetComponent<platform::UILabel>()) {
            // The first child with a label takes the text and ends the search, so a second label
            // under the same toggle keeps its own.
            label->text = text;
            return;
        }
}

// The role-name filter: the forbidden characters and both word lists.
bool NameFilterPasses(const std::string& strName) { return LogicCommon::CheckStringInLow(strName); }

}  // namespace

// Searches from the root on each call instead of caching, and gives null without a root, so the
// callers guard the result.
std::shared_ptr<platform::GameObject> CreateLogic::Widget(const char* name) const {
    return FindWidgetUnder(m_RootObj, name);
}

void CreateLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    RegisterButtons(m_RootObj, *this,
                    {
                        {"Button_Role_ShuSheng", &CreateLogic::Button_Role_ShuShengOnButtonClick},
                        {"Button_Role_HeShang", &CreateLogic::Button_Role_HeShangOnButtonClick},
                        {"Button_Role_DaXiaoJie", &CreateLogic::Button_Role_DaXiaoJieOnButtonClick},
                        {"Button_Role_NvXia", &CreateLogic::Button_Role_NvXiaOnButtonClick},
                        {"Button_job1", &CreateLogic::Button_job1OnButtonClick},
                        {"Button_job2", &CreateLogic::Button_job2OnButtonClick},
                        {"Button_RandName", &CreateLogic::Button_RandNameOnButtonClick},
                        {"Button_Enter", &CreateLogic::Button_EnterOnButtonClick},
                    });
}

// Each showing starts again at the first look with hero 0, whatever was picked before.
void CreateLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) {
        LogicCommon::Instance().PlayFrontBgSound(true, eDescType_Create);
        return;
    }
    LogicCommon::Instance().PlayFrontBgSound(false, eDescType_Create);
    m_eShowRole = eRS_ShuSheng;
    m_nHeroID = 0;
    UpdateJobData();
    // UpdateJobData returns before its own Refresh when hero 0 has no row, so the window is drawn
    // here as well. The name draw that follows gives a new name even if the sex is the same as at
    // the last showing, a case in which UpdateJobData draws none.
    Refresh();
    Button_RandNameOnButtonClick();
}

void CreateLogic::Refresh() {
    ShowShopHeroModel();
    RefreshOther();
}

// Look and hero are both set before UpdateJobData, since its refresh reads them together:
// eRS_NvXia with hero 4 lights the first style, with hero 5 the second.
void CreateLogic::PickLook(eRoleShowType eLook, int32_t nHeroID) {
    m_eShowRole = eLook;
    m_nHeroID = nHeroID;
    UpdateJobData();
}

// The current look decides which argument counts. Button_job2 passes 2 and 5, so under eRS_HeShang
// it picks hero 2 and under eRS_NvXia hero 5; the looks with a single style ignore the press.
void CreateLogic::PickStyle(int32_t nHeShangHero, int32_t nNvXiaHero) {
    if (m_eShowRole == eRS_HeShang) m_nHeroID = nHeShangHero;
    else if (m_eShowRole == eRS_NvXia) m_nHeroID = nNvXiaHero;
    else return;
    UpdateJobData();
}

void CreateLogic::UpdateJobData() {
    const CHeroPair* row = HeroRow(m_nHeroID);
    // An unknown hero leaves the sex, the genius and the drawn widgets as they were.
    if (!row) return;
    // A new name is drawn only when the sex changes, so moving between heroes of one sex keeps
    // what the player typed. m_nSex is stored first because the draw reads it.
    if (row->m_nSex != m_nSex) {
        m_nSex = row->m_nSex;
        Button_RandNameOnButtonClick();
    }
    m_nGenius = row->m_nInitGenius;
    Refresh();
}

// Asks for a name with true for sex 0 and false for any other value. When no name comes back the
// field is emptied instead of keeping the old text.
void CreateLogic::Button_RandNameOnButtonClick() {
    const std::optional<std::string> name = BaiJiaXingXML::GetInstance().GetRandName(m_nSex == 0);
    if (auto obj = Widget("Label_InputName"))
        if (auto* input = obj->GetComponent<platform::UIInput>()) input->value = name.value_or(std::string());
}

// Keeps at most one photo. It is replaced only if the chosen hero's model resource differs from
// the shown one's, with a missing row counting as resource 0.
void CreateLogic::ShowShopHeroModel() {
    const auto bg = Widget("Sprite_HeroPicBg");
    if (!bg) return;
    GameHeroPhotoMgr& photos = GameHeroPhotoMgr::GetInstance();
    if (m_nHeroID < 0) {
        // The manager has to be told before the pointer is dropped, as it is handed the photo to
        // remove.
        if (m_pHeroPhoto) photos.RemovePhoto(m_pHeroPhoto);
        m_pHeroPhoto.reset();
        return;
    }
    if (m_pHeroPhoto) {
        const CHeroPair* now = HeroRow(m_nHeroID);
        const CHeroPair* shown = HeroRow(m_pHeroPhoto->m_nHeroID);
        const int32_t nNowRes = now ? now->m_nResID : 0;
        const int32_t nShownRes = shown ? shown->m_nResID : 0;
        if (nNowRes != nShownRes) {
            photos.RemovePhoto(m_pHeroPhoto);
            m_pHeroPhoto.reset();
        }
    }
    // A hero of the same model resource keeps the model.
    if (!m_pHeroPhoto) m_pHeroPhoto = photos.CreatePhoto(m_nHeroID, bg, nullptr, 0, false, true, false);
    // A kept photo still carries the previous hero's id; writing the new one makes the next
    // comparison start from the hero now shown.
    if (m_pHeroPhoto) m_pHeroPhoto->m_nHeroID = m_nHeroID;
}

// The first expert skill stands for the hero's fighting style. An unknown hero gives 0, for which
// both StyleText and GetJobIconName return an empty string.
int32_t CreateLogic::StyleType(int32_t nHeroID) {
    const CHeroPair* row = HeroRow(nHeroID);
    return row ? row->GetExpertSkillByIndex(0) : 0;
}

// Types 1 to 11 map onto consecutive string ids from 723 to 733: type 4 reads string 726. The
// range test comes before the cast, so no other number becomes a string id.
std::string CreateLogic::StyleText(int32_t nType) {
    if (nType < 1 || nType > 11) return {};
    return AccountText(static_cast<eString_EnumType>(722 + nType));
}

// The last digit is the selection state: type 4 gives Creat_Class21 when selected and
// Creat_Class20 when not. Types without a picture give an empty name.
std::string CreateLogic::GetJobIconName(int32_t nType, bool bSelect) {
    const char* base = nullptr;
    switch (nType) {
        case 1: base = "Creat_Class3"; break;  // eChildType_BoJi
        case 2: base = "Creat_Class1"; break;  // eChildType_DaoFa
        case 3: base = "Creat_Class4"; break;  // eChildType_GunBang
        case 4: base = "Creat_Class2"; break;  // eChildType_JianFa
        case 7: base = "Creat_Class5"; break;  // eChildType_BianFa
        default: return {};
    }
    return std::string(base) + (bSelect ? "1" : "0");
}

void CreateLogic::RefreshOther() {
    // The order must match eRoleShowType, because the index is compared with m_eShowRole.
    const char* kLooks[eRS_max] = {"Button_Role_ShuSheng", "Button_Role_HeShang", "Button_Role_DaXiaoJie",
                                   "Button_Role_NvXia"};
    for (int32_t i = 0; i < eRS_max; ++i) SetToggle(Widget(kLooks[i]), i == m_eShowRole);
    // The look's name picture, at the size its atlas gives it.
    if (const auto roleName = Widget("Sprite_RoleName"))
        if (auto* sprite = roleName->GetComponent<platform::UISprite>()) {
            // Looks count from 0 and the pictures from 1, so eRS_HeShang (1) shows Creat_Name02. A
            // sprite missing from the atlas leaves the widget at its previous size.
            sprite->spriteName = FormatComposite("Creat_Name0{0}", {static_cast<int32_t>(m_eShowRole) + 1});
            if (const platform::UISpriteData* data =
                    sprite->atlas ? sprite->atlas->GetSprite(sprite->spriteName) : nullptr) {
                sprite->width = data->width;
                sprite->height = data->height;
            }
        }

    // The defaults serve the looks with one style: the hero itself is style 1 and there is no
    // style 2. The hero pairs below, 1 and 2 or 4 and 5, must stay equal to those the job buttons
    // pass to PickStyle, or the lit button would not match the chosen hero.
    int32_t nStyle1 = m_nHeroID;
    int32_t nStyle2 = -1;
    bool bTwoStyles = false;
    if (m_eShowRole == eRS_HeShang) {
        nStyle1 = 1;
        nStyle2 = 2;
        bTwoStyles = true;
    } else if (m_eShowRole == eRS_NvXia) {
        nStyle1 = 4;
        nStyle2 = 5;
        bTwoStyles = true;
    }
    const bool bStyle2Chosen = bTwoStyles && m_nHeroID == nStyle2;
    const int32_t nType1 = StyleType(nStyle1);
    const int32_t nType2 = bTwoStyles ? StyleType(nStyle2) : 0;

    const auto job1 = Widget("Button_job1");
    SetToggle(job1, !bStyle2Chosen);
    SetChildLabel(job1, StyleText(nType1));
    SetSprite(Widget("Sprite_JobIcon1"), GetJobIconName(nType1, !bStyle2Chosen));

    const auto job2 = Widget("Button_job2");
    const auto icon2 = Widget("Sprite_JobIcon2");
    // The second button and its icon are hidden for a single style. They are switched back on
    // before being filled when the look has two.
    if (job2) job2->SetActive(bTwoStyles);
    if (icon2) icon2->SetActive(bTwoStyles);
    if (bTwoStyles) {
        SetToggle(job2, bStyle2Chosen);
        SetChildLabel(job2, StyleText(nType2));
        SetSprite(icon2, GetJobIconName(nType2, bStyle2Chosen));
    }
    widget::SetLabel(Widget("Label_Desc"), StyleText(bStyle2Chosen ? nType2 : nType1));
}

// Walks UTF-16 units, so the ideographic space is compared as one unit instead of three UTF-8
// bytes.
bool CreateLogic::CheckName(const std::string& strName) {
    for (const char16_t c : Utf8ToUtf16(strName)) {
        const bool bRefused = c == u' ' || c == u'\u3000' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                              (c >= u'A' && c <= u'Z');
        if (bRefused) return false;
    }
    return true;
}

// The first failing test names the error, so the order matters: a name of 15 Latin letters that
// passes the filter is reported as too long (eEnumType_NotReName3), not for its letters. Exactly
// 14 units still pass the length test.
bool CreateLogic::CheckNameOnButton(const std::string& strName, eString_EnumType& eError) {
    eError = eEnumType_None;
    if (strName.empty()) return false;
    if (!NameFilterPasses(strName)) eError = eEnumType_NotReName;
    else if (Utf16Length(strName) > kMaxNameUnits) eError = eEnumType_NotReName3;
    else if (!CheckName(strName)) eError = eEnumType_CreateNameError;
    else return true;
    return false;
}

void CreateLogic::Button_EnterOnButtonClick() {
    const auto obj = Widget("Label_InputName");
    const platform::UIInput* input = widget::Get<platform::UIInput>(obj);
    // A missing input field reads as an empty name, which ends below without a box or a request.
    const std::string strName = input ? input->value : std::string();
    eString_EnumType eError = eEnumType_None;
    if (!CheckNameOnButton(strName, eError)) {
        if (eError != eEnumType_None) ShowWarmBox(eError);
        return;
    }
    CreateNet::GetInstance().ReqCreate(strName, m_nSex, m_nGenius, m_nHeroID);
}

// Works from the values in the server's answer, not from the window's fields, which may have
// changed since the request.
void CreateLogic::AckCreate(const std::string& strName, int32_t nSex, int32_t nGeniusID, int32_t nHeroID) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    TouTiaoAds::TTADS_CreateGameRole(IntToString(role->OnlyID()));
    GameHeroMgr& roster = GameHeroMgr::GetInstance();
    // The roster is set up before GetMainHero is asked for the hero that the rest fills in.
    roster.InitHeroMgr();
    role->SetName(strName);
    role->SetSex(nSex);
    const std::shared_ptr<CHero> hero = roster.GetMainHero();
    if (!hero) {
        DebugCustom::LogError("mainhero is null");
    } else if (const CHeroPair* row = HeroRow(nHeroID)) {
        HeroInfo& info = hero->GetHeroInfo();
        info.m_nID = nHeroID;
        info.SetGeniusID(0, nGeniusID, false);
        // Both skill containers are emptied before the row's skills are added, so nothing from an
        // earlier setup stays beside them. The three selected skills are set once the list is
        // complete.
        info.m_lstSkillID.clear();
        info.m_dicSkillList.Clear();
        for (const int32_t nSkill : row->m_lstDefineSkill) hero->AddSkill(nSkill, 1, kSkillMaxLevel);
        hero->SetSelSkill(eSel_WaiGong, row->m_nDefineWaiGong);
        hero->SetSelSkill(eSel_XinFa, row->m_nDefineXinFa);
        hero->SetSelSkill(eSel_ShenFa, row->m_nDefineShenFa);
        hero->InitManulSkill();
        hero->Update();
    }
    // Entry is requested even when the hero or its row was missing; the branches above only decide
    // whether the hero is filled.
    if (LoginLogic* login = Window<LoginLogic>()) login->ReqEnter(true, true);
}

}  // namespace tolvane
