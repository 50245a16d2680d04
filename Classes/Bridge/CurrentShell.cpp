#include "Bridge/CurrentShell.h"

namespace {

class NoShell : public NativeShell {
    void addStatistics(int) override {}
    std::string deviceId() override { return {}; }
    void finishGame() override {}
};

NativeShell* g_shell = nullptr;

} // namespace

NativeShell& currentShell()
{
    static NoShell none;
    return g_shell ? *g_shell : none;
}

void setCurrentShell(NativeShell* shell)
{
    g_shell = shell;
}
