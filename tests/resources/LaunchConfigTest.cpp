#include "resources/InitGameCfg.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

using LaunchConfigTest = ResourceTest;

TEST_F(LaunchConfigTest, BasePathFollowsHostProjectPlatformAndVersion) {
    GlobleConfig_IP::s_FileServer = "http://files.example";
    GlobleConfig_IP::s_FileServerIP = "http://10.0.0.5";
    GlobleConfig_IP::m_strProjectName = "tolvane";
    GlobleConfig_IP::m_curPlatform = GlobleConfig_IP::kPlatformAndroid;

    InitGameCfg::s_InigGameCfg();
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://10.0.0.5/tolvane/Android/");

    InitGameCfg::AddFileServerBasePathVersion(3);
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://10.0.0.5/tolvane/Android/V3/");
    // The stored "VerPatch" preference set: the launcher asks for the test folder.
    InitGameCfg::UseTestFolder();
    EXPECT_EQ(GlobleConfig_IP::s_FileServerBasePath, "http://10.0.0.5/tolvane/Android/V3Test/");

    GlobleConfig_IP::m_bResServerUseURL = true;
    GlobleConfig_IP::m_curPlatform = 7;
    EXPECT_EQ(InitGameCfg::UpdateFileServerBasePath(), "http://files.example/tolvane/");
}

TEST_F(LaunchConfigTest, AddressOfAResourceIsLocalRemoteOrItsOwn) {
    GlobleConfig::SetPlatformLoadPath("file:///pkg/");
    GlobleConfig_IP::s_FileServerBasePath = "http://files/p/Windows/V2/";
    auto info = MakeEntry(1, "mdl_a");
    info->strUrl = "Models\\Mdl_A.kestra";
    EXPECT_EQ(Resource(info).GetFullUrl(), "file:///pkg/models/mdl_a.kestra");
    EXPECT_EQ(info->strUrl, "models/mdl_a.kestra") << "the shared entry is normalised";

    info->nCacheflags = 2;
    EXPECT_EQ(Resource(info).GetFullUrl(), "http://files/p/Windows/V2/models/mdl_a.kestra");
    info->strFakeUrl = "config/fake_a.kestra";
    GlobleConfig_IP::m_bUseFakeURL = true;
    EXPECT_EQ(Resource(info).GetFullUrl(), "http://files/p/Windows/V2/config/fake_a.kestra");
    info->bNeedAppendURL = false;
    EXPECT_EQ(Resource(info).GetFullUrl(), "models/mdl_a.kestra");
}

TEST_F(LaunchConfigTest, ChangeServerBaseSwitchesToTheNumericForm) {
    GlobleConfig_IP::s_FileServer = "http://files.example";
    GlobleConfig_IP::s_FileServerIP = "http://10.0.0.5";
    GlobleConfig_IP::s_FileServerBasePath = "http://files.example/p/";
    auto info = MakeEntry(1, "mdl_a");
    info->m_bLoadFromLcoal = false;
    Resource res(info);
    res.ChangeServerBase();
    EXPECT_EQ(res.GetFullUrl(), "http://10.0.0.5/p/res/mdl_a.kestra");
    EXPECT_TRUE(res.IsChangeBaseServer());
}

}  // namespace
}  // namespace tolvane::test
