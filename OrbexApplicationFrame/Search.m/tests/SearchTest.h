#pragma once

#include "FrameTest.h"
#include "NoxDlgNotify.h"
#include "NoxIIniSearchCriterion.h"

#include <string>
#include <string_view>

/// A frame test that types queries in the power input and reads what they select and say.
class SearchTest : public FrameTest {
protected:
    /// Frame holds Plate, Top Plate, Ball.1, the hidden Spares with Bolt-1 and bolt2, the part Motor with Shaft, and
    /// the line Axis.
    static constexpr const char* kFrameModel = R"(
            Part "Frame"
              Box "Plate"
              Box "Top Plate" at=20,0,0
              Sphere "Ball.1" at=40,0,0
              Group "Spares" hidden
                Rod "Bolt-1"
                Rod "bolt2"
              Part "Motor" at=60,0,0
                Rod "Shaft"
              Line "Axis" at=80,0,0)";

    /// The names of the objects selected afterwards, joined by commas.
    std::string Type(std::string_view text) {
        EnterPowerInput(text);
        std::string names;
        for (const std::string& path : GetSelection()) {
            names += (names.empty() ? "" : ",") + path.substr(path.rfind('/') + 1);
        }
        return names;
    }

    /// The last message shown since the last call, or "" for none.
    static std::string TakeMessage() {
        const auto messages = NoxDlgNotify::TakeMessages();
        return messages.empty() ? "" : messages.back().text.Str();
    }

    /// The criterion's localized or language-neutral text, or "none" where it cannot write itself.
    static std::string Text(NoxIIniSearchCriterion& criterion, bool localized) {
        NoxUnicodeString text;
        const HRESULT written = localized ? criterion.GetNLSQuery(text) : criterion.GetTransFormatQuery(text);
        return Succeeded(written) ? text.Str() : "none";
    }
};
