package com.brightkiln.reelhaven;

import static com.brightkiln.reelhaven.JniBridgeCtrl.log;

/** Stands for the app's activity. */
public class SlotOrchard {
    /** "running", "gone", "unreachable" or "failing". */
    private static String state = "running";

    static void setState(String newState) { state = newState; }

    static Object returnActivity() {
        if (state.equals("unreachable")) {
            throw new IllegalStateException();
        }
        return state.equals("gone") ? null : new SlotOrchard();
    }

    String jniGetUUID() {
        if (state.equals("failing")) {
            throw new IllegalStateException();
        }
        return "uuid";
    }

    String jniGetUUIDNew() { return "new-uuid"; }
    String JniGetVersion() { return "1.2.3"; }
    String JniGetCurrentMarket() { return "amazon"; }
    String JniGetAndroidId() { return "android-id"; }
    String JniGetGpsId() { return null; }
    String jniGetAndroidRandomUUID() { return "random"; }
    String jniGetApkPath() { return "/app.apk"; }

    boolean jniGetIsHomeKey() { return log(); }
    void jniSetHomeKeyValue() { log(); }
    boolean jniGetAdsShowOver() { return log(); }
    void jniSetAdsShowOverValue() { log(); }

    void jniSendInterstitialType(String place) { log(place); }
    boolean jniGetAdsCacheStatus(int provider) { return log(provider); }
    void jniShowInterstitial(int provider) { log(provider); }
    void jniDisplayMediationAds() { log(); }
    boolean jniGetRewardVideoStatus(int provider) { return log(provider); }
    void jniShowRewardVideo(int provider) { log(provider); }
    boolean jniGetMediationRewardVideoStatus() { return !log(); }
    void jniDisplayMediationRewardVideo() { log(); }
    int getJniAdsInterval() { return 90; }

    void jniRateOnGooglePlay() { log(); }
    boolean getJniRateRewardsTag() { return log(); }
    void jniSendEmail() { log(); }
    void jniInvateFriendEmail() { log(); }
    void jniOpenPrivacyPlicyUrl() { log(); }
    boolean jniAdjustPromAction(String app) { return log(app); }
    void jniPromAction(String app) { log(app); }
    void jniOpenGamePromUrl(String app, String link) { log(app, link); }
    void jniSendUuid(String id) { log(id); }
    void sendJniGameExitFlag(int seconds) { log(seconds); }

    void JniAdjustEventAds() { log(); }
    void sendJniFbLogin() { log(); }
    void sendJniSpinStopMode() { log(); }
    void sendJniSpinNormalMode() { log(); }
    void initJniParseUser() { log(); }
    void onJniExitGame() { log(); }
    void jniSendFirebaseEventName(String name) { log(name); }
    void JniAdjustEventTrack(String token, String extras) { log(token, extras); }
    void sendJniTrackerMsg(String category, String action, String label, long value) { log(category, action, label, value); }
    void JniAdjustEventPurchase(int dollars) { log(dollars); }
    void jniSendFacebookIapType(String type, String product, int price, String udid) { log(type, product, price, udid); }
    void sendJniUMLevelTracker(String name, int level) { log(name, level); }
    void sendJniParseInappData(int value) { log(value); }
    void sendJniParseInfo(int a, int b, int c, int d) { log(a, b, c, d); }
}
