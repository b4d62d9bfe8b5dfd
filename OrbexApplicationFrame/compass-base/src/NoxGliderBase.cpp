/*
 * Builds and runs a compass that the user grabs to move or turn things. The constructor makes the
 * drawn parts, hangs them under one root, wraps them in handles and then hands out the steps.
 * Later changes go through SetPosition, SetPrivilegedPlane or SetLook; Refresh renews the labels,
 * aims the handles, redraws and notifies the father. Steps and transformation types are kept in
 * model axes, while handles belong to compass axes, and _order translates between the two. Cancel
 * or the destructor takes the root down, so code that uses handles and parts must expect null.
 */
#include "NoxGliderBase.h"

#include "Nox3DBagRep.h"
#include "Nox3DFixedGP.h"
#include "Nox3DManipulatorWithStep.h"
#include "Nox3DNoZCustomRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewpoint.h"
#include "NoxBmp.h"
#include "NoxCallbackManager.h"
#include "NoxEnvironment.h"
#include "NoxGestureNotifications.h"
#include "NoxMathConstants.h"
#include "NoxMathInputError.h"
#include "NoxPathElement.h"
#include "NoxPixelImage.h"
#include "NoxRecord.h"
#include "NoxSettingRepository.h"
#include "NoxViewerEvent.h"
#include "NoxVizViewer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace {

using Handle = NoxGliderBase::Handle;
using Part = NoxGliderBase::Part;
using Style = NoxManipulator::ManipulationStyle;

constexpr std::string_view kGlyphFolder = "glyphs";
constexpr std::string_view kAddToDialogLevel = "Q8NoxGliderBaseSetAddToDialogFlag";
constexpr std::string_view kStepRepository = "FrameGeneral";
/// Indexed by NoxCompassParameterType.
constexpr std::array<std::string_view, 6> kStepKeys{"RobotXTransParm", "RobotYTransParm", "RobotZTransParm",
                                                    "RobotXRotParm",   "RobotYRotParm",   "RobotZRotParm"};
constexpr int kAxisCount = 3;

// The drawing, in screen millimetres of the compass frame.
constexpr float kAxisHeight = 10;
// Also the radius of the YZ and ZX arcs and plates, so their ends meet the ends of the axes.
constexpr float kAxisLength = 12;
// Equals the axis height plus the axis length, 10 + 12, so the YZ and ZX arcs touch the Z axis
// here. The three values have to change together.
constexpr float kSegmentTop = 22;
constexpr float kTipTop = 25.24F;
// Keeps the XY plate off the plane that holds the base lines and the XY arc.
constexpr float kPlateLift = 0.5F;
constexpr auto kQuarterTurn = static_cast<float>(NoxPIBY2);
constexpr auto kEighthTurn = static_cast<float>(NoxPI / 4);
// The fixed-size primitives all scale about this one point, so the pieces of the compass stay
// joined at any scale.
constexpr NoxMathPointf kAnchor;
constexpr NoxMathVectorf kFrameX(1, 0, 0);
constexpr NoxMathVectorf kFrameY(0, 1, 0);
constexpr NoxMathVectorf kFrameZ(0, 0, 1);
// In the order of the label parts, since ShowLabel finds its entry by the distance from XLabel.
// The X and Y labels stand 2.4 beyond the ends of their axes.
constexpr std::array<NoxMathPointf, 3> kLabelAnchors{
    NoxMathPointf(14.4F, 3, kAxisHeight), NoxMathPointf(3, 14.4F, kAxisHeight), NoxMathPointf(2.4F, 2.4F, kTipTop)};
constexpr int kPointSymbol = 12;
constexpr NoxRGBA kDockColor{200, 0, 0, 255};
constexpr NoxRGBA kDockRingColor{220, 0, 0, 255};
constexpr NoxPackedRGBA kPlateFront = NoxPackRGBA(0, 167, 177, 128);
constexpr NoxPackedRGBA kPlateBack = NoxPackRGBA(0, 0, 128, 255);
/// Above whatever the model itself raises.
constexpr int kPriorityRaise = 11;

/// The base square's half side.
const auto kCorner = static_cast<float>(NoxGliderBase::kBaseSize / std::numbers::sqrt2);
// The distance from the centre to a corner of the base square. The XY arc, from -45 to 135
// degrees, therefore begins at (kCorner, -kCorner) and ends at (-kCorner, kCorner), exactly where
// the two base lines end.
constexpr auto kBaseRadius = static_cast<float>(NoxGliderBase::kBaseSize);

// One row ties a handle to the part the user grabs and to the motion that grabbing it allows.
struct HandleLayout {
    Handle handle;
    const char* name;
    Part part;
    Style style;
};

/// In the order of creation.
constexpr std::array<HandleLayout, NoxGliderBase::kHandleCount> kHandleLayouts{{
    {Handle::Dock, "DockHandle", Part::DockMarker, Style::NoMotion},
    {Handle::Point, "PointHandle", Part::Point, Style::AboutPoint},
    {Handle::XYPlan, "XYPlanHandle", Part::XYPlateGroup, Style::InPlane},
    {Handle::YZPlan, "YZPlanHandle", Part::YZPlateGroup, Style::InPlane},
    {Handle::ZXPlan, "ZXPlanHandle", Part::ZXPlateGroup, Style::InPlane},
    {Handle::XYArc, "XYArcHandle", Part::XYArc, Style::AboutLine},
    {Handle::YZArc, "YZArcHandle", Part::YZArc, Style::AboutLine},
    {Handle::ZXArc, "ZXArcHandle", Part::ZXArc, Style::AboutLine},
    {Handle::XRotationAxis, "XRotationAxis", Part::XAxisGroup, Style::AlongLine},
    {Handle::YRotationAxis, "YRotationAxis", Part::YAxisGroup, Style::AlongLine},
    {Handle::ZRotationAxis, "ZRotationAxis", Part::ZAxisGroup, Style::AlongLine},
    {Handle::XBaseTranslation, "XBaseTranslation", Part::XBaseLine, Style::AlongLine},
    {Handle::YBaseTranslation, "YBaseTranslation", Part::YBaseLine, Style::AlongLine},
    {Handle::XAnnot, "XAnnot", Part::XLabel, Style::NoMotion},
    {Handle::YAnnot, "YAnnot", Part::YLabel, Style::NoMotion},
    {Handle::ZAnnot, "ZAnnot", Part::ZLabel, Style::NoMotion},
    {Handle::Dock2, "DockHandle2", Part::Dock2Marker, Style::NoMotion},
}};

