#include "Session.h"

#include "HostError.h"
#include "Nox3DViewpoint.h"
#include "NoxApplication.h"
#include "NoxApplicationFrame.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxFrmEditor.h"
#include "NoxFrmLayout.h"
#include "NoxFrmNavigGraphicWindow.h"
#include "NoxInteraction.h"
#include "NoxJournal.h"
#include "NoxResources.h"
#include "NoxSession.h"
#include "NoxSettingSession.h"
#include "NoxVR.h"
#include "NoxViewer.h"

#include <cstdlib>
#include <functional>

namespace orbex {
namespace {

constexpr const char* kApplicationName = "Orbex";

/// Along no diagonal, so that objects laid out on a grid seldom hide each other.
constexpr NoxMathVector kObliqueSight{-0.5, 0.7, -0.51};

void ReframeObliquely(const NoxFrmWindow* window) {
    // The window's own viewer may be that of its tree.
    const auto* const withTree = NoxCast<NoxFrmNavigGraphicWindow>(window);
    NoxViewer* const viewer = withTree ? withTree->GetGraphicViewer() : window ? window->GetViewer() : nullptr;
    if (Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr) {
        viewpoint->Set(viewpoint->GetOrigin(), kObliqueSight, NoxMathK);
        viewpoint->Reframe(viewer->GetGraphicSize().width, viewer->GetGraphicSize().height);
    }
}

/// Runs an operation on a file as one interaction, and throws the reasons that it has published if it answers false.
void AccessFile(NoxSession& session, const std::function<bool()>& operation) {
    session.TakeSaveLoadErrors();
    bool succeeded = false;
    {
        const NoxInteraction interaction;
        succeeded = operation();
    }
    if (!succeeded) {
        std::string reasons;
        for (const NoxSaveLoadError& error : session.TakeSaveLoadErrors()) {
            reasons.append(reasons.empty() ? "" : "; ").append(NoxGetErrorText(error).View());
        }
        throw HostError(reasons);
    }
}

/// The installation's graphic files, such as the sample model of the multi-view previews, unless the user has a path.
void SetGraphicPath() {
    constexpr const char* kGraphicPath = "NoxGraphicPath";
    if (!NoxGetEnv(kGraphicPath)) {
        setenv(kGraphicPath, NoxMakePath(NoxGetResourceDirectory(), "graphic").c_str(), 0);
    }
}

/// A directory of the administrator's that is not there would leave every value and lock at its default unsaid.
const std::string& RequireAdminDirectory(const std::string& directory) {
    if (directory.empty()) {
        return directory;
    }
    if (const std::error_code error = NoxFileAccess(NoxMakePath(directory, "."))) {
        throw HostError("--admin " + directory + ": " + error.message());
    }
    return directory;
}

} // namespace

struct Session::Parts {
    explicit Parts(const SessionOptions& options)
        : settings({options.settingsDirectory, RequireAdminDirectory(options.adminDirectory)}) {}

    NoxSettingSession settings;
    NoxHandle<NoxApplicationFrame> frame = NoxNew<NoxApplicationFrame>(kApplicationName);
};

Session::Session(const SessionOptions& options) : _parts(std::make_unique<Parts>(options)) {
    SetGraphicPath();
    NoxInteractiveApplication& application = _parts->frame->GetApplication();
    application.SetUIClass(options.uiClass);
    application.SetL1LookLevel(options.lookLevel);
    // The space mouse that .device feeds.
    NoxVRManager::RemoveDrivers();
    NoxVRManager::InstallDriver({"SpaceDaemon", {"INCREMENT_EVENT", "POSITION_EVENT"}});
    NoxSetMoveCompassWithVR(true);
}

Session::~Session() {
    End();
}

NoxFrmEditor& Session::Open(std::string_view path) {
    NoxApplicationFrame& frame = *_parts->frame;
    NoxFrmEditor* editor = nullptr;
    AccessFile(frame.GetSession(), [&] {
        editor = frame.OpenDocument(path);
        if (editor) {
            ReframeObliquely(frame.GetLayout().GetCurrentWindow());
        }
        return editor != nullptr;
    });
    return *editor;
}

void Session::Close(NoxFrmEditor& editor) {
    _parts->frame->CloseDocument(*editor.GetDocument());
}

void Session::Save(NoxDocument& document) {
    NoxSession& session = _parts->frame->GetSession();
    AccessFile(session, [&] { return Succeeded(session.SaveDocument(document)); });
}

void Session::SaveAs(NoxDocument& document, std::string_view path) {
    NoxSession& session = _parts->frame->GetSession();
    AccessFile(session, [&] { return Succeeded(session.SaveDocumentAs(document, path)); });
}

void Session::Export(NoxDocument& document, std::string_view path) {
    NoxSession& session = _parts->frame->GetSession();
    AccessFile(session, [&] { return Succeeded(session.ExportDocument(document, path)); });
}

bool Session::End() {
    if (!_parts->frame) {
        return true;
    }
    _parts->frame.reset();
    NoxIExecLogEnv::SetJournal(nullptr);
    return _parts->settings.End();
}

} // namespace orbex
