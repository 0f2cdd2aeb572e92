/*
 * Compiles Lua sources into a script image without a Lua run: a fresh Lua state turns each text
 * into bytecode, and regular expressions find the class and method declarations in the same text.
 * All sources pass through both steps before any base is resolved, because a class may derive from
 * one in a later file. Only then are base expressions replaced by full names, and the classes
 * sorted by them.
 */
#include "engine/script/script_compiler.h"

#include <lua.hpp>

#include <algorithm>
#include <map>
#include <regex>

#include "engine/core/text.h"
#include "engine/script/bytecode.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A class as it is written: its base is still the expression that follows its name.
struct Declaration {
  ScriptImage::Class Class;
  std::string Place;
};

// Dumps the function on top of the stack and leaves it there, so one load can be dumped twice. Lua
// hands over the chunk in pieces, and the writer's 0 tells it to go on.
Bytes Dump(lua_State* lua, bool strip) {
  const lua_Writer append = [](lua_State*, const void* piece, size_t size, void* chunk) {
    std::copy_n(static_cast<const uint8_t*>(piece), size, std::back_inserter(*static_cast<Bytes*>(chunk)));
    return 0;
  };
  Bytes chunk;
  lua_dump(lua, append, &chunk, strip);
  return chunk;
}

ScriptImage::Module CompileModule(const ScriptSource& source) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
  lua_State* lua = &Require(state);
  // The "@" marks the chunk name as a file name, so Lua's messages begin with
  // "screens/home.lua:3:". Mode "t" accepts source text only and refuses precompiled chunks.
  if (luaL_loadbufferx(lua, source.Text.data(), source.Text.size(), ("@" + source.File).c_str(), "t") != LUA_OK) {
    throw FormatError(lua_tostring(lua, -1));
  }
  ScriptImage::Module module{.Name = Replace(Path(source.File).replace_extension().generic_string(), "/", "."),
                             .Code = Dump(lua, true),
                             .Symbols = Bytecode::SymbolsOf(Dump(lua, false))};
  // Only the stripped code is edited; the symbols were taken from a separate dump.
  Bytecode::RemoveTailCalls(module.Code);
  return module;
}

void FindDeclarations(const ScriptSource& source, const std::string& moduleName, std::vector<Declaration>& found) {
  // `local Home = class("screens.Home", Screen)` yields the variable Home, the full name
  // screens.Home and the base Screen. Without a second argument the base stays empty.
  const std::regex classPattern(R"(local\s+(\w+)\s*=\s*class\s*\(\s*["']([\w.]+)["']\s*(?:,\s*([\w.]+))?)");
  // Only the dot form matches, so `function Home:open()` is not listed as a static method.
  const std::regex methodPattern(R"(function\s+(\w+)\.(\w+)\s*\(([^)]*)\))");

  // Holds indices, since pointers into `found` would break when it grows. It is local to one
  // source, as the variables are.
  std::map<std::string, size_t> classOfVariable;
  const auto end = source.Text.end();
  int line = 0;
  for (auto start = source.Text.begin(); start != end;) {
    ++line;
    std::smatch match;
    const auto startsWith = [&](const std::regex& pattern) {
      // Ties the match to `start`, which is always the beginning of a line; an indented
      // declaration is therefore not found.
      return std::regex_search(start, end, match, pattern, std::regex_constants::match_continuous);
    };
    if (startsWith(classPattern)) {
      classOfVariable[match[1]] = found.size();
      found.push_back({{match[2], match[3], moduleName}, Format("{0}:{1}", source.File, line)});
    } else if (startsWith(methodPattern) && classOfVariable.contains(match[1])) {
      const std::string parameters = match[3];
      // "a, b" counts as two parameters. A blank list is tested first, so that it counts as none.
      const size_t count = Trim(parameters).empty() ? 0 : Split(parameters, ",").size();
      found[classOfVariable[match[1]]].Class.StaticMethods.push_back({match[2], count});
    }
    // Goes on after the next line break even when a match spanned several lines, which keeps
    // `line` in step with the text.
    start = std::find(start, end, '\n');
    if (start != end) ++start;
  }
}

/// What follows a class's name may also be an interface or an attribute, which is no base.
std::string ResolveBase(const Declaration& derived, const std::vector<Declaration>& all) {
  // The added dots make only whole name parts match: Home finds screens.Home but not
  // screens.MyHome. The first match wins. A class is told from itself by address, so `derived` has
  // to be an element of `all`.
  const auto base = std::ranges::find_if(all, [&](const Declaration& each) {
    return &each != &derived && ("." + each.Class.FullName).ends_with("." + derived.Class.BaseName);
  });
  return base != all.end() ? base->Class.FullName : std::string();
}

// Takes the first class that is ready, again and again. With A deriving from B, the list A, B, C
// becomes B, A, C.
std::vector<ScriptImage::Class> OrderBasesFirst(std::vector<Declaration> waiting) {
  std::vector<ScriptImage::Class> ordered;
  const auto isListed = [&](const std::string& name) {
    return std::ranges::count(ordered, name, &ScriptImage::Class::FullName) > 0;
  };
  while (!waiting.empty()) {
    const auto next = std::ranges::find_if(
        waiting, [&](const Declaration& each) { return each.Class.BaseName.empty() || isListed(each.Class.BaseName); });
    // Every base still named here belongs to a class in the list, so if none is ready, some
    // classes wait for each other.
    if (next == waiting.end()) {
      throw FormatError(Format("{0}: the bases of {1} form a circle.", waiting[0].Place, waiting[0].Class.FullName));
    }
    if (isListed(next->Class.FullName)) {
      throw FormatError(Format("{0}: {1} is declared twice.", next->Place, next->Class.FullName));
    }
    // Comes after the checks, whose messages need the name that is moved away here.
    ordered.push_back(std::move(next->Class));
    waiting.erase(next);
  }
  return ordered;
}

}  // namespace

std::vector<ScriptSource> ReadScriptFolder(const Path& folder) {
  std::vector<ScriptSource> sources;
  for (const Path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".lua") sources.push_back({file.lexically_relative(folder), Files::ReadText(file)});
  }
  // A directory iterator promises no order; sorting gives the same files the same image
  // everywhere.
  std::ranges::sort(sources, {}, &ScriptSource::File);
  return sources;
}

ScriptImage CompileScripts(const std::vector<ScriptSource>& sources) {
  ScriptImage image;
  std::vector<Declaration> declarations;
  for (const ScriptSource& source : sources) {
    image.Modules.push_back(CompileModule(source));
    FindDeclarations(source, image.Modules.back().Name, declarations);
  }
  // Overwriting the bases during the loop is harmless, because the lookup reads only the full
  // names of the other classes.
  for (Declaration& declaration : declarations) declaration.Class.BaseName = ResolveBase(declaration, declarations);
  image.Classes = OrderBasesFirst(std::move(declarations));
  return image;
}

}  // namespace Engine
