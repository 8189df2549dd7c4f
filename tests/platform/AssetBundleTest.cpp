/*
 * Builds object trees in memory, writes them with AssetBundleWriter and checks what
 * AssetBundle::LoadFromMemory makes of the bytes, whole, cut short or altered. A failed load gives
 * an empty result and, when asked, a reason in the error string. A separate test lists which
 * relative paths IsSafeRelativePath accepts. The last tests run DownloadCache on a temporary
 * folder and create it again to stand for a new run, so what the later cache knows has to come
 * from the index and files on disk.
 */
#include "platform/AssetBundle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationEvents.h"
#include "platform/Audio.h"
#include "platform/DownloadCache.h"
#include "platform/SafePath.h"
#include "platform/Storage.h"

namespace tolvane::platform {
namespace {

// One tree with several things a bundle must keep: three named textures in a holder, a child with
// two components, and a child that is switched off.
std::shared_ptr<GameObject> LightMapTemplate() {
    auto root = GameObject::Create("ltm_scene01");
    auto& holder = root->AddComponent<Texture2DHolder>();
    for (const char* name : {"lm_0", "lm_1", "lm_2"}) {
        auto tex = std::make_shared<Texture2D>(256, 128);
        tex->name = name;
        holder.texs.push_back(tex);
    }
    auto child = GameObject::Create("body");
    child->AddComponent<SkinnedMeshRenderer>().rootBone = "bip01";
    // The numbers are out of order, so the check after loading also shows that the list is neither
    // sorted nor rearranged.
    child->AddComponent<IndexHolder>().boneIndics = {3, 1, 2};
    child->SetActive(false);
    // After the return only the parent can hold the child, so SetParent has to keep it alive.
    child->transform().SetParent(&root->transform());
    return root;
}

TEST(AssetBundle, WrittenBundleReadsBackWithItsAssetsHoldersAndChildren) {
    const auto bytes =
        AssetBundleWriter().AddObject(*LightMapTemplate()).AddTexture("tex_a", 64, 32).AddText("cfg", "abc").Finish();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    ASSERT_TRUE(bundle) << error;
    // One object, one texture and one text: textures inside the object's holder are not counted as
    // assets of the bundle. The object was added first and is the main asset.
    ASSERT_EQ(bundle->LoadAllAssets().size(), 3u);
    ASSERT_EQ(bundle->mainAsset()->name, "ltm_scene01");

    const auto root = bundle->LoadAsset("LTM_Scene01").gameObject;  // case ignored
    ASSERT_TRUE(root);
    const auto* holder = root->GetComponent<Texture2DHolder>();
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->texs.size(), 3u);
    EXPECT_EQ(holder->texs[2]->name, "lm_2");
    EXPECT_EQ(holder->texs[0]->width(), 256);
    ASSERT_EQ(root->transform().childCount(), 1);
    const auto& child = root->transform().GetChild(0).gameObject();
    EXPECT_FALSE(child.activeSelf());
    EXPECT_EQ(child.GetComponent<IndexHolder>()->boneIndics, (std::vector<int32_t>{3, 1, 2}));
    // The one SkinnedMeshRenderer sits on the inactive child, so the search goes down the tree and
    // does not skip objects that are switched off.
    EXPECT_EQ(bundle->FindComponents<SkinnedMeshRenderer>().size(), 1u);

    EXPECT_EQ(bundle->LoadAsset("tex_a").texture->height(), 32);
    const auto text = bundle->LoadAsset("cfg").text;
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text->bytes.begin(), text->bytes.end()), "abc");
    // An unknown name gives an asset with empty members instead of an error, so callers test the
    // member they need.
    EXPECT_FALSE(bundle->LoadAsset("missing").gameObject);

    bundle->Unload(false);
    EXPECT_FALSE(bundle->LoadAsset("tex_a").texture) << "an unloaded bundle gives nothing more";
    EXPECT_TRUE(root->GetComponent<Texture2DHolder>()) << "objects already loaded stay";
}

