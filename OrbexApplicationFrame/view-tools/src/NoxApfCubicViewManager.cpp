/*
 * Builds a cube of six face representations about the view's target, keeps it on the target as the
 * camera moves, and applies the standard view that belongs to a face. The manager creates the
 * faces in a bag, wraps the bag in a model object and adds that to the editor's ISO, from where
 * the visualization extension fetches the representation to draw. Faces, cameras and views are
 * matched through sight directions and catalog texts, not through fixed positions. Faces and bags
 * are held weakly, so each use checks that they still live.
 */
#include "NoxApfCubicViewManager.h"

#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxCamera.h"
#include "NoxFrmCurrent.h"
#include "NoxFrmEditor.h"
#include "NoxFrmNamedViewsRadioHeader.h"
#include "NoxISO.h"
#include "NoxMathTransformation.h"
#include "NoxModelIdentificator.h"
#include "NoxMsgCatalog.h"
#include "NoxRender.h"
#include "NoxSupport.h"

#include <algorithm>

using namespace nox::cube;

namespace {

constexpr const char* kQuickViewHeader = "QuickView";
constexpr std::string_view kViewsCatalog = "NoxStandardNamedViews";
// These names are only searched, so their order has no link with the face indices.
constexpr std::array<std::string_view, kFaceCount> kViewNames = {"FrontView", "BackView", "LeftView",
                                                                 "RightView", "TopView",  "BottomView"};

constexpr NoxColorIndex kBaseColor = NoxColorIndex::Shaded;
constexpr NoxColorIndex kHighlightColor = NoxColorIndex::Lit;

/// The faces follow the target at this size on the screen, in millimetres.
constexpr double kFaceScreenRadius = 150;
/// Of the viewer's size measure, for a face.
constexpr float kFaceShare = 1.0F / 3;
// The pyramid, in units of its side: the base lies beside the target, the apex further out, the name beyond it.
constexpr float kSideOfSize = 0.4F;
constexpr float kBaseOffset = 1.75F;
constexpr float kApexOffset = 2.5F;
constexpr float kLabelOffset = 2.8F;
constexpr NoxAnchorPoint kLabelAnchor = NoxAnchorPoint::MiddleCenter;

// The catalog's name is also the first part of the key, as in
// "NoxStandardNamedViews.FrontView.Title".
NoxUnicodeString GetViewText(std::string_view view, std::string_view kind) {
    std::string key(kViewsCatalog);
    key.append(".").append(view).append(".").append(kind);
    return NoxMsgCatalog::BuildMessage(kViewsCatalog, key);
}

// Goes from a camera's displayed title to the place text of the same view; a title that matches no
// standard view gives an empty text.
NoxUnicodeString GetPlaceOfTitle(const NoxUnicodeString& title) {
    for (const std::string_view view : kViewNames) {
        if (GetViewText(view, "Title") == title) {
            return GetViewText(view, "Place");
        }
    }
    return {};
}

/// Each component has the sign of the other's, or is 0.
bool PointsTheSameWay(const NoxMathVector& first, const NoxMathVector& second) {
    // The sign tests are needed because opposite vectors are parallel too: (0, 0, 2) and (0, 0,
    // -1) are parallel, but their z product is -2, so they are refused.
    return first.IsParallel(second) && first.x * second.x >= 0 && first.y * second.y >= 0 && first.z * second.z >= 0;
}

Nox3DBoundingSphere GetFaceBounds(const NoxMathPoint& target) {
    return {.center = target, .radius = 0, .screenRadius = kFaceScreenRadius};
}

} // namespace

NoxMathVector nox::cube::GetOutwardAxis(NoxApfCubeFace face) {
    // Indexed by face, with opposite axes side by side. The picker finds a face's opposite and its
    // axis from the bits of the index, so a new order must keep these pairs.
    static constexpr std::array<NoxMathVector, kFaceCount> kAxes = {{
        {0, 0, -1},
        {0, 0, 1},
        {0, 1, 0},
        {0, -1, 0},
        {1, 0, 0},
        {-1, 0, 0},
    }};
    return face == NoxApfCubeFace::None ? NoxMathVector() : kAxes[Index(face)];
}

float nox::cube::GetViewerSize() {
    const Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    if (!viewer) {
        return 0;
    }
    // The smaller side counts, so the cube fits both ways: a viewer of 1200 by 800 pixels is
    // measured by its 800, converted to millimetres.
    const NoxGraphicSize size = viewer->GetGraphicSize();
    return static_cast<float>(std::min(size.width, size.height) / NoxSupport::kPixelsPerMM);
}

