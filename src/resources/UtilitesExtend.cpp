/*
 * Answers requests for extension classes by module and class name, giving out one shared object
 * per class. A request goes through Member to FindClsInAssembly, which on a module's first use has
 * Verify check the stored block against its signature entry. Only then is the class looked up in
 * the static table that Register fills. The settings, the stored blocks and the registered classes
 * therefore have to be in place before a request can succeed. Both static tables are emptied
 * through the process reset hooks.
 */
#include "resources/UtilitesExtend.h"

#include <deque>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"
#include "platform/SignatureCheck.h"
#include "resources/ResText.h"
#include "resources/UtilitesExtendData.h"

namespace tolvane {

namespace {

// A deque: members keep pointers to the classes while more are registered.
std::deque<ExtensionClass>& Classes() {
    // Built on the first call, so a registration made during static initialisation finds a
    // constructed table.
    static std::deque<ExtensionClass> classes;
    return classes;
}

// These two constants exist for their initialisers, which hook the resets up before any request is
// made.
const bool kResetClasses = platform::RegisterProcessReset(&ExtensionClassTable::Reset);
const bool kResetSettings = platform::RegisterProcessReset(&UtilitesExtendSettings::Reset);

}  // namespace

void ExtensionClassTable::Register(const std::string& module, const std::string& cls,
                                   std::function<std::shared_ptr<IExtensionObject>()> create) {
    // An empty factory is dropped here, which lets FindHOTHandle call create without testing it.
    if (Find(module, cls) || !create) return;
    Classes().push_back(ExtensionClass{module, cls, std::move(create)});
}

const ExtensionClass* ExtensionClassTable::Find(const std::string& module, const std::string& cls) {
    for (const auto& c : Classes())
        if (c.module == module && c.name == cls) return &c;
    return nullptr;
}

void ExtensionClassTable::Reset() { Classes().clear(); }

UtilitesExtendSettings& UtilitesExtendSettings::Get() {
    static UtilitesExtendSettings settings;
    return settings;
}

void UtilitesExtendSettings::Reset() { Get() = UtilitesExtendSettings{}; }

std::vector<uint8_t> UtilitesExtend::SignedMessage(const std::string& blockName, int32_t version,
                                                   const std::vector<uint8_t>& block) {
    // For block "ui.bytes" and version 3 the head is "ui.bytes", a newline, "3" and a newline.
    // With name and version inside the signed text, a signature made for one block or version does
    // not fit another.
    const std::string head = blockName + "\n" + IntToString(version) + "\n";
    std::vector<uint8_t> message(head.begin(), head.end());
    message.insert(message.end(), block.begin(), block.end());
    return message;
}

std::shared_ptr<ExtensionModule> UtilitesExtend::Verify(const std::string& module) {
    const std::string blockName = restext::ToLower(module) + ".bytes";
    auto& data = UtilitesExtendData::GetInstance();
    const auto block = data.ReadBytes(blockName);
    if (!block) return nullptr;
    const std::vector<uint8_t>* signature = data.FindBytes(blockName + ".sig");
    // The four version bytes must exist before they are read below. An entry of exactly four bytes
    // passes here with an empty signature left for the check.
    if (!signature || signature->size() < 4) {
        DebugCustom::LogError("extension module " + module + " is not signed");
        return nullptr;
    }
    // Bytes 2, 1, 0, 0 give 2 + 256 = 258. The shifts work on unsigned values, so a high last byte
    // does not shift into a sign bit.
    const int32_t version = static_cast<int32_t>(uint32_t((*signature)[0]) | uint32_t((*signature)[1]) << 8 |
                                                 uint32_t((*signature)[2]) << 16 | uint32_t((*signature)[3]) << 24);
    const std::span<const uint8_t> sig(signature->data() + 4, signature->size() - 4);
    const auto& settings = UtilitesExtendSettings::Get();
    if (!platform::SignatureCheck::Verify(settings.publicKeyPem, SignedMessage(blockName, version, *block), sig)) {
        DebugCustom::LogError("extension module " + module + " failed its signature check");
        return nullptr;
    }
    // Compared only after the signature has covered the number. With version 5 installed, 5 and 6
    // load and 4 is refused.
    if (version < settings.installedVersion) {
        DebugCustom::LogError("extension module " + module + " version " + IntToString(version) +
                              " is older than the installed " + IntToString(settings.installedVersion));
        return nullptr;
    }
    auto loaded = std::make_shared<ExtensionModule>();
    loaded->name = module;
    loaded->version = version;
    return loaded;
}

bool UtilitesExtend::FindClsInAssembly(const std::string& module, std::shared_ptr<ExtensionModule>& assembly,
                                       std::vector<classMmber>*& classes) {
    if (const auto* found = assemblies.Find(module)) {
        assembly = *found;
        classes = ClsInAssemblies.Find(module);
        return true;
    }
    auto loaded = Verify(module);
    // A refusal is not remembered, so the next request verifies and logs again, and succeeds once
    // a good block is stored.
    if (!loaded) return false;
    UtilitesExtendData::GetInstance().RemoveBytes(restext::ToLower(module) + ".kestra");
    assemblies.Add(module, loaded);
    ClsInAssemblies.Add(module, {});
    assembly = loaded;
    classes = ClsInAssemblies.Find(module);
    return true;
}

// Finds or appends the class's entry in the module's list. The pointer goes into a vector, so it
// holds only until another class is appended.
classMmber* UtilitesExtend::Member(const std::string& module, const std::string& cls) {
    std::shared_ptr<ExtensionModule> assembly;
    std::vector<classMmber>* classes = nullptr;
    if (!FindClsInAssembly(module, assembly, classes) || !classes) return nullptr;
    for (auto& member : *classes)
        if (member.ClsName == cls) return &member;
    classes->push_back(classMmber{cls, nullptr, nullptr});
    return &classes->back();
}

std::shared_ptr<IExtensionObject> UtilitesExtend::FindHOTHandle(const std::string& module, const std::string& cls,
                                                                bool bUnused) {
    (void)bUnused;
    classMmber* member = Member(module, cls);
    if (member && member->ClsObject) return member->ClsObject;
    // The entry exists even for an unregistered class. Its object stays null, so a class
    // registered later is found by the next request.
    const ExtensionClass* type = member ? ExtensionClassTable::Find(module, cls) : nullptr;
    if (type) member->ClsObject = type->create();
    if (!member || !member->ClsObject) {
        DebugCustom::LogError(cls + " Not Found");
        return nullptr;
    }
    return member->ClsObject;
}

const ExtensionClass* UtilitesExtend::FindHOTType(const std::string& module, const std::string& cls) {
    classMmber* member = Member(module, cls);
    if (member && member->ClsType) return member->ClsType;
    // Only a hit is kept; a null result is looked up again next time. This fills the type alone
    // and creates no object.
    if (member) member->ClsType = ExtensionClassTable::Find(module, cls);
    if (!member || !member->ClsType) {
        DebugCustom::LogError(cls + " Not Found");
        return nullptr;
    }
    return member->ClsType;
}

template class StaticInstance<UtilitesExtend>;

}  // namespace tolvane
