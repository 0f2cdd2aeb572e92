/*
 * Holds the attached run behind one pointer, null before attaching and after detaching, which the
 * folder getters dereference without a check.
 */
#include "standins/host/host.h"

#include "engine/core/global.h"
#include "engine/device/native_host.h"

namespace StandIns::Host {
namespace {

struct Run {
  Engine::Path Data;
  Engine::Path StreamingAssets;
  // Declared last, so it is destroyed first, while the two paths still exist.
  Engine::GlobalScope Slots;
};

Run* run = nullptr;

}  // namespace

bool IsAttached() { return run != nullptr; }

const Engine::Path& DataFolder() { return run->Data; }
const Engine::Path& StreamingAssetsFolder() { return run->StreamingAssets; }

Engine::Path LocalFile(std::string_view address) {
  constexpr std::string_view Scheme = "file://";
  if (address.starts_with(Scheme)) address.remove_prefix(Scheme.size());
  return StreamingAssetsFolder() / address;
}

}  // namespace StandIns::Host

void obel_host_attach(const char* dataFolder, const char* streamingAssetsFolder) {
  StandIns::Host::run = new StandIns::Host::Run{dataFolder, streamingAssetsFolder};
}

void obel_host_detach() {
  delete StandIns::Host::run;
  StandIns::Host::run = nullptr;
}
