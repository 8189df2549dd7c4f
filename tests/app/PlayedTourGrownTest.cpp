// The grown role of the loopback server, as a player who has played a while
// meets it: the windows its level and the server's switches open, from the
// city's main screen, each to its main action.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PlayedTour.h"
#include "character/BagRecords.h"
#include "character/HeroRecords.h"
#include "features/growth/IconFateItemCtrl.h"
#include "fight/CCharOtherData.h"
#include "messages/CultivationMessages.h"
#include "messages/HeroRequests.h"
#include "messages/ItemRequests.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "platform/GameObject.h"
#include "platform/UIEventSystem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

constexpr int32_t kKnife = 2001;  // Item 2001: 青钢刀, what the forge's recipe makes
constexpr int32_t kIron = 101;    // Item 101: 铁矿, the recipe's extra item
constexpr int32_t kTrick = 4;     // Trick 4: 穿云, a sword trick

constexpr int32_t kLungMeridian = 1;     // Hero_JingMai 1: 手太阴肺经, acupoints 101, 102, 103
constexpr int32_t kFirstAcupoint = 101;  // Hero_XueWei 101: 中府, one 铁矿, max HP +120

// The roster's other units, two of each hero row: the first of each with one
// star, the second with two (quality 3, whose stars stop at two).
constexpr int64_t kQingOneStar = 100;   // Hero 2: 苏晴
constexpr int64_t kShanOneStar = 102;   // Hero 6: 铁山
constexpr int64_t kQingTwoStars = 101;  // Hero 2: 苏晴
// After them, one unit for each unit a state raising asks for: the second
// state's is of quality 1 at state 1 (a 苏晴 with one star).
constexpr int64_t kStateMaterial = 104;

constexpr int32_t kGrowthPill = 301;  // Item 301: 小还丹, 500 experience a copy
constexpr int32_t kSkillBook = 11;    // Item 11: 流云步秘籍, the book of skill 11 (quality 1)

class PlayedTourGrownTest : public PlayedTourTest {
protected:
    // The server's grown role, as the program serves it with --role grown,
    // standing in the city.
    PlayedTourGrownTest() {
        std::string why;
        EXPECT_TRUE(script.UseRole(Script::Role::Grown, why, Script::kCityMap)) << why;
    }

    // The switches have reached the role (they follow it into the world).
    static Step Switched() {
        return {"the server's switches", [] {
                    const CMainRole* role = GameMain::MainRole();
                    return role && role->IsOpenBowl() && role->IsOpenFate();
                }};
    }

    // The list cell of the forge's make page showing that icon; empty when
    // none is shown.
    std::string MakeCell(const std::string& icon) {
        for (int32_t i = 0; i < 16; ++i) {
            const std::string cell = "Equip/EquipInfo_" + std::to_string(i);
            if (!driver.Find(cell)) break;
            if (driver.IsActive(cell) && driver.SpriteName(cell + "/Item_Icon") == icon) return cell;
        }
        return "";
    }
    // A unit's detail window (the main unit's by default), from the main
    // screen's hero button.
    std::vector<Step> OpenMainUnit(int64_t lOnlyID = Script::kHeroOnlyID) {
        const std::string cell = "Hero/" + std::to_string(lOnlyID);
        return {
            Switched(),    Click("GameMainHome/MainButton_Hero"),
            Shown("Hero"), {"the main unit's cell", [this, cell] { return driver.IsActive(cell); }},
            Click(cell),   Shown("HeroDetail"),
        };
    }
    // The main unit's fate in its first slot; none while it is free.
    static const CFate* WornFate() {
        const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
        const CFate* worn = hero ? hero->GetFateByIndex(0) : nullptr;
        return worn && !worn->IsNull() ? worn : nullptr;
    }
    std::vector<Step> WearFirstFate();
    std::vector<Step> MakeTheKnife();
    std::vector<Step> PutTheSwordTrickIn();
    std::vector<Step> RaiseToTheSecondState();
    // A step that clicks the fate bag's cell of the fate (by its only id).
    Step ClickFateCell(std::shared_ptr<int64_t> lOnlyID) {
        return {"the fate bag's cell of the fate", [this, lOnlyID] {
                    const auto grid = driver.Find("FateBag/Grid_FateBag");
                    if (!grid) return false;
                    for (int32_t i = 0; i < grid->transform().childCount(); ++i) {
                        platform::GameObject& cell = grid->transform().GetChild(i).gameObject();
                        const auto* fate = cell.GetComponent<IconFateItemCtrl>();
                        if (!cell.activeInHierarchy() || !fate || fate->GetOnlyID() != *lOnlyID) continue;
                        if (!platform::UIEventSystem::Press(cell, true)) return false;
                        platform::UIEventSystem::Press(cell, false);
                        return platform::UIEventSystem::Click(cell);
                    }
                    return false;
                }};
    }
    int64_t m_lMoneyBefore = 0;  // the role's money when a tour began spending it
    int64_t m_lIronBefore = 0;   // the role's iron ore before the forge took some
    Step ClickMakeCell(const std::string& icon) {
        return {"the make list's " + icon, [this, icon] {
                    const std::string cell = MakeCell(icon);
                    return !cell.empty() && driver.Click(cell);
                }};
    }
};

int64_t BagCount(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetItemCount(nItemID) : -1;
}

