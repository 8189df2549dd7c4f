#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CutSceneFixture.h"
#include "character/LogicCommon.h"
#include "features/activities/GameQuestMgr.h"
#include "platform/UITweenPosition.h"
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

// A volume in the scene and the sample package's road cut with its
// on-screen parts as the pack carries them: the skip button, the two bars,
// the portrait and the dialogue label.
class TLColliderTest : public test::CutSceneTest {
protected:
    static inline const std::string kRoadCut = "CutScene_2_BanditRoad";

    void SetUp() override {
        CutSceneTest::SetUp();
        LoadSamplePack();
        volumeObject = platform::GameObject::Create("CutVolume");
        volume = &volumeObject->AddComponent<TLCollider>();
        volume->m_strCutPlay = kRoadCut;
        volume->m_lstCutNextTime = {{-1, 0.5}, {0, 1.5}};
    }
    // A frame of the cut and of the volume.
    void Tick(float fSeconds) {
        Frame(fSeconds);
        platform::BehaviourLoop::Tick(*volumeObject, fSeconds);
    }
    // The cut copy's part of that name, wherever it sits in the copy.
    std::shared_ptr<platform::GameObject> Part(const std::string& strName) const {
        const auto copy = Cuts().CutCopy(kRoadCut);
        std::shared_ptr<platform::GameObject> part;
        if (copy)
            copy->ForEachInHierarchy([&part, &strName](platform::GameObject& obj) {
                if (!part && obj.name == strName) part = obj.shared_from_this();
            });
        return part;
    }

    std::shared_ptr<platform::GameObject> volumeObject;
    TLCollider* volume = nullptr;
};

TEST_F(TLColliderTest, EnteringPlaysTheCutOnceAndAfterItWasSeenNothing) {
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    Tick(0.02f);
    EXPECT_TRUE(Cuts().IsPlaying(kRoadCut));
    ASSERT_TRUE(Cuts().DestroyCut(kRoadCut));
    EXPECT_EQ(Seen(), Names{kRoadCut});
    volume->OnTriggerEnter(*walker);
    EXPECT_FALSE(Cuts().CutLoaded(kRoadCut)) << "seen: the second entry does nothing";
}

TEST_F(TLColliderTest, OnceTheGuideHasBegunEnteringOnlyMarksTheCutSeen) {
    CommonXML::Instance().m_nGuildQuestID = 4;
    GameQuestMgr::GetInstance().SetQuestCount(4, 3, false);
    ASSERT_EQ(GameQuestMgr::GetInstance().GetQuestCount(4, eQT_quest), 3);
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    EXPECT_FALSE(Cuts().CutLoaded(kRoadCut));
    EXPECT_EQ(Seen(), Names{kRoadCut});
}

// Unskipped, the pack's dialogue label types its line out a character at a
// time over its background, and keeps the whole line once it is out.
TEST_F(TLColliderTest, TheDialogueLineTypesOutUnskipped) {
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    const std::string line = "前面有山贼，小心！";
    std::vector<std::string> shown;
    for (int32_t i = 0; i < 30; ++i) {  // 1.5 s of the cut's 2 s line
        Tick(0.05f);
        const auto label = Part("Label0");
        ASSERT_NE(label, nullptr);
        const std::string& text = label->GetComponent<platform::UILabel>()->text;
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_GE(shown.size(), 5u) << "it typed in steps";
    for (const std::string& step : shown) EXPECT_EQ(line.compare(0, step.size(), step), 0) << step;
    EXPECT_EQ(shown.back(), line);
    EXPECT_TRUE(Part("Sprite_DialogBg")->activeSelf());
}

TEST_F(TLColliderTest, TheSkipButtonJumpsToTheNextPointAndCompletesTheLabelsText) {
    LogicCommon::Instance().m_bNeedCheckBtnPos = true;
    auto walker = platform::GameObject::Create("walker");
    volume->OnTriggerEnter(*walker);
    Tick(0.02f);
    Tick(0.02f);
    ASSERT_TRUE(volume->m_bIsRegisterBtn);
    EXPECT_EQ(volume->IconRole()->GetComponent<platform::UISprite>()->spriteName, "hero0000") << "no main hero";
    EXPECT_TRUE(Part("SpriteTop")->GetComponent<platform::TweenPosition>()->enabled) << "the bars slide in";
    EXPECT_TRUE(Part("SpriteBottom")->GetComponent<platform::TweenPosition>()->enabled);
    // The dialogue track gave the label its line, and the label's own
    // typewriter, woken with its panel a frame later, types it out.
    Tick(0.02f);
    auto label = Part("Label0");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Part("Sprite_DialogBg")->activeSelf()) << "its background shows while the line plays";
    auto* typing = label->GetComponent<UITypewriterEffect>();
    ASSERT_NE(typing, nullptr) << "the pack's label carries its typewriter";
    UITypewriterEffect& writer = *typing;
    EXPECT_EQ(writer.mText, "前面有山贼，小心！") << "it took the line the track wrote";
    const std::string& shown = label->GetComponent<platform::UILabel>()->text;
    EXPECT_LT(shown.size(), writer.mText.size()) << "the line is still typing";
    EXPECT_EQ(writer.mText.compare(0, shown.size(), shown), 0) << "the typed part is the line's start";

    platform::PlayableDirector* player = test::CutSceneTest::Player(kRoadCut);
    ASSERT_NE(player, nullptr);
    const auto button = volume->JumpButton();
    ASSERT_NE(button, nullptr);
    player->time = 0.2;
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 0.5);
    EXPECT_FALSE(writer.ended()) << "the jump to 0.5 names no label";
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 1.5);
    EXPECT_TRUE(writer.ended());
    EXPECT_EQ(label->GetComponent<platform::UILabel>()->text, "前面有山贼，小心！");
    player->time = 1.8;
    UIMessageManager::GetInstance().OnClick(*button);
    EXPECT_DOUBLE_EQ(player->time, 1.8) << "no point after 1.8 s";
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
    const float fAt = before->transform().position.x;
    ASSERT_NE(fAt, 0.0f) << "the pack places the button off the middle";
    Tick(0.02f);
    ASSERT_EQ(volume->JumpButton(), before);
    EXPECT_FALSE(before->activeSelf());
    EXPECT_FLOAT_EQ(before->transform().position.x, -fAt);
    EXPECT_FALSE(volume->m_bIsRegisterBtn);
    Tick(0.02f);
    EXPECT_FLOAT_EQ(before->transform().position.x, -fAt) << "mirrored once";
    EXPECT_EQ(volume->IconRole()->GetComponent<platform::UISprite>()->spriteName, "head_12");
}

}  // namespace
}  // namespace tolvane
