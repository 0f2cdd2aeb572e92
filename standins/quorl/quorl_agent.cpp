// Data reports go no further than "reports/events.jsonl" in the data folder, one JSON object a line.

#include "sdk/cloud/native/quorl_agent.h"

#include <cstring>
#include <random>

#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "sdk/cloud/native/crossing.h"
#include "standins/host/host.h"

using namespace Nimbex;
using namespace StandIns;

namespace {

// Results of the functions that report events or set device values. `quorl_initialize` does not
// use them: it returns 1 or 0.
constexpr int32_t Done = 0;
constexpr int32_t Failed = -1;

// Four draws of 32 bits at eight hex digits each make 32 characters.
std::string RandomId() {
  std::random_device random;
  return Format("{0:x8}{1:x8}{2:x8}{3:x8}", random(), random(), random(), random());
}

// The switches are atomic because they are read and written without `Mutex`. The session ID is
// drawn when the agent is first used, and releasing and initializing again does not change it.
struct Agent {
  std::atomic<bool> IsStarted = false;
  std::atomic<bool> IsReporting = true;
  std::atomic<bool> HasDeviceInfo = true;
  const std::string Session = RandomId();

  /// Guards the files and the device's values.
  std::mutex Mutex;
  // Held in memory only and not copied into the reports.
  Json DeviceInfo;
};

Agent& State() { return Global<Agent>::Get(); }

Path Folder() { return Host::DataFolder() / "reports"; }

int32_t Append(const Json& report) {
  // Reports made before `quorl_initialize`, after a release or while reporting is off are dropped,
  // not kept for later.
  if (!State().IsStarted || !State().IsReporting) return Failed;
  return Host::Attempt(Failed, [&] {
    // Keeps the lines of reports from several threads from mixing in the file.
    const std::lock_guard lock(State().Mutex);
    // Does nothing when the folder exists, so calling it each time costs little and brings back a
    // folder that was deleted meanwhile.
    std::filesystem::create_directories(Folder());
    Files::Append(Folder() / "events.jsonl", report.Dump() + "\n");
    return Done;
  });
}

// The data may be arbitrary bytes, which JSON text cannot hold, so it is stored as hex digits: 3
// bytes become 6 characters.
Json Report(const char* kind, int32_t source, const char* name, const uint8_t* data, int32_t length) {
  return Json::Object{{"kind", kind},
                      {"source", source},
                      {"name", ReceivedText(name)},
                      {"data", HexEncode(ReceivedBytes(data, length))}};
}

/// Null unless the program has set the value and device information is on.
Json DeviceValue(const char* key) {
  const std::lock_guard lock(State().Mutex);
  const Json* value = State().HasDeviceInfo ? State().DeviceInfo.Find(ReceivedText(key)) : nullptr;
  // Returns a copy, made under the lock, as another thread may change the values while the caller
  // still uses the result.
  return value ? *value : Json();
}

// Depends on none of the switches: values can be set before `quorl_initialize` and while device
// information is off.
int32_t SetDeviceValue(const char* key, Json value) {
  const std::lock_guard lock(State().Mutex);
  State().DeviceInfo.Set(ReceivedText(key), std::move(value));
  return Done;
}

}  // namespace

int32_t quorl_initialize(const char* appId, const char*, int32_t) {
  // Assigns and returns in one step. An empty ID therefore not only returns 0 but also stops an
  // agent that was running.
  return StandIns::Host::Entry([&]() -> int32_t { return State().IsStarted = !ReceivedText(appId).empty(); });
}

void quorl_release_instance() {
  // Only the started flag falls; the session, the device values and the other switches stay as
  // they are.
  StandIns::Host::Entry([&] { State().IsStarted = false; });
}
void quorl_enable_report(int32_t enable) {
  StandIns::Host::Entry([&] { State().IsReporting = enable; });
}
void quorl_enable_device_info(int32_t enable) {
  // Switching off hides the values from the getters without deleting them, so they are back when
  // it is switched on again.
  StandIns::Host::Entry([&] { State().HasDeviceInfo = enable; });
}