// The forge's make page lists the bag's forge materials; two of different
// kinds pick the recipe (EquipMake 1: 精钢锭 and 寒铁锭 make the 青钢刀 with
// five 铁矿 and 500 money) and the make button sends them; the server's
// answer brings the made knife into the bag and the tips show it.
std::vector<PlayedTourTest::Step> PlayedTourGrownTest::MakeTheKnife() {
    return {
        Switched(),
        {"the forge's button", [this] { return driver.IsActive("GameMain/build8"); }},
        {"the iron held",
         [this] {
             m_lIronBefore = BagCount(kIron);
             return m_lIronBefore >= 5;
         }},
        Click("GameMain/build8"),
        Shown("Equip"),
        {"the make page", [this] { return driver.IsActive("Equip/EquipMakeInfo"); }},
        ClickMakeCell("icon_steel"),
        // The steel's kind leaves the list; the cold iron stays.
        {"the steel in the first slot",
         [this] { return MakeCell("icon_steel").empty() && !MakeCell("icon_coldiron").empty(); }},
        ClickMakeCell("icon_coldiron"),
        {"the make button enabled", [this] { return driver.IsEnabled("Equip/Button_Make"); }},
        Click("Equip/Button_Make"),
        {"the make on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqMakeEquip>();
             if (!req) return false;
             EXPECT_EQ(req->nNpcID, 0);
             EXPECT_EQ(req->nNewEquipID, kKnife);
             EXPECT_NE(req->vSpeMaterial[0], 0);
             EXPECT_NE(req->vSpeMaterial[1], 0);
             return true;
         }},
        {"the knife in the bag, shown",
         [this] {
             if (BagCount(kKnife) != 1 || !WindowShown("ItemInfoTips")) return false;
             EXPECT_EQ(driver.SpriteName("ItemInfoTips/ItemInfo/Item_Icon"), "icon_knife");
             EXPECT_EQ(BagCount(kIron), m_lIronBefore - 5);
             EXPECT_EQ(BagCount(103), 1) << "one steel ingot of two used";
             EXPECT_EQ(BagCount(104), 1);
             return true;
         }},
    };
}

TEST_F(PlayedTourGrownTest, MakeAnItemAtTheForge) { Play(MakeTheKnife()); }

// The main unit's sword skill takes a sword trick (type 4, the skill's child
// type): the hero detail's skill tab opens the tricks window on the skill's
// slot, the trick chosen from the list goes into it, and the window shows it
// there once the server's answer came.
std::vector<PlayedTourTest::Step> PlayedTourGrownTest::PutTheSwordTrickIn() {
    const std::string cell = "SkillTrick/" + std::to_string(kTrick);
    std::vector<Step> steps = OpenMainUnit();
    steps.insert(steps.end(),
                 {
                     Click("HeroDetail/Button_Skill"),
                     {"the change-trick button", [this] { return driver.IsActive("HeroDetail/Button_TrickChange"); }},
                     Click("HeroDetail/Button_TrickChange"),
                     Shown("SkillTrick"),
                     {"the sword tricks listed",
                      [this, cell] { return driver.IsActive(cell) && driver.IsActive("SkillTrick/5"); }},
                     Click(cell),
                     {"the trick chosen",
                      [this] {
                          if (!driver.IsActive("SkillTrick/Button_Learn")) return false;
                          EXPECT_NE(driver.LabelText("SkillTrick/Label_NewName").find("穿云"), std::string::npos)
                              << driver.LabelText("SkillTrick/Label_NewName");
                          return true;
                      }},
                     Click("SkillTrick/Button_Learn"),
                     {"the trick on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqEquipSkillTrick>();
                          if (!req) return false;
                          EXPECT_EQ(req->lHeroOnlyID, Script::kHeroOnlyID);
                          EXPECT_EQ(req->nSkillID, Script::kHeroSkill);
                          EXPECT_EQ(req->nIndex, 0);
                          EXPECT_EQ(req->nTrickID, kTrick);
                          return true;
                      }},
                     {"the slot holds the trick",
                      [cell] {
                          const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
                          CCharSkill* skill = hero ? hero->GetSkillByID(Script::kHeroSkill) : nullptr;
                          const CSkillTrick* trick = skill ? skill->GetTrickData(0) : nullptr;
                          if (!trick || trick->GetTrickID() != kTrick) return false;
                          EXPECT_EQ(trick->GetTrickLv(), 1);
                          EXPECT_EQ(GameMain::MainRole()->GetTrickCountByID(kTrick), 2)
                              << "one of three taken from the bag";
                          return true;
                      }},
                     // The window's next redraw shows it in the slot and no more in the
                     // list.
                     {"the window shows the trick in the slot",
                      [this, cell] {
                          return driver.LabelText("SkillTrick/Label_CurName").find("穿云") != std::string::npos &&
                                 !driver.IsActive(cell) && driver.IsActive("SkillTrick/5");
                      }},
                 });
    return steps;
}

TEST_F(PlayedTourGrownTest, PutATrickIntoASkill) { Play(PutTheSwordTrickIn()); }

// The meridian tab opens on the main unit's first meridian (the unit is past
// its opening level): charging shows the acupoint's iron and sends the
// charge; the server's answers open the acupoint, the tab moves on to the
// next one and the all-meridians window shows the opened acupoint's bonus.
TEST_F(PlayedTourGrownTest, ChargeAMeridianAcupoint) {
    int64_t lIronBefore = 0;
    std::vector<Step> steps = OpenMainUnit();
    steps.insert(steps.end(),
                 {
                     {"the iron held",
                      [&lIronBefore] {
                          lIronBefore = BagCount(kIron);
                          return lIronBefore >= 1;
                      }},
                     Click("HeroDetail/Button_JingMai"),
                     {"the first acupoint shown",
                      [this] { return driver.LabelText("HeroDetail/Label_XueWeiName") == "手太阴肺经•中府"; }},
                     {"the charge button", [this] { return driver.IsActive("HeroDetail/Button_ChongJiXueWei"); }},
                     Click("HeroDetail/Button_ChongJiXueWei"),
                     {"the charge on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqTrySetCurXueWei>();
                          if (!req) return false;
                          EXPECT_EQ(req->m_lHeroOnlyID, Script::kHeroOnlyID);
                          EXPECT_EQ(req->m_nXueWeiID, kFirstAcupoint);
                          EXPECT_EQ(req->m_nJingMaiID, kLungMeridian);
                          return true;
                      }},
                     {"the acupoint open, the next one shown",
                      [this, &lIronBefore] {
                          const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
                          if (!hero || !hero->IsLearnXueWeiByID(kFirstAcupoint)) return false;
                          if (driver.LabelText("HeroDetail/Label_XueWeiName") != "手太阴肺经•云门") return false;
                          EXPECT_EQ(BagCount(kIron), lIronBefore - 1);
                          return true;
                      }},
                     Click("HeroDetail/Button_AllJingMain"),
                     Shown("AddjingMainInfo"),
                     {"the opened acupoint's bonus",
                      [this] {
                          const std::string text = driver.LabelText("AddjingMainInfo/Label_AddJingMaiInfo1");
                          return text.find("气血上限[-] [38382E]+120[-]") != std::string::npos;
                      }},
                 });
    Play(std::move(steps));
}

