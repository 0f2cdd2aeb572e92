/*
 * Loads a library once, at the first request for an entry, and keeps both its handle and the
 * addresses found. One mutex guards loading and another the entry map, while the atomic handle
 * lets later calls skip `Load`.
 */
#include "engine/device/native_library.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/native_host.h"

namespace Engine {

NativeLibrary::NativeLibrary(std::string name) : NativeLibrary(std::move(name), &dlsym) {}

NativeLibrary::~NativeLibrary() {
  if (!_handle) return;
  if (void* detach = _lookup(_handle, "obel_host_detach")) reinterpret_cast<decltype(&obel_host_detach)>(detach)();
  dlclose(_handle);
}

void* NativeLibrary::FindEntry(const char* name) {
  void* const handle = _handle ? _handle.load() : Load();
  const std::lock_guard lock(_finding);
  if (const auto kept = _entries.find(std::string_view(name)); kept != _entries.end()) return kept->second;
  void* entry = _lookup(handle, name);
  if (!entry) throw NativeLibraryError(Format("The library {0} has no entry {1}.", _name, name));
  _entries.emplace(name, entry);
  return entry;
}

void* NativeLibrary::Load() {
  const std::lock_guard lock(_loading);
  // Another thread may have finished loading while this one waited for the lock.
  if (_handle) return _handle;

  // The code stays mapped after closing, for the sake of threads that a library may have left behind.
  const Path file = Paths::NativeLibraries() / ("lib" + _name + ".so");
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) throw NativeLibraryError(Format("The library {0} cannot be loaded: {1}", _name, dlerror()));
  if (void* attach = _lookup(handle, "obel_host_attach")) {
    reinterpret_cast<decltype(&obel_host_attach)>(attach)(Paths::PersistentData().c_str(),
                                                          Paths::StreamingAssets().c_str());
  }
  // Stored only after the attach hook has returned, since `FindEntry` on another thread uses the
  // handle as soon as it is not null.
  return _handle = handle;
}

std::string TakeNativeText(char* text) {
  // Owns the text before the copy is made, so that it is freed even if the copy throws.
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return text ? text : "";
}

}  // namespace Engine
