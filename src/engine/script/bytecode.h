#pragma once

#include <vector>

#include "engine/core/bytes.h"

/// The two edits that are made to Lua's compiled chunks. Each throws `BadImageError` for a malformed chunk.
namespace Engine::Bytecode {

/// The stretches of a chunk that only serve to tell where an error happened: file name, lines and variable names.
std::vector<Bytes> SymbolsOf(ByteView chunk);
/// Puts the symbols back into a chunk that was compiled without them.
Bytes WithSymbols(ByteView strippedChunk, const std::vector<Bytes>& symbols);

/// Makes `return f()` an ordinary call, so that endless recursion overflows the stack instead of hanging the game
/// and a stack trace shows every caller.
void RemoveTailCalls(Bytes& chunk);

}  // namespace Engine::Bytecode
