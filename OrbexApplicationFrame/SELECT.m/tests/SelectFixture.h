#pragma once

#include "FrameTest.h"
#include "NoxApplicationFrame.h"
#include "NoxCSO.h"
#include "NoxCmdWorkshop.h"
#include "NoxCommandSelector.h"
#include "NoxFrmEditor.h"
#include "NoxInteraction.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Three bodies in a row, and a screw two levels down.
class SelectTest : public FrameTest {
protected:
    static constexpr const char* kA = "Assembly/A";
    static constexpr const char* kB = "Assembly/B";
    static constexpr const char* kC = "Assembly/C";
    static constexpr const char* kScrew = "Assembly/Bracket/Screw";
    /// Far from the geometry, and from the tree in the top left corner.
    static constexpr NoxPixel kNowhere{797, 2};

    void SetUp() override {
        Open(R"(
            Part "Assembly"
              Box "A" at=-42,-30,0
              Box "B"
              Box "C" at=42,30,0
              Assembly "Bracket" at=0,0,40
                Rod "Screw" size=20,6,6)");
    }

    NoxCommand* GetActiveCommand() const { return GetEditor().GetCommandSelector()->GetActivatedCommand(); }

    /// Makes current a new workshop, with a workbench if one is named.
    static void EnterWorkshop(const char* workshopName, const char* workbenchName = nullptr) {
        const NoxInteraction interaction;
        auto workshop = NoxNew<NoxCmdWorkshop>(workshopName);
        if (workbenchName) {
            workshop->AddWorkbench(NoxNew<NoxCmdWorkbench>(workbenchName));
            workshop->SetCurrentWorkbench(workbenchName);
        }
        NoxApplicationFrame::GetFrame()->AddWorkshop(workshop);
        NoxApplicationFrame::GetFrame()->SetCurrentWorkshop(workshopName);
    }

    /// As another library does: from a command of its own, to whichever is active.
    template <class Notification>
    static void Send(NoxCommand&& sender = NoxCommand()) {
        const NoxInteraction interaction;
        sender.SendNotification(nullptr, NoxNew<Notification>().get());
    }
};
