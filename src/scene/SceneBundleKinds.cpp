#include "scene/SceneBundleKinds.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/BundleComponentKinds.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshCombiner.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/CookData.h"
#include "scene/ShaderManager.h"

namespace tolvane {

namespace {

using platform::BundleOut;
using platform::BundleReader;
using platform::GameObject;

// The smallest record of a list entry: its counts and empty strings.
constexpr size_t kMinMaterialBytes = 12;
constexpr size_t kMinTextBytes = 8;
constexpr size_t kMinCookBytes = 8;
constexpr size_t kMinClipBytes = 8;

std::shared_ptr<platform::Material> ReadMaterial(BundleReader& in) {
    auto material = std::make_shared<platform::Material>();
    material->name = in.String("material name");
    material->shaderName = in.String("shader name");
    material->renderQueue = in.I32("render queue");
    return material;
}

void WriteMaterial(const std::shared_ptr<platform::Material>& material, BundleOut& out) {
    out.String(material ? material->name : std::string());
    out.String(material ? material->shaderName : std::string());
    out.I32(material ? material->renderQueue : -1);
}

std::vector<std::shared_ptr<platform::Material>> ReadMaterials(BundleReader& in) {
    std::vector<std::shared_ptr<platform::Material>> materials;
    const int32_t n = in.Count(kMinMaterialBytes, "material count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) materials.push_back(ReadMaterial(in));
    return materials;
}

void WriteMaterials(const std::vector<std::shared_ptr<platform::Material>>& materials, BundleOut& out) {
    out.I32(static_cast<int32_t>(materials.size()));
    for (const auto& material : materials) WriteMaterial(material, out);
}

void ReadMaterialHolder(BundleReader& in, GameObject& object) {
    object.AddComponent<MaterialHolder>().arrMaterials = ReadMaterials(in);
}

bool WriteMaterialHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<MaterialHolder>();
    if (!holder) return false;
    WriteMaterials(holder->arrMaterials, out);
    return true;
}

void ReadControllerHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<AnimatorControllerHolder>();
    const int32_t n = in.Count(kMinTextBytes, "controller count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto text = std::make_shared<platform::TextAsset>();
        text->name = in.String("controller name");
        const int32_t bytes = in.Count(1, "description byte count");
        text->bytes.reserve(static_cast<size_t>(bytes));
        for (int32_t b = 0; b < bytes && in.Ok(); ++b) text->bytes.push_back(in.U8("description byte"));
        holder.m_animatorCtrls.push_back(std::move(text));
    }
}

bool WriteControllerHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<AnimatorControllerHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->m_animatorCtrls.size()));
    for (const auto& text : holder->m_animatorCtrls) {
        out.String(text ? text->name : std::string());
        const std::vector<uint8_t> none;
        const std::vector<uint8_t>& bytes = text ? text->bytes : none;
        out.I32(static_cast<int32_t>(bytes.size()));
        for (const uint8_t b : bytes) out.U8(b);
    }
    return true;
}

void ReadCookHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<MeshCookingDataHolder>();
    const int32_t n = in.Count(kMinCookBytes, "bake result count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto result = std::make_shared<platform::MeshBakeResult>();
        result->name = in.String("bake result name");
        result->materials = ReadMaterials(in);
        holder.m_meshCookCtrl.push_back(std::move(result));
    }
}

bool WriteCookHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<MeshCookingDataHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->m_meshCookCtrl.size()));
    for (const auto& result : holder->m_meshCookCtrl) {
        out.String(result ? result->name : std::string());
        WriteMaterials(result ? result->materials : std::vector<std::shared_ptr<platform::Material>>{}, out);
    }
    return true;
}

void ReadClipHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<AnimationClipHolder>();
    const int32_t n = in.Count(kMinClipBytes, "clip count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = in.String("clip name");
        clip->length = in.F32("clip length");
        holder.arrAnimationClips.push_back(std::move(clip));
    }
}

bool WriteClipHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<AnimationClipHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->arrAnimationClips.size()));
    for (const auto& clip : holder->arrAnimationClips) {
        out.String(clip ? clip->name : std::string());
        out.F32(clip ? clip->length : 0.0f);
    }
    return true;
}

}  // namespace

void SceneBundleKinds::Register() {
    platform::RegisterBundleComponentKind({kMaterialHolder, &ReadMaterialHolder, &WriteMaterialHolder});
    platform::RegisterBundleComponentKind({kAnimatorControllerHolder, &ReadControllerHolder, &WriteControllerHolder});
    platform::RegisterBundleComponentKind({kMeshCookingDataHolder, &ReadCookHolder, &WriteCookHolder});
    platform::RegisterBundleComponentKind({kAnimationClipHolder, &ReadClipHolder, &WriteClipHolder});
}

}  // namespace tolvane
