// The graphics driver keeps some memory in its globals. Once it is unloaded, the leak check would take that for lost.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}

// The leak check follows the thread-local blocks of loaded libraries through `__tls_get_addr`, and with this C library
// now and then reads a stale entry of the driver's and crashes at exit, after a test has passed. Those blocks hold no
// memory of ours.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
