// orbex-monkey: plays random host lines against a running session, as a user or a script would, and watches for
// crashes, hangs and failed checks; the sanitizers watch for the rest, leaks included. Every line that it plays can be
// replayed by the host: the same seed and step count give the same lines, and --script writes them down as they go.

#include "Console.h"
#include "HostError.h"
#include "Monkey.h"
#include "NoxFile.h"
#include "Offers.h"
#include "Session.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. That test sits in
// an #if of its own because a preprocessor without __has_feature could not parse it.
#define ORBEX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBEX_SANITIZED 1
#endif
#endif
#ifdef ORBEX_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace orbex;

constexpr std::string_view kUsage =
    R"(usage: orbex-monkey [--seed N] [--steps N] [--hang SECONDS] [--script FILE] [--examples DIR]

Opens the examples and plays N random host lines (1000 by default) chosen among what the session offers. It prints
the seed (one from the clock by default) and, on a crash, a hang or a failed check, the last lines played. A hang is a
step that takes longer than SECONDS: 20 by default, 180 under the sanitizers. --script writes every line before it is
played, for orbex-host --script to replay in a copy of the examples. The exit status is 0, or 1 after a fault, or 2
for bad options.
)";

enum ExitStatus { kSuccess = 0, kFault = 1, kBadOptions = 2 };

// The size of the ring in History, and so the most lines that a report shows.
constexpr std::size_t kShownSteps = 25;
#ifdef ORBEX_SANITIZED
// Unoptimised and sanitized, a step such as aiming at a handle that nothing reaches takes a minute or more.
constexpr std::chrono::seconds kHangLimit{180};
#else
constexpr std::chrono::seconds kHangLimit{20};
#endif
// Compared exactly with the file's extension, so the dot is needed and the case counts.
constexpr std::array<std::string_view, 4> kDocumentExtensions = {".prt", ".wrl", ".hsf", ".lgr"};

struct Options {
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::uint64_t steps = 1000;
    std::chrono::seconds hang = kHangLimit;
    std::string script;
    std::string examples = ORBEX_EXAMPLES;
};

/// The lines played last, for a report of a fault at any moment, from a crash handler or from the watchdog.
class History {
public:
    // The slot is the step modulo 25, so step 26 overwrites step 1. Steps count from 1.
    void Begin(std::uint64_t step, const std::string& line) {
        const std::lock_guard lock(_mutex);
        _step = step;
        _recent[step % kShownSteps] = line;
    }

    /// Without taking the lock when a crash stopped the thread that holds it.
    void Print(std::string_view fault, bool locks = true) const {
        std::unique_lock lock(_mutex, std::defer_lock);
        if (locks) {
            lock.lock();
        }
        std::cerr << "monkey: " << fault << " at step " << _step << " of seed " << _seed << "; the last lines:\n";
        // Starts at the oldest line still in the ring: at step 30 that is 30 - 25 + 1 = 6, and up
        // to step 25 it is 1. Before the first step the loop prints nothing.
        for (std::uint64_t step = _step >= kShownSteps ? _step - kShownSteps + 1 : 1; step <= _step; ++step) {
            std::cerr << _recent[step % kShownSteps] << '\n';
        }
        std::cerr.flush();
    }

    // Takes no lock, because main calls it before the watchdog's thread exists.
    void SetSeed(std::uint64_t seed) { _seed = seed; }
    std::uint64_t GetStep() const { return _step; }

private:
    mutable std::mutex _mutex;
    std::uint64_t _seed = 0;
    std::uint64_t _step = 0;
    std::array<std::string, kShownSteps> _recent;
};

// Global because the crash handlers receive no pointer through which they could reach it.
History history;

/// Ends the process when a step takes longer than the limit.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : _limit(limit), _thread([this] { Watch(); }) {}
    // The lock must be released before the join, since Watch needs the mutex to return from its
    // wait and see _ended. The notification spares the up to one second that the wait could still
    // last.
    ~Watchdog() {
        {
            const std::lock_guard lock(_mutex);
            _ended = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    // Restarts the clock for one step. Between End and the next Begin nothing is timed, so
    // choosing a line cannot count as a hang.
    void Begin() {
        const std::lock_guard lock(_mutex);
        _start = std::chrono::steady_clock::now();
        _running = true;
    }
    void End() {
        const std::lock_guard lock(_mutex);
        _running = false;
    }

private:
    void Watch() {
        std::unique_lock lock(_mutex);
        while (!_ended) {
            // Gives up the mutex while it waits, so Begin and End are not held up. The check runs
            // about once a second, so with a limit of 20 seconds a hang is reported after 20 to
            // 21. An early wake only checks sooner.
            _wake.wait_for(lock, std::chrono::seconds(1));
            if (_running && std::chrono::steady_clock::now() - _start > _limit) {
                lock.unlock();
                history.Print("a hang, a step longer than " + std::to_string(_limit.count()) + " seconds,");
                // Leaves without running destructors or exit handlers, which could wait for the
                // thread that is stuck in the step.
                std::_Exit(kFault);
            }
        }
    }

    std::chrono::seconds _limit;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::chrono::steady_clock::time_point _start;
    bool _running = false;
    bool _ended = false;
    // Must stay the last member: members are initialised in the order of declaration, and the
    // thread uses all the others as soon as it starts.
    std::thread _thread;
};

void ReportCrash() {
    history.Print("a crash or a sanitizer's report", false);
}

void InstallCrashReport() {
#ifdef ORBEX_SANITIZED
    // The sanitizer's runtime calls this just before it ends the process, so no signal handlers
    // are installed in this build.
    __sanitizer_set_death_callback(ReportCrash);
#else
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal, [](int number) {
            ReportCrash();
            // Restores the default action first, or the raised signal would come back to this
            // handler. The process then ends by the signal itself, as it would have without the
            // report.
            std::signal(number, SIG_DFL);
            std::raise(number);
        });
    }
