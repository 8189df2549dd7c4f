#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AndroidBridge.h"
#include "platform/TapLoginSdk.h"

namespace tolvane::test {

// A phone library that records every static call (class, method, arguments
// in order) and answers from a script. Object handles are recorded as
// "<activity>", "<context>" and "<listener>"; the last listener handed over
// is kept so that a test can call it back by name.
class RecordingPublisherLibrary : public platform::AndroidLibrary {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
    };

    platform::BridgeResult CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<platform::BridgeArg>& args) override {
        Call call{className, method, {}};
        for (const auto& arg : args) {
            switch (arg.kind) {
                case platform::BridgeArg::Kind::Text: call.args.push_back(arg.text); break;
                case platform::BridgeArg::Kind::Int: call.args.push_back(std::to_string(arg.number)); break;
                case platform::BridgeArg::Kind::Activity: call.args.push_back("<activity>"); break;
                case platform::BridgeArg::Kind::Context: call.args.push_back("<context>"); break;
                case platform::BridgeArg::Kind::Listener:
                    call.args.push_back("<listener>");
                    listener = arg.listener;
                    break;
            }
        }
        calls.push_back(call);
        if (onCall) onCall(calls.back());
        const auto it = results.find(method);
        return it != results.end() ? it->second : platform::BridgeResult{};
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.method);
        return out;
    }
    const Call* Find(const std::string& method) const {
        for (const auto& c : calls)
            if (c.method == method) return &c;
        return nullptr;
    }
    size_t Count(const std::string& method) const {
        size_t n = 0;
        for (const auto& c : calls) n += c.method == method ? 1 : 0;
        return n;
    }

    // Installs a fresh recording library and leaves the editor: the phone road.
    static std::shared_ptr<RecordingPublisherLibrary> InstallOnPhone() {
        auto library = std::make_shared<RecordingPublisherLibrary>();
        platform::AndroidBridge::SetEditor(false);
        platform::AndroidBridge::Install(library);
        return library;
    }

    std::vector<Call> calls;
    std::map<std::string, platform::BridgeResult> results;
    std::function<void(const Call&)> onCall;
    std::shared_ptr<platform::AndroidJavaProxy> listener;
};

// A TapTap login SDK that answers from a script: the signed-in account (none
// by default) and the result of the interactive sign-in. Answers are held
// until Answer() when `deferred`, as a real SDK answers later.
class ScriptedTapLoginSdk : public platform::TapLoginSdk {
public:
    void Init(const platform::TapSdkOptions& o) override {
        options = o;
        ++initCount;
    }
    void GetCurrentAccount(std::function<void(std::optional<platform::TapAccount>)> done) override {
        ++currentAsked;
        Reply([this, done] { done(current); });
    }
    void SignIn(const std::vector<std::string>& s, std::function<void(platform::TapSignInResult)> done) override {
        scopes = s;
        ++signInCount;
        Reply([this, done] { done(signIn); });
    }
    void SignOut() override { ++signOutCount; }

    // Runs the held answers, oldest first; answers they start run too.
    void Answer() {
        while (!held.empty()) {
            auto next = held.front();
            held.erase(held.begin());
            next();
        }
    }

    static std::shared_ptr<ScriptedTapLoginSdk> Install() {
        auto sdk = std::make_shared<ScriptedTapLoginSdk>();
        platform::TapLoginSdk::Install(sdk);
        return sdk;
    }

    std::optional<platform::TapAccount> current;
    platform::TapSignInResult signIn;
    bool deferred = false;
    platform::TapSdkOptions options;
    std::vector<std::string> scopes;
    int initCount = 0, currentAsked = 0, signInCount = 0, signOutCount = 0;

private:
    void Reply(std::function<void()> fn) {
        if (deferred) held.push_back(std::move(fn));
        else fn();
    }
    std::vector<std::function<void()>> held;
};

}  // namespace tolvane::test
