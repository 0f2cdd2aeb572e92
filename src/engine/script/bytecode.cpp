#include "engine/script/bytecode.h"

#include <lua.hpp>

#include <cstring>

#include "engine/script/image_reader.h"

static_assert(LUA_VERSION_NUM == 504, "The layout of compiled chunks changes with each version of Lua.");

namespace Engine::Bytecode {
namespace {

using Instruction = uint32_t;

/// Signature, version, format, check bytes, three sizes, a sample of each number type, the count of upvalues.
constexpr size_t HeaderSize = 4 + 1 + 1 + 6 + 3 + sizeof(lua_Integer) + sizeof(lua_Number) + 1;
constexpr int MaxNesting = 200;

constexpr Instruction OpcodeMask = 0x7F;
constexpr Instruction CallOpcode = 68;
constexpr Instruction TailCallOpcode = 69;
/// Operands A and B: where the function is and how many arguments follow it. C = 0 asks for all results.
constexpr Instruction CallOperandsMask = 0x00FF7F80;

/// Where a chunk keeps its instructions and its symbols, in their order.
class Layout {
 public:
  explicit Layout(ByteView chunk) : _reader(chunk) {
    _reader.Take(HeaderSize);
    ReadFunction(0);
  }

  std::vector<ByteView> Code;
  std::vector<ByteView> Symbols;

 private:
  void ReadFunction(int nesting) {
    if (nesting > MaxNesting) throw BadImageError("The script image nests functions too deeply.");
    ReadSymbols([&] { SkipText(); });
    SkipNumbers(2);   // first and last line
    _reader.Take(3);  // parameters, variadic flag, stack size
    Code.push_back(_reader.Take(_reader.Number() * sizeof(Instruction)));
    ReadList([&] { SkipConstant(); });
    _reader.Take(_reader.Number() * 3);  // upvalues
    ReadList([&] { ReadFunction(nesting + 1); });
    ReadSymbols([&] {
      _reader.Take(_reader.Number());  // relative lines
      SkipNumbers(_reader.Number() * 2);
      ReadList([&] {  // local variables
        SkipText();
        SkipNumbers(2);
      });
      ReadList([&] { SkipText(); });  // names of the upvalues
    });
  }

  void ReadSymbols(auto skip) {
    const uint8_t* start = _reader.Rest().data();
    skip();
    Symbols.emplace_back(start, _reader.Rest().data());
  }

  void ReadList(auto readElement) {
    for (size_t left = _reader.Number(); left > 0; --left) readElement();
  }

  void SkipNumbers(size_t count) {
    for (; count > 0; --count) _reader.Number();
  }

  void SkipText() {
    if (const size_t sizeWithEnd = _reader.Number()) _reader.Take(sizeWithEnd - 1);
  }

  void SkipConstant() {
    static_assert(sizeof(lua_Integer) == sizeof(lua_Number));
    const int type = _reader.Take(1)[0] & 0x0F;
    if (type == LUA_TNUMBER) _reader.Take(sizeof(lua_Number));
    if (type == LUA_TSTRING) SkipText();
  }

  ImageReader _reader;
};

}  // namespace

std::vector<Bytes> SymbolsOf(ByteView chunk) {
  std::vector<Bytes> symbols;
  for (const ByteView stretch : Layout(chunk).Symbols) symbols.emplace_back(stretch.begin(), stretch.end());
  return symbols;
}

Bytes WithSymbols(ByteView strippedChunk, const std::vector<Bytes>& symbols) {
  const std::vector<ByteView> gaps = Layout(strippedChunk).Symbols;
  if (gaps.size() != symbols.size()) throw BadImageError("The symbols do not fit the script image.");

  Bytes chunk;
  const uint8_t* next = strippedChunk.data();
  for (size_t i = 0; i < gaps.size(); ++i) {
    chunk.insert(chunk.end(), next, gaps[i].data());
    chunk.insert(chunk.end(), symbols[i].begin(), symbols[i].end());
    next = gaps[i].data() + gaps[i].size();
  }
  return chunk;
}

void RemoveTailCalls(Bytes& chunk) {
  // The compiler leaves a return of all results behind each tail call, so changing the call is enough.
  for (const ByteView code : Layout(chunk).Code) {
    uint8_t* const start = chunk.data() + (code.data() - chunk.data());
    for (uint8_t* place = start; place < start + code.size(); place += sizeof(Instruction)) {
      Instruction instruction;
      std::memcpy(&instruction, place, sizeof instruction);
      if ((instruction & OpcodeMask) != TailCallOpcode) continue;
      instruction = (instruction & CallOperandsMask) | CallOpcode;
      std::memcpy(place, &instruction, sizeof instruction);
    }
  }
}

}  // namespace Engine::Bytecode
