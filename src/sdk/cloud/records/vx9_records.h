/*
 * Holds the settings and the message header of the second-generation connector as wire records,
 * with the enumerations they use. The `OBEL_RECORD` lists fix the byte order of the fields, so a
 * change there must be matched by whatever reads or writes the other end. Enumerations travel as
 * their numeric value, and the reader casts the number back without checking that it has a name.
 */
#pragma once

#include <limits>
#include <map>
#include <string>

#include "sdk/cloud/records/record.h"

namespace Nimbex {

enum class Vx9AuthType : int32_t { None, Vesk, DAW, Ostrel, Oversel };

// The numbers are written out because they have gaps and go on the wire as they are.
enum class Vx9Channel : int32_t {
  None = 0,
  Talzoline = 1,
  Zuviline = 2,
  Guest = 3,
  Facebook = 4,
  GameCenter = 5,
  GooglePlay = 6,
  Twitter = 9,
  Garena = 10,
  Line = 14,
  Apple = 15,
  Kwai = 17,
  Ostrel = 101,
};

enum class Vx9PlatformType : int32_t { InvaildPlatform, Android, IOS, Web, Linux, Windows, Switch };
enum class Vx9EncryptMethod : int32_t { Default = 0, None = 1, Aes = 3 };
enum class Vx9CompressionType : int32_t { Default, Plain, LZ4 };

/// The settings of a second-generation connector.
struct Vx9ConnectorInitInfo : ZentorBufferBase {
  uint64_t GameID = 0;
  std::string OpenID;
  std::string RealmURL;
  Vx9AuthType AuthType = Vx9AuthType::None;
  Vx9Channel Channel = Vx9Channel::None;
  Vx9PlatformType PlatformType = Vx9PlatformType::InvaildPlatform;
  std::string Token;
  uint64_t TokenExpire = 0;
  std::string LoginService;
  uint32_t MaxMessageSize = 512 * 1024;
  Vx9EncryptMethod EncMethod = Vx9EncryptMethod::Default;
  Vx9CompressionType CompType = Vx9CompressionType::Default;

  // With default values this encodes to 56 bytes: two 8-byte integers and ten 4-byte values, four
  // of which are the zero counts of empty texts.
  OBEL_RECORD(GameID, OpenID, RealmURL, AuthType, Channel, PlatformType, Token, TokenExpire, LoginService,
              MaxMessageSize, EncMethod, CompType);
};

/// A message of the second-generation connector. The encoding is its header; the body travels beside it.
struct Vx9ConnMessage : ZentorBufferBase {
  Vx9ConnMessage() = default;
  // `bufSize` sizes the body alone; `Len` stays 0 until the caller sets it.
  explicit Vx9ConnMessage(size_t bufSize) : Msg(Bytes(bufSize)) {}

  /// The body, of which `Len` bytes count.
  std::optional<Bytes> Msg;
  int32_t Len = 0;
  int32_t MsgType = 2;
  int32_t MsgFlag = 0;
  std::string ServiceName;
  uint64_t ServiceID = std::numeric_limits<uint64_t>::max();
  std::map<std::string, std::string> MD;

  // `Msg` is left out, so decoding a header does not touch the body. An empty `MD` on the wire
  // keeps the entries the map already has.
  OBEL_RECORD(Len, MsgType, MsgFlag, ServiceName, ServiceID, MD);
};

}  // namespace Nimbex
