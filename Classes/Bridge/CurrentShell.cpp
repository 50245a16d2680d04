/*
 * Chooses the shell that answers the game's calls: the one last set if it is not null, otherwise
 * the fallback. Only addresses are stored, so a registered shell must outlive its use.
 */
#include "Bridge/CurrentShell.h"

namespace {

class NoShell : public NativeShell {
    void addStatistics(int) override {}
    std::string deviceId() override { return {}; }
    void finishGame() override {}
};

NoShell g_noShell;
NativeShell* g_fallback = &g_noShell;
NativeShell* g_shell = nullptr;

} // namespace

NativeShell& currentShell()
{
    return g_shell ? *g_shell : *g_fallback;
}

void setCurrentShell(NativeShell* shell)
{
    g_shell = shell;
}

void setFallbackShell(NativeShell& shell)
{
    g_fallback = &shell;
}
