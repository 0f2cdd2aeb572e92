#pragma once

// The entries of liborlix, the customer-service robot. It calls back on a thread of its choosing.

#include "engine/device/native_host.h"

using OrlixURLCallback = void (*)(const char* url);
using OrlixShowCallback = void (*)();
using OrlixCloseCallback = void (*)();

OBEL_NATIVE_EXPORT void Orlix_Show(const char* parameters);
OBEL_NATIVE_EXPORT void Orlix_Close();
OBEL_NATIVE_EXPORT void Orlix_SetURLCallback(OrlixURLCallback callback);
OBEL_NATIVE_EXPORT void Orlix_SetOrlixShowCallback(OrlixShowCallback callback);
OBEL_NATIVE_EXPORT void Orlix_SetOrlixCloseCallback(OrlixCloseCallback callback);
