// The static native methods of com.brightkiln.reelhaven.JniBridgeCtrl. Java may call them on any thread.
#include "platform/android/Natives.h"

#include "platform/Platform.h"
#include "platform/android/JavaCaller.h"

#include <atomic>
#include <thread>

using jni::toUtf8;

namespace {

// A static native is handed no object, so these two have to be process-wide. They are not a lock, because a
// listener may call into Java and Java back into a native.
std::atomic<PlatformListener*> g_listener = nullptr;
// Counts calls, not threads: a native that reaches Java and comes back through another native
// counts as 2.
std::atomic<int> g_callsInside = 0;

// The destructor takes the count down on every way out of forward, so connectNatives cannot be
// left waiting for a call that has ended.
struct CallInside {
    CallInside() { ++g_callsInside; }
    ~CallInside() { --g_callsInside; }
};

// Calls one listener method, or gives a default-constructed result when nobody listens, such as 0
// for an int. Parameters and Args are deduced separately, so a std::string can be passed where the
// method takes a const reference.
template <class Result, class... Parameters, class... Args>
Result forward(Result (PlatformListener::*operation)(Parameters...), const Args&... arguments) {
    // Has to come before the listener is read. Either this call sees the null that connectNatives
    // stored, or connectNatives sees this call in the count and waits. Read the other way round,
    // the listener could be destroyed between the two steps.
    const CallInside inside;
    PlatformListener* listener = g_listener;
    return listener ? (listener->*operation)(arguments...) : Result();
}

} // namespace

// Only null waits. Swapping one listener directly for another returns at once, while natives may
// still be inside the old one, so disconnect with null before destroying a listener.
void jni::connectNatives(PlatformListener* listener) {
    g_listener = listener;
    // Never pass null from within a listener method that a native called: the count would include
    // that very call and the loop would not end.
    while (!listener && g_callsInside > 0) {
        std::this_thread::yield();
    }
}

extern "C" {

// The exported name spells package, class and method as JNI's lookup expects, so renaming any of
// them means renaming this function. The listener runs directly on the thread that Java used;
// nothing here moves the call to another one.
JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_BuyStatus(JNIEnv*, jclass, jboolean ok) {
    forward(&PlatformListener::onPurchaseResult, ok != JNI_FALSE);
}

// The strings are copied into C++ before forward starts, so the listener holds no Java references.
// A null from Java arrives as an empty string.
JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_sendIapString(JNIEnv* env, jclass,
                                                                                 jstring receipt,
                                                                                 jstring signature,
                                                                                 jstring transactionId) {
    forward(&PlatformListener::onPurchaseReceipt, toUtf8(*env, receipt), toUtf8(*env, signature),
            toUtf8(*env, transactionId));
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_displayRewardVideoComplete(JNIEnv*, jclass,
                                                                                              jboolean ok) {
    forward(&PlatformListener::onRewardVideoComplete, ok != JNI_FALSE);
}

// Three strings of one type: their order here has to match the Java declaration, as a swap would
// go unnoticed.
JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_setUserData(JNIEnv* env, jclass,
                                                                               jstring name, jstring userId,
                                                                               jstring token) {
    forward(&PlatformListener::onSocialUser, toUtf8(*env, name), toUtf8(*env, userId), toUtf8(*env, token));
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_facebookLoginStatus(JNIEnv*, jclass,
                                                                                       jboolean ok) {
    forward(&PlatformListener::onSocialLogin, ok != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_facebookLogOutStatus(JNIEnv*, jclass,
                                                                                        jboolean ok) {
    forward(&PlatformListener::onSocialLogout, ok != JNI_FALSE);
}

// The result is dropped on purpose of the empty body, but the symbol has to exist: without it
// Java's call would throw an UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_facebookInviteStatus(JNIEnv*, jclass,
                                                                                        jboolean) {}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_facebookInviteFriendsStatus(JNIEnv*,
                                                                                               jclass,
                                                                                               jboolean ok) {
    forward(&PlatformListener::onFriendsInvited, ok != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_facebookSendGiftStatus(JNIEnv*, jclass,
                                                                                          jboolean ok) {
    forward(&PlatformListener::onGiftSent, ok != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_onFBCommunity(JNIEnv* env, jclass,
                                                                                 jstring link) {
    forward(&PlatformListener::onCommunityLink, toUtf8(*env, link));
}

JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_firebaseSendToken(JNIEnv* env, jclass,
                                                                                     jstring token) {
    forward(&PlatformListener::onPushToken, toUtf8(*env, token));
}

// One key and its value per call; either may be empty, since null becomes empty text.
JNIEXPORT void JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_setABTestRemoteConfig(JNIEnv* env, jclass,
                                                                                         jstring key,
                                                                                         jstring value) {
    forward(&PlatformListener::onRemoteConfig, toUtf8(*env, key), toUtf8(*env, value));
}

// The answer goes the other way here: Java asks and waits for the listener's text. toJava gives
// null only when the Java string cannot be made, so empty text arrives as an empty string.
JNIEXPORT jstring JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_getAdmobAppId(JNIEnv* env, jclass) {
    return jni::toJava(*env, forward(&PlatformListener::adAppId));
}

JNIEXPORT jstring JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_getAdmobInterId(JNIEnv* env, jclass) {
    return jni::toJava(*env, forward(&PlatformListener::adInterstitialId));
}

JNIEXPORT jstring JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_getAdmobRewardId(JNIEnv* env, jclass) {
    return jni::toJava(*env, forward(&PlatformListener::adRewardId));
}

// Answers 0 while no listener is connected, which Java cannot tell from a listener that returned
// 0.
JNIEXPORT jint JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_getTime2CoinFull(JNIEnv*, jclass) {
    return forward(&PlatformListener::secondsToFullBonus);
}

JNIEXPORT jint JNICALL Java_com_brightkiln_reelhaven_JniBridgeCtrl_getAdSwitchFlag(JNIEnv*, jclass) {
    return forward(&PlatformListener::adSwitchFlag);
}

} // extern "C"
