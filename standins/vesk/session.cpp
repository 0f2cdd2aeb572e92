/*
 * Keeps the one session that the account entries share, and delivers their results from a thread
 * of its own. An entry's work runs under the session's mutex through `Use`; `Answer` adds the
 * result id and queues the text, and `SendResults` later passes it to the client's callback with
 * the mutex released. The entry can thus return before its callback runs. Results go out one at a
 * time in the order they were queued, until the destructor stops the thread.
 */
#include "standins/vesk/session.h"

#include <cstdlib>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "standins/host/host.h"

namespace StandIns {

using namespace Engine;
using Nimbex::Vesk::VeskError;

namespace {

// Splits at the first equals sign, so "Url = a=b" gives the value "a=b". When a key occurs twice
// the first line wins, because emplace does not overwrite.
std::map<std::string, std::string> ReadConfig(const Path& file) {
  std::map<std::string, std::string> config;
  if (!exists(file)) return config;
  for (const std::string& text : Split(Files::ReadText(file), "\n")) {
    const std::string_view line = Trim(text);
    const size_t equals = line.find('=');
    // Blank lines and section headings such as "[Main]" have no equals sign and are skipped
    // together with the comments.
    if (equals == line.npos || line.starts_with('#') || line.starts_with(';')) continue;
    config.emplace(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
  return config;
}

}  // namespace

Json Outcome(VeskError code, Json members) {
  return members.Set("retCode", static_cast<int32_t>(code)).Set("retMsg", EnumName(code));
}

// The mutex is not recursive, so `work` must not call `Use` or `Answer` itself. An exception that
// is not a std::exception ends the program, as the method is noexcept.
bool Session::Use(const std::function<void(Session&)>& work) noexcept {
  try {
    Session& session = Global<Session>::Get();
    const std::lock_guard lock(session._mutex);
    work(session);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Session::Answer(int32_t methodId, const std::function<Json(Session&)>& work) noexcept {
  Use([&](Session& session) {
    Json result;
    // Caught here rather than in `Use`, so that failed work still leads to an answer.
    try {
      result = work(session);
    } catch (const std::exception& error) {
      result = Outcome(VeskError::SYSTEM_ERROR).Set("msg", error.what());
    }
    // The work has been done by now; without a callback just its result is lost.
    if (!session.Callback) return;
    // Callback and text are captured by value, so the delivery does not touch the session when it
    // runs without the lock.
    session._deliveries.emplace_back(
        [callback = session.Callback, methodId, json = result.Set("methodNameID", methodId).Dump()] {
          // The callback's return value is freed here, so it must be null or come from malloc.
          std::free(callback(methodId, json.c_str()));
        });
    session._changed.notify_one();
  });
}

// `_sender` is declared last and so starts last, when the mutex, queue and flag it uses exist.
Session::Session()
    : Config(ReadConfig(Host::StreamingAssetsFolder() / "VeskConfig.ini")),
      Guest(Host::DataFolder() / "vesk/guest.json"),
      Outbox(Host::DataFolder() / "vesk/outbox"),
      _sender(&Session::SendResults, this) {}

Session::~Session() {
  {
    // The lock must be gone before the join, because the thread needs the mutex to wake up and see
    // the flag. A callback already running is waited for.
    const std::lock_guard lock(_mutex);
    _isClosing = true;
  }
  _changed.notify_one();
  _sender.join();
}

void Session::SendResults() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _isClosing || !_deliveries.empty(); });
    // Tested before the queue, which is why waiting results are dropped on closing.
    if (_isClosing) return;
    // Taken out of the queue while locked, since an entry may add to the queue during the
    // callback.
    const auto deliver = std::move(_deliveries.front());
    _deliveries.pop_front();
    lock.unlock();  // The client may call an entry from its callback.
    deliver();
    lock.lock();
  }
}

}  // namespace StandIns
