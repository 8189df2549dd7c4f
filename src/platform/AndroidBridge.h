#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform {

// An object the game hands to an application library so that the library can
// call it back by method name (the library sees it as an implementation of
// the named interface). Always held by a std::shared_ptr: a call the library
// makes from its own thread keeps the object alive until it has run.
class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
public:
    explicit AndroidJavaProxy(std::string interfaceName) : m_strInterface(std::move(interfaceName)) {}
    virtual ~AndroidJavaProxy() = default;

    const std::string& InterfaceName() const { return m_strInterface; }

    // One argument of a call back: a text, a whole number or a flag.
    struct Arg {
        std::string text;
        long long number = 0;
        bool flag = false;
    };
    // The library calls `method`; false when this object has no such entry
    // point (the call is logged by the object and dropped).
    virtual bool Invoke(std::string_view method, const std::vector<Arg>& args) = 0;

private:
    std::string m_strInterface;
};

// One argument of a static call into a library: a text, an integer passed as
// a number, or one of the object handles the bridge obtains.
struct BridgeArg {
    enum class Kind { Text, Int, Activity, Context, Listener };
    Kind kind = Kind::Text;
    std::string text;
    long long number = 0;
    std::shared_ptr<AndroidJavaProxy> listener;

    static BridgeArg Text(std::string s) { return {Kind::Text, std::move(s), 0, nullptr}; }
    static BridgeArg Int(long long n) { return {Kind::Int, {}, n, nullptr}; }
    static BridgeArg Activity() { return {Kind::Activity, {}, 0, nullptr}; }
    static BridgeArg Context() { return {Kind::Context, {}, 0, nullptr}; }
    static BridgeArg Listener(std::shared_ptr<AndroidJavaProxy> p) { return {Kind::Listener, {}, 0, std::move(p)}; }
};

// What a static call returns; a call without a result leaves both empty.
struct BridgeResult {
    std::string text;
    bool flag = false;
};

// An application library reached through static calls into named classes.
// A failure inside the library is thrown to the caller of CallStatic.
class AndroidLibrary {
public:
    virtual ~AndroidLibrary() = default;
    virtual BridgeResult CallStatic(const std::string& className, const std::string& method,
                                    const std::vector<BridgeArg>& args) = 0;
};

// The bridge to the phone's application libraries. A desktop build has none:
// it runs as the engine's editor (IsEditor true), and a call without an
// installed library answers "" and false. Tests switch to the phone road and
// install a library of their own.
//
// Libraries may call back from their own threads: RunOnMainThread runs the
// work at once on the main thread (the thread that last reset the bridge)
// and queues it otherwise; DispatchPending, on the main thread, runs what was
// queued, oldest first.
class AndroidBridge {
public:
    static bool IsEditor();
    static void SetEditor(bool bEditor);

    static void Install(std::shared_ptr<AndroidLibrary> library);
    static bool HasLibrary();
    static BridgeResult CallStatic(const std::string& className, const std::string& method,
                                   const std::vector<BridgeArg>& args);

    static void RunOnMainThread(std::function<void()> work);
    static size_t DispatchPending();
    static bool OnMainThread();

    // The system's operating-system description (the phone's "Android OS
    // ..." text); settable by tests.
    static const std::string& OperatingSystem();
    static void SetOperatingSystem(std::string text);

    static void Reset();
};

}  // namespace tolvane::platform
