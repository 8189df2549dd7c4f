#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>

#include "frame/GameLaunch.h"
#include "platform/UIWidgets.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UIGameMainUI.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// A UI manager whose resources carry a root object named after them, as a
// "ui_" sub-window bundle does; a name listed in empty loads without one.
class SubWindowManager : public ResourceManager {
public:
    SubWindowManager() : ResourceManager(eRT_UI) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<Resource>(resInfo);
        if (!empty.contains(resInfo->strName)) {
            auto root = GameObject::Create(assetNames.contains(resInfo->strName) ? assetNames[resInfo->strName]
                                                                                 : AssetName(resInfo->strName));
            root->transform().position = platform::Vector3{5.0f, 6.0f, 0.0f};
            res->m_LoadedAsset = root;
        }
        return res;
    }
    // The index holds lower-case names; the asset keeps the window's own
    // case: "ui_bull" carries "ui_Bull".
    static std::string AssetName(std::string indexName) {
        if (indexName.size() > 3)
            indexName[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(indexName[3])));
        return indexName;
    }
    std::map<std::string, std::string> assetNames;
    std::set<std::string> empty;
};

// Children named after windows are hidden again by the window table that
// the report makes, so the tests that watch activation use other names.
//
// The main UI root with ten empty regions under it, the resource index and
// the held downloads; the regions get their children per test.
class RegionLoadingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::SetPersistentDataPath(folder.Path());
        fetcher = std::make_shared<HeldFetcher>();
        ResourceFetcher::Install(fetcher);
        manager = std::make_shared<SubWindowManager>();
        ResourceManagerFactory::RegManager(eRT_UI, manager);
        mainUI = GameObject::Create("ui_game_main(Clone)");
        platform::SceneObjects::Add(mainUI);
        view = &mainUI->AddComponent<UIGameMainUI>();
        for (CustomUIMain* region : view->Regions()) {
            region->m_ParentObj = GameObject::Create("Region");
            region->m_ParentObj->transform().SetParent(&mainUI->transform());
        }
        GameLaunch::UILoadStep = 0;
    }
    void TearDown() override {
        UiTest::TearDown();
        GlobleConfig::ResetToDefaults();
    }

    void Index(const std::string& name) { ResInfosResource::AddDependResInfo(MakeEntry(0, name, eRT_UI)); }
    static CustomUIObject Templated(const std::string& name) {
        auto prefab = GameObject::Create(name + "Prefab");
        prefab->transform().position = platform::Vector3{1.0f, 2.0f, 3.0f};
        return {prefab, name};
    }
    // Downloads are offered, arrive (or fail) and their callbacks run.
    void Arrive(bool ok = true) {
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        while (!fetcher->pending.empty())
            fetcher->Complete(ok ? std::vector<uint8_t>{1, 2, 3} : std::vector<uint8_t>{});
        ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
        ResourceManagerFactory::AfterResLoadeAsyc();
    }
    std::shared_ptr<GameObject> Child(CustomUIMain& region, const std::string& name) {
        auto* t = region.m_ParentObj->transform().Find(name);
        return t ? t->gameObject().shared_from_this() : nullptr;
    }
    bool Reported() const { return GameLaunch::UILoadStep == 2; }
    void NextFrame() {
        frameTime += 0.1;
        platform::RoutineScheduler::GetInstance().Tick(frameTime);
    }
    double frameTime = 0.0;

    TempFolder folder{"tolvane-ui-regions"};
    std::shared_ptr<HeldFetcher> fetcher;
    std::shared_ptr<SubWindowManager> manager;
    std::shared_ptr<GameObject> mainUI;
    UIGameMainUI* view = nullptr;
};

TEST_F(RegionLoadingTest, LoadedChildrenWaitForTheLastAndActivateTogetherWithOneReport) {
    Index("ui_chatpanel");
    Index("ui_mailbox");
    view->m_ModuleUI.m_ChildUI = {Templated("Help"), {nullptr, "Chatpanel"}};
    view->m_TopUI.m_ChildUI = {{nullptr, "Mailbox"}};
    view->Awake();

    auto help = Child(view->m_ModuleUI, "Help");
    ASSERT_TRUE(help) << "the templated child is made at once";
    EXPECT_TRUE(help->activeSelf());
    EXPECT_EQ(help->transform().position.y, 2.0f);
    EXPECT_EQ(view->waittingLoadUIs, (std::vector<std::string>{"Chatpanel", "Mailbox"}));
    EXPECT_FALSE(Reported());

    ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
    ASSERT_EQ(fetcher->pending.size(), 2u);
    fetcher->Complete({1, 2, 3});
    ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
    auto chat = Child(view->m_ModuleUI, "Chatpanel");
    ASSERT_TRUE(chat);
    EXPECT_FALSE(chat->activeSelf()) << "waits for the other load";
    EXPECT_EQ(chat->transform().position.x, 5.0f);
    EXPECT_EQ(chat->tag, "UI/Chatpanel");
    EXPECT_FALSE(Reported());

    fetcher->Complete({1, 2, 3});
    ResourceManagerFactory::SingletonUpdate(0.0f, 0.1f);
    auto mail = Child(view->m_TopUI, "Mailbox");
    ASSERT_TRUE(mail);
    EXPECT_TRUE(chat->activeSelf());
    EXPECT_TRUE(mail->activeSelf());
    EXPECT_TRUE(view->waittingLoadUIs.empty());
    EXPECT_TRUE(Reported());
    EXPECT_TRUE(Hub().m_pAllUIDefines) << "the report made the window table";

    GameLaunch::UILoadStep = 0;
    view->ActiveAllUI();  // only the arrival that empties the queue reports; nothing else arrives
    GameLaunch::UILoadStep = 0;
    Arrive();
    EXPECT_FALSE(Reported());
}

