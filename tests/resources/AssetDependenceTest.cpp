/*
 * Feeds a small dependency file to the catalogue and then steps a dependency manager and a model
 * manager by hand through a scripted fetcher. Some tests read back only what was recorded; the
 * others request a model, call Frame, answer the fetches and look at reference counts and the
 * waiting flag. A request needs one Frame to be offered and another, after its bytes arrive, to be
 * delivered. The recorded file is static state, which SetUp fills, so a test that loads a text of
 * its own has to call ResetStatics first.
 */
#include <string>
#include <vector>

#include "resources/AssetDependenceResource.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

// The first bundle and its first dependency are written with "assets" folders and mixed case to
// exercise the path rules. mdl_y and mdl_z name the same dep_c, which lets a test count references
// held on behalf of two owners.
const char* const kDependFile = R"(<ResDependence>
  <Bundle Path="Assets/Res/MDL_X.kestra">
    <Dep Path="assets/res/dep_a.kestra" FakePath="fake/a" Name="a" Size="10"/>
    <Dep Path="res/dep_b.kestra" Name="b" Size="20"/>
  </Bundle>
  <Bundle Path="res/mdl_y.kestra"><Dep Path="res/dep_c.kestra" Name="c" Size="1"/></Bundle>
  <Bundle Path="res/mdl_z.kestra"><Dep Path="res/dep_c.kestra" Name="c" Size="1"/></Bundle>
</ResDependence>)";

class AssetDependenceTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceManagerFactory::InstallFrameTicks();
        // The start-up order: dependency bundles before the models.
        depends = std::make_shared<AssetDependenceResourceManager>();
        ResourceManagerFactory::RegManager(eRT_Dependence, depends);
        models = std::make_shared<PlainManager>(eRT_Model, 30.0f);
        ResourceManagerFactory::RegManager(eRT_Model, models);
        for (const char* name : {"mdl_x", "mdl_y", "mdl_z", "mdl_free"}) {
            auto info = MakeEntry(0, name);
            ResInfosResource::AddDependResInfo(info);
        }
        AssetDependenceResource::LoadResDepend(kDependFile);
    }
    // Moves the clock first and then runs the three phases in their frame order. The time argument
    // stays 0; only the step length is handed on.
    void Frame(float seconds = 0.1f) {
        clock.Step(seconds);
        auto& registry = SingletonManager::GetInstance();
        registry.SingletonsBeforeUpdate(0, seconds);
        registry.SingletonsUpdate(0, seconds);
        registry.SingletonAfterUpdate(0, seconds);
    }
    // Null means either that the catalogue has no such entry or that the dependency manager holds
    // no resource for it. The lookup leaves the reference count alone: two model requests followed
    // by this call still read 2.
    std::shared_ptr<Resource> Dep(const std::string& name) {
        const auto info = ResInfosResource::GetResInfo(name, true);
        return info ? depends->GetResourceRef(*info) : nullptr;
    }
    // Compares by identity. False covers both a request that was not offered yet and one that was
    // already answered, so callers have to know which of the two they expect.
    bool Pending(const std::shared_ptr<Resource>& res) const {
        for (const auto& p : fetcher->pending)
            if (p.resource == res) return true;
        return false;
    }

    std::shared_ptr<AssetDependenceResourceManager> depends;
    std::shared_ptr<PlainManager> models;
};

TEST_F(AssetDependenceTest, TheFileGivesEveryDependencyACatalogueEntryUnderItsNormalisedPath) {
    // The file writes "Assets/Res/MDL_X.kestra"; the lookup uses the recorded form, lower case and
    // without "assets/".
    const auto deps = AssetDependenceResource::GetDependence("res/mdl_x.kestra");
    ASSERT_EQ(deps.size(), 2u);
    EXPECT_EQ(deps[0]->strUrl, "res/dep_a.kestra");
    // The entry is named after the file in the path, dep_a, while the record checked below keeps
    // the Name attribute, plain b for the second one. Catalogue lookups therefore need the file
    // name.
    EXPECT_EQ(deps[0]->strName, "dep_a");
    EXPECT_EQ(deps[0]->strFakeUrl, "fake/a");
    EXPECT_EQ(deps[0]->iType, eRT_Dependence);
    const auto records = AssetDependenceResource::GetRecords("res/mdl_x.kestra");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].m_strAssetName, "b");
    EXPECT_EQ(records[1].m_iSize, 20);
    ASSERT_TRUE(ResInfosResource::GetResInfo("dep_c", true));
    EXPECT_EQ(ResInfosResource::GetResInfo("dep_c", true)->iType, eRT_Dependence);

    AssetDependenceResource::LoadResDepend("<ResDependence><B Path=\"res/other\"/></ResDependence>");
    EXPECT_EQ(AssetDependenceResource::RecordedBundleCount(), 3) << "the file is read once per process";
}