// A one-star unit is raised to its quality's second and last star by giving
// up another one-star unit: the star-up window lists it, choosing it asks
// (it has a star) and fills the bar to the next star's need; the server's
// answer takes the given unit out of the roster and the window shows the
// top star.
TEST_F(PlayedTourGrownTest, RaiseAUnitsStarWithAnotherUnit) {
    const std::string material = "HeroUpStarLv/" + std::to_string(kShanOneStar);
    std::vector<Step> steps = OpenMainUnit(kQingOneStar);
    steps.insert(
        steps.end(),
        {
            Click("HeroDetail/Button_HeroUpgrade"),
            Shown("HeroUpStarLv"),
            {"one star of two",
             [this] {
                 return driver.IsActive("HeroUpStarLv/Star2") && !driver.IsActive("HeroUpStarLv/Star3") &&
                        driver.ToggleValue("HeroUpStarLv/Star1") && !driver.ToggleValue("HeroUpStarLv/Star2") &&
                        driver.LabelText("HeroUpStarLv/Label_UpgradeValue") == "0/100";
             }},
            {"the one-star material listed", [this, material] { return driver.IsActive(material); }},
            Click(material),
            {"the question for a starred unit", [this] { return driver.IsActive("MessageBox/Button_Yes"); }},
            Click("MessageBox/Button_Yes"),
            {"the bar filled", [this] { return driver.LabelText("HeroUpStarLv/Label_UpgradeValue") == "100/100"; }},
            Click("HeroUpStarLv/Button_HeroUpStarLvOK"),
            {"the star-up on the wire",
             [this] {
                 const auto req = LastRequest<Msg_C_S_ReqHeroUpgrade>();
                 if (!req) return false;
                 EXPECT_EQ(req->m_lHeroOnlyID, kQingOneStar);
                 EXPECT_EQ(req->m_lstDelHeroOnlyID, std::vector<int64_t>{kShanOneStar});
                 return true;
             }},
            {"the top star shown",
             [this] {
                 if (driver.LabelText("HeroUpStarLv/Label_UpgradeValue") != "MAX") return false;
                 EXPECT_TRUE(driver.ToggleValue("HeroUpStarLv/Star2"));
                 EXPECT_FALSE(driver.IsActive("HeroUpStarLv/Button_HeroUpStarLvOK"));
                 EXPECT_FALSE(GameHeroMgr::GetInstance().FindHero(kShanOneStar, true)) << "the given unit is gone";
                 const auto raised = GameHeroMgr::GetInstance().FindHero(kQingOneStar, true);
                 EXPECT_TRUE(raised && raised->GetStarLevel() == 2);
                 return true;
             }},
        });
    Play(std::move(steps));
}

// The practice room's cauldron, on its trick page, takes five tricks of one
// quality: three 回风 and two 断水 (quality 2) fill the slots, the raising
// sends them, and the server's answer gives the one trick of quality 3
// (落雁) for them, shown in the result cell.
TEST_F(PlayedTourGrownTest, RaiseTricksInTheCauldron) {
    constexpr int32_t kHuiFeng = 2, kDuanShui = 3, kLuoYan = 5;
    const auto cell = [](int32_t nTrickID) { return "LevelUpSkillQuality/" + std::to_string(nTrickID); };
    Play({
        Switched(),
        {"the practice room's button", [this] { return driver.IsActive("GameMain/build10"); }},
        Click("GameMain/build10"),
        Shown("LevelUpSkillQuality"),
        Click("LevelUpSkillQuality/Toggle_Trick"),
        {"the tricks listed",
         [this, cell] { return driver.IsActive(cell(kHuiFeng)) && driver.IsActive(cell(kLuoYan)); }},
        Click(cell(kHuiFeng)),
        // The first one fixes the batch's quality: 落雁 leaves the list.
        {"the list narrowed", [this, cell] { return !driver.IsActive(cell(kLuoYan)); }},
        Click(cell(kHuiFeng)),
        Click(cell(kHuiFeng)),
        {"every 回风 put in", [this, cell] { return !driver.IsActive(cell(kHuiFeng)); }},
        Click(cell(kDuanShui)),
        Click(cell(kDuanShui)),
        Click("LevelUpSkillQuality/Button_LvUpQuality"),
        {"the batch on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqSkillQualityLvUp>();
             if (!req) return false;
             EXPECT_EQ(req->nReqType, 3);
             EXPECT_EQ(req->lstSkillMat,
                       (std::vector<int64_t>{kHuiFeng, kHuiFeng, kHuiFeng, kDuanShui, kDuanShui, 0, 0, 0, 0, 0}));
             return true;
         }},
        {"the raised trick shown",
         [this] {
             CMainRole* role = GameMain::MainRole();
             if (role->GetTrickCountByID(kLuoYan) != 4) return false;
             EXPECT_EQ(role->GetTrickCountByID(kHuiFeng), 0);
             EXPECT_EQ(role->GetTrickCountByID(kDuanShui), 1);
             EXPECT_EQ(driver.SpriteName("LevelUpSkillQuality/SkillMatSuccInfo/Item_Icon"), "trick_5");
             EXPECT_NE(driver.LabelText("LevelUpSkillQuality/SkillMatSuccInfo/Item_name").find("落雁"),
                       std::string::npos);
             return true;
         }},
    });
}

