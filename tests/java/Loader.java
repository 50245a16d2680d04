/** A library belongs to the class loader of whoever loads it, so that has to be Java code. */
final class Loader {
    static void load(String library) {
        System.load(library);
    }
}
