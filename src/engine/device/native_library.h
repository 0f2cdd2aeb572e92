#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/errors.h"

/// The entry of `library` that a C header declares under `name`: `OBEL_ENTRY(library, poll)(handle)`.
#define OBEL_ENTRY(library, name) (library).Entry<decltype(::name)>(#name)

namespace Engine {

/// The library, or an entry of it, is not there.
class NativeLibraryError : public Error {
  using Error::Error;
};

/// A shared library that is loaded on first use, from the run's library folder, and whose entries are found by
/// name at their first use and kept. Keep one per library, in a `Global` slot that is older than those holding its
/// handles. Safe on any thread.
class NativeLibrary {
 public:
  /// Finds a symbol of a loaded library by its name, as `dlsym` does; null when there is none.
  using SymbolLookup = void* (*)(void* library, const char* name);

  /// "name" stands for the file "libname.so".
  explicit NativeLibrary(std::string name);
  /// Finds the symbols through `lookup` in place of the system's loader.
  NativeLibrary(std::string name, SymbolLookup lookup) : _name(std::move(name)), _lookup(lookup) {}
  ~NativeLibrary();

  template <class Function>
  Function* Entry(const char* name) {
    return reinterpret_cast<Function*>(FindEntry(name));
  }

 private:
  void* FindEntry(const char* name);
  void* Load();

  std::string _name;
  SymbolLookup _lookup;
  std::mutex _loading;
  std::atomic<void*> _handle = nullptr;
  std::mutex _finding;
  std::map<std::string, void*, std::less<>> _entries;
};

/// Copies a text that a native entry returned and releases it with `free`. Null gives the empty text.
std::string TakeNativeText(char* text);

}  // namespace Engine
