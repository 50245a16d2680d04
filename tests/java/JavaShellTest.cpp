/*
 * Runs a real Java virtual machine inside the test process and checks calls in both directions
 * between the C++ singletons and Java classes. Each test first calls loadLibraryWith, which
 * creates the machine, fills in env and has Java load the game library; the other helpers work
 * through that env pointer. The class path handed over decides which Java classes can be found, so
 * the same C++ calls meet a complete, a faulty or an absent counterpart.
 */
#include "Bridge/ChannelSdk.h"
#include "Bridge/CurrentShell.h"
#include "tests/support/GameTest.h"

#include <jni.h>

namespace {

class JavaShell : public GameTest {
protected:
    void SetUp() override
    {
        JavaVM* existing = nullptr;
        jsize count = 0;
        JNI_GetCreatedJavaVMs(&existing, 1, &count);
        if (count > 0)
            GTEST_SKIP() << "A process can make only one virtual machine; run these through ctest.";
        setCurrentShell(nullptr);
    }

    void loadLibraryWith(const std::string& classPath)
    {
        // JAVA_CLASSES must be a string literal, since it is joined to its neighbours at compile
        // time.
        std::string path = "-Djava.class.path=" JAVA_CLASSES "/" + classPath;
        std::string strict = "-Xcheck:jni";
        // The options point into path and strict through non-const pointers, so both strings have
        // to live until the machine has been created.
        JavaVMOption options[]{{path.data(), nullptr}, {strict.data(), nullptr}};
        // JNI_FALSE makes creation fail on an option the machine does not know, instead of passing
        // over it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, 2, options, JNI_FALSE};
        JavaVM* machine = nullptr;
        // A failed assertion leaves only this function, which is why the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        callJava("Loader", "load", "(Ljava/lang/String;)V", env->NewStringUTF(GAME_LIBRARY));
    }

    template <class... Arguments>
    void callJava(const char* className, const char* method, const char* signature, Arguments... arguments)
    {
        const jclass type = env->FindClass(className);
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, method, signature), arguments...);
        ASSERT_FALSE(env->ExceptionCheck()) << className << '.' << method;
    }

    void expectEveryCallToComeToNothing()
    {
        // The comma operator gives the calls without a result a value of false, so one loop can
        // check them alongside the getters.
        const std::function<bool()> givesSomething[]{
            [&] { return pay.addStatistics(1), false; },       [&] { return !pay.getDeviceId().empty(); },
            [&] { return !pay.getSimSerialNumber().empty(); }, [&] { return channel.FinishGame(), false; },
            [&] { return channel.MoreGame(), false; },         [&] { return channel.isMusic(); },
        };
        for (const auto& call : givesSomething) {
            // The distance from the start of the array is the index of the call, 0 to 5, and names
            // it in a failure.
            SCOPED_TRACE(&call - givesSomething);
            EXPECT_FALSE(call());
            EXPECT_FALSE(env->ExceptionCheck());
        }
    }

    JNIEnv* env = nullptr;
    Pay_SDK& pay = *Pay_SDK::getInstance();
    ChannelSdk& channel = *ChannelSdk::getInstance();
};

TEST_F(JavaShell, CallsGoBothWays)
{
    ASSERT_NO_FATAL_FAILURE(loadLibraryWith("whole"));
    callJava("RecordingHost", "install", "()V");

    // The accent and the emoji matter: JNI's own modified UTF-8 writes the emoji as two surrogates
    // of three bytes each, not as the four bytes expected here.
    EXPECT_EQ(pay.getDeviceId(), "phone-é😀");
    EXPECT_EQ(pay.getSimSerialNumber(), "sim");
    EXPECT_TRUE(channel.isMusic());
    pay.addStatistics(87);
    channel.MoreGame();
    channel.FinishGame();

    // Empty until report runs, which shows that the text below came from Java.
    EXPECT_EQ(Pay_SDK::userId(), "");
    callJava("RecordingHost", "report", "()V");
    EXPECT_EQ(Pay_SDK::userId(), "event 87;more;finish;");
}

TEST_F(JavaShell, MethodsThatAreMissingOrThrowLeaveNoException)
{
    ASSERT_NO_FATAL_FAILURE(loadLibraryWith("faulty"));
    expectEveryCallToComeToNothing();
}

TEST_F(JavaShell, AMissingClassLeavesNoException)
{
    ASSERT_NO_FATAL_FAILURE(loadLibraryWith("absent"));
    expectEveryCallToComeToNothing();
}

} // namespace
