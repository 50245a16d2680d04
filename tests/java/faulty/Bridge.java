package org.tumbledash;

/** Most methods are missing, and the rest misbehave. */
final class Bridge {
    static void addStatistics(int event) {
        throw new IllegalStateException();
    }

    static String getDeviceId() {
        throw new SecurityException();
    }

    static String getSimSerialNumber() {
        return null;
    }
}
