/*
 * Gathers facts about the client and its latest log lines in one shared record, and writes both
 * out with each exception that is posted, up to a limit. The static methods reach that record
 * through a `Global` slot and lock its mutex for each access.
 */
#include "standins/java/game_agent.h"

#include <mutex>

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"

namespace StandIns {

using namespace Engine;

namespace {

constexpr size_t MostLogLines = 20;
/// An error that repeats every frame must not fill the disk.
constexpr int MostReportsPerRun = 100;

// `Mutex` guards all the other fields.
struct CrashService {
  std::mutex Mutex;
  Json Context = Json::Object();
  Json::Array Log;
  int ReportCount = 0;
  // The last file number tried, so that the next search goes on from there.
  int LastNumber = 0;
};

// Locks for itself, so it must not be called with the mutex already held: a `std::mutex` is not
// recursive.
void Note(std::string_view key, Json value) {
  CrashService& service = Global<CrashService>::Get();
  const std::lock_guard lock(service.Mutex);
  service.Context.Set(key, std::move(value));
}

void InitCrashReport(std::string_view appId, std::string_view channel, std::string_view version, std::string_view user,
                     int64_t /*delay*/) {
  Note("appId", appId);
  Note("channel", channel);
  Note("version", version);
  Note("user", user);
}

void PrintLog(std::string_view line) {
  CrashService& service = Global<CrashService>::Get();
  const std::lock_guard lock(service.Mutex);
  // At 20 lines the oldest goes before the new one is added, so the log stays in order and never
  // grows past the limit.
  if (service.Log.size() == MostLogLines) service.Log.erase(service.Log.begin());
  service.Log.emplace_back(line);
}

void PostException(int32_t kind, std::string_view name, std::string_view reason, std::string_view stackTrace,
                   bool quitProgram) {
  // Comes before the limit check, so the request to quit is made even when the report is dropped.
  if (quitProgram) Application::Quit();
  CrashService& service = Global<CrashService>::Get();
  const std::lock_guard lock(service.Mutex);
  if (service.ReportCount == MostReportsPerRun) return;
  ++service.ReportCount;

  Path file;
  // Passes over files left by earlier runs: with 0001.json and 0002.json present, the first report
  // of a new run is 0003.json.
  do {
    file = Paths::PersistentData() / "crashes" / Format("{0:D4}.json", ++service.LastNumber);
  } while (exists(file));
  const Json report = Json::Object{
      {"kind", kind},      {"name", name}, {"reason", reason}, {"stackTrace", stackTrace}, {"context", service.Context},
      {"log", service.Log}};
  Files::Write(file, report.Dump());
}

}  // namespace

void GameAgent::Describe(TypeBuilder<GameAgent>& type) {
  // The prefixes "data." and "config." below keep the caller's own keys apart from the fixed ones:
  // user data named "user" is stored as "data.user".
  type.Static("setGameType", [](int32_t gameType) { Note("gameType", gameType); })
      .Static("setSdkPackageName", [](std::string_view package) { Note("package", package); })
      .Static("setLogEnable", [](bool isEnabled) { Note("logEnabled", isEnabled); })
      .Static("setUserId", [](std::string_view user) { Note("user", user); })
      .Static("setUserSceneTag", [](int32_t scene) { Note("scene", scene); })
      .Static("putUserData", [](const std::string& key, std::string_view value) { Note("data." + key, value); })
      .Static("setSdkConfig", [](const std::string& key, std::string_view value) { Note("config." + key, value); })
      .Static("initCrashReport", &InitCrashReport)
      .Static("printLog", &PrintLog)
      .Static("postException", &PostException);
}

}  // namespace StandIns
