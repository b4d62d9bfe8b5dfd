/*
 * Holds a view as a camera object of its own, made from a viewpoint, a viewer or a table of
 * standard views, and writes it back to a viewpoint on request. Creation copies the target,
 * directions and focus distance and derives the eye from them, so a change to the camera reaches a
 * viewpoint only through ApplyCameraToViewpoint. A camera made from a viewer also keeps a handle
 * on the viewpoint, whose scene bounds Reframe reads. The standard cameras are rebuilt at each
 * request, from the settings and the main viewpoint as they are then.
 */
#include "NoxCamera.h"

#include "Nox3DViewpoint.h"
#include "NoxMsgCatalog.h"
#include "NoxSettingRepository.h"
#include "NoxViewer.h"

#include <utility>

namespace {

// Eye, target and directions are separate fields: a setter changes one and leaves the rest, so the
// sight direction need not point at the target after SetEye or SetTarget.
class Camera3D : public NoxI3DCamera {
    NOX_CLASS(Camera3D, NoxBaseUnknown, NoxI3DCamera, NoxICamera);

    /// Looks at the viewpoint's target, from as far away.
    Camera3D(NoxUnicodeString name, const Nox3DViewpoint& viewpoint, const NoxMathVector& sight,
             const NoxMathVector& up)
        : _name(std::move(name)), _eye(viewpoint.GetTarget() - viewpoint.GetFocusDistance() * sight),
          _target(viewpoint.GetTarget()), _sight(sight), _up(up), _focus(viewpoint.GetFocusDistance()) {}

    /// The distance from the eye to the target that was set, else that of the snapshot.
    double GetFocus() const { return _targetSet ? (_target - _eye).Norm() : _focus; }

    NoxUnicodeString GetName() const override { return _name; }
    NoxMathPoint GetEye() const override { return _eye; }
    NoxMathPoint GetTarget() const override { return _target; }
    NoxMathVector GetSightDirection() const override { return _sight; }
    NoxMathVector GetUpDirection() const override { return _up; }
    void SetName(NoxUnicodeString name) override { _name = std::move(name); }

    void SetEye(const NoxMathPoint& eye) override { _eye = eye; }
    void SetTarget(const NoxMathPoint& target) override {
        _target = target;
        _targetSet = true;
    }
    void SetSightDirection(const NoxMathVector& sight) override { _sight = sight; }
    void SetUpDirection(const NoxMathVector& up) override { _up = up; }

    int GetMode() const override { return _mode; }
    void SetMode(int mode) override { _mode = mode; }

private:
    NoxUnicodeString _name;
    // Starts at the target minus the focus distance times the sight: target (0, 0, 0), distance 10
    // and sight (-1, 0, 0) give (10, 0, 0).
    NoxMathPoint _eye;
    NoxMathPoint _target;
    NoxMathVector _sight;
    NoxMathVector _up;
    double _focus;
    // Stays true once set. The focus is then measured at each call, so a later SetEye changes it
    // too, while before SetTarget it would not.
    bool _targetSet = false;
    int _mode = 1;
};

/// The camera of a viewer, which can fit the viewer's scene.
class ViewerCamera3D final : public Camera3D, public NoxIReframeCamera {
    NOX_CLASS(ViewerCamera3D, Camera3D, NoxIReframeCamera);

    ViewerCamera3D(const NoxViewer& viewer, Nox3DViewpoint& viewpoint)
        : Camera3D("", viewpoint, viewpoint.GetSightDirection(), viewpoint.GetUpDirection()), _viewpoint(&viewpoint),
          _size(viewer.GetGraphicSize()) {}

