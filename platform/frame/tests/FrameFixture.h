/*
 * Gives the frame tests a fresh application frame each, with helpers that open empty documents and
 * a log of what was heard.
 */
#pragma once

#include "NoxApplicationFrame.h"
#include "NoxCheck.h"
#include "NoxDocument.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmWindow.h"
#include "NoxInteraction.h"
#include "NoxSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// The frame alone: no library, so no default command, and documents without contents.
struct BareFrame : testing::Test {
    void TearDown() override {
        // The frame goes before the failures are collected, so that checks failing during its
        // destruction count too.
        frame.reset();
        EXPECT_TRUE(NoxTakeCheckFailures().empty());
    }

    NoxDocument& NewDocument(const char* name) const {
        NoxDocument& document = frame->GetSession().NewDocument("bare");
        document.Rename(name);
        return document;
    }

    NoxFrmEditor& Open(const char* name) const { return *frame->ShowDocument(NewDocument(name)); }

    // Hands over the log and leaves it empty, so each call returns only what came since the last.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    NoxHandle<NoxApplicationFrame> frame = NoxNew<NoxApplicationFrame>("Test");
    // Refers into the first frame, so it must not be used once frame has been reset.
    NoxFrmLayout& layout = frame->GetLayout();
};