/// The handles that step: from the XY arc to the ZX plate.
constexpr int kSteppingHandleCount = static_cast<int>(Handle::ZXPlan) + 1;

/// Which handles take a translation step along each compass axis, and a rotation step about it.
constexpr std::array kTranslatedAlongFirst{Handle::XBaseTranslation, Handle::XRotationAxis, Handle::XYPlan,
                                           Handle::ZXPlan};
// A plate slides along two axes, so it stands in two of these lists: XY in the first and second,
// YZ in the second and third, ZX in the first and third.
constexpr std::array kTranslatedAlongSecond{Handle::YBaseTranslation, Handle::YRotationAxis, Handle::XYPlan,
                                            Handle::YZPlan};
// The third axis has no base line.
constexpr std::array kTranslatedAlongThird{Handle::ZRotationAxis, Handle::YZPlan, Handle::ZXPlan};
constexpr std::array<std::span<const Handle>, kAxisCount> kTranslatedBy{kTranslatedAlongFirst, kTranslatedAlongSecond,
                                                                        kTranslatedAlongThird};
// Indexed by the axis of rotation, not by the plane: the arc in the YZ plane turns about the first
// axis.
constexpr std::array<Handle, kAxisCount> kTurnedBy{Handle::YZArc, Handle::ZXArc, Handle::XYArc};

/// The handles that move the compass along its axes or planes.
constexpr std::array<Handle, 8> kTranslationHandles{
    Handle::XBaseTranslation, Handle::YBaseTranslation, Handle::XRotationAxis, Handle::YRotationAxis,
    Handle::ZRotationAxis,    Handle::XYPlan,           Handle::YZPlan,        Handle::ZXPlan};

/// Coloured by the look.
constexpr std::array<Part, 10> kLookParts{Part::XAxisGroup, Part::XBaseLine,    Part::YAxisGroup, Part::YBaseLine,
                                          Part::ZStem,      Part::ZAxisSegment, Part::ZTip,       Part::XYArc,
                                          Part::YZArc,      Part::ZXArc};
// UpdateAxisLabels and BuildParts use the position in this list as the axis number, so the order
// must stay X, Y, Z.
constexpr std::array<Part, 3> kLabels{Part::XLabel, Part::YLabel, Part::ZLabel};

/// Grabbed handle kinds. Each family of three goes along, in the plane of, or about the first, second and third axis.
constexpr int kNoKind = 0;
// Families take three consecutive numbers: 2 to 4 along, 5 to 7 in a plane, 9 to 11 about.
// AnalyseGrabbedHandle relies on the first two being adjacent.
constexpr int kFirstAlong = 2;
constexpr int kFirstIn = 5;
constexpr int kFirstAbout = 9;
constexpr int kPointKind = 12;

struct GrabbedKind {
    Handle handle;
    int kind;
};
// An axis and the base line parallel to it share a kind, because both move along the same
// direction. Plates count in the order XY, YZ, ZX, and arcs by the axis they turn about.
constexpr std::array<GrabbedKind, 11> kGrabbedKinds{{
    {Handle::XRotationAxis, kFirstAlong},
    {Handle::XBaseTranslation, kFirstAlong},
    {Handle::YRotationAxis, kFirstAlong + 1},
    {Handle::YBaseTranslation, kFirstAlong + 1},
    {Handle::ZRotationAxis, kFirstAlong + 2},
    {Handle::XYPlan, kFirstIn},
    {Handle::YZPlan, kFirstIn + 1},
    {Handle::ZXPlan, kFirstIn + 2},
    {Handle::YZArc, kFirstAbout},
    {Handle::ZXArc, kFirstAbout + 1},
    {Handle::XYArc, kFirstAbout + 2},
}};

/// The kind in the model's axes: the compass's first axis is model axis p.
int InModelAxes(int kind, int plane) {
    // Shifts the kind round within its own family, just as _order shifts the axes. With plane 1,
    // kind 4, along the third compass axis, becomes 2 + (2 + 1) % 3 = 2, along the first model
    // axis.
    for (const int first : {kFirstAlong, kFirstIn, kFirstAbout}) {
        if (kind >= first && kind < first + 3) {
            return first + (kind - first + plane) % 3;
        }
    }
    // The point handle ends here too, since turning about a point favours no axis.
    return kNoKind;
}

// Both are decided once a session, the second by the first compass made in it.
bool addsToDialog = true;
// Empty until StepsAreRecorded is first asked.
std::optional<bool> stepsRecorded;
// Returns both to their starting values, so that the next session decides afresh.
const NoxAtSessionEnd forgetRecord([] {
    addsToDialog = true;
    stepsRecorded.reset();
});

bool& AddToDialogSwitch() {
    return addsToDialog;
}

/// Steps are not read while a record is captured or replayed, so that recorded drags replay unstepped.
bool StepsAreRecorded() {
    // The answer is kept, so a capture that starts later in the session does not change it.
    if (!stepsRecorded) {
        stepsRecorded = NoxCommand::IsCapture() || NoxCommand::IsReplay();
    }
    return *stepsRecorded;
}

// A capture marks the record with level 1. A replay that finds level 0, or gets no value at all,
// switches the flag off, and it stays off until the session ends.
void FollowRecord() {
    NoxRecord& record = *NoxRecord::GetMain();
    if (record.IsCapture()) {
        record.SetSoftwareRecordLevel(kAddToDialogLevel, 1);
    } else if (record.IsReplay()) {
        int level = 0;
        record.GetSoftwareRecordLevel(kAddToDialogLevel, level);
        if (level == 0) {
            AddToDialogSwitch() = false;
        }
    }
}

