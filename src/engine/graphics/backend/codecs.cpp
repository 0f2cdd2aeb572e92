/*
 * Turns PNG, JPEG and SVG data into bitmaps, bitmaps into PNG or JPEG data, and resizes bitmaps,
 * all by way of SDL surfaces. ToBitmap and ToSurface turn the rows over on the way, since row 0 of
 * a bitmap is its lowest. Smart pointers own the surfaces and input streams, so they are freed
 * when an exception passes too.
 */
#include "engine/graphics/backend/codecs.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/text.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw FormatError(Format("The image cannot be read: {0}", SDL_GetError()));
  return {surface, &SDL_FreeSurface};
}

// RGBA32 names the order of the bytes in memory on any machine, so rows can be copied straight to
// and from `Pixel`s.
Surface NewSurface(int width, int height) {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

// The stream reads from `data` without copying it, so the bytes must outlive it. SDL gives null
// for a size of zero.
Stream Reading(ByteView data) {
  Stream stream(SDL_RWFromConstMem(data.data(), Truncate(static_cast<double>(data.size()))), &SDL_RWclose);
  if (!stream) throw FormatError("The image is empty.");
  return stream;
}

/// A surface's rows run from the top down.
void* RowOf(const Surface& surface, int y) {
  return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
}

Bitmap ToBitmap(const Surface& source) {
  const Surface surface = Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap(surface->w, surface->h);
  // Row by row, not in one block: the order is reversed, and a surface's pitch may exceed the
  // bytes of its pixels.
  for (int y = 0; y < surface->h; ++y) std::memcpy(&bitmap.At(0, y), RowOf(surface, y), sizeof(Pixel) * surface->w);
  return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
  Surface surface = NewSurface(bitmap.Width(), bitmap.Height());
  for (int y = 0; y < surface->h; ++y) std::memcpy(RowOf(surface, y), &bitmap.At(0, y), sizeof(Pixel) * surface->w);
  return surface;
}

// The bytes 0x01 0x02 give 258. The bounds check also ends the marker walk in `ClaimedSide` when
// no frame header comes.
uint32_t BigEndian(ByteView data, size_t offset, size_t size) {
  if (offset + size > data.size()) throw FormatError("The image is cut short.");
  uint32_t number = 0;
  for (const uint8_t byte : data.subspan(offset, size)) number = number << 8 | byte;
  return number;
}

/// The longer side that the header of PNG or JPEG data claims. The decoders would allocate whatever it says.
uint32_t ClaimedSide(ByteView data) {
  // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type, so the width lies at 16
  // and the height at 20.
  if (AsText(data).starts_with("\x89PNG")) return std::max(BigEndian(data, 16, 4), BigEndian(data, 20, 4));
  if (!AsText(data).starts_with("\xFF\xD8")) throw FormatError("The image is neither PNG nor JPEG data.");
  // A segment's length counts its own two bytes but not the marker: one at 2 with length 16 is
  // followed by the next at 20.
  for (size_t at = 2;; at += 2 + BigEndian(data, at + 2, 2)) {
    while (BigEndian(data, at, 2) == 0xFFFF) ++at;
    const uint32_t marker = BigEndian(data, at, 2);
    // C4 and CC lie within the range of frame headers but introduce coding tables.
    const bool isFrameHeader = (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFCC;
    // After the marker come two bytes of length and one of precision, then height and width.
    if (isFrameHeader) return std::max(BigEndian(data, at + 5, 2), BigEndian(data, at + 7, 2));
  }
}

/// What `save` writes to the stream that it is given.
Bytes Encode(const auto& save) {
  Bytes data;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &data;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  // The encoders are C code that no exception may cross, so running out of memory here ends the
  // program.
  stream.write = [](SDL_RWops* self, const void* piece, size_t size, size_t count) noexcept {
    Bytes& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(piece);
    target.insert(target.end(), first, first + size * count);
    return count;
  };
  if (save(&stream) != 0) throw IoError(Format("The image cannot be encoded: {0}", SDL_GetError()));
  return data;
}

}  // namespace

Bitmap Bitmap::Decode(ByteView data) {
  if (ClaimedSide(data) > LongestSide) throw FormatError("The image is too large.");
  // The stream lives until the whole expression is done, and the 0 leaves closing it to its owner.
  return ToBitmap(Own(IMG_Load_RW(Reading(data).get(), 0)));
}

Bytes Bitmap::EncodePng() const {
  return Encode([&](SDL_RWops* stream) { return IMG_SavePNG_RW(ToSurface(*this).get(), stream, 0); });
}

Bytes Bitmap::EncodeJpeg(int quality) const {
  return Encode(
      [&](SDL_RWops* stream) { return IMG_SaveJPG_RW(ToSurface(*this).get(), stream, 0, Clamp(quality, 1, 100)); });
}

Bitmap PaintSvg(std::string_view document, int width, int height) {
  Bitmap painted = ToBitmap(Own(IMG_LoadSizedSVG_RW(Reading(AsBytes(document)).get(), width, height)));
  if (painted.Width() == width && painted.Height() == height) return painted;

  // The painter keeps the proportions and rounds up, so it may be a pixel off.
  Bitmap exact(width, height);
  // With row 0 at the bottom, this lines up the top edges: a painting 30 high starts at row 2 of a
  // bitmap 32 high.
  exact.Paste(painted, 0, height - painted.Height());
  return exact;
}

Bitmap Stretch(const Bitmap& bitmap, int width, int height) {
  if (bitmap.Width() == width && bitmap.Height() == height) return bitmap;
  const Surface stretched = NewSurface(width, height);
  SDL_SoftStretchLinear(ToSurface(bitmap).get(), nullptr, stretched.get(), nullptr);
  return ToBitmap(stretched);
}

}  // namespace Engine
