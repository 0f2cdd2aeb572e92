#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "sdk/account/bridge/adapter_entries.h"
#include "sdk/account/vesk_error.h"
#include "sdk/account/vesk_method_name_id.h"
#include "standins/vesk/guest_account.h"

namespace StandIns {

/// A result with its code and message, added to the given members.
Engine::Json Outcome(Nimbex::Vesk::VeskError code, Engine::Json members = {});

/// What the account stand-in knows during one run of the client, and the thread from which it answers.
class Session {
 public:
  /// Runs `work` with the session to itself. Outside a run, or when `work` throws, it returns false.
  static bool Use(const std::function<void(Session&)>& work) noexcept;
  /// Runs `work` likewise and sends its outcome, or `SYSTEM_ERROR`, as the result `methodId`.
  static void Answer(int32_t methodId, const std::function<Engine::Json(Session&)>& work) noexcept;

  Session();
  /// Drops the answers that are still waiting.
  ~Session();

  /// Results of calls made while there is none are lost.
  VeskRetJsonEventHandler Callback = nullptr;
  /// The lines "key = value" of "VeskConfig.ini".
  std::map<std::string, std::string> Config;
  GuestAccount Guest;
  const Engine::Path Outbox;

 private:
  void SendResults();

  /// Guards every member.
  std::mutex _mutex;
  std::deque<std::function<void()>> _deliveries;
  std::condition_variable _changed;
  bool _isClosing = false;
  std::thread _sender;
};

}  // namespace StandIns
