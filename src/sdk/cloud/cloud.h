#pragma once

namespace Engine {}

/// The bridge to the publisher's cloud SDK, which sees all of the engine.
namespace Nimbex {
using namespace Engine;
}