#endif
}

// The whole text must be digits: "10x" stops early at the x, an empty text or a sign does not
// parse, and a number beyond 64 bits is out of range. Each of these throws.
std::uint64_t ParseCount(std::string_view text) {
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw HostError("not a whole number: \"" + std::string(text) + '"');
    }
    return count;
}

Options ParseOptions(int count, char** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            std::cout << kUsage;
            std::exit(kSuccess);
        }
        // Apart from --help, every option takes the argument after it, whatever that looks like.
        // An option given twice keeps its last value.
        if (i + 1 == count) {
            throw HostError("unknown option, or one without its value: " + std::string(option));
        }
        const std::string_view value = arguments[++i];
        if (option == "--seed") {
            options.seed = ParseCount(value);
        } else if (option == "--steps") {
            options.steps = ParseCount(value);
        } else if (option == "--hang") {
            options.hang = std::chrono::seconds(ParseCount(value));
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--examples") {
            options.examples = value;
        } else {
            throw HostError("unknown option " + std::string(option));
        }
    }
    return options;
}

/// Copies the examples into the directory, and answers the names of the documents among them.
std::vector<std::string> CopyExamples(const std::string& examples, const std::string& directory) {
    std::vector<std::string> documents;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && std::ranges::find(kDocumentExtensions, extension) != kDocumentExtensions.end()) {
            std::filesystem::copy_file(entry.path(), std::filesystem::path(directory) / entry.path().filename());
            documents.push_back(entry.path().filename().string());
        }
    }
    // A directory is listed in no fixed order; without sorting, the same seed could choose other
    // documents on another machine.
    std::ranges::sort(documents);
    if (documents.empty()) {
        throw HostError("no document in " + examples);
    }
    return documents;
}

/// Plays one line, and answers the checks that failed on it: the lines that the console warns with.
std::vector<std::string> Play(Console& console, const std::string& line, std::ostringstream& output,
                              std::ostringstream& errors) {
    std::istringstream input(line);
    console.Read(input, Console::Input::Script);
    std::vector<std::string> failedChecks;
    std::istringstream reported(errors.str());
    for (std::string text; std::getline(reported, text);) {
        if (text.starts_with("warning: ")) {
            failedChecks.push_back(text);
        }
    }
    // Empties both streams, or the next step would report this step's warnings again.
    output.str({});
    errors.str({});
    return failedChecks;
}

bool Run(const Options& options) {
    const NoxTemporaryDirectory directory;
    Monkey monkey(options.seed, CopyExamples(options.examples, directory.GetPath()));
    // The script is opened, and the examples are copied, before the working directory changes, so
    // relative paths in the options still refer to where the program was started.
    std::ofstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        script << "# orbex-monkey --seed " << options.seed << " --steps " << options.steps << '\n';
    }
    // Lines name the documents as they are in there.
    std::filesystem::current_path(directory.GetPath());

    bool faulty = false;
    {
        // Declaration order matters here: the watchdog goes first and joins its thread, then the
        // console, the streams it writes to, and the session. The temporary directory with the
        // settings outlives them all.
        Session session(SessionOptions{.settingsDirectory = directory.PathOf("settings")});
        std::ostringstream output;
        std::ostringstream errors;
        Console console(session, output, errors);
        Watchdog watchdog(options.hang);
        for (std::uint64_t step = 1; step <= options.steps; ++step) {
            const std::string line = monkey.ChooseLine(ReadOffers());
            // Recorded before it is played, so that a line that crashes or hangs is the last one
            // in the report.
            history.Begin(step, line);
            if (script.is_open()) {
                // The flush puts the line in the file before it is played, so a crash cannot lose
                // it.
                script << line << std::endl;
            }
            watchdog.Begin();
            const std::vector<std::string> failedChecks = Play(console, line, output, errors);
            watchdog.End();
            // A failed check is reported with the lines that led to it, but the run goes on to the
            // last step.
            for (const std::string& check : failedChecks) {
                history.Print("a failed check, " + check + ',');
                faulty = true;
            }
        }
        // End stands first so that it is called even when a fault was already found; the other way
        // round, the || would skip it.
        faulty = !session.End() || faulty;
    }
    std::cout << "seed " << options.seed << ": " << options.steps << " steps" << (faulty ? ", with faults\n" : "\n");
    return !faulty;
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    try {
        options = ParseOptions(count, arguments);
    } catch (const HostError& error) {
        std::cerr << "error: " << error.what() << "; try --help\n";
        return kBadOptions;
    }
    history.SetSeed(options.seed);
    InstallCrashReport();
    // Printed and flushed before anything is played, so the seed is known however the run ends.
    std::cout << "seed " << options.seed << std::endl;
    try {
        return Run(options) ? kSuccess : kFault;
    } catch (const std::exception& error) {
        history.Print(std::string("an exception, ") + error.what() + ',');
        return kFault;
    }
}
