#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutSceneFixture.h"
#include "character/LogicCommon.h"
#include "features/activities/GameQuestMgr.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "scripted/TLCollider.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "ui/UIMessageManager.h"
#include "ui/UITypewriterEffect.h"

namespace tolvane {
namespace {

using Names = std::vector<std::string>;

TEST(TLColliderJumpTest, TheNextJumpPointLiesAfterTheTimeAndAbove0) {
    TLCollider volume;
    volume.m_lstCutNextTime = {{-1, 0.0}, {2, 3.0}, {-1, -4.0}, {1, 7.5}};
    struct Case {
        double fNow;
        double fWant;  // 0: none
    };
    for (const Case c :
         {Case{2.0, 3.0}, Case{0.0, 3.0}, Case{3.0, 7.5}, Case{7.49, 7.5}, Case{8.0, 0.0}, Case{-0.5, 0.0}}) {
        SCOPED_TRACE(c.fNow);
        const auto next = volume.GetNextTime(c.fNow);
        ASSERT_EQ(next.has_value(), c.fWant > 0.0);
        if (next) {
            EXPECT_DOUBLE_EQ(next->m_fNextTime, c.fWant);
        }
    }
    volume.UpdatePlayName();
    EXPECT_EQ(volume.GetCutPlayName(), "CutScene_400_CreateRole");
}

// A volume in the scene and the role's first cut with its on-screen parts:
// the skip button, the two bars and the portrait, and two text labels.
class TLColliderTest : public test::CutSceneTest {
protected:
    void SetUp() override {
        CutSceneTest::SetUp();
        auto cut = test::CutTemplate(TLCollider::kDefaultCut, {test::EngineTrack("Cam", "CinemachineTrack", 10.0)});
        const auto part = [&](const char* name) -> platform::GameObject& {
            auto object = platform::GameObject::Create(name);
            object->tag = "CutScene";
            object->transform().SetParent(&cut->transform());
            return *object;
        };
        part("Button_JumpBtn").AddComponent<platform::UIButton>();
        part("Sprite_IconRole").AddComponent<platform::UISprite>();
        part("SpriteTop");
        part("Label0").AddComponent<platform::UILabel>();
        part("Label1").AddComponent<platform::UILabel>();
        LoadPack({cut});
        volumeObject = platform::GameObject::Create("CutVolume");
        volume = &volumeObject->AddComponent<TLCollider>();
        volume->m_lstCutNextTime = {{-1, 3.0}, {1, 7.5}};
    }
    // A frame of the cut and of the volume.
    void Tick(float fSeconds) {
        Frame(fSeconds);
        platform::BehaviourLoop::Tick(*volumeObject, fSeconds);
    }
    std::shared_ptr<platform::GameObject> Part(const std::string& strName) const {
        const auto copy = Cuts().CutCopy(TLCollider::kDefaultCut);
        platform::Transform* child = copy ? copy->transform().Find(strName) : nullptr;
        return child ? child->gameObject().shared_from_this() : nullptr;
    }

    std::shared_ptr<platform::GameObject> volumeObject;
    TLCollider* volume = nullptr;
};

TEST_F(TLColliderTest, EnteringPlaysTheCutOnceAndAfterItWasSeenNothing) {
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    EXPECT_EQ(volume->GetCutPlayName(), "CutScene_400_CreateRole") << "an empty name takes the first cut";
    Tick(0.02f);
    EXPECT_TRUE(Cuts().IsPlaying(TLCollider::kDefaultCut));
    ASSERT_TRUE(Cuts().DestroyCut(TLCollider::kDefaultCut));
    EXPECT_EQ(Seen(), Names{TLCollider::kDefaultCut});
    volume->OnTriggerEnter(*walker);
    EXPECT_FALSE(Cuts().CutLoaded(TLCollider::kDefaultCut)) << "seen: the second entry does nothing";
}

TEST_F(TLColliderTest, OnceTheGuideHasBegunEnteringOnlyMarksTheCutSeen) {
    CommonXML::Instance().m_nGuildQuestID = 4;
    GameQuestMgr::GetInstance().SetQuestCount(4, 3, false);
    ASSERT_EQ(GameQuestMgr::GetInstance().GetQuestCount(4, eQT_quest), 3);
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    EXPECT_FALSE(Cuts().CutLoaded(TLCollider::kDefaultCut));
    EXPECT_EQ(Seen(), Names{TLCollider::kDefaultCut});
}

TEST_F(TLColliderTest, TheSkipButtonJumpsToTheNextPointAndCompletesTheLabelsText) {
    LogicCommon::Instance().m_bNeedCheckBtnPos = true;
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    Tick(0.02f);
    Tick(0.02f);
    ASSERT_TRUE(volume->m_bIsRegisterBtn);
    EXPECT_EQ(volume->IconRole()->GetComponent<platform::UISprite>()->spriteName, "hero0000") << "no main hero";
    // The typewriter types label 1's line.
    auto label = Part("Label1");
    label->GetComponent<platform::UILabel>()->text = "the whole line";
    auto& writer = label->AddComponent<UITypewriterEffect>();
    writer.Awake();

    platform::PlayableDirector* player = test::CutSceneTest::Player(TLCollider::kDefaultCut);
    ASSERT_NE(player, nullptr);
    const auto button = volume->JumpButton();
    ASSERT_NE(button, nullptr);
    player->time = 2.0;
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 3.0);
    EXPECT_FALSE(writer.ended()) << "the jump to 3.0 names no label";
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 7.5);
    EXPECT_TRUE(writer.ended());
    EXPECT_EQ(label->GetComponent<platform::UILabel>()->text, "the whole line");
    player->time = 8.0;
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 8.0) << "no point after 8 s";
}

TEST_F(TLColliderTest, WithoutTheButtonCheckTheSkipButtonIsFoundHiddenAndMirrored) {
    // The main hero's small icon becomes the portrait.
    using H = CHeroTable;
    Registered<CHeroTable>(test::TableText(H::eHer_IconFile + 1).Row({{H::eHer_ID, "12"}}));
    CHeroTable::Instance()->GetPair(12)->m_strSmallIconName = "head_12";
    auto hero = std::make_shared<CHero>();
    hero->ID(12);
    role->SetMainHero(hero);
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    const auto before = Part("Button_JumpBtn");
    ASSERT_NE(before, nullptr);
    before->transform().position.x = 40.0f;
    Tick(0.02f);
    ASSERT_EQ(volume->JumpButton(), before);
    EXPECT_FALSE(before->activeSelf());
    EXPECT_FLOAT_EQ(before->transform().position.x, -40.0f);
    EXPECT_FALSE(volume->m_bIsRegisterBtn);
    Tick(0.02f);
    EXPECT_FLOAT_EQ(before->transform().position.x, -40.0f) << "mirrored once";
    EXPECT_EQ(volume->IconRole()->GetComponent<platform::UISprite>()->spriteName, "head_12");
}

}  // namespace
}  // namespace tolvane