// Looks for the standard camera that sees along this direction and translates its name, a view
// title, into the place text. The first match decides, and cameras that are not 3D are passed
// over.
NoxUnicodeString nox::cube::GetFaceLabel(const NoxMathVector& direction) {
    const Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    if (!viewer) {
        return {};
    }
    for (const NoxICamera_var& camera : CreateStandardCameraList(*viewer)) {
        if (const auto view = NoxQuery<NoxI3DCamera>(camera.get());
            view && PointsTheSameWay(view->GetSightDirection(), direction)) {
            return GetPlaceOfTitle(view->GetName());
        }
    }
    return {};
}

// Goes the other way from GetFaceLabel: from place text to view, to title, to the camera of that
// name. The result counts from 1, so the third camera gives 3, and 0 means that nothing was found.
int nox::cube::GetCameraPosition(const NoxUnicodeString& placeText) {
    const auto view = std::ranges::find_if(kViewNames, [&](std::string_view name) {
        // The length test keeps an empty label from matching a view whose place text is empty.
        return placeText.GetLengthInChar() > 0 && GetViewText(name, "Place") == placeText;
    });
    const Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    if (view == kViewNames.end() || !viewer) {
        return 0;
    }
    const NoxUnicodeString title = GetViewText(*view, "Title");
    const std::vector<NoxICamera_var> cameras = CreateStandardCameraList(*viewer);
    const auto camera =
        std::ranges::find_if(cameras, [&](const NoxICamera_var& each) { return each->GetName() == title; });
    return camera == cameras.end() ? 0 : static_cast<int>(camera - cameras.begin()) + 1;
}

NoxApfCubeFaceGP::NoxApfCubeFaceGP(const NoxMathPlane& plane, NoxUnicodeString label, bool test)
    : _plane(plane), _label(std::move(label)), _test(test) {
    _base.SetColor(kBaseColor);
    _highlight.SetColor(kHighlightColor);
}

void NoxApfCubeFaceGP::Draw(NoxRender& render) {
    const Nox3DViewpoint* const viewpoint = render.Get3DViewpoint();
    if (!viewpoint) {
        return;
    }
    // Measured at each drawing, so the pyramid follows a resized viewer.
    _size = GetViewerSize() * kFaceShare;
    _ratio = static_cast<float>(NoxSupport::kRatio);
    const NoxMathPointf target(viewpoint->GetTarget());
    const NoxMathVectorf first(_plane.GetFirstDirection());
    const NoxMathVectorf second(_plane.GetSecondDirection());
    const NoxMathVectorf normal(_plane.GetNormal());
    // The side in millimetres, brought to model units at the target. For a viewer size of 240 mm,
    // _size is 80 and the side 32 mm, which puts the base 56 mm, the apex 80 mm and the name 89.6
    // mm from the target.
    const float side = render.GetMMFromModelRatio(target) * _size * kSideOfSize;
    if (_test) {
        render.IsDrawable(_base);
    }
    // The outline is only known for the ratio of every support here.
    if (_ratio != 1 || !_highlighted || !render.IsDrawable(_highlight)) {
        // A face that is not highlighted draws nothing, so the cube stays invisible until the
        // cursor chooses a face.
        return;
    }
    // BuildCube gives the plane the inward direction, so subtracting the normal moves outward from
    // the target.
    const NoxMathPointf base = target - kBaseOffset * side * normal;
    const float half = side / 2;
    // Four corners in order round the square, with the first repeated to close the polyline.
    const std::array<NoxMathPointf, 5> outline = {
        base + half * (first + second), base + half * (second - first), base - half * (first + second),
        base + half * (first - second), base + half * (first + second),
    };
    const NoxMathPointf apex = target - kApexOffset * side * normal;
    // Pairs of points, one segment from each corner to the apex. The loop stops at 4 to leave out
    // the repeated corner.
    std::array<NoxMathPointf, 8> edges{};
    for (std::size_t i = 0; i < 4; ++i) {
        edges[2 * i] = outline[i];
        edges[2 * i + 1] = apex;
    }
    // The model must not hide the choice that the cursor makes.
    const bool depthTest = render.GetAllElementInZMode();
    render.SetAllElementInZMode(false);
    render.ImmediateDraw3DLine(edges, NoxLineMode::Segments);
    render.ImmediateDraw3DPolyline(outline);
    render.ImmediateDraw3DAnnotationText(target - kLabelOffset * side * normal, _label.View(), kLabelAnchor);
    // Put back as it was found, so that what is drawn next keeps its own depth behaviour.
    render.SetAllElementInZMode(depthTest);
}

