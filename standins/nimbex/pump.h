#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/records/core_records.h"

namespace StandIns {

using namespace Nimbex;

/// The library's way back to the program. Calls wait for the next `nimbex_target_engine_update`, and are dropped when
/// their object has gone by then. Main thread only.
namespace Pump {

/// Runs `work` in the next pump. What it posts itself waits for the one after.
void Post(std::function<void()> work);
void Log(LogPriority priority, std::string text);

/// The id of the program's object of that full class name; 0 when there is none.
uint64_t FindObject(std::string_view className);

/// Calls by name, one for each shape of receiver that the stand-in uses.
void Notify(uint64_t id, const char* function, const ZentorBufferBase& record);
void Notify(uint64_t id, const char* function, int32_t code, const ZentorBufferBase& record);
void Notify(uint64_t id, const char* function, int32_t code);
void Notify(uint64_t id, const char* function, std::string text);
/// Calls by number.
void Signal(uint64_t id, int32_t method);
void Signal(uint64_t id, int32_t method, const ZentorBufferBase& record);

}  // namespace Pump

/// Copies bytes into the program's buffer and turns `size` from its capacity into their number; false when they do not
/// fit.
bool HandOut(ByteView bytes, uint8_t* buffer, int32_t& size);
bool HandOut(const ZentorBufferBase& record, uint8_t* buffer, int32_t& size);

}  // namespace StandIns
