/*
 * Runs the background downloader on a two-scene list, one simulated second at a time, with hooks
 * standing in for game state, network and map names. LoadXML fills the list, Second drives the
 * timer and the requests, and files that arrive are recorded in DownLoadFileList. A scene leaves
 * the list once all its files are recorded there, whether they were fetched or entered by hand.
 */
#include <string>
#include <vector>

#include "resources/BackDownLoadMgr.h"
#include "resources/DownLoadFileList.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

// Files are known by their lower-case base name, so MDL_T2.kestra is mdl_t2. The elements other
// and skip are passed over, which leaves two scenes with three files.
const char* const kList = R"(<root>
  <scene name="town"><file path="Scene/Town/mdl_t1.kestra"/><file path="scene/town/MDL_T2.kestra"/></scene>
  <other/>
  <scene name="cave"><file path="scene/cave/mdl_c1.kestra"/><skip path="x"/></scene>
</root>)";

class BackDownLoadMgrTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceManagerFactory::InstallFrameTicks();
        ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<PlainManager>());
        GlobleConfig_IP::m_bUseDownloadScene = true;
        ResourceHooks::Get().IsGameReady = [] { return true; };
        // Reads the member at each call, so a test can change the network halfway through.
        ResourceHooks::Get().InWifi = [this] { return wifi; };
        // Map 7 gives "Town" while the list says "town", so scenes have to match without regard to
        // case. Other maps have no scene.
        ResourceHooks::Get().SceneNameOfMap = [](int32_t id) { return id == 7 ? std::string("Town") : std::string(); };
        for (const char* name : {"mdl_t1", "mdl_t2", "mdl_c1"}) {
            auto info = MakeEntry(0, name);
            info->iSize = 2048;
            ResInfosResource::AddDependResInfo(info);
        }
    }
    // One second of play: the frame ticks and the background step.
    void Second() {
        clock.Step(1.0f);
        auto& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(0, 1.0f);
        registry.SingletonsUpdate(0, 1.0f);
        // Runs after the update, so a request made here is offered no sooner than the next frame's
        // update.
        BackDownLoadMgr::Instance().CheckBackDownLoad(1.0f);
        registry.SingletonAfterUpdate(0, 1.0f);
    }
    bool wifi = false;
};

TEST_F(BackDownLoadMgrTest, NothingIsFetchedOffWifiAndOneFileEveryTenSecondsOnWifi) {
    auto& mgr = BackDownLoadMgr::Instance();
    mgr.LoadXML(kList);
    ASSERT_EQ(mgr.GetBackDownloadFileList().Count(), 2);

    for (int i = 0; i < 30; ++i) Second();
    EXPECT_EQ(fetcher->offers, 0);
    EXPECT_FLOAT_EQ(mgr.m_fCheckBackDownLoadTime, 0.0f) << "the timer does not run off a local network";

    wifi = true;
    std::vector<int> offeredAt;
    // Each round takes eleven seconds: requested at 10, offered at 11, delivered at 12, when the
    // count starts again and reaches ten at 21, for an offer at 22.
    for (int second = 1; second <= 35; ++second) {
        const int before = fetcher->offers;
        Second();
        if (fetcher->offers > before) offeredAt.push_back(second);
        while (!fetcher->pending.empty()) fetcher->Complete({9});  // arrives within the second
    }
    // The request made at the tenth second is offered in the next frame's
    // update; its answer comes one second later, and only then does the next
    // ten-second wait begin.
    EXPECT_EQ(offeredAt, (std::vector<int>{11, 22, 33}));
    EXPECT_TRUE(DownLoadFileList::Instance().HasFile("mdl_t1"));
    EXPECT_TRUE(DownLoadFileList::Instance().HasFile("mdl_t2"));
    EXPECT_TRUE(DownLoadFileList::Instance().HasFile("mdl_c1"));
    EXPECT_EQ(mgr.GetBackDownloadFileList().Count(), 0);
    const auto info = ResInfosResource::GetResInfo("mdl_t1", false);
    EXPECT_TRUE(info->bOnlyDownload);
    EXPECT_EQ(info->nCacheflags, 2u);
}

TEST_F(BackDownLoadMgrTest, DisabledScenesReadNothingAndEnteringAMapRecordsItsPendingFiles) {
    GlobleConfig_IP::m_bUseDownloadScene = false;
    BackDownLoadMgr::Instance().LoadXML(kList);
    EXPECT_EQ(BackDownLoadMgr::Instance().GetBackDownloadFileList().Count(), 0);

    // The read that was refused leaves nothing behind; the same text can be loaded once the switch
    // is on.
    GlobleConfig_IP::m_bUseDownloadScene = true;
    auto& mgr = BackDownLoadMgr::Instance();
    // Recorded before the list is read: mdl_c1 is the only file of cave, so that scene is dropped.
    DownLoadFileList::Instance().AddFile("mdl_c1");
    mgr.LoadXML(kList);
    EXPECT_EQ(mgr.GetBackDownloadFileList().Count(), 1) << "a scene whose files are all recorded is dropped";
    // Starts at -1 to show that the length is written even when the answer is no.
    int32_t length = -1;
    EXPECT_FALSE(mgr.IsNeedDownLoad(8, length));
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(mgr.IsNeedDownLoad(7, length));
    // Two files of 2048 bytes each are pending for town. Asking changes nothing, so the call below
    // still finds them.
    EXPECT_EQ(length, 4096);
    // Unlike the question above, this records the scene's files at once, without a fetch, and
    // takes the scene off the list.
    EXPECT_TRUE(mgr.CheckNeedDownLoad(7));
    EXPECT_TRUE(DownLoadFileList::Instance().HasFile("mdl_t2"));
    EXPECT_EQ(mgr.GetBackDownloadFileList().Count(), 0);
    EXPECT_FALSE(mgr.CheckNeedDownLoad(8));
}

}  // namespace
}  // namespace tolvane::test