NoxHandle<Nox3DFixedLineGP> MakeLine(const NoxMathPointf& from, const NoxMathPointf& to) {
    const std::array<NoxMathPointf, 2> points{from, to};
    return NoxNew<Nox3DFixedLineGP>(points, kAnchor, 0);
}

// The angles run from the reference about the normal. A sector starts out black on both sides, so
// both colours are set here.
NoxHandle<Nox3DFixedSectorGP> MakePlate(const NoxMathVectorf& apex, const NoxMathVectorf& normal, float radius,
                                        const NoxMathVectorf& reference, float start, float end) {
    auto sector = NoxNew<Nox3DFixedSectorGP>(apex, normal, radius, reference, kAnchor, start, end);
    sector->SetFrontColor(kPlateFront);
    sector->SetBackColor(kPlateBack);
    return sector;
}

// The front colour of a plate has an alpha of 128, which calls for the transparent mode. The
// colour itself comes from the primitive when it draws.
NoxGraphicAttributeSet PlateAttributes() {
    NoxGraphicAttributeSet attributes;
    attributes.SetTransparentMode(true);
    return attributes;
}

NoxGraphicAttributeSet Colored(const NoxRGBA& color) {
    NoxGraphicAttributeSet attributes;
    attributes.SetColorRGBA(color);
    return attributes;
}

NoxHandle<Nox3DMarkerGP> MakeDockMarker(NoxSymbolType symbol) {
    const NoxMathPointf center;
    return NoxNew<Nox3DMarkerGP>(NoxPoints(&center, 1), symbol);
}

void SetColors(NoxRep& rep, NoxColorIndex index, const NoxRGBA& color) {
    rep.SetHighlightMode(false);
    // Only the direct index uses the given colour; with any other index it is ignored.
    if (index == NoxColorIndex::Direct) {
        rep.SetColorRGBA(color.red, color.green, color.blue, color.alpha);
    } else {
        rep.SetColor(index);
    }
}

// A caller that cares about the sense must test the sign as well, as UpdateAxisLabels does with a
// dot product.
bool IsAlong(const NoxMathDirection& direction, const NoxMathVector& modelAxis) {
    return direction.IsParallel(modelAxis);
}

/// The letters of the labels, read once for the process; one that is missing stays empty.
const std::array<NoxHandle<NoxPixelImage>, 7>& Glyphs() {
    // A local static is filled by the first call and reused by the later ones, so the files are
    // not read again for each label.
    static const std::array<NoxHandle<NoxPixelImage>, 7> glyphs = [] {
        static constexpr std::array<const char*, 7> kSuffixes{"X", "Y", "Z", "Sep", "U", "V", "W"};
        std::array<NoxHandle<NoxPixelImage>, 7> read;
        for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
            read[i] = ReadBMPPixelImage(kGlyphFolder, std::string("NoxGliderAxis") + kSuffixes[i] + ".bmp");
            // A missing file leaves a null entry. GlyphOf passes the null on, and MakeLabelPicture
            // leaves that letter out.
            if (read[i]) {
                read[i]->ChangeFormat(NoxPixelFormat::Rgba);
                read[i]->SetTransparency(0);
            }
        }
        return read;
    }();
    return glyphs;
}

const NoxPixelImage* GlyphOf(char character) {
    // Must keep the order of the suffixes in Glyphs, with the bar in the place of Sep. For 'u' the
    // index is 4, which is the glyph U.
    static constexpr std::string_view kCharacters = "xyz|uvw";
    const std::size_t index = kCharacters.find(character);
    return index == std::string_view::npos ? nullptr : Glyphs()[index].get();
}

/// The first three letters of a name, side by side.
NoxHandle<NoxPixelImage> MakeLabelPicture(std::string_view name) {
    // Enough for the longest name that UpdateAxisLabels makes, such as "u|x".
    static constexpr std::size_t kMostLetters = 3;
    const std::string_view letters = name.substr(0, kMostLetters);
    int width = 0;
    int height = 0;
    // Measures first, because the picture needs its final size before anything is pasted. The
    // second loop has to skip the same letters as this one, or the widths would not match.
    for (const char character : letters) {
        if (const NoxPixelImage* const glyph = GlyphOf(character)) {
            width += glyph->GetWidth();
            height = std::max(height, glyph->GetHeight());
        }
    }
    auto picture = NoxNew<NoxPixelImage>(width, height, NoxPixelFormat::Rgba);
    int x = 0;
    for (const char character : letters) {
        if (const NoxPixelImage* const glyph = GlyphOf(character)) {
            // Glyphs are set from left to right and all begin at row 0, so the tallest one decides
            // the height.
            picture->Paste(*glyph, x, 0);
            x += glyph->GetWidth();
        }
    }
    picture->SetTransparency(0);
    return picture;
}

/// The shaded plates of the XY, YZ and ZX planes, new and uncounted, for the plate groups to adopt.
std::array<Nox3DNoZCustomRep*, 3> MakePlates(const NoxMathPointf& top) {
    const NoxMathVectorf lifted(0, 0, kPlateLift);
    // The half disc covers the side of the base under the XY arc, and the triangle added below
    // covers the other half of the base square. The two meet along the diagonal.
    auto* const xyPlate = new Nox3DNoZCustomRep(
        MakePlate(lifted, kFrameZ, kBaseRadius, kFrameX, -kEighthTurn, 3 * kEighthTurn), PlateAttributes());
    const std::array<NoxMathPointf, 3> corner{NoxMathPointf(-kCorner, -kCorner, kPlateLift),
                                              NoxMathPointf(kCorner, -kCorner, kPlateLift),
                                              NoxMathPointf(-kCorner, kCorner, kPlateLift)};
    auto triangle = NoxNew<Nox3DFixedTriangleGP>(corner, kFrameZ, kAnchor);
    triangle->SetFrontColor(kPlateFront);
    triangle->SetBackColor(kPlateBack);
    // Goes into the same representation as the half disc, so the XY plate is one part for its
    // handle.
    xyPlate->AddGP(triangle, PlateAttributes());
    const NoxMathVectorf topOffset = top.AsVector();
    // Quarter discs at the top of the stem. The first sweeps from Y to Z; the second, with normal
    // Y and reference Z, sweeps from Z to X.
    const std::array plates = {
        xyPlate,
        new Nox3DNoZCustomRep(MakePlate(topOffset, kFrameX, kAxisLength, kFrameY, 0, kQuarterTurn), PlateAttributes()),
        new Nox3DNoZCustomRep(MakePlate(topOffset, kFrameY, kAxisLength, kFrameZ, 0, kQuarterTurn), PlateAttributes())};
    // Of the representations made in this code, only the plates are asked to keep their Z mode;
    // lines, arcs, labels and markers are not.
    for (Nox3DNoZCustomRep* const plate : plates) {
        plate->KeepZMode();
    }
    return plates;
}

} // namespace

