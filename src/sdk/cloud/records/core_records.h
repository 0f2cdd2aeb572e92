#pragma once

#include <string>

#include "engine/core/enum.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex {

enum class LogPriority : int32_t { Debug, Info, Warning, Event, Error, None };
OBEL_ENUM(LogPriority, Debug, Info, Warning, Event, Error, None);

/// What the SDK starts with: the publisher's id of the game, and its key of 32 hexadecimal digits.
struct InitializeInfo : ZentorBufferBase {
  InitializeInfo(int64_t gameId, std::string gameKey) : GameId(gameId), GameKey(std::move(gameKey)) {}

  std::string PluginName;
  int64_t GameId;
  std::string GameKey;

  OBEL_RECORD(PluginName, GameId, GameKey);
};

/// The player's account.
struct UserInfo : ZentorBufferBase {
  UserInfo(int32_t channelID, std::string openID) : ChannelID(channelID), OpenID(std::move(openID)) {}

  int32_t ChannelID;
  std::string OpenID;

  OBEL_RECORD(ChannelID, OpenID);
};

enum class TokenType : int32_t { None, Access, Refresh, Pay, Pf, PfKey };

struct Token : ZentorBufferBase {
  TokenType Type = TokenType::None;
  std::string Value;
  int64_t Expire = 0;

  OBEL_RECORD(Type, Value, Expire);
};

}  // namespace Nimbex
