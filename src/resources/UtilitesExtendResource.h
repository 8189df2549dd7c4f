#pragma once

#include <memory>
#include <string>

#include "resources/Resource.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The extension package "utilitesextend.kestra": an int32 count, then per
// entry an int32 length and the Base64 text of the file-key AES ciphertext
// of the entry name, an int32 length and the file-key AES ciphertext of the
// gzip-compressed block. Unpacked into UtilitesExtendData; the first block
// of a name stays.
class UtilitesExtendResource : public Resource {
public:
    explicit UtilitesExtendResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Highest;
    }
    // False without kept bytes, or (with the blocks before it kept) at the
    // first entry that is cut short or does not decipher or decompress.
    bool LoadResourceWhenDownloaded() override;
    // Raw-resource mode: every "*.bytes" file (no ".meta") of the folder
    // "Config/utilitesextends/" under the data folder, by lower-case name.
    void ReadSetResourceLocalRaw() override;
};

class UtilitesExtendResourceManager : public ResourceManager {
public:
    UtilitesExtendResourceManager() : ResourceManager(eRT_UtilitesExtend) { m_fCacheTime = 0.1f; }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<UtilitesExtendResource>(resInfo);
    }
    std::string GetTypeName() const override { return "UtilitesExtendResourceManager"; }
};

}  // namespace tolvane
