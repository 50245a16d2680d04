/*
 * Runs the desktop game and turns a std::runtime_error into a message on stderr and a failing exit
 * code.
 */
#include "shell/desktop/Desktop.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    try {
        shell::Desktop().run();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
