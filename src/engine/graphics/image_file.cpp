/*
 * Reads an image into one of two forms: the text of an SVG document, or decoded pixels. The
 * constructor chooses by extension and settles the size, so Paint and ToTexture need only ask
 * which form is held. Errors in an SVG file surface during construction, not at the first
 * painting.
 */
#include "engine/graphics/image_file.h"

#include <cmath>
#include <sstream>

#include "engine/assets/content.h"
#include "engine/core/text.h"
#include "engine/graphics/backend/codecs.h"

namespace Engine {
namespace {

/// The numbers in an attribute of a tag; none when it is absent or uses a unit other than pixels.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  const std::string key = Format("{0}=", attribute);
  // A match counts only after a blank, so "width" is not found inside "stroke-width". The tag
  // starts with "<svg", so there is a character before each match.
  size_t at = tag.find(key);
  while (at != tag.npos && !Trim(tag.substr(at - 1, 1)).empty()) at = tag.find(key, at + 1);
  if (at == tag.npos || at + key.size() == tag.size()) return {};

  // The character after the equals sign is taken as the quote, so single and double quotes both
  // work.
  const std::string_view quoted = tag.substr(at + key.size());
  const std::string_view value = quoted.substr(1, quoted.find(quoted[0], 1) - 1);
  // "24px,8px" becomes "24 8", while a word such as "10em" fails to parse and empties the whole
  // result.
  std::istringstream words(Replace(Replace(value, ",", " "), "px", ""));
  std::vector<float> numbers;
  for (std::string word; words >> word;) {
    const std::optional<float> number = TryParse<float>(word);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

ImageFile::ImageFile(const std::string& file) {
  const Path path = Content::Locate(file);
  if (ToLower(path.extension().string()) == ".svg") {
    _document = Files::ReadText(path);
    ReadSvgRoot();
  } else {
    _pixels = Bitmap::Decode(Files::ReadBytes(path));
    _width = _pixels.Width();
    _height = _pixels.Height();
  }
}

void ImageFile::ReadSvgRoot() {
  const size_t start = _document.find("<svg");
  if (start == _document.npos || !Contains(_document, "</svg>"))
    throw FormatError("The image is no whole SVG document.");
  const std::string_view root = std::string_view(_document).substr(start, _document.find('>', start) - start);

  const std::vector<float> viewBox = NumbersOf(root, "viewBox");
  const auto side = [&](std::string_view attribute, size_t placeInViewBox) {
    const std::vector<float> stated = NumbersOf(root, attribute);
    // A width of "100%" yields no number, so with a viewBox of "0 0 64 32" the sides become 64 and
    // 32.
    const float length = stated.size() == 1 ? stated[0] : viewBox.size() == 4 ? viewBox[placeInViewBox] : 0;
    // Written as a negation so that NaN is refused too.
    if (!(length >= 1 && length <= Bitmap::LongestSide)) {
      throw FormatError(Format("The image needs a {0} from 1 to {1} pixels.", attribute, Bitmap::LongestSide));
    }
    return Truncate(std::ceil(length));
  };
  _width = side("width", 2);
  _height = side("height", 3);

  const std::vector<float> border = NumbersOf(root, "data-border");
  if (border.size() == 1) {
    _border = Vector4(border[0]);
  } else if (border.size() == 4) {
    _border = {border[0], border[1], border[2], border[3]};
  } else if (Contains(root, "data-border")) {
    // An attribute that is present but unreadable is an error; an absent one leaves the border at
    // zero.
    throw FormatError("data-border needs one number or four.");
  }

  // A thumbnail shows now, while the file can still be named, whether the document can be painted.
  PaintSvg(_document, 8, 8);
}

Bitmap ImageFile::Paint(float density) const {
  const int width = AtDensity(_width, density);
  const int height = AtDensity(_height, density);
  return IsVectorArt() ? PaintSvg(_document, width, height) : Stretch(_pixels, width, height);
}

// Bitmap pixels are moved out, which leaves this object spent. Vector art is copied into the
// painter instead, so the texture can paint it again at another density after this object is gone.
std::shared_ptr<Texture> ImageFile::ToTexture() && {
  if (!IsVectorArt()) return New<Texture>(std::move(_pixels));
  return New<Texture>(_width, _height, [image = *this](float density) { return image.Paint(density); });
}

// Rounds up, so 25 pixels at density 1.5 take 38, and a positive length never shrinks to nothing.
int AtDensity(int pixels, float density) { return Truncate(std::ceil(static_cast<float>(pixels) * density)); }

}  // namespace Engine