// The main unit's fate tab opens the fate bag for its first, free slot; the
// first fate listed, compared in the item tips, is worn: the server's answer
// moves it from the bag into the slot, and the bag closes.
std::vector<PlayedTourTest::Step> PlayedTourGrownTest::WearFirstFate() {
    std::vector<Step> steps = OpenMainUnit();
    steps.insert(steps.end(),
                 {
                     Click("HeroDetail/Button_Fate"),
                     {"the first slot", [this] { return driver.IsActive("HeroDetail/FateItem1"); }},
                     Click("HeroDetail/FateItem1"),
                     Shown("FateBag"),
                     {"the bag's fates listed", [this] { return driver.IsActive("FateBag/IconFateItem(Clone)"); }},
                     Click("FateBag/IconFateItem(Clone)"),
                     {"the wear button", [this] { return driver.IsActive("ItemInfoTips/Button_Equip"); }},
                     Click("ItemInfoTips/Button_Equip"),
                     {"the wear on the wire, the fate in the slot",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqEquipFate>();
                          if (!req) return false;
                          EXPECT_EQ(req->lHeroOnlyID, Script::kHeroOnlyID);
                          EXPECT_EQ(req->nIndex, 0);
                          const CFate* worn = WornFate();
                          if (!worn) return false;
                          EXPECT_EQ(worn->m_nOnlyInt, req->lFateOnlyID);
                          EXPECT_FALSE(GameMain::MainRole()->GetFataByOnlyID(req->lFateOnlyID)) << "out of the bag";
                          EXPECT_FALSE(WindowShown("FateBag"));
                          return true;
                      }},
                 });
    return steps;
}

TEST_F(PlayedTourGrownTest, WearAFateFromTheBag) { Play(WearFirstFate()); }

// The worn fate, chosen in its slot, opens the fate level-up window; the
// first bag fate marked is fed to it: the server's answer takes the fed one
// out of the bag and gives the worn one its experience (a fresh fate gives
// its row's 50 of the 100 its first level asks).
TEST_F(PlayedTourGrownTest, FeedAFateToAWornOne) {
    std::vector<Step> steps = WearFirstFate();
    steps.insert(
        steps.end(),
        {
            Click("HeroDetail/FateItem1"),
            Click("HeroDetail/Button_FateLevelUp"),
            Shown("FateLevelUp"),
            {"the bag's fates listed", [this] { return driver.IsActive("FateLevelUp/IconFateItem(Clone)"); }},
            Click("FateLevelUp/IconFateItem(Clone)"),
            {"the gain shown", [this] { return driver.LabelText("FateLevelUp/Label_ExpValue") == "0+50/100"; }},
            Click("FateLevelUp/Button_LevelUp"),
            {"the feed on the wire, the experience gathered",
             [this] {
                 const auto req = LastRequest<Msg_C_S_ReqHeroFateLevelUp>();
                 if (!req) return false;
                 EXPECT_EQ(req->nIndex, 0);
                 EXPECT_EQ(req->lstDelFate.size(), 1u);
                 const CFate* worn = WornFate();
                 if (!worn || worn->GetExp() != 50) return false;
                 EXPECT_EQ(worn->GetLevel(), 1);
                 EXPECT_FALSE(req->lstDelFate.empty() || GameMain::MainRole()->GetFataByOnlyID(req->lstDelFate[0]))
                     << "the fed fate is gone";
                 return driver.LabelText("FateLevelUp/Label_ExpValue") == "50/100";
             }},
        });
    Play(std::move(steps));
}

// The main unit stands at the first state (初窥门径), whose raising takes
// 1000 money and no unit: the state tab shows no material slot, and its
// level-up sends no unit; the server's answer raises the state and takes
// the money, and the tab shows the second state.
std::vector<PlayedTourTest::Step> PlayedTourGrownTest::RaiseToTheSecondState() {
    std::vector<Step> steps = OpenMainUnit();
    steps.insert(
        steps.end(),
        {
            {"the money held",
             [this] {
                 m_lMoneyBefore = GameMain::MainRole()->GetMoney();
                 return m_lMoneyBefore >= 1000;
             }},
            Click("HeroDetail/Button_HeroState"),
            {"the state tab",
             [this] {
                 return driver.IsActive("HeroDetail/Button_LvUpState") &&
                        !driver.IsActive("HeroDetail/Icon_HeroStateMaterial1") &&
                        driver.LabelText("HeroDetail/Label_UpStateNeedMoney").find("1000") != std::string::npos;
             }},
            Click("HeroDetail/Button_LvUpState"),
            {"the state raising on the wire",
             [this] {
                 const auto req = LastRequest<Msg_C_S_ReqLvUpState>();
                 if (!req) return false;
                 EXPECT_EQ(req->lOnlyID, Script::kHeroOnlyID);
                 EXPECT_EQ(req->lstMaterialOnlyID, (std::vector<int64_t>{0, 0, 0}));
                 return true;
             }},
            {"the state raised, shown",
             [this] {
                 const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
                 // The tab redraws on the frame after the answer.
                 if (!hero || hero->GetStateLevel() != 2 ||
                     driver.LabelText("HeroDetail/Label_UpStateNeedMoney").find("5000") == std::string::npos)
                     return false;
                 EXPECT_EQ(GameMain::MainRole()->GetMoney(), m_lMoneyBefore - 1000);
                 EXPECT_TRUE(driver.IsActive("HeroDetail/Icon_HeroStateMaterial1")) << "the next raising takes a unit";
                 return true;
             }},
        });
    return steps;
}

