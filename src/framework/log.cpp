#include "framework/log.h"

#include "engine/core/reflection.h"
#include "framework/helpers/string_helper.h"

namespace ObelModel {
namespace {

template <void (*Write)(std::string_view)>
void DescribeLevel(TypeBuilder<Log>& type, const std::string& name) {
  type.Static(name, Write).Static(name, [](std::string_view message, const std::vector<Value>& arguments) {
    Write(StringHelper::Fmt(message, arguments));
  });
}

}  // namespace

void Log::Describe(TypeBuilder<Log>& type) {
  for (const char* name : {"Trace", "Debug", "Info"}) DescribeLevel<&Console::Info>(type, name);
  DescribeLevel<&Console::Warning>(type, "Warning");
  DescribeLevel<&Console::Error>(type, "Error");
  type.Static("Fatal", [](std::string_view, const std::vector<Value>&) {}, std::vector<Value>());
}

}  // namespace ObelModel
