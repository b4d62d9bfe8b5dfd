#pragma once

#include "NoxFile.h"
#include "NoxWarning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A private directory, and the warnings that the user would have seen.
class ServicesFixture : public testing::Test {
protected:
    ~ServicesFixture() override { NoxSetWarningSink(std::move(_formerSink)); }

    std::string PathOf(std::string_view name) const { return directory.PathOf(name); }

    void Put(std::string_view name, std::string_view contents) const {
        std::filesystem::create_directories(NoxSplitPath(PathOf(name)).directory);
        ASSERT_FALSE(NoxReplaceFile(PathOf(name), contents));
    }

    std::string Get(std::string_view name) const {
        std::string contents;
        EXPECT_FALSE(NoxReadFile(PathOf(name), contents)) << name;
        return contents;
    }

    std::vector<std::string> List(std::string_view folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

    NoxTemporaryDirectory directory;

private:
    std::vector<std::string> _warnings;
    NoxWarningSink _formerSink =
        NoxSetWarningSink([this](const NoxUnicodeString& text) { _warnings.push_back(text.Str()); });
};
