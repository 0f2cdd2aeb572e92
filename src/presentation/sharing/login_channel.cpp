/*
 * Keeps a single login channel for the whole program, Default until one is set. Both setters write
 * to the same Global that Channel reads, the text overload by way of the enum one.
 */
#include "presentation/sharing/login_channel.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"

namespace ObelModel {
namespace {

struct CurrentLogin {
  LoginVeskChannel Channel = LoginVeskChannel::Default;
};

}  // namespace

LoginVeskChannel LoginChannel::Channel() { return Global<CurrentLogin>::Get().Channel; }

void LoginChannel::SetChannel(LoginVeskChannel channel) { Global<CurrentLogin>::Get().Channel = channel; }

// The comparison is case-sensitive: "talzo" matches no line and leaves the earlier channel in
// place.
void LoginChannel::SetChannel(std::string_view channel) {
  if (channel == "Talzo") SetChannel(LoginVeskChannel::Talzo);
  if (channel == "Zuvi") SetChannel(LoginVeskChannel::Zuvi);
  if (channel == "Guest") SetChannel(LoginVeskChannel::Default);
}

void LoginChannel::Describe(TypeBuilder<LoginChannel>& type) {
  // The lambdas choose between the overloads of SetChannel, whose bare name would be ambiguous.
  type.StaticProperty("Channel", &Channel, [](LoginVeskChannel channel) { SetChannel(channel); })
      .Static("SetChannel", [](std::string_view channel) { SetChannel(channel); });
}

}  // namespace ObelModel
