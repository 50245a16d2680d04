import org.tumbledash.Bridge;

final class RecordingHost implements Bridge.Host {
    private static final StringBuilder calls = new StringBuilder();

    static void install() {
        Bridge.setHost(new RecordingHost());
    }

    /** Reports the calls so far as the user id, from another thread. */
    static void report() throws InterruptedException {
        Bridge.setUserId("an earlier id");
        Thread thread = new Thread(() -> Bridge.setUserId(calls.toString()));
        thread.start();
        thread.join();
    }

    public void addStatistics(int event) {
        calls.append("event ").append(event).append(';');
    }

    public String deviceId() {
        return "phone-\u00e9\ud83d\ude00";
    }

    public String simSerialNumber() {
        return "sim";
    }

    public void finishGame() {
        calls.append("finish;");
    }

    public void showMoreGames() {
        calls.append("more;");
    }

    public boolean isMusicPlaying() {
        return true;
    }
}
