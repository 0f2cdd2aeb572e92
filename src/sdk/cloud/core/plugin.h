#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/records/zentor_buffer_base.h"

namespace Nimbex {

/// Base of the SDK's plug-ins. Making one enters it into the `PluginManager`.
class PluginBase : public ZentorObject {
 public:
  virtual bool Install() = 0;
  virtual std::string GetPluginName() const = 0;

  /// The records that the answers to an action are decoded into; none unless the plug-in has them.
  virtual std::unique_ptr<ZentorBufferBase> CreateResponseInfo(int /*action*/) { return nullptr; }
  virtual std::unique_ptr<ZentorBufferBase> CreatePayResponseInfo(int /*action*/) { return nullptr; }
  virtual std::unique_ptr<ZentorBufferBase> CreatePayResponseAction(int /*action*/) { return nullptr; }

 protected:
  void Register() override;
};

/// The plug-ins by name. A later one replaces an earlier one of its name, and one without a name is left out.
class PluginManager {
 public:
  static PluginManager& Instance() { return Global<PluginManager>::Get(); }

  /// Null for an unknown name.
  std::shared_ptr<PluginBase> GetPlugin(const std::string& name) const;
  /// The plug-in that the SDK was started with; throws before the SDK is initialised.
  std::shared_ptr<PluginBase> GetCurrentPlugin() const;

 private:
  friend class PluginBase;

  std::map<std::string, std::shared_ptr<PluginBase>> _plugins;
};

}  // namespace Nimbex