TEST_F(PlayedTourGrownTest, RaiseTheMainUnitsState) { Play(RaiseToTheSecondState()); }

// The second state (登堂入室) asks for 5000 money and one unit of quality 1
// at state 1: its slot opens the state picker, which lists the roster's one
// such unit; picked and confirmed, it fills the slot, and as the unit has a
// star the level-up asks first. The raising sends it, and the server's
// answer brings the main unit to the top state (融会贯通).
TEST_F(PlayedTourGrownTest, RaiseTheStateWithAUnitFromThePicker) {
    const std::string cell = "HeroStateSelect/" + std::to_string(kStateMaterial);
    std::vector<Step> steps = RaiseToTheSecondState();
    steps.insert(steps.end(),
                 {
                     Click("HeroDetail/Icon_HeroStateMaterial1"),
                     Shown("HeroStateSelect"),
                     {"the quality-1 unit at state 1 listed", [this, cell] { return driver.IsActive(cell); }},
                     {"no other unit listed",
                      [this] {
                          EXPECT_EQ(GameHeroMgr::GetInstance().FindHero(kStateMaterial, true)->GetQuality(), 1);
                          return !driver.IsActive("HeroStateSelect/" + std::to_string(kQingOneStar)) &&
                                 !driver.IsActive("HeroStateSelect/" + std::to_string(Script::kHeroOnlyID));
                      }},
                     Click(cell),
                     Click("HeroStateSelect/Button_Select"),
                     {"the picker closed", [] { return !WindowShown("HeroStateSelect"); }},
                     Click("HeroDetail/Button_LvUpState"),
                     {"the question for a starred unit", [this] { return driver.IsActive("MessageBox/Button_Yes"); }},
                     Click("MessageBox/Button_Yes"),
                     {"the picked unit on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqLvUpState>();
                          if (!req || req->lstMaterialOnlyID.front() == 0) return false;
                          EXPECT_EQ(req->lOnlyID, Script::kHeroOnlyID);
                          EXPECT_EQ(req->lstMaterialOnlyID, (std::vector<int64_t>{kStateMaterial, 0, 0}));
                          return true;
                      }},
                     {"the top state shown",
                      [this] {
                          const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
                          if (!hero || hero->GetStateLevel() != 3 || !driver.IsActive("HeroDetail/Label_MaxUpdateLv"))
                              return false;
                          EXPECT_FALSE(driver.IsActive("HeroDetail/Button_LvUpState"));
                          EXPECT_EQ(GameMain::MainRole()->GetMoney(), m_lMoneyBefore - 1000 - 5000);
                          return true;
                      }},
                 });
    Play(std::move(steps));
}

// 苏晴 at her first level takes one 小还丹 (500 experience): the quick
// level-up window lists the pill with the bag's count, choosing it previews
// the level it gives (level 2 asks 250), and one copy goes out; the
// server's answer brings her to level 2 with 250 of the 600 level 3 asks,
// and the pill's count drops by one.
TEST_F(PlayedTourGrownTest, LevelAUnitWithAnExperienceItem) {
    const std::string cell = "HeroQuickLvUp/LvUpItem_" + std::to_string(kGrowthPill);
    std::vector<Step> steps = OpenMainUnit(kQingTwoStars);
    steps.insert(steps.end(),
                 {
                     {"the quick level-up button", [this] { return driver.IsActive("HeroDetail/Button_QuickLvUp"); }},
                     Click("HeroDetail/Button_QuickLvUp"),
                     Shown("HeroQuickLvUp"),
                     {"the pill listed",
                      [this, cell] {
                          if (!driver.IsActive(cell)) return false;
                          EXPECT_EQ(driver.LabelText(cell + "/Item_name"), "小还丹");
                          EXPECT_EQ(driver.LabelText(cell + "/Label_Count"), "99/1");
                          EXPECT_EQ(driver.SpriteName(cell + "/Item_Icon"), "icon_pill");
                          EXPECT_EQ(driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo"), "Lv.1");
                          return true;
                      }},
                     Click(cell),
                     {"the level previewed",
                      [this] {
                          const std::string line = driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo");
                          if (driver.LabelText("HeroQuickLvUp/Label_ExpValue") != "0+500/250") return false;
                          EXPECT_TRUE(line.starts_with("Lv.1 ") && line.ends_with("+1[-]")) << line;
                          return driver.IsEnabled("HeroQuickLvUp/Button_Use");
                      }},
                     Click("HeroQuickLvUp/Button_Use"),
                     {"one pill on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqHeroQuickLvUp>();
                          if (!req) return false;
                          EXPECT_EQ(req->m_lHeroOnlyID, kQingTwoStars);
                          EXPECT_EQ(req->m_nItemID, kGrowthPill);
                          EXPECT_FALSE(req->m_bUseAll);
                          return true;
                      }},
                     {"level 2 reached, shown",
                      [this, cell] {
                          const auto hero = GameHeroMgr::GetInstance().FindHero(kQingTwoStars, true);
                          if (!hero || hero->GetLevel() != 2 ||
                              driver.LabelText("HeroQuickLvUp/Label_ExpValue") != "250+500/600")
                              return false;
                          // The pill stays chosen: the next one's level is previewed.
                          EXPECT_TRUE(driver.LabelText("HeroQuickLvUp/Label_HeroLvInfo").starts_with("Lv.2 "));
                          EXPECT_EQ(BagCount(kGrowthPill), 98);
                          EXPECT_EQ(driver.LabelText(cell + "/Label_Count"), "98/1");
                          return true;
                      }},
                 });
    Play(std::move(steps));
}

