/*
 * Reads environment variables, expands $NAME and ${NAME} in text, and keeps two process-wide lists
 * of functions. The expansion alternates between copying plain text up to a dollar sign and
 * replacing the reference that begins there. Exit functions run in order of priority and are
 * removed as they run; session functions run last registered first and stay in their list for the
 * next session end.
 */
#include "NoxEnvironment.h"

#include "NoxImmortal.h"
#include "TextScan.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

struct ExitFunctions {
    std::multimap<int, std::function<void()>> byPriority;
};

struct SessionEndFunctions {
    std::vector<std::function<void()>> functions;
};

/// Takes a reference from text that begins with a dollar sign, and answers what stands for it.
std::string TakeReference(std::string_view& text) {
    const bool braced = text.starts_with("${");
    const std::string_view after = text.substr(braced ? 2 : 1);
    const std::string_view name(after.begin(), std::ranges::find_if_not(after, nox::IsWordCharacter));
    const std::string_view rest = after.substr(name.size());
    // An unclosed brace or an unset name gives back the dollar sign and consumes only that: with
    // HOME unset, "${HOME}/x" comes out unchanged.
    const std::optional<std::string> value = braced && !rest.starts_with('}') ? std::nullopt : NoxGetEnv(name);
    text = value ? rest.substr(braced ? 1 : 0) : text.substr(1);
    return value.value_or("$");
}

} // namespace

std::optional<std::string> NoxGetEnv(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string NoxExpandString(std::string_view text) {
    std::string expanded(nox::TakeUntil(text, "$"));
    while (!text.empty()) {
        expanded += TakeReference(text);
        expanded += nox::TakeUntil(text, "$");
    }
    return expanded;
}

void NoxCallOnExit(std::function<void()> function, int priority) {
    auto& functions = NoxImmortal<ExitFunctions>().byPriority;
    // Lower numbers run earlier. The hint puts a function before those of equal priority, so among
    // equals the last registered runs first.
    functions.emplace_hint(functions.lower_bound(priority), priority, std::move(function));
    // Each time, since only the latest registration comes before the destructors of all the statics built so far.
    std::atexit(NoxRunExitFunctions);
}

void NoxRunExitFunctions() {
    auto& functions = NoxImmortal<ExitFunctions>().byPriority;
    while (!functions.empty()) {
        // Taken out before it is called, so it may register others and does not run twice.
        functions.extract(functions.begin()).mapped()();
    }
}

void NoxCallAtSessionEnd(std::function<void()> function) {
    NoxImmortal<SessionEndFunctions>().functions.push_back(std::move(function));
}

void NoxRunSessionEndFunctions() {
    // By index, since one may register another.
    const std::vector<std::function<void()>>& functions = NoxImmortal<SessionEndFunctions>().functions;
    for (std::size_t index = functions.size(); index > 0; --index) {
        // A copy, since the vector may move its elements when the function registers another. The
        // new one waits for the next session end.
        const std::function<void()> function = functions[index - 1];
        function();
    }
}