// Nothing leaves the machine, and there is neither a log nor an advertising attribution.
void quorl_enable_http_proxy(int32_t) {
  StandIns::Host::Entry([&] {});
}
void quorl_set_router_address(int32_t, const char*) {
  StandIns::Host::Entry([&] {});
}
void quorl_set_log(int32_t) {
  StandIns::Host::Entry([&] {});
}
void quorl_report_apple_asa_event() {
  StandIns::Host::Entry([&] {});
}

char* quorl_get_uid() {
  return StandIns::Host::Entry([&]() -> char* {
    return Host::Attempt<char*>(nullptr, [] {
      // Covers both the check and the write, so that two first calls at once cannot create two
      // different IDs.
      const std::lock_guard lock(State().Mutex);
      const Path file = Folder() / "uid.txt";
      if (!std::filesystem::exists(file)) Files::Write(file, RandomId());
      // The ID outlives the process in its file. As with the other getters that return text, the
      // caller receives a `strdup` copy and has to free it.
      return strdup(Files::ReadText(file).c_str());
    });
  });
}

char* quorl_get_session_id() {
  return StandIns::Host::Entry([&]() -> char* { return strdup(State().Session.c_str()); });
}
char* quorl_get_sdk_version() {
  return StandIns::Host::Entry([&]() -> char* { return strdup("stand-in"); });
}

void quorl_report_event(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length, int32_t isBinary) {
  // The function returns nothing, so a report that was dropped or could not be written goes
  // unnoticed by the caller.
  StandIns::Host::Entry([&] { Append(Report(isBinary ? "binary" : "event", srcId, eventName, data, length)); });
}

int32_t quorl_real_time_report_kv_event(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length,
                                        int32_t goOffline) {
  return StandIns::Host::Entry([&]() -> int32_t {
    // `goOffline` is merely noted in the record, as true for any value but 0; the line is written
    // at once either way.
    return Append(Report("event", srcId, eventName, data, length).Set("offline", goOffline != 0));
  });
}

int32_t quorl_real_time_report_bin_event(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length,
                                         int32_t goOffline) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Append(Report("binary", srcId, eventName, data, length).Set("offline", goOffline != 0));
  });
}

// The content goes into the report's line as hex digits, and `dstFileName` is only recorded: no
// file of that name is created.
void quorl_upload_file(int32_t srcId, const char* eventName, const uint8_t* data, int32_t length,
                       const char* dstFileName, int32_t) {
  StandIns::Host::Entry(
      [&] { Append(Report("file", srcId, eventName, data, length).Set("file", ReceivedText(dstFileName))); });
}

void quorl_report_login(int32_t platform, const char* openId) {
  StandIns::Host::Entry(
      [&] { Append(Json::Object{{"kind", "login"}, {"platform", platform}, {"openid", ReceivedText(openId)}}); });
}

char* quorl_get_string_device_info(const char* key) {
  return StandIns::Host::Entry([&]() -> char* {
    const Json value = DeviceValue(key);
    // Null stands for a key that is not set, for a value of another kind and for device
    // information being off.
    return value.IsText() ? strdup(value.AsText().c_str()) : nullptr;
  });
}

int64_t quorl_get_long_device_info(const char* key) {
  return StandIns::Host::Entry([&]() -> int64_t {
    const Json value = DeviceValue(key);
    // A stored 0 and a missing value look the same to the caller.
    return value.IsInteger() ? value.AsInteger() : 0;
  });
}

int32_t quorl_get_bool_device_info(const char* key) {
  // A missing value arrives as JSON null, which is not equal to true, and so gives 0.
  return StandIns::Host::Entry([&]() -> int32_t { return DeviceValue(key) == Json(true); });
}

int32_t quorl_set_string_device_info(const char* key, const char* value) {
  return StandIns::Host::Entry([&]() -> int32_t { return SetDeviceValue(key, ReceivedText(value)); });
}
int32_t quorl_set_long_device_info(const char* key, int64_t value) {
  return StandIns::Host::Entry([&]() -> int32_t { return SetDeviceValue(key, value); });
}
int32_t quorl_set_bool_device_info(const char* key, int32_t value) {
  // The comparison makes the stored value a JSON boolean, which `quorl_get_bool_device_info`
  // compares with; the bare number would be stored as an integer.
  return StandIns::Host::Entry([&]() -> int32_t { return SetDeviceValue(key, value != 0); });
}
