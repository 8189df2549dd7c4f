/*
 * Checks the centre-screen banners, the money effect that flies to its counter, and the standing
 * and fighting effects of a stake model. Static calls on CenterEffectUI work on the started
 * component: ShowEffect() puts a type on its queue, and a later frame takes it off and hands its
 * resource name and show time to the one banner control. Effects load asynchronously, so a test
 * calls Arrive() after a request before it expects one to play. The stake tests switch effects
 * directly and then through a hero unit.
 */
#include <gtest/gtest.h>

#include "EffectTestKit.h"
#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameMain.h"
#include "frame/GameModules.h"
#include "platform/Screen.h"
#include "platform/UITweenPosition.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ServerHero.h"
#include "ui/CenterEffectUI.h"
#include "ui/GameMainLogic.h"
#include "ui/UiDriver.h"
#include "ui/WoodEffCtrl.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// The centre-screen banners of the sample package, by their place in the
// list.
constexpr const char* kBanners[] = {"fx_ui_levelup", "fx_ui_intensify", "fx_ui_herostar", "fx_ui_lvupsucceed",
                                    "fx_ui_relive"};

// The centre-screen object with its banner and money effects, started.
class EffectBannerTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The banners are indexed with 1 to 5 and the money effect with 9, so no two entries share
        // a number.
        for (uint32_t i = 0; i < 5; ++i) Index(kBanners[i], i + 1);
        Index("fx_ui_money", 9);
        root = GameObject::Create("CenterEffect");
        // The banner starts without a resource name and is given one when a queued type gets its
        // turn.
        banner = AddEffect("Banner", "");
        money = AddEffect("Money", "fx_ui_money");
        moneyTween = &money->gameObject().AddComponent<platform::TweenPosition>();
        center = &root->AddComponent<CenterEffectUI>();
        center->m_cen_effect = banner->Handle();
        center->m_money_effect = money->Handle();
        center->m_strResNameList = {kBanners[0], kBanners[1], kBanners[2], kBanners[3], kBanners[4]};
        // Show times by type: 2 seconds for type 0, zero for type 1 and 5 seconds for type 2.
        // Types 3 and 4 have no entry, and a test below relies on that gap.
        center->m_fEffectShowTime = {2.0f, 0.0f, 5.0f};
        // Flight targets by money type. Silver lands at the second one, (-50, 60), and with two
        // entries type 2 is already out of range.
        center->m_vecMoneyEffect = {platform::Vector3{100.0f, 200.0f, 0.0f}, platform::Vector3{-50.0f, 60.0f, 0.0f}};
        // Starting comes last, when the fields are filled in. From here on the tests reach the
        // component through Inst().
        platform::BehaviourLoop::StartAll(*root);
    }

    UIEffectCtrl* AddEffect(const std::string& name, const std::string& resName) {
        auto obj = GameObject::Create(name);
        obj->transform().SetParent(&root->transform());
        auto& effect = obj->AddComponent<UIEffectCtrl>();
        effect.tex = obj;
        effect.strResName = resName;
        // The controls start disabled, so an effect plays only when the code under test turns it
        // on.
        effect.enabled = false;
        return &effect;
    }
    // Runs one frame of 0.1 seconds and then delivers what it requested, so an effect begun in
    // that frame is already playing on return.
    void NextFrame() {
        Frame(*root, 0.1f);
        Arrive();
    }
    // Returns a copy, the queue as it stands at the call. It reads through Inst(), so it must not
    // be called once root is gone.
    static std::vector<int32_t> Queue() { return CenterEffectUI::Inst()->m_listRes; }

    std::shared_ptr<GameObject> root;
    UIEffectCtrl* banner = nullptr;
    UIEffectCtrl* money = nullptr;
    platform::TweenPosition* moneyTween = nullptr;
    CenterEffectUI* center = nullptr;
};