NoxApfCubeFaceRep::NoxApfCubeFaceRep(const NoxMathPlane& plane, const NoxUnicodeString& label, bool test)
    : _label(label), _primitive(NoxNew<NoxApfCubeFaceGP>(plane, label, test)) {}

void NoxApfCubeFaceRep::DrawShading(NoxRender& render) {
    // The extent comes from the bounding element, which is why FollowCamera must keep it on the
    // current target: a face with old bounds could be skipped while it should show.
    if (render.IsDrawable(GetGraphicAttributeSet()) && render.IsDrawable(GetExtent())) {
        _primitive->Draw(render);
    }
}

NoxApfViewSelector3DISO::NoxApfViewSelector3DISO(Nox3DBagRep* cubeBag) {
    if (cubeBag) {
        SetCubeBag(cubeBag);
    }
}

NoxApfViewSelector3DISO::~NoxApfViewSelector3DISO() {
    if (const NoxHandle<Nox3DBagRep> bag = _ownBag.lock()) {
        bag->Destroy();
    }
}

Nox3DBagRep* NoxApfViewSelector3DISO::GetRepForVisu() {
    Nox3DBagRep* const bag = _ownBag.get();
    if (bag) {
        bag->SetNewId(NoxModelIdentificator(this));
    }
    return bag;
}

// Puts the given bag in the wrapper in place of the former one, which is returned and not
// destroyed. Null makes the object forget both bags, after which the destructor finds no wrapper
// to destroy.
Nox3DBagRep* NoxApfViewSelector3DISO::SetCubeBag(Nox3DBagRep* cubeBag) {
    Nox3DBagRep* const former = _cubeBag.get();
    if (!cubeBag) {
        _cubeBag = nullptr;
        _ownBag = nullptr;
        return nullptr;
    }
    // The wrapper is held weakly and may have died, in which case a new one is built and there is
    // no former child to take out.
    if (!_ownBag.get()) {
        BuildOwnBag();
    } else if (former) {
        _ownBag->RemoveChild(*former);
    }
    _cubeBag = cubeBag;
    _ownBag->AddChild(*cubeBag);
    return former;
}

void NoxApfViewSelector3DISO::BuildOwnBag() {
    _ownBag = new Nox3DBagRep;
    const Nox3DViewer* const viewer = NoxFrmGetCurrentViewer<Nox3DViewer>();
    const Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    // Without a 3D viewpoint the cube turns about a default point until TurnAbout is called again.
    TurnAbout(viewpoint ? viewpoint->GetTarget() : NoxMathPoint());
}

/// By the rotation of the model matrix: (rotation with translation T) x (translation by -T).
void NoxApfViewSelector3DISO::TurnAbout(const NoxMathPoint& target) {
    const NoxFrmEditor* const editor = NoxFrmEditor::GetCurrentEditor();
    Nox3DBagRep* const bag = _ownBag.get();
    if (!editor || !bag) {
        return;
    }
    // Moving the target to the origin, turning and moving back leaves the target in place. With
    // the target at (10, 0, 0) and a quarter turn about z, (11, 0, 0) becomes (1, 0, 0), then (0,
    // 1, 0), then (10, 1, 0).
    const NoxMathTransformation rotation(editor->GetModelMatrix().GetMatrix(), target.AsVector());
    bag->SetMatrix(rotation * NoxMathTransformation(-target.AsVector()));
}

NoxRep* NoxApfExt3DVisuISO::BuildRep() {
    auto* const cube = NoxCast<NoxApfViewSelector3DISO>(GetImpl());
    return cube ? cube->GetRepForVisu() : nullptr;
}

void NoxApfExt3DVisuISO::UnreferenceRep() {
    // The base lets go of the representation first; then the model object forgets its bags.
    NoxExtIVisu::UnreferenceRep();
    if (auto* const cube = NoxCast<NoxApfViewSelector3DISO>(GetImpl())) {
        cube->SetCubeBag(nullptr);
    }
}

