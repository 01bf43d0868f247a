// The OpenGL driver keeps a few allocations for the life of the process and is unloaded before
// the sanitizer's leak check runs, so the check cannot tell them from ours. Keep the driver
// loaded so its frames have names, and leave its own allocations out of the check.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libgallium\nleak:libLLVM\n";
}

namespace {
const bool kDriverPinned = [] {
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
}();
}  // namespace