// Scene markers are found by tag and stand where they were placed: both come
// back from the bundle; an untagged object at the origin keeps no record of
// either.
TEST(AssetBundle, TagsAndPlacesOfObjectsReadBack) {
    auto root = GameObject::Create("fight_markers");
    auto marker = GameObject::Create("12");
    marker->tag = "FightTitle";
    marker->transform().position = {3.5f, 0.0f, -20.25f};
    marker->transform().SetParent(&root->transform());
    // The bare root has the same name as the one with the marker, so the size compared below
    // differs by the child's record and not by the name.
    const auto plain = AssetBundleWriter().AddObject(*GameObject::Create("fight_markers")).Finish();
    const auto bytes = AssetBundleWriter().AddObject(*root).Finish();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    ASSERT_TRUE(bundle) << error;
    const auto read = bundle->mainAsset()->gameObject;
    ASSERT_TRUE(read);
    // No tag is written for the root, so the reader has to leave the default "Untagged" in place.
    EXPECT_EQ(read->tag, "Untagged");
    ASSERT_EQ(read->transform().childCount(), 1);
    const GameObject& child = read->transform().GetChild(0).gameObject();
    EXPECT_EQ(child.name, "12");
    EXPECT_EQ(child.tag, "FightTitle");
    EXPECT_EQ(child.transform().position, (Vector3{3.5f, 0.0f, -20.25f}));
    // The root (untagged, at the origin) adds nothing to its record.
    const auto alone = AssetBundle::LoadFromMemory(plain);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->mainAsset()->gameObject->transform().position, (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_LT(plain.size(), bytes.size());
}

// Object names come back from a bundle byte for byte, short and long,
// Chinese ones too, in child order.
TEST(AssetBundle, ObjectNamesOfEveryLengthReadBack) {
    // In UTF-8 bytes the lengths are 0, 1, 15, 16, 15, 18 and 50: a Chinese character here takes
    // three bytes, so five of them make 15. The empty name must still count as a child, and the
    // slashes in the last one are plain characters of a single name, not levels of the tree.
    const std::vector<std::string> names = {"",
                                            "a",
                                            "fifteen_bytes_x",
                                            "sixteen_bytes_xy",
                                            "主角坐骑点",
                                            "主角坐骑点左",
                                            "Bip01 L Forearm/Bip01 L Hand/weapon_point_left_001"};
    auto root = GameObject::Create("主角模型根节点_long_enough");
    // The created pointer is gone at the end of the statement; from then on the child lives
    // through its parent.
    for (const std::string& name : names) GameObject::Create(name)->transform().SetParent(&root->transform());
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(AssetBundleWriter().AddObject(*root).Finish(), &error);
    ASSERT_TRUE(bundle) << error;
    const auto read = bundle->mainAsset()->gameObject;
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "主角模型根节点_long_enough");
    // Checked before the loop, which asks for a child at each index of names.
    ASSERT_EQ(read->transform().childCount(), static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(read->transform().GetChild(static_cast<int32_t>(i)).gameObject().name, names[i]);
}

TEST(AssetBundle, AModelsClipsAndTheirEventsReadBack) {
    auto body = GameObject::Create("monster_bandit");
    body->AddComponent<Animation>().AddClip("attack_1", 1.25f);
    body->GetComponent<Animation>()->AddClip("stand", 2.0f);
    // The events are given latest first, 0.5 before 0.2, and are expected back in order of time:
    // FXStart at index 0, HitPoint at index 1.
    body->AddComponent<AnimationClipEvents>().Set("attack_1", {{0.5f, "HitPoint", "hit"}, {0.2f, "FXStart", "fx"}});
    const auto bytes = AssetBundleWriter().AddObject(*body).Finish();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    ASSERT_TRUE(bundle) << error;
    const Animation* animation = bundle->mainAsset()->gameObject->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->GetClipCount(), 2);
    const AnimationState* attack = animation->GetState("attack_1");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->length, 1.25f);
    const auto* clipEvents = bundle->mainAsset()->gameObject->GetComponent<AnimationClipEvents>();
    ASSERT_NE(clipEvents, nullptr);
    const std::vector<AnimationEvent>& events = clipEvents->Of("attack_1");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].time, 0.2f);
    EXPECT_EQ(events[0].functionName, "FXStart");
    EXPECT_EQ(events[1].stringParameter, "hit");
    // A clip without events gives an empty list, so callers can loop over the result without first
    // asking whether the clip has any.
    EXPECT_TRUE(clipEvents->Of("stand").empty());
    // A cut anywhere in the clips is an error, never a shorter clip list.
    for (size_t cut = 12; cut < bytes.size(); cut += 7)
        EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span(bytes.data(), cut))) << cut;
}

