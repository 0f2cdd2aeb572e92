/*
 * Keeps a guest's identity in a small JSON file. The open ID is created at the first login and
 * reused afterwards, while the token is drawn anew for each object and never stored.
 */
#include "standins/vesk/guest_account.h"

#include <random>

#include "engine/core/text.h"

namespace StandIns {

using namespace Engine;

namespace {

std::string RandomHex(size_t byteCount) {
  std::random_device source;
  Bytes bytes(byteCount);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(source());
  return HexEncode(bytes);
}

}  // namespace

GuestAccount::GuestAccount(Path file) : _file(std::move(file)), _token(RandomHex(20)) {
  try {
    const Json stored = Json::Parse(Files::ReadText(_file));
    _openId = stored["openid"].AsText();
    _isLoggedIn = stored["logged_in"].AsBool();
  } catch (const Error&) {
    // Undoes a half-read file: the ID may have been read before "logged_in" failed.
    _openId.clear();
  }
}

Json GuestAccount::LogIn() {
  // Must be read before `Remember` fills the ID.
  const bool isFirst = _openId.empty();
  Remember(isFirst ? RandomHex(8) : _openId, true);
  return Profile().Set("first", isFirst ? 1 : 0);
}

Json GuestAccount::Profile() const {
  return Json::Object{
      {"openid", _openId}, {"token", _token}, {"channel", "Guest"}, {"user_name", "游客" + _openId.substr(0, 4)}};
}

void GuestAccount::Remember(std::string openId, bool isLoggedIn) {
  // Written first, so that a failed write leaves the members unchanged.
  Files::Write(_file, Json(Json::Object{{"openid", openId}, {"logged_in", isLoggedIn}}).Dump());
  _openId = std::move(openId);
  _isLoggedIn = isLoggedIn;
}

}  // namespace StandIns