// The order matters: handles need the parts they wrap, steps need the handles, and the manipulator
// of the whole compass needs the root that BuildParts makes. Origin and directions have to be set
// before UpdateHandles aims anything.
NoxGliderBase::NoxGliderBase(NoxCommand* father) : NoxCommand(father, "GliderHandle") {
    FollowRecord();
    ReadStepValues();
    _directions = {NoxMathI, NoxMathJ, NoxMathK};
    BuildParts();
    BuildHandles();
    // The step values were read before any handle existed, so they are handed out only now.
    for (int type = 0; type < static_cast<int>(_steps.size()); ++type) {
        DispatchStep(static_cast<NoxCompassParameterType>(type), _steps[static_cast<std::size_t>(type)]);
    }
    _compassManipulator = new Nox3DManipulator(this, "GliderManipulator", _root.get());
    _origin = NoxMathO;
    UpdateHandles();
    _ownViewpoint = NoxNew<Nox3DViewpoint>(NoxProjectionType::Parallel);
    ApplyLookColors();
}

/// Without a Cancel, what it made of the scene goes with it.
NoxGliderBase::~NoxGliderBase() {
    DestroyRootRep();
}

void NoxGliderBase::DestroyRootRep() {
    // The pointer is cleared before the call to Destroy, so a call that comes back meanwhile finds
    // no root. It also makes a second call harmless, as when the destructor runs after Cancel.
    if (Nox3DBagRep* const root = _root.get()) {
        _root = nullptr;
        root->Destroy();
    }
}

bool NoxGliderBase::GetAddToDialogFlag() {
    return AddToDialogSwitch();
}

void NoxGliderBase::ReadStepValues() {
    // During capture or replay the steps keep their initial values. The same happens when the
    // repository cannot be found.
    if (StepsAreRecorded()) {
        return;
    }
    if (const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kStepRepository)) {
        for (std::size_t type = 0; type < kStepKeys.size(); ++type) {
            repository->ReadSetting(kStepKeys[type], _steps[type]);
        }
    }
}

// Makes each drawn part and notes it in _parts under its own name. Members come before their
// groups, and the root is built last from finished parts.
void NoxGliderBase::BuildParts() {
    const auto custom = [this](Part part, NoxHandle<NoxGraphicPrimitive> primitive,
                               const NoxGraphicAttributeSet& attributes = {}) -> Nox3DNoZCustomRep& {
        // Created without an owner; a group or the root adopts it when it is added as a child.
        auto* const rep = new Nox3DNoZCustomRep(std::move(primitive), attributes);
        _parts[static_cast<std::size_t>(part)] = rep;
        return *rep;
    };
    const auto group = [this](Part part, std::initializer_list<Part> members) -> Nox3DBagRep& {
        auto* const bag = new Nox3DBagRep;
        // The members must have been made already, because the pointer from GetPart is
        // dereferenced unchecked.
        for (const Part member : members) {
            bag->AddChild(*GetPart(member));
        }
        _parts[static_cast<std::size_t>(part)] = bag;
        return *bag;
    };

    // The X and Y axes start at the top of the stem, not in the base plane, so they stay clear of
    // the base lines.
    custom(Part::XAxisLine, MakeLine({0, 0, kAxisHeight}, {kAxisLength, 0, kAxisHeight}));
    custom(Part::YAxisLine, MakeLine({0, 0, kAxisHeight}, {0, kAxisLength, kAxisHeight}));
    // The Z axis is drawn in three pieces, 0 to 10, 10 to 22 and 22 to 25.24, which the Z axis
    // group joins again for its handle.
    custom(Part::ZStem, MakeLine({0, 0, 0}, {0, 0, kAxisHeight}));
    custom(Part::ZAxisSegment, MakeLine({0, 0, kAxisHeight}, {0, 0, kSegmentTop}));
    custom(Part::ZTip, MakeLine({0, 0, kSegmentTop}, {0, 0, kTipTop}));
    custom(Part::XBaseLine, MakeLine({kCorner, -kCorner, 0}, {-kCorner, -kCorner, 0}));
    custom(Part::YBaseLine, MakeLine({-kCorner, -kCorner, 0}, {-kCorner, kCorner, 0}));
    custom(Part::XYArc, NoxNew<Nox3DFixedArcGP>(NoxMathPointf(), kFrameZ, kBaseRadius, kFrameX, kAnchor, -kEighthTurn,
                                                3 * kEighthTurn));
    const NoxMathPointf top(0, 0, kAxisHeight);
    // With normal X and reference Y this quarter runs from the end of the Y axis up to the Z axis;
    // the next one runs from Z to the end of the X axis.
    custom(Part::YZArc, NoxNew<Nox3DFixedArcGP>(top, kFrameX, kAxisLength, kFrameY, kAnchor, 0, kQuarterTurn));
    custom(Part::ZXArc, NoxNew<Nox3DFixedArcGP>(top, kFrameY, kAxisLength, kFrameZ, kAnchor, 0, kQuarterTurn));

    const std::array<NoxMathPointf, 1> tip{NoxMathPointf(0, 0, kTipTop)};
    custom(Part::Point, NoxNew<Nox3DFixedMarkerGP>(tip, kAnchor, kPointSymbol));
    custom(Part::DockMarker, MakeDockMarker(NoxSymbolType::Block), Colored(kDockColor));
    // The second dock marker is the same block with a dot of another colour added to it.
    custom(Part::Dock2Marker, MakeDockMarker(NoxSymbolType::Block), Colored(kDockColor))
        .AddGP(MakeDockMarker(NoxSymbolType::Dot), Colored(kDockRingColor));
    static constexpr std::array<const char*, kAxisCount> kNames{"x", "y", "z"};
    for (std::size_t axis = 0; axis < kLabels.size(); ++axis) {
        // This text is primitive 0 of its representation, the one ShowLabel later replaces with
        // Modify.
        custom(kLabels[axis], NoxNew<Nox3DFixedAnnotationTextGP>(kLabelAnchors[axis], kNames[axis], kAnchor,
                                                                 static_cast<int>(NoxAnchorPoint::MiddleLeft), 0, 0));
    }

    // The plates have no entry of their own in _parts. Their groups therefore start with no
    // members and get the plate directly.
    const auto [xyPlate, yzPlate, zxPlate] = MakePlates(top);
    group(Part::XAxisGroup, {Part::XAxisLine});
    group(Part::YAxisGroup, {Part::YAxisLine});
    group(Part::ZAxisGroup, {Part::ZStem, Part::ZAxisSegment, Part::ZTip});
    group(Part::XYPlateGroup, {}).AddChild(*xyPlate);
    group(Part::YZPlateGroup, {}).AddChild(*yzPlate);
    group(Part::ZXPlateGroup, {}).AddChild(*zxPlate);

    // These pass their colour on to what they hold, which lets ApplyLookColors recolour them from
    // outside. The plates and dock markers are left out and keep the colours given to them above.
    for (const Part part : {Part::XAxisGroup, Part::YAxisGroup, Part::ZStem, Part::ZAxisSegment, Part::ZTip,
                            Part::XBaseLine, Part::YBaseLine, Part::XYArc, Part::YZArc, Part::ZXArc, Part::XLabel,
                            Part::YLabel, Part::ZLabel, Part::Point}) {
        GetPart(part)->SetInheritanceMode(NoxInheritance::kColor);
    }
    BuildRoot();
}

