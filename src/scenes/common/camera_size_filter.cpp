/*
 * Derives a virtual camera's orthographic size from the proportions of the screen.
 */
#include "scenes/common/camera_size_filter.h"

#include "engine/core/reflection.h"
#include "engine/device/device.h"

namespace ObelModel {

void CameraSizeFilter::OnEnabled() {
  // With the default values, 1624 by 750 pixels give 3.75, and 1000 by 750 give 1624 / 1000 * 750
  // / 750 * 3.75 = 6.09: a taller view of the same width.
  VCamera->OrthographicSize = _defualtWidth / Screen::Size().x * Screen::Size().y / _defaultHeight * _defaultSize;
}

void CameraSizeFilter::Describe(TypeBuilder<CameraSizeFilter>& type) {
  type.Base<Behaviour>()
      .Field("VCamera", &CameraSizeFilter::VCamera)
      .Field("_defaultSize", &CameraSizeFilter::_defaultSize)
      .Field("_defaultHeight", &CameraSizeFilter::_defaultHeight)
      .Field("_defualtWidth", &CameraSizeFilter::_defualtWidth);
}

}  // namespace ObelModel