    void Reframe(int mode) override {
        static_cast<void>(mode);
        if (_viewpoint->GetBoundingBox().IsEmpty()) {
            return;
        }
        // A viewpoint of our own takes the camera, so that the viewer's stays as it is.
        Nox3DViewpoint fitted;
        // The copy comes first, so that the camera's own eye, directions and focus replace those
        // of the viewpoint and not the reverse.
        fitted = *_viewpoint;
        fitted.Set(GetEye(), GetSightDirection(), GetUpDirection());
        fitted.SetFocus(GetFocus());
        fitted.ReframeOn(_viewpoint->GetBoundingSphere(), _size.width, _size.height);
        SetEye(fitted.GetOrigin());
        // Also marks the target as set, so GetFocus gives the fitted distance from here on.
        SetTarget(fitted.GetTarget());
    }

private:
    NoxHandle<Nox3DViewpoint> _viewpoint;
    // Taken at creation: Reframe fits to this size even if the viewer has been resized since.
    NoxGraphicSize _size;
};

/// As the settings store them.
enum AxisCode { kPlusX, kMinusX, kPlusY, kMinusY, kPlusZ, kMinusZ };

// Indexed by AxisCode, so both must keep the same order: kMinusY is 3 and finds {0, -1, 0}.
constexpr NoxMathVector kAxes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

struct StandardView {
    const char* name;
    // Stem of the setting keys, which can differ from the name: "Back" reads "Rear_Sight" and
    // "Rear_Up", yet takes its title from "BackView.Title".
    const char* settingName;
    AxisCode sight;
    AxisCode up;
};

// Top and Bottom look along Z and so need an X axis as their up direction.
constexpr StandardView kStandardViews[] = {
    {"Front", "Front", kMinusX, kPlusZ}, {"Back", "Rear", kPlusX, kPlusZ}, {"Left", "Left", kPlusY, kPlusZ},
    {"Right", "Right", kMinusY, kPlusZ}, {"Top", "Top", kMinusZ, kMinusX}, {"Bottom", "Bottom", kPlusZ, kPlusX},
};

// A stored code outside 0 to 5 counts as absent: 7 for "Front_Sight" gives kMinusX, the view's own
// default.
const NoxMathVector& ReadAxis(const NoxString& key, AxisCode fallback) {
    const int code = NoxSettingRepository::GetRepository("NoxStandardViewSetting")->ReadSettingOr<int>(key, fallback);
    return kAxes[code >= kPlusX && code <= kMinusZ ? code : fallback];
}

NoxICamera_var CreateStandardCamera(const StandardView& view, const Nox3DViewpoint& viewpoint) {
    const NoxString catalog = "NoxStandardNamedViews";
    const NoxString setting = view.settingName;
    return NoxNew<Camera3D>(
        NoxMsgCatalog::BuildMessage(catalog, catalog + "." + view.name + "View.Title", {}, view.name), viewpoint,
        ReadAxis(setting + "_Sight", view.sight), ReadAxis(setting + "_Up", view.up));
}

} // namespace

NoxICamera_var CreateCameraFromViewpoint(const Nox3DViewpoint& viewpoint) {
    return NoxNew<Camera3D>("", viewpoint, viewpoint.GetSightDirection(), viewpoint.GetUpDirection());
}

NoxICamera_var CreateCameraFromViewer(const NoxViewer& viewer) {
    Nox3DViewpoint* const viewpoint = viewer.GetMain3DViewpoint();
    return viewpoint ? NoxICamera_var(NoxNew<ViewerCamera3D>(viewer, *viewpoint)) : nullptr;
}

// A camera without the 3D interface leaves the viewpoint untouched.
void ApplyCameraToViewpoint(Nox3DViewpoint& viewpoint, NoxICamera& camera, int animate) {
    const NoxI3DCamera_var view = NoxQuery<NoxI3DCamera>(&camera);
    if (!view) {
        return;
    }
    if (animate == 1) {
        viewpoint.StartAnimation();
    }
    viewpoint.BeginModification();
    viewpoint.Set(view->GetEye(), view->GetSightDirection(), view->GetUpDirection());
    // Only Camera3D can tell its snapshot focus from a target set later; for another camera the
    // distance from eye to target has to do.
    const auto* const own = dynamic_cast<const Camera3D*>(view.get());
    viewpoint.SetFocus(own ? own->GetFocus() : (view->GetTarget() - view->GetEye()).Norm());
    viewpoint.EndModification();
    viewpoint.StopAnimation();
}

void ApplyCameraToViewer(NoxViewer& viewer, NoxICamera& camera) {
    if (Nox3DViewpoint* const viewpoint = viewer.GetMain3DViewpoint()) {
        ApplyCameraToViewpoint(*viewpoint, camera, 0);
    }
}

std::vector<NoxICamera_var> CreateStandardCameraList(const NoxViewer& viewer) {
    std::vector<NoxICamera_var> cameras;
    if (const Nox3DViewpoint* const viewpoint = viewer.GetMain3DViewpoint()) {
        for (const StandardView& view : kStandardViews) {
            cameras.push_back(CreateStandardCamera(view, *viewpoint));
        }
    }
    return cameras;
}

// The name is compared with the title built from the message catalogue, not with the table's name.
// An unknown one changes nothing.
void ApplyStandardCamera(NoxViewer& viewer, const NoxUnicodeString& name) {
    for (const NoxICamera_var& camera : CreateStandardCameraList(viewer)) {
        if (camera->GetName() == name) {
            ApplyCameraToViewer(viewer, *camera);
            return;
        }
    }
}
