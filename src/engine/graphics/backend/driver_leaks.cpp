/*
 * Pins the libraries loaded so far and names those whose leaks are ignored, in address sanitizer
 * builds; elsewhere it does nothing.
 */
#include "engine/graphics/backend/driver_leaks.h"

#if __has_feature(address_sanitizer)

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

// The leak checker finds this function by its name.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

void Engine::KeepDriverLoaded() {
  std::vector<std::string> libraries;
  const auto list = [](dl_phdr_info* library, size_t, void* names) noexcept {
    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(list, &libraries);
  // NOLOAD loads nothing new; NODELETE keeps a library mapped even after its last close.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

#else

void Engine::KeepDriverLoaded() {}

#endif
