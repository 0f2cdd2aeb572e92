/*
 * Answers questions about the machine, folders, screen and build settings, mostly from one global
 * `DeviceSetup`. `Device::SetUp` must run first: until then the folders are empty and the screen
 * has its default size. It replaces the whole setup, so an earlier `Resize` or
 * `BuildSettings::Set` is lost.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <functional>

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/device/build_settings.h"

namespace Engine {
namespace {

DeviceSetup& Setup() { return Global<DeviceSetup>::Get(); }

// The names start zeroed, so they read as empty text if the call fails.
utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

// The fallback serves only an absent setting. One of the wrong kind throws, with the key added to
// the message.
template <class T, class Read>
T ReadSetting(std::string_view key, T fallback, Read read) {
  const Json* setting = BuildSettings::Find(key);
  if (!setting) return fallback;
  try {
    return std::invoke(read, *setting);
  } catch (const FormatError& error) {
    throw ContentError(Format("settings.json: {0}: {1}", key, error.what()));
  }
}

}  // namespace

void Device::SetUp(DeviceSetup setup) {
  for (Path* folder : {&setup.ContentFolder, &setup.DataFolder, &setup.LibraryFolder}) {
    // Relative folders are fixed against the working directory of this moment: started in "/srv",
    // "run/../data" becomes "/srv/data". An empty folder stays empty.
    if (!folder->empty()) *folder = std::filesystem::absolute(*folder).lexically_normal();
  }
  if (!setup.DataFolder.empty()) std::filesystem::create_directories(setup.DataFolder);
  Setup() = std::move(setup);
}

Platform Device::CurrentPlatform() {
  const std::string name = ToLower(BuildSettings::Text("platform", "Android"));
  for (const EnumMember& member : EnumMembers<Platform>()) {
    // Both sides are lowered, so "iOS" matches the member `IOS`.
    if (ToLower(member.Name) == name) return static_cast<Platform>(member.Number);
  }
  throw ContentError(Format("settings.json: the platform \"{0}\" is unknown.", name));
}

bool Device::IsDebugBuild() { return BuildSettings::Flag("debug_build"); }
std::string Device::ProductName() { return BuildSettings::Text("product_name", "Game"); }
std::string Device::Name() { return SystemNames().nodename; }
std::string Device::Model() { return Format("{0} {1}", SystemNames().sysname, SystemNames().machine); }

bool Device::IsNetworkReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on every way out of the function.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    // A running interface is enough; no host is contacted.
    if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

const Path& Paths::Content() { return Setup().ContentFolder; }
const Path& Paths::PersistentData() { return Setup().DataFolder; }
const Path& Paths::NativeLibraries() { return Setup().LibraryFolder; }

int Screen::Width() { return Setup().ScreenWidth; }
int Screen::Height() { return Setup().ScreenHeight; }

Rect Screen::SafeArea() {
  const Json* insets = BuildSettings::Find("safe_area_insets");
  const auto inset = [insets](int side) { return insets ? At(insets->AsArray(), side).AsNumber() : 0; };
  // The insets are ordered left, bottom, right, top. On a screen of 1624 by 750, [44, 0, 44, 20]
  // gives the corners (44, 0) and (1580, 730).
  return Rect::FromCorners({inset(0), inset(1)}, Size() - Vector2(inset(2), inset(3)));
}

void Screen::Resize(int width, int height) {
  // A size of zero becomes 1, which keeps divisions by the width or height defined.
  Setup().ScreenWidth = std::max(width, 1);
  Setup().ScreenHeight = std::max(height, 1);
}

void Screen::Describe(TypeBuilder<Screen>& type) {
  type.StaticProperty("Width", &Width).StaticProperty("Height", &Height).StaticProperty("SafeArea", &SafeArea);
}

// The result points into the shared settings, which `Set` and `SetUp` change, so use it at once
// instead of keeping it.
const Json* BuildSettings::Find(std::string_view key) { return Setup().Settings.Find(key); }

std::string BuildSettings::Text(std::string_view key, std::string_view fallback) {
  return ReadSetting(key, std::string(fallback), &Json::AsText);
}

int64_t BuildSettings::Integer(std::string_view key, int64_t fallback) {
  return ReadSetting(key, fallback, &Json::AsInteger);
}

bool BuildSettings::Flag(std::string_view key, bool fallback) { return ReadSetting(key, fallback, &Json::AsBool); }

void BuildSettings::Set(std::string_view key, Json value) { Setup().Settings.Set(key, std::move(value)); }

}  // namespace Engine
