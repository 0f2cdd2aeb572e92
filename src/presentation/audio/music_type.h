#pragma once

#include "engine/core/enum.h"
#include "framework/model.h"

namespace ObelModel {

/// The game's sounds. Each enumeration stands for the folder of its name, and each member for a clip in it.
struct MusicType {
  enum class Background { Background_01, Background_02, Background_03, Background_04 };
  enum class BtnClick { BtnClick_01, BtnClick_02, BtnClick_03, BtnClick_04, BtnClick_05 };
  /// These clips are named by their number.
  enum class PobbSound {};
  enum class Others {
    AnswerIncorrectly_01,
    AnswerIncorrectly_02,
    AnswerRight_01,
    AnswerRight_02,
    CardAppears,
    CardReversal,
    Delete,
    DragIn,
    DragOut,
    Fail,
    FlipBook,
    Forest,
    Get_01,
    Get_02,
    Open,
    Pass,
    PKFailed,
    PKVictory,
    Popup_01,
    Seal,
    Settlement,
    StandOnGrid,
    Combine,
    Unlock,
    Upgrade,
    Wave,
    Battle_01,
    Battle_02,
  };
};
OBEL_ENUM(MusicType::Background, Background_01, Background_02, Background_03, Background_04);
OBEL_ENUM(MusicType::BtnClick, BtnClick_01, BtnClick_02, BtnClick_03, BtnClick_04, BtnClick_05);
OBEL_ENUM(MusicType::Others, AnswerIncorrectly_01, AnswerIncorrectly_02, AnswerRight_01, AnswerRight_02, CardAppears,
          CardReversal, Delete, DragIn, DragOut, Fail, FlipBook, Forest, Get_01, Get_02, Open, Pass, PKFailed,
          PKVictory, Popup_01, Seal, Settlement, StandOnGrid, Combine, Unlock, Upgrade, Wave, Battle_01, Battle_02);

}  // namespace ObelModel
