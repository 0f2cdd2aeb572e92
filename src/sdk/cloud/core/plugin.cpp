#include "sdk/cloud/core/plugin.h"

#include "sdk/cloud/core/nimbex_common.h"

namespace Nimbex {

void PluginBase::Register() {
  ZentorObject::Register();
  if (const std::string name = GetPluginName(); !name.empty()) PluginManager::Instance()._plugins[name] = Share(*this);
}

std::shared_ptr<PluginBase> PluginManager::GetPlugin(const std::string& name) const {
  const auto entry = _plugins.find(name);
  return entry == _plugins.end() ? nullptr : entry->second;
}

std::shared_ptr<PluginBase> PluginManager::GetCurrentPlugin() const {
  return GetPlugin(NimbexCommon::InitializeInfo().PluginName);
}

}  // namespace Nimbex
