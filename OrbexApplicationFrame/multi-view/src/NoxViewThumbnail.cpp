/*
 * Draws the sample model into a picture by driving a real viewer that is kept hidden. The model's
 * path comes from a catalog entry and a search path in the environment, and if the model cannot be
 * had, the picture stays null. Otherwise the model goes into the viewer first, the camera is aimed
 * and reframed with the model in place, and the scene is drawn off screen. The model leaves the
 * viewer before its owner releases it, and viewer and dialog are given up last on either path.
 */
#include "NoxViewThumbnail.h"

#include "Nox3DViewer.h"
#include "NoxApplication.h"
#include "NoxCamera.h"
#include "NoxDlgDialog.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxImageSupport.h"
#include "NoxLgr.h"
#include "NoxPixelImage.h"
#include "NoxRep.h"
#include "NoxRscCatalog.h"

namespace {

constexpr NoxDlgStyle kViewerStyle = 0x40000;
constexpr std::uint32_t kAllViewModes = 0xffff;
constexpr int kLgrReadSetting = 7;
constexpr int kLgrAccessMode = 0x20;
/// The model shows as a silhouette, whatever colours its file gives it.
constexpr std::uint32_t kImposeColor = 0x1004;
constexpr int kCameraMode = 1;
constexpr int kReframeMode = 1;
constexpr int kAnimated = 1;

/// The model file of the catalog, read afresh; null when there is none.
Nox3DRep* ReadSampleModel() {
    NoxRscCatalog catalog;
    if (!catalog.LoadRscCatalog("NoxMultiViewWizard")) {
        return nullptr;
    }
    const std::optional<NoxUnicodeString> name = catalog.GetCatalogRsc("LGRFileName");
    const std::optional<std::string> searchPath = NoxGetEnv("NoxGraphicPath");
    const std::optional<std::string> path = name && searchPath ? NoxFindPath(name->View(), *searchPath) : std::nullopt;
    return path ? NoxReadLgr(*path, kLgrReadSetting, kLgrAccessMode) : nullptr;
}

void AimCamera(NoxViewer& viewer, const NoxMathVector& sight, const NoxMathVector& up) {
    const NoxICamera_var camera = CreateCameraFromViewer(viewer);
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(camera.get());
    // Without a 3D camera the viewpoint stays as it was, and the caller still draws.
    if (!view) {
        return;
    }
    view->SetMode(kCameraMode);
    view->SetSightDirection(sight);
    view->SetUpDirection(up);
    if (const NoxHandle<NoxIReframeCamera> reframe = NoxQuery<NoxIReframeCamera>(camera.get())) {
        reframe->Reframe(kReframeMode);
    }
    // The camera was created from the viewer as an object of its own; this call carries the new
    // directions and the reframing back to the viewpoint.
    ApplyCameraToViewpoint(*viewer.GetMain3DViewpoint(), *camera, kAnimated);
}

} // namespace

NoxHandle<NoxPixelImage> CreateViewThumbnail(float width, float height, const NoxMathVector& sight,
                                             const NoxMathVector& up) {
    NoxApplication* const application = NoxApplication::MainApplication();
    if (!application) {
        return nullptr;
    }
    // Viewer and picture share the truncated sides, so 62.5 gives 62 pixels for both.
    const int pixelWidth = static_cast<int>(width);
    const int pixelHeight = static_cast<int>(height);
    auto* const host = new NoxDlgDialog(*application, "PsudoDialog");
    auto* const viewer = new Nox3DViewer(host, "viewer", kViewerStyle, pixelWidth, pixelHeight);
    viewer->GetSupport().SetGraduatedBackground(false);
    viewer->SetBackgroundColor({1.0F, 1.0F, 1.0F});
    // The modes are switched off first, so that shading with edges is not mixed with a mode that
    // was already on.
    viewer->SetViewMode(kAllViewModes, false);
    viewer->SetViewMode(NoxViewer::kViewShadedWithEdges, true);
    viewer->SetVisibility(NoxDialog::Visibility::Hidden);

    NoxHandle<NoxPixelImage> picture;
    if (const NoxOwnedRep<Nox3DRep> model(ReadSampleModel()); model) {
        model->SetColorRGBA(0, 0, 0, 255);
        model->SetInheritanceMode(kImposeColor);
        viewer->AddRep(*model);
        AimCamera(*viewer, sight, up);
        picture = NoxNew<NoxPixelImage>(pixelWidth, pixelHeight, NoxPixelFormat::Rgba);
        if (const NoxHandle<NoxImageSupport> offScreen = createSupport(viewer->GetSupport(), *picture)) {
            offScreen->Draw();
        }
        // The model is released at the end of this block, but the viewer lives on until its
        // delayed destruction and must not keep a rep that is gone.
        viewer->RemoveRep(*model);
    }
    viewer->RequestDelayedDestruction();
    host->RequestDelayedDestruction();
    return picture;
}