// The practice room's cauldron opens on its skill page, which lists the
// bag's skill books below the top quality: the automatic put-in fills the
// five slots with the five 流云步秘籍 (quality 1), the raising sends their
// only ids and pays quality 1's 500 money, and the server's answer gives one
// 流云步秘籍 of quality 2 for them, shown in the result cell.
TEST_F(PlayedTourGrownTest, RaiseSkillBooksInTheCauldron) {
    int64_t lMoneyBefore = 0;
    std::vector<int64_t> lstBooks;  // the books' only ids in the bag
    Play({
        Switched(),
        Click("GameMain/build10"),
        Shown("LevelUpSkillQuality"),
        {"the skill page, its books held",
         [this, &lMoneyBefore, &lstBooks] {
             lMoneyBefore = GameMain::MainRole()->GetMoney();
             lstBooks.clear();
             if (const CPack* bag = GameMain::MainRole()->GetBag())
                 for (const auto& item : bag->GetPackItems())
                     if (item->GetItemID() == kSkillBook) lstBooks.push_back(item->nOnlyInt());
             return driver.ToggleValue("LevelUpSkillQuality/Toggle_Skill") && lstBooks.size() == 5;
         }},
        Click("LevelUpSkillQuality/Button_AutoPutIn"),
        {"five books in the slots",
         [this] {
             for (int32_t i = 1; i <= 5; ++i)
                 if (driver.SpriteName("LevelUpSkillQuality/SkillMatInfo" + std::to_string(i) + "/Item_Icon") !=
                     "icon_book")
                     return false;
             return driver.LabelText("LevelUpSkillQuality/Label_NeedGold") == "500";
         }},
        Click("LevelUpSkillQuality/Button_LvUpQuality"),
        {"the batch on the wire",
         [this, &lstBooks] {
             const auto req = LastRequest<Msg_C_S_ReqSkillQualityLvUp>();
             if (!req) return false;
             EXPECT_EQ(req->nReqType, 1);
             std::vector<int64_t> sent = req->lstSkillMat;
             std::vector<int64_t> books = lstBooks;
             books.resize(10, 0);
             std::sort(sent.begin(), sent.begin() + 5);
             std::sort(books.begin(), books.begin() + 5);
             EXPECT_EQ(sent, books) << "the five books, then five empty slots";
             return true;
         }},
        {"the raised book shown",
         [this, &lMoneyBefore] {
             if (BagCount(kSkillBook) != 1) return false;
             EXPECT_EQ(GameMain::MainRole()->GetMoney(), lMoneyBefore - 500);
             EXPECT_EQ(driver.SpriteName("LevelUpSkillQuality/SkillMatSuccInfo/Item_Icon"), "icon_book");
             EXPECT_EQ(driver.SpriteName("LevelUpSkillQuality/SkillMatSuccInfo/Item_Quality"), "Icon_quality2");
             EXPECT_NE(driver.LabelText("LevelUpSkillQuality/SkillMatSuccInfo/Item_name").find("流云步秘籍"),
                       std::string::npos);
             return true;
         }},
    });
}

// A worn fate swapped for another from the bag: the worn 青锋命格, chosen in
// its slot, opens the fate bag on that slot through the change button; the
// bag's other 青锋命格, compared with the worn one, is worn in its place: the
// server's answer puts it in the slot and the first one back in the bag.
TEST_F(PlayedTourGrownTest, SwapAWornFateForAnotherOfTheBag) {
    auto worn = std::make_shared<int64_t>(0);
    auto other = std::make_shared<int64_t>(0);
    std::vector<Step> steps = WearFirstFate();
    steps.insert(
        steps.end(),
        {
            {"the worn fate and its twin in the bag",
             [worn, other] {
                 *worn = WornFate()->m_nOnlyInt;
                 for (const auto& fate : GameMain::MainRole()->GetFateBag()->GetPackFates())
                     if (fate->GetFateID() == WornFate()->GetFateID()) *other = fate->m_nOnlyInt;
                 return *other != 0;
             }},
            Click("HeroDetail/FateItem1"),
            {"the change button", [this] { return driver.IsActive("HeroDetail/Button_ChangeFate"); }},
            Click("HeroDetail/Button_ChangeFate"),
            Shown("FateBag"),
            {"the slot's fate shown above the bag",
             [this] { return driver.IsActive("FateBag/FateChangeInfo") && driver.IsActive("FateBag/Icon_SelFate"); }},
            ClickFateCell(other),
            {"the change button of the comparison", [this] { return driver.IsActive("ItemInfoTips/Button_Equip1"); }},
            Click("ItemInfoTips/Button_Equip1"),
            {"the swap on the wire, the fates swapped",
             [this, worn, other] {
                 const auto req = LastRequest<Msg_C_S_ReqEquipFate>();
                 if (!req || req->lFateOnlyID != *other) return false;
                 EXPECT_EQ(req->lHeroOnlyID, Script::kHeroOnlyID);
                 EXPECT_EQ(req->nIndex, 0);
                 const CFate* now = WornFate();
                 if (!now || now->m_nOnlyInt != *other) return false;
                 EXPECT_TRUE(GameMain::MainRole()->GetFataByOnlyID(*worn)) << "the first one back in the bag";
                 EXPECT_FALSE(GameMain::MainRole()->GetFataByOnlyID(*other)) << "out of the bag";
                 EXPECT_FALSE(WindowShown("FateBag"));
                 return true;
             }},
        });
    Play(std::move(steps));
}

