#include "presentation/presentation_types.h"

namespace ObelModel {

void AddPresentationTypes(Engine::Assembly&) {}

}  // namespace ObelModel
