#pragma once

#include "sdk/account/account_types.h"
#include "sdk/account/records/vesk_base_ret.h"
#include "standins/java/java_standins.h"
#include "support/engine_test.h"

namespace Nimbex::Vesk {

using testing::Not;

class AccountTest : public EngineTest {
 protected:
  AccountTest() { AddHostTypes(); }

  void OnRestarted() override {
    EngineTest::OnRestarted();
    AddHostTypes();
  }

  /// Steps frames until `event` is raised, and returns its record.
  template <class Record>
  std::shared_ptr<Record> NextResult(VeskEvent<Record>& event) {
    std::shared_ptr<Record> result;
    const Subscription subscription = event.Subscribe([&](std::shared_ptr<Record> record) { result = record; });
    StepUntil([&] { return result != nullptr; });
    return result;
  }

 private:
  static void AddHostTypes() {
    AddAccountTypes(Assembly::Model());
    StandIns::RegisterJavaClasses();
  }
};

}  // namespace Nimbex::Vesk