void NoxGliderBase::BuildRoot() {
    _root = new Nox3DBagRep;
    // Only top-level parts are listed. The axis lines and the pieces of the Z axis already hang
    // under their groups and must not be added twice.
    for (const Part part :
         {Part::XYPlateGroup, Part::YZPlateGroup, Part::ZXPlateGroup, Part::XYArc, Part::YZArc, Part::ZXArc,
          Part::XAxisGroup, Part::YAxisGroup, Part::ZAxisGroup, Part::XBaseLine, Part::YBaseLine, Part::XLabel,
          Part::YLabel, Part::ZLabel, Part::Point, Part::DockMarker, Part::Dock2Marker}) {
        _root->AddChild(*GetPart(part));
    }
    NoxGraphicAttributeSet& rootAttributes = _root->GetGraphicAttributeSet();
    // Raised from the present value and then inherited, so the whole compass gets the same
    // priority.
    rootAttributes.SetPriority(rootAttributes.GetPriority() + kPriorityRaise);
    _root->SetInheritanceMode(NoxInheritance::kPriority);
}

void NoxGliderBase::BuildHandles() {
    for (const HandleLayout& layout : kHandleLayouts) {
        // Works because the row of Dock comes first in the table and that of Dock2 last.
        if (layout.handle == Handle::Dock2 && !GetHandle(Handle::Dock)) {
            continue;
        }
        auto* const rep = static_cast<Nox3DRep*>(GetPart(layout.part));
        // Stored by the handle's own number, not by its row, since the table is in the order of
        // creation.
        _handles[static_cast<std::size_t>(layout.handle)] =
            new Nox3DManipulatorWithStep(this, layout.name, rep, layout.style);
    }
    for (const Handle dock : {Handle::Dock, Handle::Dock2}) {
        if (Nox3DManipulatorWithStep* const handle = GetHandle(dock)) {
            handle->SetPosition(_axis);
        }
    }
    // Relies on the stepping handles being numbered from 0 up to ZXPlan without a gap.
    for (int stepping = 0; stepping < kSteppingHandleCount; ++stepping) {
        GetHandle(static_cast<Handle>(stepping))->SetStepMode(true);
    }
}

// The viewer is let go first, while the representations still exist. Then the root is destroyed,
// the handles and the manipulator are asked to go later, and their pointers are cleared at once so
// that GetHandle and GetPart give null. OnCancel comes last and finds the compass already emptied.
HRESULT NoxGliderBase::Cancel(NoxCommand* /*sender*/, NoxNotification* /*notification*/) {
    SetViewer(nullptr);
    _ownViewpoint = nullptr;
    DestroyRootRep();
    for (NoxWeak<Nox3DManipulatorWithStep>& handle : _handles) {
        if (handle) {
            handle->RequestDelayedDestruction();
        }
        handle = nullptr;
    }
    if (_compassManipulator) {
        _compassManipulator->RequestDelayedDestruction();
    }
    _compassManipulator = nullptr;
    _parts = {};
    _dropMarker = {};
    OnCancel();
    return S_OK;
}

NoxHandle<NoxBaseUnknown> NoxGliderBase::SendCommandSpecificObject(const char* className,
                                                                   NoxNotification* notification) {
    // The manipulator of the whole compass answers for it; after Cancel there is none, and the
    // result is null.
    return _compassManipulator ? _compassManipulator->SendCommandSpecificObject(className, notification) : nullptr;
}

NoxMathAxis NoxGliderBase::GetStartAxis() const {
    return {_startOrigin, _startDirections[0], _startDirections[1], _startDirections[2]};
}

