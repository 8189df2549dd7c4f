#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SceneComponents.h"  // SkinnedMeshRenderer
#include "platform/Texture2D.h"

namespace tolvane::platform {

// The asset kinds a bundle can carry besides scene-object templates
// (textures are Texture2D: a bundle gives their name and size).
struct TextAsset {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct NavMeshData {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Components that authored templates carry to ship arrays of assets; the
// client only reads them. The texture holder travels with an instantiated
// copy, so a copy of a texture pack still lists its textures.
class Texture2DHolder final : public CloneableComponent<Texture2DHolder> {
public:
    std::vector<std::shared_ptr<Texture2D>> texs;
};
class IndexHolder final : public Component {
public:
    std::vector<int32_t> boneIndics;
};
class NavMeshDataHolder final : public Component {
public:
    std::shared_ptr<NavMeshData> navMeshData;
};
class StringHolder final : public Component {
public:
    std::vector<std::string> boneNames;
};

// One asset of a bundle: exactly one of the three pointers is set.
struct BundleAsset {
    std::string name;
    std::shared_ptr<GameObject> gameObject;
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<TextAsset> text;
};

// A loaded asset bundle in the client's own container format:
//
//   "TVAB", uint32 format 1, int32 asset count, then per asset
//   uint8 kind (1 object, 2 texture, 3 text), string name, and the body:
//     object : the object record (below)
//     texture: int32 width, int32 height
//     text   : int32 byte count, bytes
//   object record: string name, uint8 active, int32 component count, per
//     component uint8 kind and its body, int32 child count, child records.
//     1 Texture2DHolder: int32 n, n x (string name, int32 w, int32 h)
//     2 IndexHolder: int32 n, n x int32
//     3 NavMeshDataHolder: string name, int32 byte count, bytes
//     4 StringHolder: int32 n, n x string
//     5 SkinnedMeshRenderer: string root bone
//     6 tag and place: string tag, float x, y, z (the transform's position;
//       written when the object has a tag or a position)
//     7 Animation: int32 n, n x (string clip, float length, int32 events,
//       events x (float time, string function, string text))
//     8 AudioSource: string clip, float length, uint8 play on awake,
//       uint8 loop
//
// Little-endian; a string is an int32 byte count and UTF-8 bytes. Every
// count is checked against the bytes left, so a cut or forged file fails to
// load instead of allocating without bound. The first asset is the main one.
class AssetBundle {
public:
    static constexpr uint32_t kFormat = 1;
    static constexpr int32_t kMaxDepth = 32;

    // The bundle in the bytes, or none with the reason in error.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::span<const uint8_t> bytes, std::string* error = nullptr);

    const std::deque<BundleAsset>& LoadAllAssets() const { return m_assets; }
    // The asset of that name (case ignored, as the engine matches names), or
    // an empty record.
    BundleAsset LoadAsset(const std::string& name) const;
    const BundleAsset* mainAsset() const { return m_assets.empty() ? nullptr : &m_assets.front(); }
    // Every component of type T on the object assets and their children.
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        for (const auto& asset : m_assets)
            if (asset.gameObject)
                for (T* c : asset.gameObject->GetComponentsInChildren<T>(true)) found.push_back(c);
        return found;
    }

    // Drops the bundle's directory; with unloadAllLoadedObjects the loaded
    // objects are also released by the bundle (holders elsewhere keep theirs).
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return m_unloaded; }
    bool UnloadedWithObjects() const { return m_unloadedObjects; }

private:
    // In blocks, not one array: a list of many tiny assets never holds
    // an old and a new array at once, nor room for assets a forged count
    // only claims.
    std::deque<BundleAsset> m_assets;
    bool m_unloaded = false;
    bool m_unloadedObjects = false;
};

// Writes bundles in the format above: the content tool and the tests build
// their bundles with it.
class AssetBundleWriter {
public:
    AssetBundleWriter& AddObject(const GameObject& object);
    AssetBundleWriter& AddTexture(const std::string& name, int32_t width, int32_t height);
    AssetBundleWriter& AddText(const std::string& name, std::span<const uint8_t> bytes);
    AssetBundleWriter& AddText(const std::string& name, std::string_view text);
    std::vector<uint8_t> Finish() const;

private:
    int32_t m_count = 0;
    std::vector<uint8_t> m_body;
};

extern template class CloneableComponent<Texture2DHolder>;

}  // namespace tolvane::platform
