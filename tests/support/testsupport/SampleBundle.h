#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/GameObject.h"

namespace tolvane::test {

// The built sample package's bundle of a resource (its file
// "res/<name>.kestra"), read as the client reads it; none when the package
// has no such file or the file does not read. The binary names the package
// folder (TOLVANE_SAMPLE_PACKAGE_DIR), and the bundle's game kinds must be
// registered first, as the client's start-up registers them.
inline std::shared_ptr<platform::AssetBundle> SampleBundle(const std::string& strResName) {
    const std::filesystem::path path =
        std::filesystem::path(TOLVANE_SAMPLE_PACKAGE_DIR) / "res" / (strResName + ".kestra");
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return platform::AssetBundle::LoadFromMemory(bytes);
}

// A copy of the main object of that resource's bundle, as a loaded resource
// instantiates it; none without one.
inline std::shared_ptr<platform::GameObject> SampleObject(const std::string& strResName) {
    const auto bundle = SampleBundle(strResName);
    const platform::BundleAsset* main = bundle ? bundle->mainAsset() : nullptr;
    return main && main->gameObject ? platform::GameObject::Instantiate(*main->gameObject) : nullptr;
}

}  // namespace tolvane::test
