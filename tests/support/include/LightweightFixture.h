#pragma once

#include "FrameTest.h"
#include "NoxApplicationFrame.h"
#include "NoxDocument.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxIUuid.h"
#include "NoxIVisu.h"
#include "NoxLGRDocument.h"
#include "NoxRep.h"
#include "NoxRepContainer.h"
#include "NoxSession.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

/// Light-weight files of the test's own, opened as the host opens them.
class LightweightFixture : public FrameTest {
protected:
    /// Three plates on the layers 1, 3 and 5; the one on layer 3 has two faces.
    static constexpr std::string_view kPlates = "NOXLGR 1\n"
                                                "surface color 200 60 60 255 layer 1\n"
                                                "face 0 0 1 -60 -20 0 -30 -20 0 -30 20 0 -60 20 0\n"
                                                "surface color 60 200 60 255 layer 3\n"
                                                "face 0 0 1 -15 -20 0 15 -20 0 15 0 0 -15 0 0\n"
                                                "face 0 0 1 -15 0 0 15 0 0 15 20 0 -15 20 0\n"
                                                "surface color 60 60 200 255 layer 5\n"
                                                "face 0 0 1 30 -20 0 60 -20 0 60 20 0 30 20 0\n"
                                                "bag children 0 1 2\n";

    std::string WriteFile(std::string_view name, std::string_view text) {
        std::string path = GetScratchPath(name);
        EXPECT_FALSE(NoxReplaceFile(path, text));
        return path;
    }

    /// Opened without a window, as several files are before the first is shown.
    static NoxDocument& Load(const std::string& path) {
        NoxDocument* const document = NoxApplicationFrame::GetFrame()->GetSession().OpenDocument(path);
        EXPECT_TRUE(document) << path;
        return *document;
    }

    /// Opened and shown in a window.
    NoxDocument& Show(const std::string& path) {
        Execute(".open " + path);
        return *GetEditor().GetDocument();
    }

    static NoxLGRDocument& Extension(NoxDocument& document) {
        return *NoxCast<NoxLGRDocument>(NoxQuery<NoxI3DGeoVisu>(&document).get());
    }

    /// What the document shows, without reading anything.
    static NoxRep* Shown(NoxDocument& document) { return Extension(document).GiveRep(); }

    /// The document's representation's children.
    static std::vector<NoxRep*> Plates(NoxDocument& document) { return Shown(document)->GetContainer()->GetChildren(); }

    /// A view-only document answers NoxIUuid, but has no identifier to give or take.
    static void ExpectNoIdentifier(NoxDocument& document) {
        const auto uuid = NoxQuery<NoxIUuid>(&document);
        ASSERT_TRUE(uuid);
        IID id;
        EXPECT_EQ(uuid->ResetUuid(), S_OK);
        EXPECT_EQ(uuid->GetUuid(id), E_FAIL);
        EXPECT_EQ(uuid->SetUuid(id), E_FAIL);
    }

    /// Held past a removal, a representation shows that its document let it go before it was destroyed, and that
    /// nothing shows it any more.
    static void ExpectLetGoAndDestroyed(const NoxRep& rep) {
        EXPECT_TRUE(rep.IsDestroyed());
        EXPECT_TRUE(rep.GetViewpoints().empty());
        EXPECT_FALSE(rep.GetIdentificator().GetId()) << "the document was told";
    }

    static bool IsFilteredOut(const NoxRep& rep) {
        return rep.GetGraphicAttributeSet().IsHidden() && rep.GetGraphicAttributeSet().IsShowFree();
    }
};
