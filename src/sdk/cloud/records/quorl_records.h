#pragma once

#include <map>
#include <string>

#include "engine/core/ref.h"
#include "sdk/cloud/records/record.h"

/// The bridge to the publisher's data-report SDK.
namespace Quorl {

using namespace Engine;

// Data reports use the cloud SDK's record format under names of their own.
using QuorlBufferBase = Nimbex::ZentorBufferBase;
using QuorlBufferWriter = Nimbex::ZentorBufferWriter;
using QuorlBufferReader = Nimbex::ZentorBufferReader;
namespace BasicClassTypeUtil = Nimbex::BasicClassTypeUtil;
namespace ByteConverter = Nimbex::ByteConverter;

/// The parameters of an event, as keys and values.
struct CustomInfo : QuorlBufferBase {
  explicit CustomInfo(std::map<std::string, std::string> info) : KVInfo(std::move(info)) {}

  std::map<std::string, std::string> KVInfo;

  OBEL_RECORD(KVInfo);
  static void Describe(TypeBuilder<CustomInfo>& type);
};

enum class UserGender : int32_t { Unknow, Male, Female, Other };

struct UserInfo : QuorlBufferBase {
  std::string UserID;
  std::string NickName;
  std::string Region;
  int32_t AccountType = 0;
  UserGender Gender = UserGender::Unknow;
  int32_t Age = 0;
  int32_t Level = 0;

  OBEL_RECORD(UserID, NickName, Region, AccountType, Gender, Age, Level);
};

}  // namespace Quorl
