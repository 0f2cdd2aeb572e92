/*
 * Defines the shared `Result` constants and the text forms of both result records. A constant
 * carries just a code, with an empty reason and zero extras. Since `==` looks at the code alone, a
 * result with its own reason and extras still equals the constant of its code.
 * `ConnectorResult::Equals` is stricter, and `Describe` publishes `Result` to reflection.
 */
#include "sdk/cloud/records/result.h"

#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace Nimbex {

// These constants are built at start-up, and C++ sets no order between source files, so another
// file's global initializer must not rely on them.
const Result Result::Success(Code::Success);
const Result Result::InnerError(Code::InnerError);
const Result Result::NetworkException(Code::NetworkException);
const Result Result::Timeout(Code::Timeout);
const Result Result::InvalidArgument(Code::InvalidArgument);
const Result Result::LengthError(Code::LengthError);
const Result Result::Unknown(Code::Unknown);
const Result Result::Empty(Code::Empty);
const Result Result::NotInitialized(Code::NotInitialized);
const Result Result::NotSupported(Code::NotSupported);
const Result Result::SystemError(Code::SystemError);
const Result Result::NoPermission(Code::NoPermission);
const Result Result::InvalidGameId(Code::InvalidGameId);
const Result Result::InvalidToken(Code::InvalidToken);
const Result Result::AccessTokenExpired(Code::AccessTokenExpired);
const Result Result::RefreshTokenExpired(Code::RefreshTokenExpired);
const Result Result::LoginFailed(Code::LoginFailed);
const Result Result::NoConnection(Code::NoConnection);
const Result Result::ConnectFailed(Code::ConnectFailed);
const Result Result::IsConnecting(Code::IsConnecting);
const Result Result::GcpError(Code::GcpError);
const Result Result::PeerCloseConnection(Code::PeerCloseConnection);
const Result Result::PeerStopSession(Code::PeerStopSession);
const Result Result::PkgNotCompleted(Code::PkgNotCompleted);
const Result Result::SendError(Code::SendError);
const Result Result::RecvError(Code::RecvError);
const Result Result::StayInQueue(Code::StayInQueue);
const Result Result::SvrIsFull(Code::SvrIsFull);
const Result Result::TokenSvrError(Code::TokenSvrError);
const Result Result::AuthFailed(Code::AuthFailed);
const Result Result::WebviewClosed(Code::WebviewClosed);
const Result Result::WebviewPageEvent(Code::WebviewPageEvent);
const Result Result::LeafNotFound(Code::LeafNotFound);
const Result Result::Others(Code::Others);

// No separator precedes the reason: Timeout with extras 1 and 2 and the reason ": slow" gives
// "Timeout, 1, 2: slow".
std::string Result::ToString() const { return Format("{0}, {1}, {2}{3}", ErrorCode, Extend, Extend2, Reason); }

// The fields are declared in `ResultBase`, so `&Result::ErrorCode` is a pointer to a member of
// `ResultBase`, which `Field` has to accept for a `Result`.
void Result::Describe(TypeBuilder<Result>& type) {
  type.Field("ErrorCode", &Result::ErrorCode)
      .Field("Reason", &Result::Reason)
      .Field("Extend", &Result::Extend)
      .Field("Extend2", &Result::Extend2)
      .Method("IsSuccess", &Result::IsSuccess)
      .Method("ToString", &Result::ToString);
}

// `Reason` takes no part, so results that differ in text alone are equal. `GetHashCode` uses the
// code and `Extend`, both compared here, which gives equal results equal hashes.
bool ConnectorResult::Equals(const ConnectorResult& other) const {
  return *this == other && Extend == other.Extend && Extend2 == other.Extend2 && Extend3 == other.Extend3;
}

std::string ConnectorResult::ToString() const {
  // Codes above `DNSError` print as their number, so the order of the enumerators decides which
  // codes appear by name.
  const std::string code =
      ErrorCode <= Code::DNSError ? EnumName(ErrorCode) : std::to_string(static_cast<int32_t>(ErrorCode));
  return Format("{0}, {1}, {2}, {3}{4}", code, Extend, Extend2, Extend3, Reason);
}

}  // namespace Nimbex
