#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

/// Counts the files that are renamed into a directory, each a replacement of the file of that name.
class Replacements {
public:
    explicit Replacements(const std::string& directory) : _watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        std::filesystem::create_directories(directory);
        // The creations of the drafts come between, or the system would merge the renames that follow each other.
        inotify_add_watch(_watch, directory.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements() { close(_watch); }

    /// Of the file `name`, since the last call.
    int Take(std::string_view name) const {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(_watch, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* const event = reinterpret_cast<const inotify_event*>(&events[at]);
                const bool replaced = (event->mask & IN_MOVED_TO) != 0 && event->len > 0;
                count += replaced && std::string_view(event->name) == name ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int _watch;
};