TEST_F(RegionLoadingTest, WithNothingToLoadTheReportComesOnTheNextFrame) {
    view->m_MainUI.m_ChildUI = {Templated("GameMain")};
    view->Awake();
    EXPECT_FALSE(Reported());
    NextFrame();
    EXPECT_TRUE(Reported());
    GameLaunch::UILoadStep = 0;
    NextFrame();
    EXPECT_FALSE(Reported()) << "once";
}

TEST_F(RegionLoadingTest, AChildWithoutTemplateOrIndexEntryIsSkippedWithTheIndexLine) {
    view->m_ModuleUI.m_ChildUI = {{nullptr, "Ghost"}};
    view->Awake();
    EXPECT_TRUE(log.Contains("not found in res: ui_ghost"));
    EXPECT_TRUE(view->waittingLoadUIs.empty());
    NextFrame();
    EXPECT_TRUE(Reported());
}

TEST_F(RegionLoadingTest, ATemplateNoRegionClaimsIsLoggedAndStillLeavesTheQueue) {
    Index("ui_bull");
    manager->assetNames["ui_bull"] = "ui_Stranger";
    view->m_ModuleUI.m_ChildUI = {{nullptr, "Bull"}};
    view->Awake();
    Arrive();
    EXPECT_TRUE(log.Contains("没找到节点"));
    EXPECT_TRUE(view->waittingLoadUIs.empty());
    EXPECT_TRUE(Reported());
}

TEST_F(RegionLoadingTest, ALoadThatBringsNoObjectIsLoggedAndStillLeavesTheQueue) {
    Index("ui_bull");
    Index("ui_mailbox");
    manager->empty.insert("ui_bull");
    view->m_ModuleUI.m_ChildUI = {{nullptr, "Bull"}, {nullptr, "Mailbox"}};
    view->Awake();
    Arrive();
    EXPECT_TRUE(log.Contains("ui_bull"));
    EXPECT_FALSE(Child(view->m_ModuleUI, "Bull"));
    EXPECT_TRUE(Child(view->m_ModuleUI, "Mailbox")->activeSelf());
    EXPECT_TRUE(Reported());
}

TEST_F(RegionLoadingTest, ANameInTwoRegionsIsQueuedOnceAndFillsOnlyTheFirst) {
    Index("ui_bull");
    view->m_RightTopUI.m_ChildUI = {{nullptr, "Bull"}};
    view->m_LeftBottomUI.m_ChildUI = {{nullptr, "Bull"}};
    view->Awake();
    EXPECT_EQ(view->waittingLoadUIs, (std::vector<std::string>{"Bull"}));
    Arrive();
    EXPECT_TRUE(Child(view->m_LeftBottomUI, "Bull")) << "left bottom comes before right top";
    EXPECT_FALSE(Child(view->m_RightTopUI, "Bull"));
    EXPECT_FALSE(view->m_RightTopUI.m_ChildUI[0].ObjPrefab);
    EXPECT_TRUE(Reported());
}

TEST_F(RegionLoadingTest, TheIndexIgnoresCaseButTheAssetNameMustMatchExactly) {
    Index("ui_bull");
    manager->assetNames["ui_bull"] = "ui_bull";  // the asset's own name is lower case
    view->m_ModuleUI.m_ChildUI = {{nullptr, "Bull"}};
    view->Awake();
    EXPECT_EQ(view->waittingLoadUIs, (std::vector<std::string>{"Bull"}));
    Arrive();
    EXPECT_TRUE(log.Contains("没找到节点"));
    EXPECT_FALSE(Child(view->m_ModuleUI, "Bull"));
}

TEST_F(RegionLoadingTest, ASubWindowGetsItsDeclaredWidgets) {
    UILayouts::Declare({"Bull", {{"Title", UIWidgetKind::Label, "", "bull.title"}}});
    Index("ui_bull");
    view->m_ModuleUI.m_ChildUI = {{nullptr, "Bull"}};
    view->Awake();
    Arrive();
    auto bull = Child(view->m_ModuleUI, "Bull");
    ASSERT_TRUE(bull);
    auto* title = bull->transform().Find("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->gameObject().GetComponent<platform::UILabel>()->text, "bull.title");
    EXPECT_EQ(title->gameObject().tag, "UI/Bull");
}

TEST_F(RegionLoadingTest, ANewFightRoutineReplacesTheHeldOne) {
    view->Awake();
    int firstRuns = 0;
    int secondRuns = 0;
    auto loop = [](int* runs) -> platform::Routine {
        for (;;) {
            ++*runs;
            co_await platform::NextFrame{};
        }
    };
    view->CreateFightCoroutine(loop(&firstRuns));
    view->CreateFightCoroutine(loop(&secondRuns));
    platform::RoutineScheduler::GetInstance().Tick(1.0);
    EXPECT_EQ(firstRuns, 1) << "stopped before it was resumed";
    EXPECT_EQ(secondRuns, 2);
    view->StopFightCoroutine();
    platform::RoutineScheduler::GetInstance().Tick(2.0);
    EXPECT_EQ(secondRuns, 2);
    EXPECT_FALSE(view->HasFightCoroutine());
}

}  // namespace
}  // namespace tolvane::test
