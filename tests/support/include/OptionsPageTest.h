#pragma once

#include "FrameTest.h"
#include "NoxDialog.h"
#include "NoxFile.h"
#include "NoxSettingRepository.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// The administrator's directory of a test, with the lines of one repository's file (none when empty).
class AdministratorFiles {
protected:
    AdministratorFiles(std::string_view repository, std::string_view lines) {
        if (!lines.empty()) {
            std::ofstream(_directory.PathOf(std::string(repository) + ".settings")) << "orbex-settings 1\n"
                                                                                    << lines << "end\n";
        }
    }

    orbex::SessionOptions Options() const { return {.adminDirectory = _directory.GetPath()}; }

private:
    NoxTemporaryDirectory _directory;
};

/// A session whose administrator stores nothing but the lines given, with a document open.
class OptionsPageTest : protected AdministratorFiles, public FrameTest {
protected:
    explicit OptionsPageTest(std::string_view repository = {}, std::string_view lines = {})
        : AdministratorFiles(repository, lines), FrameTest(Options()) {
        Open(R"(
            Part "Frame"
              Box "Plate")");
    }

    /// Opens the Options dialog on a branch of its tree and a tab of that branch.
    void ShowPage(std::string_view branch, std::string_view tab) {
        Execute(".start OpenSettings2");
        Execute(".node click SettingsTreegraph:Options/" + std::string(branch));
        Execute(".set container \"" + std::string(tab) + "\"");
    }

    template <class Widget = NoxDialog>
    static Widget& Find(std::string_view name) {
        auto* const widget = NoxCast<Widget>(NoxDialog::FindWidget(name));
        if (!widget) {
            throw std::runtime_error("no widget " + std::string(name));
        }
        return *widget;
    }

    static std::string Value(std::string_view name) { return Find(name).GetValueText().value_or("").Str(); }

    /// What a repository holds, as text, or "none".
    static std::string Stored(std::string_view repository, std::string_view key) {
        return NoxSettingRepository::GetRepository(repository)->ReadSettingAsText(key).value_or("none").Str();
    }
};
