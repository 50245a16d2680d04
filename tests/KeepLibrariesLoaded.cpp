// The graphics driver keeps some memory in its globals. Once it is unloaded, the leak check would take that for lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