// Spanned by the first two axes in the current order. With privileged plane 1 the order is 1, 2,
// 0, so the plane holds the second and third axis directions.
NoxMathPlane NoxGliderBase::GetMainPlane() const {
    return {_axis.GetOrigin(), _axis.GetDirection(_order[0]), _axis.GetDirection(_order[1])};
}

void NoxGliderBase::SetPosition(const NoxMathAxis& axis) {
    // A docked compass has its origin pinned to NoxMathO, whatever the given axis says.
    _origin = _state == State::Docked ? NoxMathO : axis.GetOrigin();
    // A locked orientation overrides the given one, except while a docked compass is being
    // dragged.
    const NoxMathAxis& oriented = _lockOrientation && !_dockedDrag ? _lockedOrientation : axis;
    _directions = oriented.GetDirections();
    // During a docked drag _axis keeps its former value; only the origin and the directions
    // follow.
    if (!_dockedDrag) {
        _axis = {_origin, _directions[0], _directions[1], _directions[2]};
    }
    // Has to be set before Refresh, which otherwise leaves the labels as they are.
    _labelsDirty = true;
    Refresh();
}

void NoxGliderBase::UpdateHandles() {
    try {
        AimHandles();
    } catch (const NoxMathInputError&) {
        // An axis that the math classes refuse sends the compass back to the default one.
        // SetPosition then aims the handles again through Refresh.
        SetPosition(NoxMathAxis());
    }
}

void NoxGliderBase::AimHandles() {
    const NoxMathDirection du = Direction(0);
    const NoxMathDirection dv = Direction(1);
    const NoxMathDirection dw = Direction(2);
    if (_root) {
        _root->SetMatrix({NoxMath3x3Matrix(du, dv, dw), _origin.AsVector()});
    }
    // Passes over handles that do not exist, such as a second dock handle that was not made.
    const auto aim = [this](Handle handle, const auto& set) {
        if (Nox3DManipulatorWithStep* const manipulator = GetHandle(handle)) {
            set(*manipulator);
        }
    };
    // A plate slides in its own plane, given by the direction square to it: dw for XY, du for YZ
    // and dv for ZX.
    for (const auto& plan : {std::pair{Handle::XYPlan, dw}, {Handle::YZPlan, du}, {Handle::ZXPlan, dv}}) {
        aim(plan.first, [&](Nox3DManipulator& m) { m.SetTranslationPlane({_origin, plan.second}); });
    }
    // An arc turns about the direction square to its plane, through the origin.
    for (const auto& arc : {std::pair{Handle::XYArc, dw}, {Handle::YZArc, du}, {Handle::ZXArc, dv}}) {
        aim(arc.first, [&](Nox3DManipulator& m) { m.SetRotationLine({_origin, arc.second}); });
    }
    aim(Handle::Point, [&](Nox3DManipulator& m) { m.SetRotationPoint(_origin); });
    // The two base lines move the compass along the same directions as the axes they run beside.
    for (const auto& line : {std::pair{Handle::XRotationAxis, du},
                             {Handle::YRotationAxis, dv},
                             {Handle::ZRotationAxis, dw},
                             {Handle::XBaseTranslation, du},
                             {Handle::YBaseTranslation, dv}}) {
        aim(line.first, [&](Nox3DManipulator& m) { m.SetTranslationDirection(line.second); });
    }
    UpdateHandleAxes();
    for (const Handle handle : kTranslationHandles) {
        aim(handle, [&](Nox3DManipulatorWithStep& m) { m.SetAxis(_axis); });
    }
}

// The plane is chosen before the labels are renewed, because their order depends on it. The redraw
// is left out during a docked drag, and when the compass is docked in the screen plane, but the
// father is notified in either case.
void NoxGliderBase::Refresh() {
    if (_mostVisiblePlane) {
        ChooseMostVisiblePlane();
        ApplyLookColors();
    }
    UpdateAxisLabels();
    UpdateHandles();
    const bool dockedInScreenPlane = _state == State::Docked && _screenPlane;
    if (_viewer && _visible && !_dockedDrag && !dockedInScreenPlane) {
        _viewer->Draw();
    }
    SendNotification(GetFather(), new NoxGliderModify(NoxNotification::Deletion::OnTransactionEnd));
}

void NoxGliderBase::SetPrivilegedPlane(int plane) {
    if (plane < 0 || plane >= kAxisCount) {
        return;
    }
    // Choosing a plane by hand ends the automatic choice. The comparison comes only after that,
    // against the plane then in force.
    if (_mostVisiblePlane) {
        ToggleMostViewPlane();
    }
    if (plane != _privilegedPlane) {
        ApplyPrivilegedPlane(plane);
        Refresh();
    }
}

void NoxGliderBase::ShowMainPlane(bool show) {
    if (show == _mainPlaneShown) {
        return;
    }
    _mainPlaneShown = show;
    if (!show) {
        ApplyLookColors();
    }
    Refresh();
}

// Does not refresh by itself; SetPrivilegedPlane does that afterwards.
void NoxGliderBase::ApplyPrivilegedPlane(int plane) {
    if (plane == _privilegedPlane || plane < 0 || plane >= kAxisCount) {
        return;
    }
    _privilegedPlane = plane;
    // Entry k is the model axis shown as compass axis k. For plane 2 the order is 2, 0, 1.
    _order = {plane, (plane + 1) % kAxisCount, (plane + 2) % kAxisCount};
    _labelsDirty = true;
    // Step values belong to model axes. Once the order has changed, other handles lie along those
    // axes, so all values are handed out again.
    for (std::size_t type = 0; type < _steps.size(); ++type) {
        DispatchStep(static_cast<NoxCompassParameterType>(type), _steps[type]);
    }
    if (NoxCommand* const father = GetFather()) {
        GetDefaultCallbackManager(*father).DispatchCallbacks(NoxGliderPrivilegedPlaneChanged::ClassName(), father);
    }
}

