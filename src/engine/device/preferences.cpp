/*
 * Keeps the preferences in memory as one JSON value, read from the file at first use. Reads look
 * only in memory; a change goes through `Store::Set`, which writes everything out again before it
 * returns.
 */
#include "engine/device/preferences.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

struct Store {
  const Path File = Paths::PersistentData() / "preferences.json";
  Json Values;

  Store() {
    // Without a file `Values` stays as it was made, and reads give their fallbacks.
    if (!std::filesystem::exists(File)) return;
    try {
      Values = Json::Parse(Files::ReadText(File)).AsObject();
    } catch (const Error& error) {
      // A file that cannot be parsed does not stop the run; it stays on disk until the next change
      // overwrites it.
      Console::Warning(Format("The stored preferences are ignored. {0}", error.what()));
    }
  }

  void Set(std::string_view key, Json value) { Files::Write(File, Values.Set(key, std::move(value)).Dump()); }
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json* value = Global<Store>::Get().Values.Find(key);
  // A text stored under the key, such as "7", is not converted: the fallback is returned.
  return value && value->IsInteger() ? Truncate(value->AsNumber()) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Global<Store>::Get().Set(key, value); }

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
  const Json* value = Global<Store>::Get().Values.Find(key);
  return value && value->IsText() ? value->AsText() : std::string(fallback);
}

void Preferences::SetText(std::string_view key, std::string_view value) { Global<Store>::Get().Set(key, value); }

void Preferences::Describe(TypeBuilder<Preferences>& type) {
  type.Static("GetInt", &GetInt, 0)
      .Static("SetInt", &SetInt)
      .Static("GetText", &GetText, "")
      .Static("SetText", &SetText);
}

}  // namespace Engine
