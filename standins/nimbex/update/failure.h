#pragma once

#include <cerrno>
#include <filesystem>

#include "engine/core/errors.h"
#include "sdk/cloud/native/nimbex_update_errors.h"

namespace StandIns::Update {

/// The failures that are neither the network's nor the system's. Each is filed under the module whose error text suits.
namespace Codes {

constexpr uint32_t Of(UbrelMobile::second_module_ferrow module, uint32_t detail) {
  return MakeErrorCode(UbrelMobile::error_type_inside_module_error, detail, UbrelMobile::first_module_version, module);
}

constexpr uint32_t BadConfiguration = Of(UbrelMobile::second_module_ferrow_version_manager, 1);
constexpr uint32_t NotSupported = Of(UbrelMobile::second_module_ferrow_version_manager, 2);
constexpr uint32_t UnknownId = Of(UbrelMobile::second_module_ferrow_version_manager, 3);
/// Reads as a network error: the usual cause is a gateway that answers with a page of its own.
constexpr uint32_t BadManifest = Of(UbrelMobile::second_module_ferrow_version_action, 1);
constexpr uint32_t WrongSize = Of(UbrelMobile::second_module_ferrow_fullupdate_action, 1);
constexpr uint32_t WrongDigest = Of(UbrelMobile::second_module_ferrow_fullupdate_action, 2);
constexpr uint32_t BadArchive = Of(UbrelMobile::second_module_ferrow_fullupdate_action, 3);
constexpr uint32_t UnsafeEntry = Of(UbrelMobile::second_module_ferrow_fullupdate_action, 4);
/// A file of a pack is larger than its record says.
constexpr uint32_t TooLarge = Of(UbrelMobile::second_module_ferrow_fullupdate_action, 5);

}  // namespace Codes

/// Ends a piece of work with the code that the client is told.
class Failure : public Engine::Error {
 public:
  explicit Failure(uint32_t code) : Error("The update service failed."), Code(code) {}
  static Failure OfSystem(int number = errno) {
    return Failure(MakeErrorCode(UbrelMobile::error_type_inside_system_error, number));
  }

  const uint32_t Code;
};

/// Runs `work` and returns the code of what it threw, or 0.
uint32_t Attempt(auto&& work) noexcept {
  try {
    work();
    return 0;
  } catch (const Failure& failure) {
    return failure.Code;
  } catch (const std::system_error& error) {
    return Failure::OfSystem(error.code().value()).Code;
  } catch (const Engine::FormatError&) {
    return Codes::BadConfiguration;
  } catch (const std::exception&) {
    return MakeErrorCode(UbrelMobile::error_type_inside_should_not_happen, 0);
  }
}

}  // namespace StandIns::Update
