package com.brightkiln.reelhaven;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Stands for the app's bridge class, and keeps the log of what the game called. */
public class JniBridgeCtrl {
    private static final List<String> calls = new ArrayList<>();

    static {
        System.load(System.getProperty("bridge.library"));
    }

    static boolean log(Object... arguments) {
        calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
        return true;
    }

    static String takeLog() {
        String log = String.join(" ", calls);
        calls.clear();
        return log;
    }

    static void jniBuyItem(String product) { log(product); }
    static void jniFbLoginOrInvite() { log(); }
    static void jniFbLogOut() { log(); }
    static boolean jniGetFacebookStatus() { return log(); }
    static void fbInviteFriends(String friends) { log(friends); }
    static void fbSendGift(String item, String friends) { log(item, friends); }
    static void jniFbShare(String link, String message) { log(link, message); }

    static native void BuyStatus(boolean ok);
    static native void sendIapString(String receipt, String signature, String transactionId);
    static native void displayRewardVideoComplete(boolean ok);
    static native void setUserData(String name, String userId, String token);
    static native void facebookLoginStatus(boolean ok);
    static native void facebookLogOutStatus(boolean ok);
    static native void facebookInviteStatus(boolean ok);
    static native void facebookInviteFriendsStatus(boolean ok);
    static native void facebookSendGiftStatus(boolean ok);
    static native void onFBCommunity(String link);
    static native void firebaseSendToken(String token);
    static native void setABTestRemoteConfig(String key, String value);
    static native String getAdmobAppId();
    static native String getAdmobInterId();
    static native String getAdmobRewardId();
    static native int getTime2CoinFull();
    static native int getAdSwitchFlag();

    /** Calls every native on a thread of Java's own, and gives the getters' answers. */
    static String callNatives() throws InterruptedException {
        Thread thread = new Thread(() -> {
            sendIapString("receipt", null, "order");
            BuyStatus(true);
            displayRewardVideoComplete(false);
            setUserData("Zo\u00eb \ud83c\udf52", "42", "token");
            facebookLoginStatus(true);
            facebookLogOutStatus(false);
            facebookInviteStatus(true);
            facebookInviteFriendsStatus(true);
            facebookSendGiftStatus(false);
            onFBCommunity("link");
            firebaseSendToken("push");
            setABTestRemoteConfig("key", "value");
        });
        thread.start();
        thread.join();
        return List.of(getAdmobAppId(), getAdmobInterId(), getAdmobRewardId(), getTime2CoinFull(), getAdSwitchFlag())
                .toString();
    }
}