double NoxGliderBase::GetStepValue(NoxCompassParameterType type) const {
    const auto index = static_cast<std::size_t>(type);
    // An unknown type reads as 0. A negative one turns into a huge index and is caught by the same
    // test.
    return index < _steps.size() ? _steps[index] : 0.0;
}

void NoxGliderBase::SetStepValue(NoxCompassParameterType type, double value) {
    const auto index = static_cast<std::size_t>(type);
    if (index < _steps.size()) {
        _steps[index] = value;
        DispatchStep(type, value);
    }
}

// Types 0 to 2 are translations and 3 to 5 rotations, both numbered by model axis. Type 4 becomes
// a rotation about model axis 1.
void NoxGliderBase::DispatchStep(NoxCompassParameterType type, double value) {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < kAxisCount) {
        DispatchTranslation(index, value);
    } else if (index >= kAxisCount && index < 2 * kAxisCount) {
        DispatchRotation(index - kAxisCount, value);
    }
}

// The inverse of _order: with 2, 0, 1, model axis 0 is compass axis 1. A value found in neither of
// the first two places is taken as the third.
int NoxGliderBase::CompassAxisOf(int modelAxis) const {
    return modelAxis == _order[0] ? 0 : modelAxis == _order[1] ? 1 : 2;
}

// Gives the step to every handle that moves along this axis. With privileged plane 1, model axis 0
// is the third compass axis, so the Z axis and the YZ and ZX plates receive it, filed under model
// axis 0.
void NoxGliderBase::DispatchTranslation(int modelAxis, double value) {
    for (const Handle handle : kTranslatedBy[static_cast<std::size_t>(CompassAxisOf(modelAxis))]) {
        if (Nox3DManipulatorWithStep* const manipulator = GetHandle(handle)) {
            manipulator->SetTranslationStep(modelAxis, value);
        }
    }
}

// Exactly one arc turns about an axis, so unlike a translation this reaches a single handle.
void NoxGliderBase::DispatchRotation(int modelAxis, double value) {
    if (Nox3DManipulatorWithStep* const arc =
            GetHandle(kTurnedBy[static_cast<std::size_t>(CompassAxisOf(modelAxis))])) {
        arc->SetRotationStep(value);
    }
}

Nox3DManipulatorWithStep* NoxGliderBase::GetHandleOfParameter(int parameter) const {
    static constexpr std::array<Handle, 6> kOfParameter{Handle::XRotationAxis, Handle::YRotationAxis,
                                                        Handle::ZRotationAxis, Handle::YZArc,
                                                        Handle::ZXArc,         Handle::XYArc};
    // Parameters count from 1: 1 to 3 move along the compass axes and 4 to 6 turn about them, so 5
    // is the ZX arc. The order of the model axes plays no part here, and other numbers give null.
    return parameter >= 1 && parameter <= 6 ? GetHandle(kOfParameter[static_cast<std::size_t>(parameter - 1)])
                                            : nullptr;
}

void NoxGliderBase::SetLocalAxis(const NoxMathAxis& axis) {
    _localAxis = axis;
    if (_useLocalAxis) {
        const NoxMathAxis& local = _localAxis;
        // Only the orientation is taken over; the origin stays where it is. While local axes are
        // off, the axis is just remembered.
        SetPosition({_axis.GetOrigin(), local.GetDirection(0), local.GetDirection(1), local.GetDirection(2)});
    }
}

// With the privileged plane XY the kinds are reported as they are, as with the two other planes once turned back.
void NoxGliderBase::AnalyseGrabbedHandle(NoxCommand* manipulator, NoxNotification* notification) {
    // The test for null matters: without it a missing manipulator would equal a missing handle.
    const bool isPoint = manipulator && manipulator == GetHandle(Handle::Point);
    // The kind is settled when the grab begins and kept for the notifications that follow.
    if (NoxCast<NoxBeginManipulate>(notification)) {
        _grabbedKind = isPoint ? kPointKind : kNoKind;
        for (const GrabbedKind& grabbed : kGrabbedKinds) {
            if (manipulator && manipulator == GetHandle(grabbed.handle)) {
                _grabbedKind = grabbed.kind;
            }
        }
        // The grabbed kind stays in compass axes; this one is turned to model axes for the
        // privileged plane.
        _transformationType = InModelAxes(_grabbedKind, _privilegedPlane);
    }
    // Kinds 2 to 7 are translations. The point has no place in the families about an axis, so it
    // is recognised by its handle instead.
    if (_grabbedKind >= kFirstAlong && _grabbedKind < kFirstIn + 3) {
        _manipulationClass = ManipulationClass::Translation;
    } else if ((_grabbedKind >= kFirstAbout && _grabbedKind < kFirstAbout + 3) || isPoint) {
        _manipulationClass = ManipulationClass::Rotation;
    } else {
        _manipulationClass = ManipulationClass::None;
    }
}

void NoxGliderBase::ReadPickDirection(NoxCommand* manipulator, NoxNotification* notification) {
    const NoxHandle<NoxIndicationSegment> segment =
        manipulator ? manipulator->SendObject<NoxIndicationSegment>(notification) : nullptr;
    // Without a segment the last pick direction stays in force.
    if (!segment) {
        return;
    }
    const NoxMathVector along = segment->GetSecondPoint() - segment->GetFirstPoint();
    // A segment of no length has no direction and falls back to NoxMathI. One that already has
    // length 1 is kept unchanged.
    _pickDirection = along.IsZero() ? NoxMathVector(NoxMathI) : along.SquareNorm() == 1 ? along : along.Normalized();
}

Nox3DManipulatorWithStep* NoxGliderBase::GetHandle(Handle handle) const {
    return _handles[static_cast<std::size_t>(handle)].get();
}

Nox3DManipulator* NoxGliderBase::GetCompassManipulator() const {
    return _compassManipulator.get();
}

NoxRep* NoxGliderBase::GetPart(Part part) const {
    return _parts[static_cast<std::size_t>(part)].get();
}

Nox3DBagRep* NoxGliderBase::GetRootRep() const {
    return _root.get();
}

