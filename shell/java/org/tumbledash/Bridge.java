package org.tumbledash;

/**
 * Where the game's library and a Java shell meet. The library finds this class and its static methods by name, so keep
 * them out of any renaming.
 */
public final class Bridge {
    /** What the shell does for the game. It is called on the game's main thread. */
    public interface Host {
        void addStatistics(int event);

        String deviceId();

        String simSerialNumber();

        void finishGame();

        void showMoreGames();

        boolean isMusicPlaying();
    }

    private static volatile Host host;

    private Bridge() {}

    /** Call it before the game starts. */
    public static void setHost(Host newHost) {
        host = newHost;
    }

    /** Hands the game the platform's user id, from any thread. */
    public static native void setUserId(String id);

    static void addStatistics(int event) {
        host.addStatistics(event);
    }

    static String getDeviceId() {
        return host.deviceId();
    }

    static String getSimSerialNumber() {
        return host.simSerialNumber();
    }

    static void FinishGame() {
        host.finishGame();
    }

    static void More() {
        host.showMoreGames();
    }

    static boolean isMusicPlay() {
        return host.isMusicPlaying();
    }
}
