#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scripted/SceneAnimCmd.h"
#include "scripted/SceneAnimCmdLogic.h"
#include "scripted/SceneAnimationLogicInterface.h"
#include "tables/CEffectTable.h"
#include "testsupport/EntityTestKit.h"
#include "testsupport/SparseTableText.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

// The effect commands over the game's effect registry: effect 7 has a row
// and a model.
class SceneEffectHandlesTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        const std::string model = std::to_string(AddModel("fx_flare", eRT_Effect));
        using enum CEffectTable::eEffectCSV_Enum;
        ASSERT_NE(test::LoadRegistered<CEffectTable>(
                      test::SparseTableText(eEff_moodsoundid + 1).Row({{eEff_ID, "7"}, {eEff_ResID, model}})),
                  nullptr);
        SceneAnimCmdLogic::Install(std::make_shared<SceneAnimationLogicInterface>());
    }
};

TEST_F(SceneEffectHandlesTest, ACommandTakesAwayExactlyTheEffectsItMade) {
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    SceneAnimCmd_CreateSceneEffect flare;
    flare.m_nEffectID = 7;
    flare.m_vDisplayPos = {2.0f, 0.0f, 3.0f};
    flare.Run();
    flare.Run();  // a command run twice made two effects
    ASSERT_EQ(effects.Count(), 2);
    std::vector<uint32_t> made;
    for (uint32_t uHandle = 1; uHandle < 4096; ++uHandle)
        if (effects.GetEffect(uHandle)) made.push_back(uHandle);
    ASSERT_EQ(made.size(), 2u);
    // An effect of another maker whose handle happens to be the table id
    // stays.
    EXPECT_EQ(std::count(made.begin(), made.end(), 7u), 0);
    auto other = std::make_shared<EffectObject>(7, std::make_shared<EffectData>(), 0.0f);
    ASSERT_TRUE(effects.AddEffect(7, other));
    flare.Skip();
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    for (uint32_t uHandle : made) EXPECT_EQ(effects.GetEffect(uHandle), nullptr) << uHandle;
    EXPECT_EQ(effects.GetEffect(7), other);
    // An effect that took one of the old handles since is not the command's.
    auto later = std::make_shared<EffectObject>(7, std::make_shared<EffectData>(), 0.0f);
    ASSERT_TRUE(effects.AddEffect(made.front(), later));
    flare.Skip();
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(effects.GetEffect(made.front()), later) << "a second skip has nothing left to take away";
}

}  // namespace
}  // namespace tolvane
