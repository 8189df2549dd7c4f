#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// An object of an extension class.
class IExtensionObject {
public:
    virtual ~IExtensionObject() = default;
};

// One extension class: built into the client and registered by module and
// class name. Downloaded code is never loaded: a module block that verifies
// only unlocks the built-in classes registered under its module.
struct ExtensionClass {
    std::string module;
    std::string name;
    std::function<std::shared_ptr<IExtensionObject>()> create;
};

// The static table of built-in extension classes; the game registers them
// at module registration.
class ExtensionClassTable {
public:
    // A class already registered keeps its first factory.
    static void Register(const std::string& module, const std::string& cls,
                         std::function<std::shared_ptr<IExtensionObject>()> create);
    static const ExtensionClass* Find(const std::string& module, const std::string& cls);
    static void Reset();
};

// Where extension blocks are checked: the publisher's Ed25519 public key
// (PEM) and the version of the extension already installed. With no key
// every module is refused.
struct UtilitesExtendSettings {
    std::string publicKeyPem;
    int32_t installedVersion = 0;

    static UtilitesExtendSettings& Get();
    static void Reset();
};

// A verified module: its name and the version its signature carries.
struct ExtensionModule {
    std::string name;
    int32_t version = 0;
};

struct classMmber {
    std::string ClsName;
    std::shared_ptr<IExtensionObject> ClsObject;
    const ExtensionClass* ClsType = nullptr;
};

// The modules of the extension package, verified on first demand, and one
// instance per class of a module.
//
// A module block "<module>.bytes" travels with a detached signature entry
// "<module>.bytes.sig": an int32 version (little-endian) and the Ed25519
// signature of the text "<module>.bytes\n<version>\n" followed by the block.
// A block that is missing, unsigned, signed by another key, altered, or of a
// version below the installed one is refused; its classes are then not found.
class UtilitesExtend : public StaticInstance<UtilitesExtend> {
public:
    // The loaded module and its class list, verifying the module on first
    // use; false (nothing registered) when it is refused.
    bool FindClsInAssembly(const std::string& module, std::shared_ptr<ExtensionModule>& assembly,
                           std::vector<classMmber>*& classes);
    // The one instance of the class, made on first request; none (logged
    // cls + " Not Found") when the module is refused or has no such class.
    std::shared_ptr<IExtensionObject> FindHOTHandle(const std::string& module, const std::string& cls, bool bUnused);
    const ExtensionClass* FindHOTType(const std::string& module, const std::string& cls);

    // The text the signature covers.
    static std::vector<uint8_t> SignedMessage(const std::string& blockName, int32_t version,
                                              const std::vector<uint8_t>& block);

    DictionaryView<std::string, std::shared_ptr<ExtensionModule>> assemblies;
    DictionaryView<std::string, std::vector<classMmber>> ClsInAssemblies;

private:
    classMmber* Member(const std::string& module, const std::string& cls);
    std::shared_ptr<ExtensionModule> Verify(const std::string& module);
};

extern template class StaticInstance<UtilitesExtend>;

}  // namespace tolvane