// Gives the root up without destroying it. Afterwards neither Cancel nor the destructor touches
// it, so the caller must see to its end.
void NoxGliderBase::ForgetRootRep() {
    _root = nullptr;
}

void NoxGliderBase::SetLook(int look) {
    static constexpr int kLookCount = 4;
    static constexpr int kDockedLook = 0;
    static constexpr int kDimmedLook = 1;
    static constexpr int kConstraintLook = 3;
    // Look 0 goes with the docked state and the other looks with the undocked ones. A docked
    // compass asked for look 3 compares false with true and is refused.
    const bool allowed = (look == kDockedLook) == (_state == State::Docked);
    if (look == _look || look < 0 || look >= kLookCount || !allowed) {
        return;
    }
    if (look == kDimmedLook) {
        // The dimmed look needs only the index; the current colour stays as it was for the parts
        // to receive, though they do not use it.
        _colors.index = NoxColorIndex::Dimmed;
    } else {
        _colors.index = NoxColorIndex::Direct;
        _colors.current = look == kConstraintLook ? _colors.constraint : _colors.look;
    }
    _look = look;
    ApplyLookColors();
    if (_visible && _viewer) {
        _viewer->Draw();
    }
}

void NoxGliderBase::SetConstraintColor(int red, int green, int blue) {
    // Values outside the range are pulled to its ends: 300 becomes 255 and -5 becomes 0.
    const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
    // Changes the stored colour only. SetLook copies it to the current colour when it switches to
    // look 3.
    _colors.constraint = {channel(red), channel(green), channel(blue), 255};
}

void NoxGliderBase::ApplyLookColors() {
    for (const Part part : kLookParts) {
        // Parts are gone after Cancel, so each one is tested.
        if (NoxRep* const rep = GetPart(part)) {
            SetColors(*rep, _colors.index, _colors.current);
        }
    }
    if (NoxRep* const point = GetPart(Part::Point)) {
        SetColors(*point, _colors.index, _colors.current);
    }
    // Labels keep a direct colour of their own in every look, even the dimmed one.
    for (const Part label : kLabels) {
        if (NoxRep* const rep = GetPart(label)) {
            SetColors(*rep, NoxColorIndex::Direct, _colors.label);
        }
    }
}

void NoxGliderBase::UpdateAxisLabels() {
    // SetPosition and ApplyPrivilegedPlane set this flag; other refreshes leave here at once.
    if (!_labelsDirty) {
        return;
    }
    _labelsDirty = false;
    static constexpr std::array<NoxMathVector, kAxisCount> kModelAxes{NoxMathI, NoxMathJ, NoxMathK};
    // Stays true only if each axis is parallel to the model axis of the same number.
    bool square = true;
    for (int i = 0; i < kAxisCount; ++i) {
        square = square && IsAlong(_axis.GetDirection(i), kModelAxes[static_cast<std::size_t>(i)]);
    }
    // The plain names x, y and z appear only on a docked compass that is square to the model; in
    // all other cases the axes are u, v and w.
    _localNaming = !(square && _state == State::Docked);
    std::array<std::string, kAxisCount> names;
    for (int i = 0; i < kAxisCount; ++i) {
        static constexpr std::array<const char*, kAxisCount> kLocal{"u", "v", "w"};
        static constexpr std::array<const char*, kAxisCount> kGlobal{"x", "y", "z"};
        const NoxMathDirection& direction = _axis.GetDirection(i);
        std::string name = _localNaming ? kLocal[static_cast<std::size_t>(i)] : kGlobal[static_cast<std::size_t>(i)];
        // A local axis that points the same way as a model axis shows that one too, so a second
        // axis along model Z reads "v|z". One that points the opposite way stays "v".
        for (std::size_t model = 0; _localNaming && model < kModelAxes.size(); ++model) {
            if (IsAlong(direction, kModelAxes[model]) && direction.Dot(kModelAxes[model]) > 0) {
                name.append("|").append(kGlobal[model]);
                break;
            }
        }
        names[static_cast<std::size_t>(i)] = std::move(name);
    }
    // A move step changes the position far more often than the names.
    const bool pictures = _state == State::Placed;
    std::array<std::string, kAxisCount> shown;
    for (int k = 0; k < kAxisCount; ++k) {
        // Names were made by axis, but labels follow the order of the compass. With the order 1,
        // 2, 0 the names u, v, w are shown as v, w, u.
        shown[static_cast<std::size_t>(k)] = names[static_cast<std::size_t>(_order[static_cast<std::size_t>(k)])];
    }
    // New primitives are built only if a name or the kind of label has changed.
    if (shown == _labelNames && pictures == _labelPictures) {
        return;
    }
    _labelNames = shown;
    _labelPictures = pictures;
    for (int k = 0; k < kAxisCount; ++k) {
        ShowLabel(kLabels[static_cast<std::size_t>(k)], _labelNames[static_cast<std::size_t>(k)]);
    }
}

void NoxGliderBase::ShowLabel(Part label, const std::string& name) {
    // Labels are made as custom representations in BuildParts, which is what makes this cast
    // valid. The pointer is null once the parts are gone.
    auto* const rep = static_cast<Nox3DCustomRep*>(GetPart(label));
    if (!rep) {
        return;
    }
    // Counts from XLabel, so the three label parts must be numbered one after another.
    const NoxMathPointf& at =
        kLabelAnchors[static_cast<std::size_t>(static_cast<int>(label) - static_cast<int>(Part::XLabel))];
    // A placed compass shows its names as pictures put together from glyphs, and any other state
    // shows them as text. Either one takes the place of primitive 0 at the same position.
    if (_labelPictures) {
        rep->Modify(0, NoxNew<Nox3DFixedImageGP>(at, MakeLabelPicture(name).get(), kAnchor));
    } else {
        rep->Modify(0, NoxNew<Nox3DFixedAnnotationTextGP>(at, NoxUnicodeString(name), kAnchor,
                                                          static_cast<int>(NoxAnchorPoint::MiddleLeft), 0, 0));
    }
}
