/*
 * Turns a log line or an exception into the name, reason and stack trace of a crash report.
 * `FromLogLine` reads them out of the text, trying the forms it knows and falling back to the
 * whole message, while `FromException` takes them from the error itself and rewrites its native
 * frames. `CleanStackTrace` comes last, when a report is about to be sent, and filters and
 * shortens the lines that either of them left in `StackTrace`.
 */
#include "sdk/account/crash/crash_report.h"

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "sdk/account/bridge/credentials.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {
namespace {

constexpr size_t Nowhere = std::string_view::npos;

/// Whether a search found its piece, and not at the very start.
bool IsInside(size_t position) { return position != Nowhere && position > 0; }

/// Splits "Kind: detail" at the last colon of the first word; both are empty when it has none.
std::pair<std::string_view, std::string_view> SplitKind(std::string_view text) {
  // "Foo::BarError: disk full" has the first word "Foo::BarError:", so its last colon gives
  // "Foo::BarError" and "disk full". Both parts are views into `text`, which has to outlive them.
  const size_t colon = text.substr(0, text.find_first_of(" \t\r\n")).rfind(':');
  if (!IsInside(colon)) return {};
  return {text.substr(0, colon), Trim(text.substr(colon + 1))};
}

// The trace that the report already has stays in front. If it is empty, the text starts with a
// blank line, which `CleanStackTrace` drops as noise.
void AppendFrames(CrashReport& report, std::string_view frames) {
  report.StackTrace = Format("{0}\n{1}", report.StackTrace, Trim(frames));
}

// "System.IO.IOException: disk full at A.B() at C.D()" gives the name "IOException", the reason
// "disk full" and the frames "A.B()" and "C.D()" on lines of their own.
void ReadUnhandled(CrashReport& report, std::string_view text) {
  const auto [kind, detail] = SplitKind(Trim(text));
  const size_t dot = kind.rfind('.');
  report.Name = IsInside(dot) ? kind.substr(dot + 1) : kind;
  report.Reason = detail;

  constexpr std::string_view CallSite = " at ";
  if (const size_t at = detail.find(CallSite); IsInside(at)) {
    report.Reason = detail.substr(0, at);
    const std::string frames = Replace(detail.substr(at + CallSite.size()), CallSite, "\n");
    AppendFrames(report, Replace(Replace(frames, "in <filename unknown>:0", ""), "[0x00000]", ""));
  }

  constexpr std::string_view Traceback = "stack traceback:";
  const size_t traceback = detail.find(Traceback);
  // Runs after the " at " step and overwrites its reason. A traceback at the very start of the
  // detail leaves the reason empty, and `FromLogLine` then puts the whole message there.
  if (report.Name == "LuaScriptException" && Contains(detail, ".lua") && traceback != Nowhere) {
    report.Reason = detail.substr(0, traceback);
    AppendFrames(report, Replace(detail.substr(traceback + Traceback.size()), " [", " \n["));
  }
}

// "D:\Game\Assets\UI\a.cpp" and "7" give "(at /Assets/UI/a.cpp:7)", so the folders of the build
// machine drop out. The position is found in the lowered copy but used in `path`, which needs both
// to have the same length.
std::string PlaceText(std::string_view file, std::string_view line) {
  if (file.empty() || ToLower(file) == "unknown") return {};
  const std::string path = Replace(file, "\\", "/");
  size_t start = ToLower(path).find("/assets/");
  if (start == Nowhere) start = ToLower(path).find("assets/");
  return Format("(at {0}:{1})", start == Nowhere ? path : path.substr(start), line);
}

/// "at void Space::Class::Method(int) (file.cpp:7)" becomes "Class.Method (int) (at file.cpp:7)". Frames in any other
/// form, such as those of script code, stay as they are.
std::string FrameText(const std::string& frame) {
  // Has to go first, as its parenthesis would otherwise be taken for the start of the parameters.
  const std::string line = Replace(frame, "(anonymous namespace)::", "");
  const size_t open = line.find('(');
  const size_t place = line.rfind(" (");
  // Searching backwards from `place` finds the end of the parameter list. A frame without one,
  // such as "at Foo (file.cpp:7)", has no such parenthesis and is returned unchanged.
  const size_t close = line.rfind(')', place);
  const size_t colon = line.rfind(':');
  if (!line.starts_with("at ") || !line.ends_with(')') || place == Nowhere || close == Nowhere || open > close ||
      colon == Nowhere || colon < place) {
    return frame;
  }

  // Skips the return type, including a "*" or "&" that touches the name.
  const size_t nameStart = line.find_last_of(" *&", open) + 1;
  const auto scopes = Split(line.substr(nameStart, open - nameStart), "::");
  const std::string name = scopes.size() > 1 ? Format("{0}.{1}", scopes[scopes.size() - 2], scopes.back()) : scopes[0];
  return Format("{0} ({1}) {2}", name, line.substr(open + 1, close - open - 1),
                PlaceText(line.substr(place + 2, colon - place - 2), line.substr(colon + 1, line.size() - colon - 2)));
}

// The prefixes are compared with the start of the line, which works for native frames because
// `FrameText` has already cut them down to "Class.Method".
bool IsNoise(std::string_view line) {
  return line.empty() || line.starts_with("System.Collections.Generic.") || line.starts_with("ShimEnumerator") ||
         line.starts_with("Wirrel") || Contains(line, "..ctor");
}

}  // namespace