// The fate draw house's help: the practice of a player short of fate tokens.
// The house (the city's fate house) opens from its building's button; its
// add button opens the help panel, which shows the token (命格令) the draws
// take, and the panel's second road leaves the house for the fate trial,
// whose window shows the day's free entry.
TEST_F(PlayedTourGrownTest, FromTheFateHousesHelpToTheFateTrial) {
    Play({
        Switched(),
        {"the fate house's button", [this] { return driver.IsActive("GameMain/build4"); }},
        Click("GameMain/build4"),
        Shown("FateHouse"),
        Click("FateHouse/Button_AddItem"),
        Shown("HelpEx"),
        {"the token shown",
         [this] {
             if (driver.LabelText("HelpEx/Label_SelName").find("命格令") == std::string::npos) return false;
             EXPECT_EQ(driver.LabelText("HelpEx/Label_SelDesc"), "可在命格殿抽取命格。");
             EXPECT_EQ(driver.SpriteName("HelpEx/Icon_SelItem/Item_Icon"), "icon_fate_azure");
             return true;
         }},
        Click("HelpEx/Button_Go2"),
        Shown("FateCopy"),
        {"the fate trial, its free entry shown",
         [this] {
             EXPECT_FALSE(WindowShown("FateHouse"));
             EXPECT_FALSE(WindowShown("HelpEx"));
             EXPECT_EQ(driver.LabelText("FateCopy/Label_Free"), "免费*1");
             return driver.IsActive("FateCopy/Label_Free");
         }},
    });
}

// The common item tips, as the tower shows what a layer gives: the JiangHu
// tab's tower button opens the tower on the role's next layer, whose first
// drop is layer 1's first-clear reward (1000 silver); the drop's cell shows
// the silver in the common tips, with its name and icon.
TEST_F(PlayedTourGrownTest, ATowerDropShownInTheCommonItemTips) {
    constexpr int32_t kSilver = 1;  // Item 1: 银两
    const std::string cell = "PaTa/" + std::to_string(kSilver);
    Play({
        Switched(),
        Click("GameMainHome/MainButton_JiangHu"),
        Click("GameMain/Button_TongTian"),
        Shown("PaTa"),
        {"the first layer's drop listed", [this, cell] { return driver.IsActive(cell); }},
        Click(cell),
        Shown("ItemCommonTips"),
        {"the silver shown",
         [this] {
             EXPECT_EQ(driver.SpriteName("ItemCommonTips/ItemInfo/Item_Icon"), "icon_silver");
             return driver.LabelText("ItemCommonTips/ItemInfo/Item_name").find("银两") != std::string::npos;
         }},
        Click("ItemCommonTips/Button_Close"),
        {"the tips closed, the tower still shown",
         [] { return !WindowShown("ItemCommonTips") && WindowShown("PaTa"); }},
    });
}

// The bag's quick sale of skill books: the home bar's bag, its skill tab and
// sell button open the quick sale; ticking quality 1 counts the five
// 流云步秘籍, and the sale sends the tick; the server's answer takes them
// out of the bag and the window closes.
TEST_F(PlayedTourGrownTest, QuickSellTheBagsSkillBooks) {
    Play({
        Switched(),
        {"the books held", [] { return BagCount(kSkillBook) == 5; }},
        Click("GameMainHome/MainButton_Store"),
        Shown("Store"),
        Click("Store/Button_WuGong"),
        {"the sell button", [this] { return driver.IsActive("Store/Button_Sell"); }},
        Click("Store/Button_Sell"),
        Shown("QuickSell"),
        {"nothing ticked yet",
         [this] {
             EXPECT_EQ(driver.LabelText("QuickSell/Label_SellInfo"), "");
             return driver.LabelText("QuickSell/Label_LockWarmInfo") == "已锁定的武学不会出售。";
         }},
        {"quality 1 ticked", [this] { return driver.SetToggle("QuickSell/Toggle_Quility1", true); }},
        {"the five books counted",
         [this] { return driver.LabelText("QuickSell/Label_SellInfo") == "共5本武学，可得0银两"; }},
        Click("QuickSell/Button_QuickSell"),
        {"the sale on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqQuickSellItem>();
             if (!req) return false;
             EXPECT_EQ(req->lstQuility, (std::vector<int32_t>{1, 0, 0, 0, 0, 0})) << "six places, the free ones 0";
             EXPECT_EQ(req->nItemType, 11);
             return true;
         }},
        {"the books sold, the window closed",
         [] {
             if (BagCount(kSkillBook) != 0) return false;
             EXPECT_FALSE(WindowShown("QuickSell"));
             EXPECT_EQ(BagCount(kGrowthPill), 99) << "only skill books sold";
             return true;
         }},
    });
}

// The trick in the skill's first slot levelled: chosen in the skill tab, its
// level-up window asks (TrickLv: quality 2, level 1) 800 money and one
// quality-2 sword trick; the material slot opens the picker on the trick
// bag's sword tricks of that quality, the second 穿云 is picked, and the
// level-up sends it; the server's answer takes it and the money, and the
// slot's trick is at level 2.
TEST_F(PlayedTourGrownTest, LevelTheTrickInASkillWithAnotherFromThePicker) {
    int64_t lMoneyBefore = 0;
    const std::string material = "HeroStateSelect/" + std::to_string(kTrick);
    std::vector<Step> steps = PutTheSwordTrickIn();
    steps.insert(steps.end(),
                 {
                     Click("SkillTrick/Button_Close"),
                     {"the tricks window closed", [] { return !WindowShown("SkillTrick"); }},
                     Click("HeroDetail/TrickInfo1"),
                     {"the level-up button", [this] { return driver.IsActive("HeroDetail/Button_TrickLevelUp"); }},
                     Click("HeroDetail/Button_TrickLevelUp"),
                     Shown("SkillTrickLevelUp"),
                     {"one material slot",
                      [this, &lMoneyBefore] {
                          lMoneyBefore = GameMain::MainRole()->GetMoney();
                          return driver.IsActive("SkillTrickLevelUp/TrickMaterial1") &&
                                 !driver.IsActive("SkillTrickLevelUp/TrickMaterial2");
                      }},
                     Click("SkillTrickLevelUp/TrickMaterial1"),
                     Shown("HeroStateSelect"),
                     {"the sword trick listed",
                      [this, material] {
                          return driver.IsActive("HeroStateSelect/Panel_TrickSelect") && driver.IsActive(material);
                      }},
                     Click(material),
                     Click("HeroStateSelect/Button_SelectTrick"),
                     {"the picker closed", [] { return !WindowShown("HeroStateSelect"); }},
                     Click("SkillTrickLevelUp/Button_LevelUp"),
                     {"the level-up on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqLevelUpSkillTrick>();
                          if (!req) return false;
                          EXPECT_EQ(req->lHeroOnlyID, Script::kHeroOnlyID);
                          EXPECT_EQ(req->nSkillID, Script::kHeroSkill);
                          EXPECT_EQ(req->nIndex, 0);
                          EXPECT_EQ(req->nTrickID, kTrick);
                          EXPECT_EQ(req->lstMaterialID, (std::vector<int32_t>{kTrick, 0, 0}));
                          return true;
                      }},
                     {"the trick at level 2",
                      [&lMoneyBefore] {
                          const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
                          CCharSkill* skill = hero ? hero->GetSkillByID(Script::kHeroSkill) : nullptr;
                          const CSkillTrick* trick = skill ? skill->GetTrickData(0) : nullptr;
                          if (!trick || trick->GetTrickLv() != 2) return false;
                          EXPECT_EQ(trick->GetTrickID(), kTrick);
                          EXPECT_EQ(GameMain::MainRole()->GetTrickCountByID(kTrick), 1) << "one of two fed";
                          EXPECT_EQ(GameMain::MainRole()->GetMoney(), lMoneyBefore - 800);
                          return true;
                      }},
                 });
    Play(std::move(steps));
}