TEST(AssetBundle, ASoundsSourceAndClipReadBack) {
    auto sound = GameObject::Create("snd_click");
    auto& source = sound->AddComponent<AudioSource>();
    // A clip here is a name and a length; those two values are what the checks below look for
    // after loading.
    source.clip = std::make_shared<AudioClip>(AudioClip{"snd_click", 0.75f});
    source.playOnAwake = false;
    source.loop = true;
    const auto bytes = AssetBundleWriter().AddObject(*sound).Finish();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    ASSERT_TRUE(bundle) << error;
    const auto* read = bundle->mainAsset()->gameObject->GetComponent<AudioSource>();
    ASSERT_NE(read, nullptr);
    // The clip is a pointer of its own inside the source, so it is checked before its name and
    // length are read.
    ASSERT_NE(read->clip, nullptr);
    EXPECT_EQ(read->clip->name, "snd_click");
    EXPECT_FLOAT_EQ(read->clip->length, 0.75f);
    EXPECT_FALSE(read->playOnAwake);
    EXPECT_TRUE(read->loop);
    EXPECT_FALSE(read->isPlaying()) << "a source that does not play on awake waits for its player";
    // The asset count takes bytes 8 to 11, so cuts from 12 on leave it whole and fall in the
    // records after it. The loop ends one byte short of the full size, because the whole bundle is
    // valid.
    for (size_t cut = 12; cut < bytes.size(); ++cut)
        EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span(bytes.data(), cut))) << cut;
}

TEST(AssetBundle, EveryCutOfAValidBundleAndForgedCountsFailWithAReason) {
    const auto bytes = AssetBundleWriter().AddObject(*LightMapTemplate()).AddText("cfg", "abc").Finish();
    // Starts at 0, so empty input is covered too, and ends with a bundle that lacks just its last
    // byte.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::string error;
        // The part is copied into a vector of its own, so the bytes after the cut are not there
        // behind it.
        const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(AssetBundle::LoadFromMemory(part, &error)) << "cut at " << cut;
        // The string is new for each cut, so text in it was written by this load and not left from
        // an earlier one.
        EXPECT_FALSE(error.empty());
    }
    auto forged = bytes;
    // Read low byte first, ff ff ff 7f is 0x7fffffff, or 2147483647, the largest int32_t. It is
    // not negative, so a check of the sign alone would let it through; the count has to be held
    // against the bytes that remain.
    forged[8] = 0xff;  // asset count far beyond the bytes left
    forged[9] = 0xff;
    forged[10] = 0xff;
    forged[11] = 0x7f;
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(forged, &error));
    EXPECT_NE(error.find("bad count"), std::string::npos) << error;
    const std::string notBundle = "<xml/>";
    // Six bytes end before the place of the asset count, and no error string is passed: the reason
    // is optional.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span(reinterpret_cast<const uint8_t*>(notBundle.data()), 6)));
}

TEST(SafePath, OnlyPlainRelativePathsPass) {
    // The refused paths each break one rule: no empty path, no "." or ".." part, no leading,
    // doubled or trailing slash, no backslash, no drive colon and no line break. Dots inside a
    // name are fine, as in "a/b/c.x".
    const std::map<std::string, bool> cases = {
        {"res/mdl_a.kestra", true}, {"a", true},
        {"a/b/c.x", true},          {"", false},
        {"../etc/passwd", false},   {"res/../../x", false},
        {"res/..", false},          {"/abs/path", false},
        {"res\\mdl_a", false},      {"c:/x", false},
        {"res//x", false},          {"./x", false},
        {"res/x/", false},          {"a\nb", false},
    };
    for (const auto& [path, safe] : cases) EXPECT_EQ(IsSafeRelativePath(path), safe) << path;
    // The length of 7 is given because a view made from the literal alone would stop at the zero
    // byte and test "res/a", which is a plain path.
    EXPECT_FALSE(IsSafeRelativePath(std::string_view("res/a\0b", 7)));
}