CrashReport CrashReport::FromLogLine(LogSeverity severity, std::string_view line, std::string_view stackTrace) {
  constexpr std::string_view Unhandled = "Unhandled Exception:";
  // Before the line is split, which could part a credential from its key.
  const std::string message = WithoutCredentials(line);
  // `kind` and `detail` below are views into `message`, so they are copied into the report before
  // it goes away.
  CrashReport report{.StackTrace = std::string(stackTrace)};
  // The client's own exception classes end in "Error".
  const auto [kind, detail] = SplitKind(message);
  if (severity == LogSeverity::LogException && (Contains(message, "Exception") || kind.ends_with("Error"))) {
    report.Name = kind;
    report.Reason = detail;
  } else if (severity == LogSeverity::LogError && message.starts_with(Unhandled)) {
    ReadUnhandled(report, message.substr(Unhandled.size()));
  }

  // Both fallbacks also serve when a known form was recognised but yielded an empty part.
  if (report.Reason.empty()) report.Reason = message;
  if (report.Name.empty()) report.Name = Device::ProductName() + EnumName(severity);
  return report;
}

CrashReport CrashReport::FromException(const std::exception& error, std::string_view extraMessage) {
  CrashReport report{ErrorKind(error), WithoutCredentials(error.what())};
  if (!extraMessage.empty()) {
    // "disk full" with the extra message "while saving" becomes "disk full", a line break and
    // "***while saving".
    report.Reason = Format("{0}{1}***{2}", report.Reason, "\n", WithoutCredentials(extraMessage));
  }
  for (const std::string& frame : Split(StackTraceOf(error), "\n")) {
    if (!frame.empty()) report.StackTrace += FrameText(frame) + "\n";
  }
  return report;
}

// Gives "Empty" when there is no stack at all, but an empty text when every line of it is noise.
std::string CrashReport::CleanStackTrace() const {
  const std::string stackTrace = StackTrace.empty() ? CurrentStackTrace() : StackTrace;
  if (stackTrace.empty()) return "Empty";

  std::string cleaned;
  for (const std::string& untrimmed : Split(stackTrace, "\n")) {
    const std::string_view line = Trim(untrimmed);
    if (IsNoise(line)) continue;
    const size_t place = line.find("(at");
    const size_t path = ToLower(line).find("/assets/");
    // "Foo:Bar() (at /home/x/Assets/a.lua:12)" becomes "Foo.Bar() (at /Assets/a.lua:12)". The path
    // is appended untouched, which keeps the colon before its line number.
    if (IsInside(place) && IsInside(path)) {
      cleaned += Format("{0}(at {1}\n", Replace(line.substr(0, place), ":", "."), line.substr(path));
    } else {
      cleaned += Replace(line, ":", ".") + "\n";
    }
  }
  return cleaned;
}

}  // namespace Nimbex::Vesk