NoxApfCubicViewManager::NoxApfCubicViewManager(NoxCommand* father, NoxFrmEditor* editor)
    : NoxCommand(father, "NoxApfCubicViewManager"), _iso(editor ? editor->GetISO() : nullptr),
      _faceChosen(NoxNew<NoxNotification>()), _viewer(NoxFrmGetCurrentViewer<Nox3DViewer>()) {
    // Without a viewpoint there is no cube and no callback, and the other methods have to cope
    // with null faces and a null model. The callback is added once the cube exists, so
    // FollowCamera finds complete data.
    if (Nox3DViewpoint* const viewpoint = GetViewpoint()) {
        _target = viewpoint->GetTarget();
        _size = GetViewerSize();
        BuildCube();
        _cameraCallback =
            AddCallback(this, viewpoint, NoxViewpoint::VIEWPOINT_MODIFIED, &NoxApfCubicViewManager::FollowCamera);
    }
}

NoxApfCubicViewManager::~NoxApfCubicViewManager() {
    // Virtual dispatch in a destructor does not reach a derived class, so the qualified call says
    // plainly that only this level is cleaned up here.
    NoxApfCubicViewManager::CleanUp();
}

Nox3DViewpoint* NoxApfCubicViewManager::GetViewpoint() const {
    const Nox3DViewer* const viewer = _viewer.get();
    return viewer ? viewer->GetMain3DViewpoint() : nullptr;
}

void NoxApfCubicViewManager::BuildCube() {
    auto* const bag = new Nox3DBagRep;
    _bag = bag;
    for (const NoxApfCubeFace face : kFaceOrder) {
        // For a size of 200 and a target at the origin, the face with the outward axis (1, 0, 0)
        // has its centre at (100, 0, 0) and the inward vector (-100, 0, 0). The label is that of
        // the standard camera looking along this inward vector.
        const NoxMathPoint centre = _target + (_size / 2) * GetOutwardAxis(face);
        const NoxMathVector inward = _target - centre;
        _labels[Index(face)] = GetFaceLabel(inward);
        auto* const rep = new NoxApfCubeFaceRep(NoxMathPlane(centre, inward), _labels[Index(face)], true);
        rep->SetPickMode(true);
        rep->SetBoundingElement(GetFaceBounds(_target));
        _faces[Index(face)] = rep;
        bag->AddChild(*rep);
    }
    _model = NoxNew<NoxApfViewSelector3DISO>(bag);
    // Without an editor there is no ISO: the cube is built but not shown.
    if (_iso) {
        _iso->AddElement(_model.get());
    }
}

void NoxApfCubicViewManager::FollowCamera() {
    const Nox3DViewpoint* const viewpoint = GetViewpoint();
    if (!viewpoint) {
        return;
    }
    for (const NoxWeak<NoxApfCubeFaceRep>& face : _faces) {
        if (NoxApfCubeFaceRep* const rep = face.get()) {
            rep->SetBoundingElement(GetFaceBounds(viewpoint->GetTarget()));
        }
    }
    // The faces are drawn beside the current target, so the cube turns about it.
    if (_model) {
        _model->TurnAbout(viewpoint->GetTarget());
    }
}

std::array<NoxApfCubeFaceRep*, kFaceCount> NoxApfCubicViewManager::GetFaces() const {
    std::array<NoxApfCubeFaceRep*, kFaceCount> faces{};
    std::ranges::transform(_faces, faces.begin(), [](const NoxWeak<NoxApfCubeFaceRep>& face) { return face.get(); });
    return faces;
}

void NoxApfCubicViewManager::ApplyFace(NoxApfCubeFace face) const {
    auto* const header = NoxCast<NoxFrmNamedViewsRadioHeader>(NoxCommandHeader::GetHeaderFromList(kQuickViewHeader));
    // A face that matched no standard camera at construction has an empty label and applies
    // nothing.
    if (header && face != NoxApfCubeFace::None && _labels[Index(face)].GetLengthInChar() > 0) {
        header->SelectItem(GetCameraPosition(_labels[Index(face)]), true);
    }
}

void NoxApfCubicViewManager::Redraw() const {
    if (_iso && _model) {
        _iso->UpdateElement(_model.get());
    }
}

// Can run twice, on request and again from the destructor: the second time the model and the ISO
// are null and the callback is 0. The element leaves the ISO before either handle is reset, as the
// removal needs both.
void NoxApfCubicViewManager::CleanUp() {
    if (_model && _iso) {
        _iso->RemoveElement(_model.get());
    }
    _model.reset();
    _faces = {};
    _bag = nullptr;
    RemoveCallback(this, std::exchange(_cameraCallback, 0));
    _iso.reset();
}
