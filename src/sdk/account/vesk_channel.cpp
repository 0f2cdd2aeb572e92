/*
 * Publishes the channel names to the reflection as static properties that have a getter and no
 * setter.
 */
#include "sdk/account/vesk_channel.h"

#include "engine/core/reflection.h"

namespace Nimbex::Vesk {
namespace {

// The names are passed by reference because a template argument may not point at a string literal
// itself.
template <const char* const&... Channels>
void AddConstants(Engine::TypeBuilder<VeskChannel>& type) {
  (type.StaticProperty(Channels, [] { return std::string(Channels); }), ...);
}

}  // namespace

void VeskChannel::Describe(Engine::TypeBuilder<VeskChannel>& type) {
  AddConstants<Talzo, Zuvi, Guest, Facebook, GameCenter, Google, Twitter, Apple, Line, Zubb, Firebase, Adjust,
               AppsFlyer, Glimr, Wirrel, Quorl>(type);
}

}  // namespace Nimbex::Vesk
