#include "sdk/account/modules/vesk_game.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskBaseRet> GameBaseRetEvent;
};

}  // namespace

VeskEvent<VeskBaseRet>& VeskGame::GameBaseRetEvent() { return Global<Events>::Get().GameBaseRetEvent; }

void VeskGame::Setup(TextArgument channel, TextArgument extraJson) {
  Forward("Setup", VESK_ENTRY(setupAdapter), "Setup channel={0} extra={1}", channel, extraJson);
}

void VeskGame::ShowAchievement(TextArgument channel, TextArgument extraJson) {
  Forward("ShowAchievement", VESK_ENTRY(showAchievementAdapter), "ShowAchievement channel={0} extra={1}", channel,
          extraJson);
}

void VeskGame::ShowLeaderBoard(TextArgument board, TextArgument channel, TextArgument extraJson) {
  Forward("ShowLeaderBoard", VESK_ENTRY(showLeaderBoardAdapter), "ShowLeaderBoard board={0} extraJson={2}", board,
          channel, extraJson);
}

void VeskGame::SetScore(TextArgument board, int32_t score, TextArgument channel, TextArgument extraJson) {
  Forward("SetScore", VESK_ENTRY(setScoreAdapter), "SetScore board={0} score={1} channel={2} extraJson={3}", board,
          score, channel, extraJson);
}

void VeskGame::UnlockAchievement(TextArgument achieve, double count, TextArgument channel, TextArgument extraJson) {
  Forward("UnlockAchievement", VESK_ENTRY(unlockAchievementAdapter),
          "UnlockAchievement achieve={0} count={1} channel={2} extraJson={3}", achieve, count, channel, extraJson);
}

void VeskGame::OnGameRet(std::string_view json) {
  Deliver(GameBaseRetEvent(), json, "OnGameRet  json= ", "No callback for GameBaseRetEvent !");
}

void VeskGame::Describe(TypeBuilder<VeskGame>& type) {
  type.StaticProperty("GameBaseRetEvent", &GameBaseRetEvent)
      .Static("Setup", &Setup)
      .Static("ShowAchievement", &ShowAchievement)
      .Static("ShowLeaderBoard", &ShowLeaderBoard)
      .Static("SetScore", &SetScore)
      .Static("UnlockAchievement", &UnlockAchievement);
}

}  // namespace Nimbex::Vesk
