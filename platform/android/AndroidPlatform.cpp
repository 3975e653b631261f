/*
 * Carries the game's requests to Java by method name, and hands the listener to the native side
 * for what comes back. The `methodOf` overloads turn an enumerator into the name that `info` or
 * `signal` then calls on the activity.
 */
#include "platform/android/AndroidPlatform.h"

#include "platform/android/Natives.h"

namespace {

// JNI finds methods by exact name, so the uneven capitals matter and must match the Java class.
// Without a default case a compiler can warn of an enumerator left out.
const char* methodOf(Platform::Info which) {
    using enum Platform::Info;
    switch (which) {
    case DeviceUuid:
        return "jniGetUUID";
    case DeviceUuidNew:
        return "jniGetUUIDNew";
    case VersionName:
        return "JniGetVersion";
    case Market:
        return "JniGetCurrentMarket";
    case DeviceId:
        return "JniGetAndroidId";
    case AdvertisingId:
        return "JniGetGpsId";
    case RandomUuid:
        return "jniGetAndroidRandomUUID";
    case PackagePath:
        return "jniGetApkPath";
    }
    return "";
}

const char* methodOf(Platform::Signal which) {
    using enum Platform::Signal;
    switch (which) {
    case AdShown:
        return "JniAdjustEventAds";
    case SocialLogin:
        return "sendJniFbLogin";
    case SpinStopMode:
        return "sendJniSpinStopMode";
    case SpinNormalMode:
        return "sendJniSpinNormalMode";
    case UserSessionStart:
        return "initJniParseUser";
    case ExitGame:
        return "onJniExitGame";
    }
    return "";
}

} // namespace

AndroidPlatform::AndroidPlatform(JavaVM& vm)
    : m_bridge(vm, "com/brightkiln/reelhaven/JniBridgeCtrl"),
      m_activity(vm, "com/brightkiln/reelhaven/SlotOrchard", "returnActivity") {}

AndroidPlatform::~AndroidPlatform() {
    // Disconnects the listener, so that native callbacks do not keep a pointer to it once the
    // platform is gone.
    jni::connectNatives(nullptr);
}

void AndroidPlatform::setListener(PlatformListener* listener) {
    // The base's own pointer is not set here, so `listener()` stays null.
    jni::connectNatives(listener);
}

std::string AndroidPlatform::info(Info which) {
    return m_activity.call<std::string>(methodOf(which));
}

bool AndroidPlatform::isMarked(Mark mark) {
    // Any mark but `LeftWithHomeKey` is taken for the advert one, here and in `clearMark`; a new
    // mark needs its own case in both.
    return m_activity.call<bool>(mark == Mark::LeftWithHomeKey ? "jniGetIsHomeKey" : "jniGetAdsShowOver");
}

void AndroidPlatform::clearMark(Mark mark) {
    m_activity.call(mark == Mark::LeftWithHomeKey ? "jniSetHomeKeyValue" : "jniSetAdsShowOverValue");
}

void AndroidPlatform::signal(Signal which) {
    m_activity.call(methodOf(which));
}