TEST_F(EffectBannerTest, TypesOutsideTheBannersOrWithoutAResourceAreNotQueued) {
    ASSERT_EQ(CenterEffectUI::Inst(), center);
    // Hidden first, so the test can see that refused types leave the banner object alone and a
    // queued one shows it.
    banner->gameObject().SetActive(false);
    CenterEffectUI::ShowEffect(5);
    CenterEffectUI::ShowEffect(-1);
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(banner->gameObject().activeSelf());

    // Type 3 now has an empty name, and type 4 falls outside the list once it is cut to two
    // entries. Neither may be queued.
    center->m_strResNameList[3].clear();
    CenterEffectUI::ShowEffect(3);
    center->m_strResNameList.resize(2);
    CenterEffectUI::ShowEffect(4);
    EXPECT_TRUE(Queue().empty());

    CenterEffectUI::ShowEffect(1);
    EXPECT_EQ(Queue(), std::vector<int32_t>{1});
    EXPECT_TRUE(banner->gameObject().activeSelf()) << "queueing shows the banner object";
}

TEST_F(EffectBannerTest, OneBannerIsHandedOnPerFrameAndTheLevelUpDropsTheRest) {
    CenterEffectUI::ShowEffect(2);
    CenterEffectUI::ShowEffect(0);
    CenterEffectUI::ShowEffect(1);

    // The queue runs first in, first out: type 2 goes first with its 5 seconds, while 0 and 1
    // wait.
    NextFrame();
    EXPECT_EQ(banner->strResName, "fx_ui_herostar");
    EXPECT_EQ(banner->fLifeTime, 5.0f);
    EXPECT_TRUE(banner->IsPlaying());
    EXPECT_EQ(Queue(), (std::vector<int32_t>{0, 1}));

    // When type 0 gets its turn it empties the queue, so type 1, still waiting behind it, is lost.
    NextFrame();
    EXPECT_EQ(banner->strResName, "fx_ui_levelup");
    EXPECT_EQ(banner->fLifeTime, 2.0f);
    EXPECT_TRUE(Queue().empty()) << "type 1 is never shown";
    NextFrame();
    EXPECT_EQ(banner->strResName, "fx_ui_levelup");
    EXPECT_TRUE(CenterEffectUI::IsShowCenterEffect());
}

