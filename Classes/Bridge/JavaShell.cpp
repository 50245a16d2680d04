// The game's side of shell/java/org/tumbledash/Bridge.java. It is built only where a JDK is installed.

#include "Bridge/CurrentShell.h"
#include "Bridge/Pay_SDK.h"

#include <jni.h>

namespace {

constexpr const char* kBridgeClass = "org/tumbledash/Bridge";
constexpr const char* kReturnsText = "()Ljava/lang/String;";
constexpr jint kJniVersion = JNI_VERSION_1_6;
// Reading a text takes five of these: the bridge class, the returned string, that string's class,
// the encoding name and the byte array.
constexpr jint kLocalReferences = 8;

/// By way of Java's encoder, because JNI's own "UTF" differs from UTF-8 for such characters as emoji.
std::string toUtf8(JNIEnv& env, jobject text)
{
    if (!text)
        return {};
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    // If getBytes threw, there is no array to measure. The exception stays pending for the caller:
    // BridgeCall clears it in its destructor, while in setUserId it surfaces in Java.
    if (env.ExceptionCheck())
        return {};
    std::string result(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

/// One call of a static method of the bridge class. If that is missing or throws, the result is empty. No exception
/// and no local reference outlives the call.
class BridgeCall {
public:
    // Each step runs only if the one before it succeeded, since JNI lookups must not be made with
    // an exception pending. On a thread that is not attached to the machine, GetEnv yields null,
    // and the whole call does nothing.
    BridgeCall(JavaVM& machine, const char* name, const char* signature)
    {
        if (machine.GetEnv(reinterpret_cast<void**>(&m_env), kJniVersion) != JNI_OK)
            return;
        m_hasFrame = m_env->PushLocalFrame(kLocalReferences) == JNI_OK;
        m_class = m_hasFrame ? m_env->FindClass(kBridgeClass) : nullptr;
        m_method = m_class ? m_env->GetStaticMethodID(m_class, name, signature) : nullptr;
    }
    BridgeCall(const BridgeCall&) = delete;
    BridgeCall& operator=(const BridgeCall&) = delete;
    ~BridgeCall()
    {
        // Clears what a failed lookup or the Java method itself has thrown, so that the thread's
        // next JNI call can proceed.
        if (m_env)
            m_env->ExceptionClear();
        if (m_hasFrame)
            m_env->PopLocalFrame(nullptr);
    }

    // The arguments pass through C varargs, so nothing checks them against the signature. Their
    // types must match it exactly, as jint does for "(I)V".
    template <class... Arguments>
    void run(Arguments... arguments)
    {
        if (m_method)
            m_env->CallStaticVoidMethod(m_class, m_method, arguments...);
    }
    // The result means nothing after an exception, so a throwing method counts as false.
    bool flag() { return m_method && m_env->CallStaticBooleanMethod(m_class, m_method) && !m_env->ExceptionCheck(); }
    std::string text()
    {
        if (!m_method)
            return {};
        const jobject result = m_env->CallStaticObjectMethod(m_class, m_method);
        // The check comes first because toUtf8 makes further JNI calls. It copies the bytes into a
        // std::string, which stays valid after the frame is popped.
        return m_env->ExceptionCheck() ? "" : toUtf8(*m_env, result);
    }

private:
    JNIEnv* m_env = nullptr;
    bool m_hasFrame = false;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
};

// Each method builds a temporary BridgeCall that lasts until the end of its statement. The class
// and method are looked up anew every time, so no JNI reference is kept between calls or shared by
// threads.
class JavaShell : public NativeShell {
public:
    explicit JavaShell(JavaVM& machine) : m_machine(machine) {}

    void addStatistics(int event) override { BridgeCall(m_machine, "addStatistics", "(I)V").run(jint{event}); }
    std::string deviceId() override { return BridgeCall(m_machine, "getDeviceId", kReturnsText).text(); }
    std::string simSerialNumber() override { return BridgeCall(m_machine, "getSimSerialNumber", kReturnsText).text(); }
    void finishGame() override { BridgeCall(m_machine, "FinishGame", "()V").run(); }
    void showMoreGames() override { BridgeCall(m_machine, "More", "()V").run(); }
    bool isMusicPlaying() override { return BridgeCall(m_machine, "isMusicPlay", "()Z").flag(); }

private:
    JavaVM& m_machine;
};

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    // Static, because setFallbackShell keeps only the address. As a fallback it still gives way to
    // a shell passed to setCurrentShell.
    static JavaShell shell(*machine);
    setFallbackShell(shell);
    return kJniVersion;
}

// Java finds this function by its name, which must follow the package, class and method. A null id
// is stored as empty.
extern "C" JNIEXPORT void JNICALL Java_org_tumbledash_Bridge_setUserId(JNIEnv* env, jclass, jstring id)
{
    Pay_SDK::setUserId(toUtf8(*env, id));
}
