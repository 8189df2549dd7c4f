#include <string>
#include <vector>

#include "core/AESHelper.h"
#include "core/Helper.h"
#include "platform/SignatureCheck.h"
#include "resources/UtilitesExtend.h"
#include "resources/UtilitesExtendData.h"
#include "resources/UtilitesExtendResource.h"
#include "testsupport/ResourceTestKit.h"

namespace tolvane::test {
namespace {

class SettingsWindowController final : public IExtensionObject {};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void PutInt(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// Packs entries the way the publishing side does: Base64 of the enciphered
// name, the enciphered gzip of the block.
std::vector<uint8_t> Pack(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    std::vector<uint8_t> out;
    PutInt(out, static_cast<int32_t>(entries.size()));
    for (const auto& [name, block] : entries) {
        const std::string cipherName = AESHelper::AESEncrypt(name, true);
        PutInt(out, static_cast<int32_t>(cipherName.size()));
        out.insert(out.end(), cipherName.begin(), cipherName.end());
        const auto data = AESHelper::AESEncryptBytes(Helper::CompressData(block), true);
        PutInt(out, static_cast<int32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    return out;
}

std::vector<uint8_t> SignatureEntry(const std::string& privateKey, int32_t version, const std::vector<uint8_t>& block) {
    std::vector<uint8_t> entry;
    PutInt(entry, version);
    const auto sig = platform::SignatureCheck::Sign(
        privateKey, UtilitesExtend::SignedMessage("utilitesextend.bytes", version, block));
    entry.insert(entry.end(), sig.begin(), sig.end());
    return entry;
}

class ExtensionPackageTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        keys = platform::SignatureCheck::GenerateKeyPair();
        ASSERT_FALSE(keys.publicKeyPem.empty());
        UtilitesExtendSettings::Get().publicKeyPem = keys.publicKeyPem;
        UtilitesExtendSettings::Get().installedVersion = 3;
        ExtensionClassTable::Register("UtilitesExtend", kClass,
                                      [] { return std::make_shared<SettingsWindowController>(); });
    }
    bool Unpack(const std::vector<uint8_t>& package) {
        UtilitesExtendResource res(MakeEntry(1, "utilitesextend", eRT_UtilitesExtend));
        res.SetByte(package);
        return res.LoadResourceWhenDownloaded();
    }
    static constexpr const char* kClass = "Tolvane.SystemSettingLogicExtend";
    platform::SignatureCheck::KeyPair keys;
    const std::vector<uint8_t> block = Bytes("module image v4");
};

TEST_F(ExtensionPackageTest, AValidModuleGivesOneInstancePerClassAndSharesItsMember) {
    ASSERT_TRUE(Unpack(Pack({{"utilitesextend.bytes", block},
                             {"utilitesextend.bytes.sig", SignatureEntry(keys.privateKeyPem, 4, block)},
                             {"utilitesextend.bytes", Bytes("second copy")},
                             {"utilitesextend.kestra", Bytes("package copy")}})));
    EXPECT_EQ(*UtilitesExtendData::GetInstance().ReadBytes("utilitesextend.bytes"), block) << "the first block stays";

    auto& ext = UtilitesExtend::GetInstance();
    const auto first = ext.FindHOTHandle("UtilitesExtend", kClass, false);
    ASSERT_TRUE(first);
    EXPECT_TRUE(dynamic_cast<SettingsWindowController*>(first.get()));
    EXPECT_EQ(ext.FindHOTHandle("UtilitesExtend", kClass, true), first);
    EXPECT_TRUE(ext.FindHOTType("UtilitesExtend", kClass));
    ASSERT_EQ(ext.ClsInAssemblies.Find("UtilitesExtend")->size(), 1u);
    EXPECT_EQ((*ext.ClsInAssemblies.Find("UtilitesExtend"))[0].ClsObject, first);
    EXPECT_EQ((*ext.assemblies.Find("UtilitesExtend"))->version, 4);
    EXPECT_FALSE(UtilitesExtendData::GetInstance().FindBytes("utilitesextend.kestra"));
    EXPECT_TRUE(UtilitesExtendData::GetInstance().FindBytes("utilitesextend.bytes"));

    CapturedLog log;
    EXPECT_FALSE(ext.FindHOTHandle("UtilitesExtend", "Tolvane.Unknown", false));
    EXPECT_TRUE(log.Contains("Tolvane.Unknown Not Found"));
}

TEST_F(ExtensionPackageTest, UnsignedTamperedForeignOrOlderModulesAreRefused) {
    const auto other = platform::SignatureCheck::GenerateKeyPair();
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
        const char* logged;
    };
    auto tampered = block;
    tampered[0] ^= 1;
    const std::vector<Case> cases = {
        {"unsigned", {{"utilitesextend.bytes", block}}, "is not signed"},
        {"tampered",
         {{"utilitesextend.bytes", tampered},
          {"utilitesextend.bytes.sig", SignatureEntry(keys.privateKeyPem, 4, block)}},
         "failed its signature check"},
        {"foreign key",
         {{"utilitesextend.bytes", block}, {"utilitesextend.bytes.sig", SignatureEntry(other.privateKeyPem, 4, block)}},
         "failed its signature check"},
        {"older",
         {{"utilitesextend.bytes", block}, {"utilitesextend.bytes.sig", SignatureEntry(keys.privateKeyPem, 2, block)}},
         "is older than the installed 3"},
    };
    for (const auto& c : cases) {
        UtilitesExtendData::ResetInstance();
        UtilitesExtend::ResetInstance();
        ASSERT_TRUE(Unpack(Pack(c.entries))) << c.what;
        CapturedLog log;
        EXPECT_FALSE(UtilitesExtend::GetInstance().FindHOTHandle("UtilitesExtend", kClass, false)) << c.what;
        EXPECT_TRUE(log.Contains(std::string(kClass) + " Not Found")) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_EQ(UtilitesExtend::GetInstance().assemblies.Count(), 0) << c.what;
    }
    // Without a key from the settings nothing verifies.
    UtilitesExtendData::ResetInstance();
    UtilitesExtend::ResetInstance();
    UtilitesExtendSettings::Get().publicKeyPem.clear();
    ASSERT_TRUE(Unpack(Pack({{"utilitesextend.bytes", block},
                             {"utilitesextend.bytes.sig", SignatureEntry(keys.privateKeyPem, 4, block)}})));
    EXPECT_FALSE(UtilitesExtend::GetInstance().FindHOTType("UtilitesExtend", kClass));
}

TEST_F(ExtensionPackageTest, ACutOrUndecipherablePackageFailsKeepingTheBlocksBeforeIt) {
    auto package = Pack({{"a.bytes", Bytes("a")}, {"b.bytes", Bytes("b")}});
    package.resize(package.size() - 3);
    CapturedLog log;
    EXPECT_FALSE(Unpack(package));
    EXPECT_TRUE(UtilitesExtendData::GetInstance().FindBytes("a.bytes"));
    EXPECT_FALSE(UtilitesExtendData::GetInstance().FindBytes("b.bytes"));
    EXPECT_TRUE(log.Contains("extension package cut short at entry 1"));

    std::vector<uint8_t> forged;
    PutInt(forged, 1);
    PutInt(forged, 4);
    forged.insert(forged.end(), {'!', '!', '!', '!'});
    PutInt(forged, 0);
    EXPECT_FALSE(Unpack(forged));
    EXPECT_FALSE(Unpack({}));
}

}  // namespace
}  // namespace tolvane::test
