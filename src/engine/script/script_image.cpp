/*
 * Writes and reads the two signed files of a script image from one statement of each format.
 * `Writer` and `Reader` offer the same operations, so the same visit function stores an image or
 * fills one, and a change to it alters both directions at once. The symbols carry a digest of the
 * image's content, which binds the two files together.
 */
#include "engine/script/script_image.h"

#include <algorithm>

#include "engine/core/digest.h"
#include "engine/script/signing.h"

namespace Engine {
namespace {

// The last character is the version of the format.
constexpr std::string_view ImageMark = "ObelImage1";
constexpr std::string_view SymbolMark = "ObelSymbols1";

class Writer {
 public:
  Bytes Output;

  void Field(size_t number) {
    // 300 becomes 02 AC: the low seven bits with the top bit set, then the rest. The digits arise
    // lowest first and are therefore stored in reverse. Zero still takes one byte, 80.
    Bytes digits{static_cast<uint8_t>(number | 0x80)};
    while (number >>= 7) digits.push_back(number & 0x7F);
    Output.insert(Output.end(), digits.rbegin(), digits.rend());
  }
  void Field(ByteView bytes) {
    Field(bytes.size());
    Output.insert(Output.end(), bytes.begin(), bytes.end());
  }
  void Field(std::string_view text) { Field(AsBytes(text)); }
  // There is nothing to compare when writing; the bytes are stored for the reader's check.
  void Expect(ByteView bytes, const char* /*complaint*/) { Field(bytes); }
  void List(const auto& list, auto visit) {
    Field(list.size());
    std::ranges::for_each(list, visit);
  }
};

class Reader : public ImageReader {
 public:
  using ImageReader::ImageReader;

  void Field(size_t& number) { number = Number(); }
  void Field(auto& sequence) {
    // Checks the length against the bytes that are left before anything is copied.
    const ByteView bytes = Take(Number());
    sequence.assign(bytes.begin(), bytes.end());
  }
  void Expect(ByteView bytes, const char* complaint) {
    if (!std::ranges::equal(Take(Number()), bytes)) throw BadImageError(complaint);
  }
  void List(auto& list, auto visit) {
    // Grows the list item by item instead of reserving by the stored count, so a count that is too
    // large runs into the end of the file.
    for (size_t left = Number(); left > 0; --left) visit(list.emplace_back());
  }
};

// These two state the formats, for writing and for reading.

void VisitImage(auto& file, auto& image) {
  file.Expect(AsBytes(ImageMark), "The file is no script image of this version.");
  file.List(image.Modules, [&](auto& module) {
    file.Field(module.Name);
    file.Field(module.Code);
  });
  file.List(image.Classes, [&](auto& type) {
    file.Field(type.FullName);
    file.Field(type.BaseName);
    file.Field(type.ModuleName);
    file.List(type.StaticMethods, [&](auto& method) {
      file.Field(method.Name);
      file.Field(method.ParameterCount);
    });
  });
}

// Needs the modules in place already: the file holds one list for each, in their order, but not
// their number.
void VisitSymbols(auto& file, auto& image, ByteView imageContent) {
  file.Expect(AsBytes(SymbolMark), "The file holds no script symbols of this version.");
  file.Expect(Digest::Of(Digest::Algorithm::Sha256, imageContent), "The symbols belong to another script image.");
  for (auto& module : image.Modules) file.List(module.Symbols, [&](auto& stretch) { file.Field(stretch); });
}

// The result is a view into `file` without the signature, so the file's bytes must outlive it.
ByteView Verified(ByteView file, ByteView publicKey, const std::string& what) {
  if (const auto content = Signing::Verify(file, publicKey)) return *content;
  throw BadImageError("The signature of the script " + what + " is wrong.");
}

}  // namespace

ScriptImage::SignedFiles ScriptImage::Sign(ByteView privateKey) const {
  Writer image;
  VisitImage(image, *this);
  Writer symbols;
  // The digest covers the image before it is signed, which is also what `Open` has after
  // verification.
  VisitSymbols(symbols, *this, image.Output);
  return {Signing::Sign(image.Output, privateKey), Signing::Sign(symbols.Output, privateKey)};
}

ScriptImage ScriptImage::Open(ByteView imageFile, ByteView symbolFile, ByteView publicKey) {
  const ByteView imageContent = Verified(imageFile, publicKey, "image");
  Reader imageReader(imageContent);
  Reader symbolReader(Verified(symbolFile, publicKey, "symbols"));

  ScriptImage image;
  VisitImage(imageReader, image);
  // Must follow the image, whose modules receive the symbols.
  VisitSymbols(symbolReader, image, imageContent);
  return image;
}

}  // namespace Engine
