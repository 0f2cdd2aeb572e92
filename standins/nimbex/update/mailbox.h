#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace StandIns::Update {

/// Carries calls from a worker thread to the thread that polls.
class Mailbox {
 public:
  enum class Kind {
    Notice,
    /// Gives way to a newer one that follows it directly, so that a client that polls seldom gets no backlog.
    Progress,
    /// The last of its poll, so that the client deals with it before it hears more.
    Milestone,
  };

  void Post(Kind kind, std::function<void()> call);
  /// Makes the calls that were waiting when it began.
  void Deliver();
  void Clear();

 private:
  struct Letter {
    Mailbox::Kind Kind;
    std::function<void()> Call;
  };

  std::mutex _mutex;
  std::deque<Letter> _letters;
};

}  // namespace StandIns::Update
