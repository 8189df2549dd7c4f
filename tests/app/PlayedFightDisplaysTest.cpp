// What the player reads over the creatures and on the result window of the
// played fight: the in-process client against the loopback server, started
// as its start-up does, nothing built by the test. Every reading goes
// through the UI driver: the bandit's name plate and HP bar over it in the
// world and in the fight, the NPCs' names, the result window's hero and
// reward cells as the server's result filled them. The road's log has no
// widget a view looked up and the client's templates lack.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoopbackWorldScript.h"
#include "core/GameState.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CMonster.h"
#include "creatures/CNpc.h"
#include "frame/GameMain.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/UiDriver.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The name plate of a creature as drawn: the label named after the creature
// in its display, and the display's HP bar.
struct Plate {
    std::string name;
    float fHp = -1.0f;
    bool bHpShown = false;
};

std::optional<Plate> ReadPlate(UiDriver& driver, const CBiology& creature) {
    const auto& hud = creature.GetCreatureTitleModule();
    if (!hud || !hud->m_RootObj || !hud->m_RootObj->activeInHierarchy()) return std::nullopt;
    const std::string display = hud->m_RootObj->name;
    Plate plate;
    if (driver.IsActive(display + "/" + creature.GetName()))
        plate.name = driver.LabelText(display + "/" + creature.GetName());
    plate.fHp = driver.SliderValue(display + "/HpBar");
    plate.bHpShown = driver.IsActive(display + "/StatePanel");
    return plate;
}

// One played fight, watched frame by frame.
struct FightWatch {
    bool bNameInWorld = false;      // the bandits' chief's name over it on the field map
    bool bNameInFight = false;      // the bandit's name over it in the fight
    std::vector<float> lstFightHp;  // its HP bar in the fight, each change
    bool bHpShownInFight = false;
    // The NPCs with a display, those whose display showed its HP bar or
    // status row (an NPC shows neither), and the names read over them.
    std::set<std::string> lstNpcPlates, lstNpcLoud, lstNpcNames;
    // The result window when its rewards came.
    std::string strHeroLevel, strHeroExp;
    float fHeroBar = -1.0f;
    bool bHeroHead = false;
    std::string strRewardIcon, strRewardFrame, strRewardCount;

    void Frame(UiDriver& driver) {
        const bool bFight = GameMain::GetInstance().GetGameState() == eGameState::eFight;
        for (const auto& entry : GameMonsterMgr::GetInstance().MonsterMgr()) {
            const CMonster* monster = entry.Value.get();
            // The field map's map point holds the bandits' chief; the fight
            // sets a bandit against the role.
            if (!monster || !monster->GetName().starts_with(bFight ? "山贼" : "山贼头目")) continue;
            const auto plate = ReadPlate(driver, *monster);
            if (!plate) continue;
            const bool bName = plate->name.find(monster->GetName()) != std::string::npos;
            (bFight ? bNameInFight : bNameInWorld) |= bName;
            if (!bFight) continue;
            bHpShownInFight |= plate->bHpShown;
            if (lstFightHp.empty() || lstFightHp.back() != plate->fHp) lstFightHp.push_back(plate->fHp);
        }
        for (const auto& entry : GameNpcMgr::GetInstance().NpcMgr()) {
            const CNpc* npc = entry.Value.get();
            const auto& hud = npc ? npc->GetCreatureTitleModule() : nullptr;
            if (!hud || !hud->m_RootObj) continue;
            lstNpcPlates.insert(npc->GetName());
            const std::string display = hud->m_RootObj->name;
            if (driver.IsActive(display + "/StatePanel") || driver.IsActive(display + "/StatusFrame"))
                lstNpcLoud.insert(npc->GetName());
            const std::string name = display + "/" + npc->GetName();
            if (hud->m_RootObj->activeInHierarchy() && driver.IsActive(name))
                lstNpcNames.insert(driver.LabelText(name));
        }
    }