// Gives each test an empty folder and sets it as the persistent data path. The cache gets
// callbacks for writing and removing but none for reading, so its reads have to find the same
// folder through that path.
class DownloadCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time from deleting each other's files.
        m_dir = std::filesystem::temp_directory_path() / ("tolvane_cache_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        SetPersistentDataPath(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    DownloadCache MakeCache() {
        // Both callbacks capture the fixture, so a cache made here must not outlive its test.
        return DownloadCache(
            "downloadcache",
            [this](const std::string& path, std::string_view bytes) {
                ++writes;
                const auto full = m_dir / path;
                // The folder does not exist before the first write, and opening a file does not
                // create it.
                std::filesystem::create_directories(full.parent_path());
                // The stream is a temporary that closes at the end of the statement, so the bytes
                // are in the file before the callback returns.
                std::ofstream(full, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                return true;
            },
            [this](const std::string& path) { std::filesystem::remove(m_dir / path); });
    }
    std::filesystem::path m_dir;
    int writes = 0;
};

TEST_F(DownloadCacheTest, StoresByAddressAndVersionUnderHashedNamesAndSurvivesARestart) {
    // The "../" parts would lead out of the cache folder if the address were used as a path; the
    // stored name comes from FileNameOf instead.
    const std::string address = "http://files/V1/../../etc/passwd";
    {
        // The inner block ends this cache before the next one is made, so nothing is carried over
        // in memory.
        auto cache = MakeCache();
        EXPECT_FALSE(cache.Find(address, 3));
        ASSERT_TRUE(cache.Store(address, 3, "bundle-v3"));
        EXPECT_TRUE(cache.IsVersionCached(address, 3));
        EXPECT_FALSE(cache.IsVersionCached(address, 4));
    }
    // Only the index and hashed names lie in the cache folder.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "downloadcache")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "index.txt" || name == DownloadCache::FileNameOf(address)) << name;
    }
    auto cache = MakeCache();  // a new run reads the index
    const auto stored = cache.Find(address, 3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::string(stored->begin(), stored->end()), "bundle-v3");
    EXPECT_FALSE(cache.Find(address, 4)) << "another version is downloaded again";

    ASSERT_TRUE(cache.Store(address, 4, "bundle-v4"));
    EXPECT_FALSE(cache.Find(address, 3)) << "a new version replaces the old one";
    // An address has one entry whatever its version: storing version 4 replaces version 3 and the
    // count stays at 1.
    EXPECT_EQ(cache.Count(), 1u);
    // The index holds one entry per line, so a line break in an address would split its entry in
    // two. Store refuses it and returns false.
    EXPECT_FALSE(cache.Store("http://files/a\nb", 1, "x")) << "an address with a line break is never indexed";
}

TEST_F(DownloadCacheTest, AFileOfAnotherSizeThanTheIndexOrABrokenIndexLineIsAMiss) {
    const std::string address = "http://files/a.kestra";
    {
        auto cache = MakeCache();
        ASSERT_TRUE(cache.Store(address, 1, "12345"));
        ASSERT_TRUE(cache.Store("http://files/b.kestra", 1, "xy"));
    }
    // Opening the file this way empties it first: 3 bytes now lie where the index says 5.
    std::ofstream(m_dir / "downloadcache" / DownloadCache::FileNameOf(address), std::ios::binary) << "123";
    {
        auto cache = MakeCache();
        EXPECT_FALSE(cache.Find(address, 1));
        // The wrong size is a miss for that address alone; its neighbour in the same index is
        // still found.
        EXPECT_TRUE(cache.Find("http://files/b.kestra", 1));
    }
    // Added at the end of the index, so the two good lines before it remain. Its fields do not
    // parse, and the reader is expected to skip that line and keep the rest.
    std::ofstream(m_dir / "downloadcache" / "index.txt", std::ios::app) << "x\t1\tnot-a-hash\thttp://files/c\n";
    auto cache = MakeCache();
    // Both stored addresses count, also the one whose file has the wrong size: a miss does not
    // take its entry out of the index.
    EXPECT_EQ(cache.Count(), 2u);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    // Clear removes the files as well as the entries, including the file whose size no longer
    // matched.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "downloadcache" / DownloadCache::FileNameOf(address)));
}

}  // namespace
}  // namespace tolvane::platform
