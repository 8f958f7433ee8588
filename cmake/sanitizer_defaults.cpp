// The defaults of every sanitized executable. ASAN_OPTIONS from the environment is read after
// these, so a run can still change any of them.

// GCC 12's leak checker follows __tls_get_addr to find the thread-local blocks of libraries
// loaded at run time, and misreads those of Mesa's shader compiler: it then crashes in the middle
// of its scan, after every test has passed. Without the interception those blocks are simply not
// scanned for pointers, which can only make the checker report more, never less.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