// The knife the forge made, resolved on its resolve page: the page lists
// the bag's equipment, the knife chosen (a plain quality, no question) is
// sent; the server's answer takes it and gives what the equipment table
// says resolving it gives (2 铁矿), shown in the gained-items panel.
TEST_F(PlayedTourGrownTest, ResolveTheMadeKnifeAtTheForge) {
    const std::string cell = "Equip/StoreItem_Resolve_0";
    int64_t lIron = 0;
    std::vector<Step> steps = MakeTheKnife();
    steps.insert(steps.end(),
                 {
                     Click("ItemInfoTips/Button_Close"),
                     {"the tips closed",
                      [&lIron] {
                          lIron = BagCount(kIron);
                          return !WindowShown("ItemInfoTips");
                      }},
                     Click("Equip/Button_OpeResolve"),
                     {"the knife listed",
                      [this, cell] {
                          return driver.IsActive("Equip/EquipResolve") && driver.IsActive(cell) &&
                                 driver.SpriteName(cell + "/Item_Icon") == "icon_knife";
                      }},
                     Click(cell),
                     Click("Equip/Button_Resolve"),
                     {"the knife on the wire",
                      [this] {
                          const auto req = LastRequest<Msg_C_S_ReqrResolveEquip>();
                          if (!req) return false;
                          EXPECT_FALSE(req->lstSelEquipOnlyID.empty());
                          EXPECT_TRUE(std::all_of(req->lstSelEquipOnlyID.begin() + 1, req->lstSelEquipOnlyID.end(),
                                                  [](int64_t lOnlyID) { return lOnlyID == 0; }))
                              << "one piece";
                          return true;
                      }},
                     {"the knife resolved, the ore shown",
                      [this, &lIron] {
                          if (BagCount(kKnife) != 0 || !driver.IsActive("Equip/Panel_GetItem")) return false;
                          EXPECT_EQ(BagCount(kIron), lIron + 2);
                          EXPECT_EQ(driver.SpriteName("Equip/GetItemInfo_0/Item_Icon"), "icon_iron");
                          return true;
                      }},
                 });
    Play(std::move(steps));
}

// 苏晴's aptitude cultivated: the hero detail's aptitude button opens the
// cultivation window on its aptitude panel (1.00 in the band 优秀, 100 to
// 199, whose step takes two 资质丹), and cultivating sends the request; the
// server's answer raises the aptitude to 1.10 and takes the two pills.
TEST_F(PlayedTourGrownTest, CultivateAUnitsAptitude) {
    constexpr int32_t kTalentPill = 3101;  // Item 3101: 资质丹
    int64_t lPills = 0;
    std::vector<Step> steps = OpenMainUnit(kQingOneStar);
    steps.insert(steps.end(), {
                                  Click("HeroDetail/Button_AddZhiZhi"),
                                  Shown("HeroWuXing"),
                                  {"the aptitude panel",
                                   [this, &lPills] {
                                       lPills = BagCount(kTalentPill);
                                       if (!driver.IsActive("HeroWuXing/Panel_ZiZhi")) return false;
                                       EXPECT_EQ(driver.LabelText("HeroWuXing/Label_PeiYangValueZZ"), "1.00/2.01");
                                       EXPECT_NE(driver.LabelText("HeroWuXing/Label_NeedMaterialZZ").find("/2"),
                                                 std::string::npos);
                                       return driver.IsEnabled("HeroWuXing/Button_PeiYangZZ");
                                   }},
                                  Click("HeroWuXing/Button_PeiYangZZ"),
                                  {"the cultivation on the wire",
                                   [this] {
                                       const auto req = LastRequest<Msg_C_S_ReqOpeHeroWuXing>();
                                       if (!req) return false;
                                       EXPECT_EQ(req->m_lHeroOnlyID, kQingOneStar);
                                       EXPECT_FALSE(req->bWuXing);
                                       return true;
                                   }},
                                  {"the aptitude raised, shown",
                                   [this, &lPills] {
                                       if (driver.LabelText("HeroWuXing/Label_PeiYangValueZZ") != "1.10/2.01")
                                           return false;
                                       EXPECT_EQ(BagCount(kTalentPill), lPills - 2);
                                       return true;
                                   }},
                              });
    Play(std::move(steps));
}

}  // namespace
}  // namespace tolvane::test