TEST_F(EffectBannerTest, TheSameTypeTwiceDoesNotRestartThePlayingBanner) {
    CenterEffectUI::ShowEffect(2);
    CenterEffectUI::ShowEffect(2);
    NextFrame();
    // The effect object's address is the test for a restart: the second entry is consumed, but the
    // object stays the same.
    GameObject* playing = banner->m_UIEffect.get();
    ASSERT_NE(playing, nullptr);
    NextFrame();
    EXPECT_EQ(banner->m_UIEffect.get(), playing);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(EffectBannerTest, ATypeWithoutAShowTimeOrWithZeroPlaysThreeSeconds) {
    // Type 1 has a show time of zero and type 3 lies past the three entries. Both fall back to 3
    // seconds.
    for (int32_t type : {1, 3}) {
        CenterEffectUI::ShowEffect(type);
        NextFrame();
        EXPECT_EQ(banner->fLifeTime, 3.0f) << type;
    }
}

TEST_F(EffectBannerTest, ClearingDropsTheQueueAndTheBannerWithItsName) {
    CenterEffectUI::ShowEffect(1);
    NextFrame();
    // No frame follows this call, so clearing has both a playing banner and a waiting entry to
    // remove.
    CenterEffectUI::ShowEffect(3);
    CenterEffectUI::ClearCenterEffect();
    EXPECT_TRUE(Queue().empty());
    EXPECT_FALSE(banner->IsPlaying());
    EXPECT_EQ(banner->strResName, "");
    EXPECT_FALSE(CenterEffectUI::IsShowCenterEffect());
}

TEST_F(EffectBannerTest, TheMoneyFliesFromTheLowerLeftCornerInWholeHalvesAndLandsOnce) {
    // Odd sizes bring out the rounding: 721 / 2 gives 360 and 1281 / 2 gives 640 in whole numbers,
    // so the corner is (-360, -640) and not (-360.5, -640.5).
    platform::Screen::width = 721;
    platform::Screen::height = 1281;
    CenterEffectUI::ShowMoneyEffect(e_Effect_Silver);
    EXPECT_EQ(center->m_CurType, e_Effect_Max) << "nothing flies without a main role";

    // The tables and data blocks are set up before the main role is made, and from then on money
    // can fly.
    AllTableDefines::RegisteAllTables();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    CenterEffectUI::ShowMoneyEffect(2);
    EXPECT_EQ(center->m_CurType, e_Effect_Max);

    CenterEffectUI::ShowMoneyEffect(e_Effect_Silver);
    // Called twice on purpose: the second call must leave one finish handler, or a landing would
    // be handled twice.
    CenterEffectUI::ShowMoneyEffect(e_Effect_Silver);
    const platform::Vector3 start = money->gameObject().transform().position;
    EXPECT_EQ(start.x, -360.0f);
    EXPECT_EQ(start.y, -640.0f);
    EXPECT_EQ(start.z, 0.0f);
    EXPECT_EQ(moneyTween->from.x, -360.0f);
    EXPECT_EQ(moneyTween->to.x, -50.0f);
    EXPECT_EQ(moneyTween->onFinished.size(), 1u) << "the finish handler is replaced, not stacked";
    EXPECT_EQ(center->m_CurType, e_Effect_Silver);
    EXPECT_TRUE(money->IsEnabled());
    Arrive();
    EXPECT_TRUE(money->IsPlaying());

    // Halfway through the fixture tween's one-second flight, halfway to the
    // counter.
    for (int i = 0; i < 5; ++i) NextFrame();
    // Five frames of 0.1 seconds cover half of the way from -360 to -50, which is 310 long: -360 +
    // 155 = -205.
    EXPECT_NEAR(money->gameObject().transform().position.x, -205.0f, 0.01f);
    EXPECT_TRUE(money->gameObject().activeSelf());
    // The second half should take five frames. A sixth is allowed because sums of 0.1 are not
    // exact in floating point.
    for (int i = 0; i < 6 && money->gameObject().activeSelf(); ++i) NextFrame();
    EXPECT_FALSE(money->gameObject().activeSelf()) << "landed";
    EXPECT_FALSE(money->IsPlaying());
    EXPECT_EQ(moneyTween->tweenFactor, 0.0f);
    EXPECT_EQ(money->gameObject().transform().position.x, -360.0f) << "back at its start for the next flight";
    // The main player is static and would outlive this test, so it is dropped here.
    GameMain::m_GameMainPlayer.reset();
}

TEST_F(EffectBannerTest, AHeroLevelUpUnderTheMainScreenQueuesThePlayerLevelUpBanner) {
    AllTableDefines::RegisteAllTables();
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    RegisterGameWindows();
    UiDriver driver;
    driver.StartUI();
    const auto screen = Window<GameMainLogic>();
    ASSERT_NE(screen, nullptr);
    // The level-up is to happen under the main screen, so the window is made visible before any
    // experience is added.
    screen->SetRootVisible(true);
    const auto load = [](eAllTables id, const TableText& text) {
        CsvExWrapper* table = CsvManager::GetInstance().GetOrCreateGetCsv(id);
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    };
    // Level 2 asks for 100 and level 3 for 150, so the 120 added below is enough for one level but
    // not for two.
    load(eTable_Exp_Hero, TableText(5).Row({{0, "2"}, {1, "100"}}).Row({{0, "3"}, {1, "150"}}));
    load(eTable_Quality, TableText(16).Row({{0, "1"}, {2, "10"}}));
    load(eTable_Hero, TableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}}));
    // Both units are built from hero 12 and differ only in their onlyID and level.
    const auto unit = [](int64_t onlyID, int32_t level) {
        auto record = test::HeroRecord(onlyID, 12, eHS_Fight);
        record.ustLevel = static_cast<uint16_t>(level);
        return test::AddServerHero(record);
    };
    // The main hero is unit 1, but the experience goes to unit 2, so the banner is queued for a
    // hero who is not the main one.
    unit(1, 5)->IsMainHero(true);
    unit(2, 1);
    ASSERT_TRUE(GameHeroMgr::GetInstance().AddExp(2, 120, false));
    EXPECT_EQ(Queue(), std::vector<int32_t>{e_effect_PlayerLevelUp});
    GameMain::m_GameMainPlayer.reset();
}

