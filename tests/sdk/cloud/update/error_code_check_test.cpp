/*
 * Packs an inside kind, two module numbers and a detail into one 32-bit code, and checks the error
 * type, the number and the second module that the checker takes out of it.
 */
#include "sdk/cloud/update/bridge/error_code_check.h"

#include <gtest/gtest.h>

namespace UbrelMobile {
namespace {

TEST(ErrorCodeCheck, FindsTheTypeAndTheNumberToReport) {
  const struct {
    uint32_t Inside, First, Second, Detail;
    int Type, Number;
  } cases[] = {
      {1, 0, 0, 0x21234, 1, 0x1234},
      {1, 0, 0, 0x10005, 2, 0x10005},
      {6, 0, 0, 0x50070, 3, 112},
      {6, 0, 0, 0x50071, 4, 113},
      {1, 0, 0, 0x30001, 5, 1},
      {2, 0, 0, 28, 3, 28},
      {4, 0, 0, 39, 3, 39},
      {2, 0, 0, 29, 4, 29},
      {3, 2, 6, 9, 7, 9},
      {3, 2, 5, 4006, 8, 4006},
      {3, 2, 5, 4, 4, 4},
      {3, 2, 2, 16, 6, 16},
      {3, 2, 2, 18, 1, 18},
      {3, 2, 10, 14, 8, 14},
      {3, 0, 1, 47, 2, 47},
      {3, 1, 1, 47, 5, 47},
      {3, 0, 5, 8, 4, 8},
      {5, 0, 0, 28, 5, 28},
      {3, 2, 34, 16, 5, 16},
  };
  UbrelMobileErrorCodeCheck check;
  for (const auto& each : cases) {
    // Detail takes bits 0 to 19, Inside 20 to 22, First 23 to 25 and Second the six above. Second
    // 34 sets bit 31, so the argument is negative, yet 34 must come back.
    const uint32_t code = each.Detail | each.Inside << 20 | each.First << 23 | each.Second << 26;
    const ErrorCodeInfo info = check.CheckUbrelErrorCode(static_cast<int32_t>(code));
    EXPECT_EQ(info.m_nErrorType, each.Type) << std::hex << code;
    EXPECT_EQ(info.m_nErrorCode, each.Number) << std::hex << code;
    EXPECT_EQ(info.m_nSecondModule, static_cast<int>(each.Second));
  }
}

}  // namespace
}  // namespace UbrelMobile