// Every "assets/" of the path, in any case, is left out in one pass: what a
// removal joins is not looked at again.
TEST_F(AssetDependenceTest, TheBundlePathLosesEveryAssetsFolderInOnePass) {
    // The match is on text, not on whole folders, so "myassets/e" becomes "mye". In
    // "assASSETS/ets/d" the inner "ASSETS/" goes and "ass" joins "ets/" into a new "assets/",
    // which stays. A path that is nothing but "assets/" is still recorded, under the empty string.
    const struct {
        const char* written;
        const char* recorded;
    } cases[] = {
        {"Assets/Res/A.kestra", "res/a.kestra"}, {"assets/assets/ASSETS/res/b.kestra", "res/b.kestra"},
        {"res/assets/c.kestra", "res/c.kestra"}, {"assASSETS/ets/d.kestra", "assets/d.kestra"},
        {"myassets/e.kestra", "mye.kestra"},     {"assets/", ""},
    };
    for (const auto& c : cases) {
        AssetDependenceResource::ResetStatics();
        // The child elements are called B and D here, not Bundle and Dep: below the root the
        // reader goes by position and attributes, not by element name.
        AssetDependenceResource::LoadResDepend(std::string("<ResDependence><B Path=\"") + c.written +
                                               "\"><D Path=\"res/d.kestra\" Size=\"1\"/></B></ResDependence>");
        EXPECT_TRUE(AssetDependenceResource::HasDependence(c.recorded)) << c.written;
    }
}

TEST_F(AssetDependenceTest, ARepeatedPathSkipsOnlyThatElementAndABadSizeEndsItsElement) {
    // Without this the text below would be ignored, because SetUp has already had a file read.
    AssetDependenceResource::ResetStatics();
    CapturedLog log;
    AssetDependenceResource::LoadResDepend(R"(<ResDependence>
      <B Path="res/one"><D Path="res/d1.kestra" Size="1"/></B>
      <B Path="RES/ONE"><D Path="res/d2.kestra" Size="2"/></B>
      <B Path="res/two"><D Path="res/d3.kestra" Size="x"/><D Path="res/d4.kestra" Size="4"/></B>
      <B Path="res/three"><D Path="res/d5.kestra" Size="5"/></B>
    </ResDependence>)");
    // Three of the four elements count: "RES/ONE" normalises to "res/one", which is taken.
    EXPECT_EQ(AssetDependenceResource::RecordedBundleCount(), 3);
    ASSERT_EQ(AssetDependenceResource::GetDependence("res/one").size(), 1u);
    EXPECT_EQ(AssetDependenceResource::GetDependence("res/one")[0]->strUrl, "res/d1.kestra");
    EXPECT_FALSE(ResInfosResource::GetResInfo("d2", true)) << "nothing of the repeated element is recorded";
    EXPECT_TRUE(log.Contains("ResDepend repeated Path skipped: res/one"));
    // d3 gets its catalogue entry before its Size is looked at, so one dependency is there but no
    // record. The bad Size then ends the element, and d4 is not reached.
    EXPECT_EQ(AssetDependenceResource::GetDependence("res/two").size(), 1u);
    EXPECT_TRUE(AssetDependenceResource::GetRecords("res/two").empty());
    EXPECT_TRUE(log.Contains("ResDepend Size is not a number in res/two: x"));
    EXPECT_EQ(AssetDependenceResource::GetDependence("res/three").size(), 1u) << "reading goes on";

    AssetDependenceResource::ResetStatics();
    // The root name does matter: under any root but ResDependence, as here, nothing is recorded.
    AssetDependenceResource::LoadResDepend("<Other><B Path=\"res/x\"/></Other>");
    EXPECT_EQ(AssetDependenceResource::RecordedBundleCount(), 0);
}