TEST_F(EffectBannerTest, TheNpcSelectionNameComesFromTheStartedComponent) {
    center->m_strNpcSelEffName = "eff_npcsel";
    EXPECT_EQ(CenterEffectUI::GetNpcSelEffName(), "eff_npcsel");
    // Dropping root destroys the component, so the static calls below must cope with a null
    // Inst(): the name is empty, and ShowEffect() does nothing.
    root.reset();
    EXPECT_EQ(CenterEffectUI::Inst(), nullptr);
    EXPECT_EQ(CenterEffectUI::GetNpcSelEffName(), "");
    CenterEffectUI::ShowEffect(1);
    EXPECT_FALSE(CenterEffectUI::IsShowCenterEffect());
}

// A stake model with its standing and fighting effects.
class EffectStakeTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        Index("fx_stake_stand", 1);
        Index("fx_stake_fight", 2);
        stake = GameObject::Create("Stake");
        stand = Child("Stand", "fx_stake_stand");
        fight = Child("Fight", "fx_stake_fight");
        auto& ctrl = stake->AddComponent<WoodEffCtrl>();
        // The controller gets weak references, so it does not keep the two effect objects alive
        // itself.
        ctrl.m_StandObj = stand->gameObject().weak_from_this();
        ctrl.m_FightObj = fight->gameObject().weak_from_this();
        wood = &ctrl;
    }
    UIEffectCtrl* Child(const std::string& name, const std::string& resName) {
        auto obj = GameObject::Create(name);
        obj->transform().SetParent(&stake->transform());
        auto& effect = obj->AddComponent<UIEffectCtrl>();
        effect.tex = obj;
        effect.strResName = resName;
        effect.enabled = false;
        return &effect;
    }
    std::shared_ptr<GameObject> stake;
    UIEffectCtrl* stand = nullptr;
    UIEffectCtrl* fight = nullptr;
    WoodEffCtrl* wood = nullptr;
};

TEST_F(EffectStakeTest, FightingTwiceRestartsTheFightingEffectOnlyTheFirstTime) {
    // False asks for the standing effect and true for the fighting one. Starting one stops the
    // other, so the two never play together here.
    wood->SetShowEff(false);
    Arrive();
    ASSERT_TRUE(stand->IsPlaying());
    EXPECT_TRUE(wood->IsStandEff());
    EXPECT_FALSE(wood->IsFightEff());

    wood->SetShowEff(true);
    Arrive();
    EXPECT_FALSE(stand->IsPlaying());
    ASSERT_TRUE(fight->IsPlaying());
    GameObject* first = fight->m_UIEffect.get();
    // Asking again for the effect that is already playing must keep the same effect object, which
    // the comparison of addresses checks.
    wood->SetShowEff(true);
    Arrive();
    EXPECT_EQ(fight->m_UIEffect.get(), first) << "a playing effect goes on";
    EXPECT_TRUE(wood->IsFightEff());
    EXPECT_FALSE(wood->IsStandEff());
}

TEST_F(EffectStakeTest, TheHeroUnitOnTheStakeDrivesItsEffects) {
    // The unit is built on the fixture's stake, so its IsStrain() calls have to reach the
    // WoodEffCtrl there: true starts the fighting effect, and false goes back to the standing one.
    CHeroMonster unit(1, 7, 100, stake);
    unit.IsStrain(true);
    Arrive();
    EXPECT_TRUE(fight->IsPlaying());
    EXPECT_FALSE(stand->IsEnabled());
    unit.IsStrain(false);
    Arrive();
    EXPECT_TRUE(stand->IsPlaying());
    EXPECT_FALSE(fight->IsPlaying());
}

}  // namespace
}  // namespace tolvane::test