    void Rewards(UiDriver& driver) {
        bHeroHead = driver.IsActive("DoneBattle/HeroInfo1/Sprite_HeroHead") &&
                    !driver.SpriteName("DoneBattle/HeroInfo1/Sprite_HeroHead").empty();
        strHeroLevel = driver.LabelText("DoneBattle/HeroInfo1/Label_HeroLevel");
        if (driver.IsActive("DoneBattle/HeroInfo1/Label_HeroExp"))
            strHeroExp = driver.LabelText("DoneBattle/HeroInfo1/Label_HeroExp");
        fHeroBar = driver.SliderValue("DoneBattle/HeroInfo1/Slider_HeroExp");
        const std::string cell = "DoneBattle/Grid_RewardItem/" + std::to_string(Script::kDropItem);
        strRewardIcon = driver.SpriteName(cell + "/Item_Icon");
        strRewardFrame = driver.SpriteName(cell + "/Item_Quality");
        strRewardCount = driver.LabelText(cell + "/Label_Count");
    }
};

class PlayedFightDisplaysTest : public ::testing::Test {
protected:
    FightWatch Run() {
        FightWatch watch;
        UiDriver driver;
        Script script;
        LoopbackGameServer server;
        server.SetResponder(script.Responder());
        app::ClientOptions opt =
            LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 3000, sink);
        opt.betweenFrames = [&server] { server.CatchUp(); };
        opt.playFight = true;
        opt.stageOut = [this, &watch, &driver](const std::string& stage) {
            stages.push_back(stage);
            if (stage == "rewards") watch.Rewards(driver);
        };
        opt.afterFrame = [&watch, &driver] {
            watch.Frame(driver);
            return false;
        };
        EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
        return watch;
    }

    TempFolder data{"tolvane-fight-displays"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
};

TEST_F(PlayedFightDisplaysTest, TheFightShowsItsPlatesAndTheResultItsCellsWithNoWidgetMissing) {
    const FightWatch watch = Run();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "back in the world") << sink->Text();

    EXPECT_TRUE(watch.bNameInWorld) << "the bandit's name over it on the field map";
    EXPECT_TRUE(watch.bNameInFight) << "and in the fight";
    EXPECT_TRUE(watch.bHpShownInFight) << "its HP bar over it in the fight";
    ASSERT_GE(watch.lstFightHp.size(), 2u) << "the bar moves with the hits";
    EXPECT_FLOAT_EQ(watch.lstFightHp.front(), 1.0f) << "full before the first hit";
    EXPECT_TRUE(std::is_sorted(watch.lstFightHp.rbegin(), watch.lstFightHp.rend())) << "and only falls";
    EXPECT_LT(watch.lstFightHp.back(), 1.0f);

    // The road's NPCs: the field map's transport point, whose name stays
    // hidden, and the herbalist beside the road, whose name shows over it.
    EXPECT_EQ(watch.lstNpcPlates, (std::set<std::string>{"传送点", "药农"}));
    EXPECT_EQ(watch.lstNpcNames, std::set<std::string>{"[ffffff]药农[-]"}) << "in white";
    EXPECT_TRUE(watch.lstNpcLoud.empty());

    EXPECT_TRUE(watch.bHeroHead) << "the hero cell shows the unit's head";
    EXPECT_FALSE(watch.strHeroLevel.empty());
    EXPECT_NE(watch.strHeroLevel, "0");
    EXPECT_FALSE(watch.strHeroExp.empty()) << "the experience the server's result gave";
    EXPECT_GE(watch.fHeroBar, 0.0f);
    EXPECT_FALSE(watch.strRewardIcon.empty()) << "the dropped item's icon";
    EXPECT_FALSE(watch.strRewardFrame.empty()) << "in its quality frame";
    EXPECT_FALSE(watch.strRewardCount.empty()) << "with its count";

    EXPECT_EQ(sink->LinesWith("这个函数必须"), "") << "no creature runs an operation its kind lacks";
    EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "every widget the road's windows and cells look up is declared";
}

}  // namespace
}  // namespace tolvane::test
