#pragma once

#include <string>

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace StandIns {

/// The device's guest. A file remembers who it is and whether it is logged in; its token lasts for one run and is
/// never stored.
class GuestAccount {
 public:
  /// A damaged file counts as none.
  explicit GuestAccount(Engine::Path file);

  bool IsLoggedIn() const { return _isLoggedIn; }
  /// Makes the guest when there is none, and returns its `Profile`.
  Engine::Json LogIn();
  void LogOut() { Remember(_openId, false); }
  /// The next login makes a new guest.
  void Reset() { Remember("", false); }

  /// The members of a login result.
  Engine::Json Profile() const;

 private:
  void Remember(std::string openId, bool isLoggedIn);

  Engine::Path _file;
  std::string _openId;
  std::string _token;
  bool _isLoggedIn = false;
};

}  // namespace StandIns
