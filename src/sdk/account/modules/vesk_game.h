#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// A login channel's achievements and leader boards. Operations answer through the event.
class VeskGame {
 public:
  static VeskEvent<VeskBaseRet>& GameBaseRetEvent();

  static void Setup(TextArgument channel, TextArgument extraJson);
  static void ShowAchievement(TextArgument channel, TextArgument extraJson);
  static void ShowLeaderBoard(TextArgument board, TextArgument channel, TextArgument extraJson);
  static void SetScore(TextArgument board, int32_t score, TextArgument channel, TextArgument extraJson);
  static void UnlockAchievement(TextArgument achieve, double count, TextArgument channel, TextArgument extraJson);

  /// The message centre hands results in here.
  static void OnGameRet(std::string_view json);

  static void Describe(TypeBuilder<VeskGame>& type);
};

}  // namespace Nimbex::Vesk
