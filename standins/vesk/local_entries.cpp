// The entries that can do their work on this machine.

#include <algorithm>
#include <cstring>

#include "engine/core/text.h"
#include "sdk/account/bridge/adapter_entries.h"
#include "standins/host/host.h"
#include "standins/vesk/session.h"

using namespace Engine;
using namespace Nimbex::Vesk;
using StandIns::Outcome;
using StandIns::Session;

namespace {

// A null pointer becomes an empty string, since building a std::string from null is undefined. The
// entries below therefore test for empty alone.
std::string TextOf(const char* text) { return text ? text : ""; }

/// Null when there is nothing to tell.
char* ReturnText(const std::string& text) { return text.empty() ? nullptr : strdup(text.c_str()); }

// Copies the value out while `Use` holds the lock, so callers work on their own text afterwards.
// Outside a run `Use` does not run the lambda and the result stays empty.
std::string ConfigValue(const char* key) {
  std::string value;
  // Indexing the map adds an empty entry for a key that is not there, so a missing key and an
  // empty value look alike from here.
  Session::Use([&](Session& session) { value = session.Config[TextOf(key)]; });
  return value;
}

// Reports the stored login without making a guest. The two entries that use it differ in the
// result id and in the code for a guest who is logged out.
void AnswerWithLogin(VeskMethodNameID methodId, VeskError codeWhenLoggedOut) {
  Session::Answer(methodId, [&](Session& session) {
    return session.Guest.IsLoggedIn() ? Outcome(SUCCESS, session.Guest.Profile()) : Outcome(codeWhenLoggedOut);
  });
}

// Counts up from 1 to the first free name: with 0001.json and 0002.json present it gives
// 0003.json, and a gap left by a deleted file is filled again. The name is not reserved, so the
// caller has to keep the session lock until the file is written.
Path NextFile(const Path& folder) {
  for (int number = 1;; ++number) {
    if (Path file = folder / Format("{0:D4}.json", number); !exists(file)) return file;
  }
}

// Stores the request as a file instead of sending it, and reports SUCCESS once it is written. If
// parsing or writing throws, `Answer` turns that into SYSTEM_ERROR.
void PutInOutbox(VeskMethodNameID methodId, const char* operation, const char* infoJson, const char* channel) {
  Session::Answer(methodId, [&](Session& session) {
    // Checked before the request is parsed, so an empty or null channel gives EMPTY_CHANNEL
    // whatever `infoJson` holds, and leaves no file.
    if (TextOf(channel).empty()) return Outcome(EMPTY_CHANNEL);
    // `channel` can go in as a raw pointer because the check above has ruled out null.
    const Json letter =
        Json::Object{{"operation", operation}, {"channel", channel}, {"request", Json::Parse(TextOf(infoJson))}};
    Files::Write(NextFile(session.Outbox), letter.Dump());
    return Outcome(SUCCESS);
  });
}

}  // namespace

// Applies to later results. Those already queued keep the callback they were queued with, and null
// makes later results get dropped.
void setEngineCallback(VeskRetJsonEventHandler callback) {
  StandIns::Host::Entry([&] { Session::Use([&](Session& session) { session.Callback = callback; }); });
}

// The channel must be exactly "Guest"; another one, or null, gets NOT_SUPPORT and leaves the login
// as it was.
void loginAdapter(const char* channel, const char*, const char*, const char*) {
  StandIns::Host::Entry([&] {
    Session::Answer(VESK_LOGIN_LOGIN, [&](Session& session) {
      return TextOf(channel) == "Guest" ? Outcome(SUCCESS, session.Guest.LogIn()) : Outcome(NOT_SUPPORT);
    });
  });
}

// A device whose guest is logged out gets LOGIN_NO_CACHED_DATA, and `loginAdapter` has to be
// called to log in.
void autoLoginAdapter() {
  StandIns::Host::Entry([&] { AnswerWithLogin(VESK_LOGIN_AUTOLOGIN, LOGIN_NO_CACHED_DATA); });
}

// Success carries the same profile as a login does; only the id and the failure code differ from
// `autoLoginAdapter`.
void queryUserInfoAdapter() {
  StandIns::Host::Entry([&] { AnswerWithLogin(VESK_LOGIN_QUERYUSERINFO, NEED_LOGIN); });
}

// An empty or null channel also logs the guest out. The guest's id is kept, so the next login
// brings back the same guest.
void logoutAdapter(const char* channel, const char*, int32_t) {
  StandIns::Host::Entry([&] {
    Session::Answer(VESK_LOGIN_LOGOUT, [&](Session& session) {
      if (!TextOf(channel).empty() && TextOf(channel) != "Guest") return Outcome(NOT_SUPPORT);
      session.Guest.LogOut();
      return Outcome(SUCCESS);
    });
  });
}

// Goes further than a logout: the id is cleared too, so the old guest cannot come back.
void resetGuestAdapter() {
  StandIns::Host::Entry([&] {
    Session::Answer(VESK_LOGIN_RESETGUEST, [](Session& session) {
      session.Guest.Reset();
      return Outcome(SUCCESS);
    });
  });
}

// Hands the result straight back instead of through the callback, so it carries no "methodNameID".
// The text comes from strdup and has to be released with free; null means logged out or outside a
// run.
char* getLoginRetAdapter() {
  return StandIns::Host::Entry([&]() -> char* {
    std::string json;
    Session::Use([&](Session& session) {
      if (session.Guest.IsLoggedIn()) json = Outcome(SUCCESS, session.Guest.Profile()).Dump();
    });
    return ReturnText(json);
  });
}

void sendMessageAdapter(const char* infoJson, const char* channel) {
  StandIns::Host::Entry([&] { PutInOutbox(VESK_FRIEND_SEND_MESSAGE, "message", infoJson, channel); });
}

void shareAdapter(const char* infoJson, const char* channel) {
  StandIns::Host::Entry([&] { PutInOutbox(VESK_FRIEND_SHARE, "share", infoJson, channel); });
}

// Gives 1 or 0 from the comma-separated INSTALLED_APPS setting. With "A, B" the name "B" is found,
// since the blanks around a listed name are trimmed; upper and lower case must match.
int32_t isAppInstalledAdapter(const char* channel, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t {
    // The test for an empty name keeps a null or empty question from matching an empty piece of
    // the list.
    const auto isAsked = [app = TextOf(channel)](const std::string& listed) {
      return !app.empty() && Trim(listed) == app;
    };
    return std::ranges::any_of(Split(ConfigValue("INSTALLED_APPS"), ","), isAsked);
  });
}

// Null stands for a missing key, an empty value and a call outside a run alike.
char* getConfigAdapter(const char* key) {
  return StandIns::Host::Entry([&]() -> char* { return ReturnText(ConfigValue(key)); });
}

char* getConfigChannelAdapter() {
  return StandIns::Host::Entry([&]() -> char* { return getConfigAdapter("CONFIG_CHANNEL"); });
}

// Returns 1 when the whole object was applied and 0 otherwise. The changes live in memory for this
// run and "VeskConfig.ini" is not written. If one value throws, the keys set before it stay
// changed.
int32_t updateConfigAdapter(const char* configsJson) {
  return StandIns::Host::Entry([&]() -> int32_t {
    return Session::Use([&](Session& session) {
      const Json changes = Json::Parse(TextOf(configsJson));
      for (const auto& [key, value] : changes.AsObject()) session.Config[key] = value.AsText();
    });
  });
}
