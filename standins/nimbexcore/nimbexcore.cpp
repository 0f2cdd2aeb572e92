// The core library. The remote configuration is a local file that holds one JSON object.

#include "sdk/cloud/native/nimbexcore.h"

#include <cstring>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/json.h"
#include "standins/host/host.h"

using namespace Engine;
using namespace StandIns;

namespace {

// Being local to this file, the type gives `Global` an instance that no other file's type can
// share.
struct Configuration {
  Json Values;
};

Json& Values() { return Global<Configuration>::Get().Values; }

/// Null when the key is missing or its value is of another kind.
const Json* Find(const char* key, bool (Json::*isOfKind)() const) {
  // A null key counts as missing. The result points into the stored values, so it must not be kept
  // across a call that replaces or clears them.
  const Json* value = key ? Values().Find(key) : nullptr;
  return value && (value->*isOfKind)() ? value : nullptr;
}

}  // namespace

int32_t nimbexcore_init(const uint8_t*, int32_t) {
  return StandIns::Host::Entry([&]() -> int32_t { return 0; });
}

void nimbexcore_setLogLevel(int32_t) {
  StandIns::Host::Entry([&] {});
}

void nimbexcore_releaseInstance() {
  StandIns::Host::Entry([&] { nimbexcore_configure_clear(); });
}

int32_t nimbexcore_configure_seturl(const char* url) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return url && Host::Attempt(false, [url] {
             // Reading and parsing are finished before the assignment, so a failure returns 0 and
             // leaves the earlier values in place.
             Values() = Json::Parse(Files::ReadText(Host::LocalFile(url))).AsObject();
             return true;
           });
  });
}

int32_t nimbexcore_configure_clear() {
  return StandIns::Host::Entry([&]() -> int32_t {
    Values() = {};
    return true;
  });
}

int32_t tolmar_remoteconfig_GetInt(const char* key, int32_t fallback) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        // The fallback fits 32 bits, so it passes the range check unchanged. A stored 3000000000
        // does not, and yields the fallback where a bare cast would give -1294967296.
        const int64_t number = tolmar_remoteconfig_GetLong(key, fallback);
        return std::in_range<int32_t>(number) ? static_cast<int32_t>(number) : fallback;
      },
      fallback);
}

int64_t tolmar_remoteconfig_GetLong(const char* key, int64_t fallback) {
  return StandIns::Host::Entry(
      [&]() -> int64_t {
        // Values are not converted: one of another kind, such as the text "5", gives the fallback.
        const Json* value = Find(key, &Json::IsSignedInteger);
        return value ? value->AsInteger() : fallback;
      },
      fallback);
}

int32_t tolmar_remoteconfig_GetString(const char* key, char* buffer, int32_t capacity, const char* fallback) {
  return StandIns::Host::Entry([&]() -> int32_t {
    const Json* value = Find(key, &Json::IsText);
    const char* text = value ? value->AsText().c_str() : fallback;
    // The terminating zero needs room as well: "abc" takes a capacity of 4. `cmp_greater_equal`
    // compares by value, so a negative capacity is refused and not taken for a huge unsigned one.
    // The fallback goes through the same test, and a result of 0 leaves the buffer untouched.
    if (!text || std::cmp_greater_equal(std::strlen(text), capacity)) return false;
    std::strcpy(buffer, text);
    return true;
  });
}

int32_t tolmar_remoteconfig_GetBool(const char* key, int32_t fallback) {
  return StandIns::Host::Entry(
      [&]() -> int32_t {
        const Json* value = Find(key, &Json::IsBool);
        // A stored value comes back as 1 or 0, the fallback as whatever number the caller passed.
        return value ? value->AsBool() : fallback;
      },
      fallback);
}

double tolmar_remoteconfig_GetDouble(const char* key, double fallback) {
  return StandIns::Host::Entry(
      [&]() -> double {
        const Json* value = Find(key, &Json::IsNumber);
        return value ? value->AsNumber() : fallback;
      },
      fallback);
}
