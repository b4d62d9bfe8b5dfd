#pragma once

#include "NoxBaseUnknown.h"
#include "NoxFile.h"
#include "NoxJournal.h"
#include "NoxSettingSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fixture of the setting controllers: no application, nothing stored, and no administrator's values.
class ControllerTest : public testing::Test {
protected:
    ControllerTest() { Restart(); }
    ~ControllerTest() override { NoxIExecLogEnv::SetJournal(nullptr); }

    /// Reads the files anew, as the next process would. The session that ends saves what has changed.
    void Restart() { _session.emplace(NoxSettingSession::Options{GetUserDirectory(), _directory.PathOf("")}); }

    /// Gives a repository the lines of an administrator's file.
    void Administer(const std::string& repository, const std::string& lines) {
        ASSERT_FALSE(
            NoxReplaceFile(_directory.PathOf(repository + ".settings"), "orbex-settings 1\n" + lines + "\nend\n"));
        Restart();
    }

    std::string GetUserDirectory() const { return _directory.PathOf("user"); }

    static NoxSettingRepository& Repository(std::string_view name) {
        return *NoxSettingRepository::GetRepository(name);
    }

    /// "none" for an attribute that is not stored.
    static std::string Stored(std::string_view repository, std::string_view key) {
        return Repository(repository).ReadSettingAsText(key).value_or("none").Str();
    }

    /// What a getter answers, and what it leaves in a variable that held kPreset.
    template <class Object, class Owner, class Value>
    static std::pair<HRESULT, int> Get(const Object& object, HRESULT (Owner::*get)(Value*)) {
        Value value = kPreset;
        const HRESULT result = (*object.*get)(&value);
        return {result, value};
    }
    template <class Object, class Owner, class Value>
    static std::pair<HRESULT, int> Get(const Object& object, HRESULT (Owner::*get)(Value&)) {
        Value value = kPreset;
        const HRESULT result = (*object.*get)(value);
        return {result, value};
    }
    static std::pair<HRESULT, int> Gives(int value) { return {S_OK, value}; }
    static std::pair<HRESULT, int> FailsWith(int value) { return {E_FAIL, value}; }

    /// An interface from one of the exported accessors.
    template <class Interface>
    static NoxHandle<Interface> Obtain(HRESULT (*accessor)(const IID&, void**)) {
        void* result = nullptr;
        accessor(Interface::ClassId(), &result);
        return NoxAdopt(static_cast<Interface*>(result));
    }

    /// The lines stay valid until the test ends.
    static const std::vector<std::string>& StartJournal() {
        NoxIExecLogEnv::SetJournal(std::make_shared<NoxJournal>());
        return NoxIExecLogEnv::GetJournal()->GetLines();
    }

    static constexpr int kPreset = 77;

private:
    NoxTemporaryDirectory _directory;
    std::optional<NoxSettingSession> _session;
};