TEST_F(AssetDependenceTest, ABundleWaitsForItsLoadingDependencyAndIsFetchedInTheUpdateAfterItArrives) {
    // Requested directly, so dep_a holds one reference of its own before the model adds the
    // second.
    const auto a = ResourceManagerFactory::LoadResource("dep_a");
    Frame();
    fetcher->CompleteAll();
    Frame();
    ASSERT_TRUE(a->IsLoaded());

    std::vector<std::string> calls;
    const auto x = models->LoadResource(ResInfosResource::GetResInfo("mdl_x", false),
                                        [&calls](Resource& r) { calls.push_back(ResourceStateName(r.GetResState())); });
    EXPECT_TRUE(x->m_bWaitingDependResource);
    EXPECT_EQ(a->GetRef(), 2) << "a loaded dependency still takes a reference";
    const auto b = Dep("dep_b");
    ASSERT_TRUE(b);
    Frame();
    // A second frame gives x another chance to be offered, which ties its absence to the wait and
    // not to timing.
    Frame();
    EXPECT_TRUE(Pending(b));
    EXPECT_FALSE(Pending(x)) << "held back while a dependency loads";

    // The arrival alone does not free x. The next update delivers b, clears the flag and offers x,
    // all in one frame.
    fetcher->Complete({1});  // b arrives
    EXPECT_FALSE(Pending(x));
    Frame();
    EXPECT_FALSE(x->m_bWaitingDependResource);
    EXPECT_TRUE(Pending(x)) << "offered in the same update tick, after the dependency's delivery";
    EXPECT_TRUE(calls.empty());
    fetcher->Complete({2});
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"eRS_Loaded"});
    EXPECT_TRUE(AssetDependenceResource::WaitingRequests().empty());
}

TEST_F(AssetDependenceTest, SharedDependencyReferencesAreBalancedPerRequest) {
    const auto y = models->LoadResource(ResInfosResource::GetResInfo("mdl_y", false));
    const auto z = models->LoadResource(ResInfosResource::GetResInfo("mdl_z", false));
    const auto c = Dep("dep_c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetRef(), 2);
    // Round one fetches dep_c, round two the two models it held back; the last round is slack.
    for (int i = 0; i < 3; ++i) {
        Frame();
        fetcher->CompleteAll();
    }
    Frame();
    ASSERT_TRUE(y->IsLoaded() && z->IsLoaded() && c->IsLoaded());

    models->DestroyResource(*y->m_resInfo);  // the immediate release of one bundle
    EXPECT_EQ(c->GetRef(), 1);
    EXPECT_TRUE(c->IsLoaded());
    EXPECT_EQ(depends->GetResourceRef(*c->m_resInfo), c);

    // z requested once more: two references to c, both given back with z.
    models->LoadResource(z->m_resInfo);
    // References follow requests, not bundles: z is already loaded, yet asking again takes c from
    // 1 to 2.
    EXPECT_EQ(c->GetRef(), 2);
    models->UnLoadResource(z);
    models->UnLoadResource(z);
    EXPECT_TRUE(models->DestroyAllUnloadedResource());
    EXPECT_EQ(c->GetRef(), 0);
    EXPECT_FALSE(depends->GetResourceRef(*c->m_resInfo)) << "the last release destroys the dependency at once";
}

TEST_F(AssetDependenceTest, ABundleWithoutDependenciesOrWithAllLoadedDoesNotWait) {
    const auto free = models->LoadResource(ResInfosResource::GetResInfo("mdl_free", false));
    EXPECT_FALSE(free->m_bWaitingDependResource);
    const auto y = models->LoadResource(ResInfosResource::GetResInfo("mdl_y", false));
    EXPECT_TRUE(y->m_bWaitingDependResource);
    Frame();
    fetcher->CompleteAll();  // c and the free bundle
    Frame();
    fetcher->CompleteAll();  // y
    Frame();
    // dep_c was loaded for y, so z has nothing to wait for but still adds its own reference.
    const auto z = models->LoadResource(ResInfosResource::GetResInfo("mdl_z", false));
    EXPECT_FALSE(z->m_bWaitingDependResource);
    EXPECT_EQ(Dep("dep_c")->GetRef(), 2);
}

}  // namespace
}  // namespace tolvane::test
