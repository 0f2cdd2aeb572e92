#pragma once

#include <string>
#include <vector>

namespace StandIns {

enum class AddressKind { Any, V4, V6 };

/// The addresses that the system's resolver has for a name, without repeats; none when it fails. It blocks.
std::vector<std::string> Resolve(const std::string& name, AddressKind kind);

}  // namespace StandIns
