/*
 * Holds a right, an up and a sight vector for each standard view, and derives, turns, checks and
 * stores them. Derive rebuilds the six flat views from one of them, while SetView and TurnRecord
 * change a single record; these paths end in Settle, which recomputes the sight, axis indices and
 * anchor corner from right and up. Settings keep a vector as a code from 0 to 13, so a direction
 * that is neither an axis nor a diagonal does not survive storing. Isometric directions are turned
 * apart from the records, by TurnIsometric over a table of eight neighbours.
 */
#include "NoxStandardViewSet.h"

#include "NoxMathTransformation.h"
#include "NoxSettingRepository.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double kDiagonal = 0.5773502691896258; // 1 / sqrt(3)
constexpr int kAxisCodeCount = 6;
constexpr int kCodeCount = 14;
/// The axis index of a vector on no coordinate axis: it has no letter.
constexpr int kNoAxis = 3;

using enum NoxStandardViewSet::View;

// Codes 0 to 5 are the axes, plus before minus, so axis i has code 2 * i for its positive
// direction. Codes 6 to 13 are the diagonals, one for each combination of signs. The position is
// the stored code, so reordering would change the meaning of existing settings.
constexpr std::array<NoxMathVector, kCodeCount> kCodeVectors = {{
    {1, 0, 0},
    {-1, 0, 0},
    {0, 1, 0},
    {0, -1, 0},
    {0, 0, 1},
    {0, 0, -1},
    {-kDiagonal, -kDiagonal, -kDiagonal},
    {kDiagonal, -kDiagonal, -kDiagonal},
    {kDiagonal, -kDiagonal, kDiagonal},
    {-kDiagonal, -kDiagonal, kDiagonal},
    {-kDiagonal, kDiagonal, -kDiagonal},
    {kDiagonal, kDiagonal, -kDiagonal},
    {kDiagonal, kDiagonal, kDiagonal},
    {-kDiagonal, kDiagonal, kDiagonal},
}};

// Each entry has a vector code and the entries reached by turn codes 1 to 4. The first two go
// round the z axis in opposite senses, the last two both flip the sign of z. From entry 0 (+, +,
// +), code 1 leads to entry 3, whose code 8 is (+, -, +).
constexpr std::array<NoxStandardViewSet::IsoDirection, NoxStandardViewSet::kIsoDirectionCount> kIsoDirections = {{
    {12, {3, 1, 4, 4}},
    {13, {0, 2, 5, 5}},
    {9, {1, 3, 6, 6}},
    {8, {2, 0, 7, 7}},
    {11, {7, 5, 0, 0}},
    {10, {4, 6, 1, 1}},
    {6, {5, 7, 2, 2}},
    {7, {6, 4, 3, 3}},
}};

/// The keys of a view are its name and "_Sight", "_Right", "_Up".
constexpr std::array<const char*, NoxStandardViewSet::Isometric> kViewNames = {"Front", "Rear", "Right",
                                                                               "Left",  "Top",  "Bottom"};

/// The roles of the records when the set is rebuilt from one of them.
struct Roles {
    NoxStandardViewSet::View reference, opposite, upper, lower, rightSide, leftSide;
};

// Indexed by the reference view, so the rows must keep the order of View. With Right as reference,
// Rear is on its right side and Front on its left.
constexpr std::array<Roles, NoxStandardViewSet::Isometric> kRoles = {{
    {Front, Rear, Top, Bottom, Right, Left},
    {Rear, Front, Top, Bottom, Left, Right},
    {Right, Left, Top, Bottom, Rear, Front},
    {Left, Right, Top, Bottom, Front, Rear},
    {Top, Bottom, Rear, Front, Right, Left},
    {Bottom, Top, Front, Rear, Right, Left},
}};

int Sign(double value) {
    return value < 0 ? -1 : 1;
}

} // namespace

const std::array<NoxStandardViewSet::IsoDirection, NoxStandardViewSet::kIsoDirectionCount>&
NoxStandardViewSet::GetIsoDirections() {
    return kIsoDirections;
}

// The derived set comes first because ReadSettings falls back on it for a setting that is missing.
NoxStandardViewSet::NoxStandardViewSet() {
    for (int identity = 0; identity < kViewCount; ++identity) {
        _records[identity] = std::make_unique<NoxStandardViewRecord>(NoxStandardViewRecord{.identity = identity});
    }
    Derive(Front);
    ReadSettings();
}

NoxStandardViewSet::NoxStandardViewSet(const NoxStandardViewSet& other) {
    for (int identity = 0; identity < kViewCount; ++identity) {
        _records[identity] = std::make_unique<NoxStandardViewRecord>(*other._records[identity]);
    }
}

// Copies into the existing records instead of replacing them, so pointers handed out by FindRecord
// stay valid.
NoxStandardViewSet& NoxStandardViewSet::operator=(const NoxStandardViewSet& other) {
    for (int identity = 0; identity < kViewCount; ++identity) {
        *_records[identity] = *other._records[identity];
    }
    return *this;
}

// Null for an identity out of range. The set keeps ownership of the record.
NoxStandardViewRecord* NoxStandardViewSet::FindRecord(int identity) {
    return identity >= 0 && identity < kViewCount ? _records[identity].get() : nullptr;
}

// Rebuilds the other five views from the reference, whose three vectors must be perpendicular
// units. With right (0, 1, 0), up (0, 0, 1) and sight (-1, 0, 0), the left side looks along (0, 1,
// 0), the right side along (0, -1, 0), and the upper view along (0, 0, -1) with (-1, 0, 0) as its
// up. The isometric view cannot serve as reference, so Front stands in for it.
void NoxStandardViewSet::Derive(int reference) {
    if (reference == Isometric) {
        reference = Front;
    }
    if (reference < 0 || reference >= Isometric) {
        return;
    }
    const Roles& roles = kRoles[reference];
    NoxStandardViewRecord& ref = GetRecord(roles.reference);
    NoxStandardViewRecord& opposite = GetRecord(roles.opposite);
    NoxStandardViewRecord& upper = GetRecord(roles.upper);
    NoxStandardViewRecord& lower = GetRecord(roles.lower);
    NoxStandardViewRecord& rightSide = GetRecord(roles.rightSide);
    NoxStandardViewRecord& leftSide = GetRecord(roles.leftSide);

    opposite.sight = Opposite(ref.sight);
    opposite.up = rightSide.up = leftSide.up = ref.up;
    leftSide.sight = ref.right;
    rightSide.sight = Opposite(leftSide.sight);
    upper.sight = Opposite(ref.up);
    lower.sight = Opposite(upper.sight);
    // Needs the final sight and up of these records. Sight cross up is the inverse of Settle's up
    // cross right, so Settle arrives at the same sight again.
    for (NoxStandardViewRecord* const side : {&opposite, &leftSide, &rightSide}) {
        side->right = UnitCross(side->sight, side->up);
    }
    upper.up = ref.sight;
    lower.up = Opposite(upper.up);
    for (NoxStandardViewRecord* const cap : {&upper, &lower}) {
        cap->right = UnitCross(cap->sight, cap->up);
    }
    // Brings the axis indices and anchor corners up to date, those of the reference included.
    for (const NoxStandardViewRecord* const record : {&ref, &opposite, &rightSide, &leftSide, &upper, &lower}) {
        SetView(record->identity, record->right, record->up);
    }
}

// Changes this one view and does not derive the others. The isometric view and identities out of
// range are ignored.
void NoxStandardViewSet::SetView(int view, const NoxMathVector& right, const NoxMathVector& up) {
    if (view < 0 || view >= Isometric) {
        return;
    }
    NoxStandardViewRecord& record = *_records[view];
    record.right = right;
    record.up = up;
    Settle(record);
}

// Three pairs must look in opposite directions and three must be perpendicular. The up vectors are
// not examined. The comparison is exact, which suits axis vectors with their whole components;
// rounded ones can miss it by a last digit.
int NoxStandardViewSet::IsCoherent() const {
    const auto sight = [this](View view) { return GetRecord(view).sight; };
    return sight(Front).Dot(sight(Rear)) == -1.0 && sight(Right).Dot(sight(Left)) == -1.0 &&
           sight(Top).Dot(sight(Bottom)) == -1.0 && sight(Right).Dot(sight(Front)) == 0.0 &&
           sight(Top).Dot(sight(Front)) == 0.0 && sight(Top).Dot(sight(Right)) == 0.0;
}

void NoxStandardViewSet::ReadSettings() {
    const NoxSettingRepository* const repository = NoxSettingRepository::GetRepository(kRepository);
    if (!repository) {
        return;
    }
    for (int view = Front; view < Isometric; ++view) {
        NoxStandardViewRecord& record = *_records[view];
        const std::string name = kViewNames[view];
        // The fallback goes through a code as well, so even without a stored value the vector is
        // snapped to one of the fourteen.
        const int sight = repository->ReadSettingOr(name + "_Sight", VectorToCode(record.sight));
        const int right = repository->ReadSettingOr(name + "_Right", VectorToCode(record.right));
        const int up = repository->ReadSettingOr(name + "_Up", VectorToCode(record.up));
        // The sight is taken as stored, not from right and up.
        record.sight = CodeToVector(sight);
        record.right = CodeToVector(right);
        record.up = CodeToVector(up);
        // Set one by one, because Settle would overwrite the stored sight.
        record.rightAxis = AxisIndex(record.right);
        record.upAxis = AxisIndex(record.up);
        record.anchorCorner = AnchorCorner(record.right, record.up);
    }
}

// Writes the same keys that ReadSettings reads. The isometric view is not among them.
void NoxStandardViewSet::WriteViews(NoxSettingRepository& repository) const {
    for (int view = Front; view < Isometric; ++view) {
        const NoxStandardViewRecord& record = *_records[view];
        const std::string name = kViewNames[view];
        repository.WriteSetting(name + "_Sight", VectorToCode(record.sight));
        repository.WriteSetting(name + "_Right", VectorToCode(record.right));
        repository.WriteSetting(name + "_Up", VectorToCode(record.up));
    }
}

// With right (0, 1, 0), up (0, 0, 1) and sight (-1, 0, 0), kTurnRight makes right (1, 0, 0), and
// Settle then finds the sight (0, 1, 0), the former right. kRollOneWay keeps the sight and gives
// right (0, 0, -1) and up (0, 1, 0). An unknown code changes neither right nor up.
void NoxStandardViewSet::TurnRecord(NoxStandardViewRecord& record, int code) {
    const NoxMathVector right = record.right;
    const NoxMathVector up = record.up;
    const NoxMathVector& sight = record.sight;
    switch (code) {
    case kTurnRight:
        record.right = UnitCross(right, up);
        break;
    case kTurnLeft:
        record.right = UnitCross(up, right);
        break;
    case kTurnUp:
        record.up = UnitCross(right, up);
        break;
    case kTurnDown:
        record.up = UnitCross(up, right);
        break;
    case kRollOneWay:
        record.right = UnitCross(sight, right);
        record.up = UnitCross(sight, up);
        break;
    case kRollOtherWay:
        record.right = UnitCross(right, sight);
        record.up = UnitCross(up, sight);
        break;
    default:
        break;
    }
    Settle(record);
}

// A turn moves to a neighbouring diagonal and resets up, so an earlier roll is lost. A roll keeps
// the direction and rotates up by 60 degrees about it, so six rolls the same way come full circle.
// The direction must be a valid table index on entry, as it is not checked.
void NoxStandardViewSet::TurnIsometric(int& direction, NoxMathVector& up, int code) {
    if (code >= kTurnRight && code <= kTurnDown) {
        direction = kIsoDirections[direction].neighbours[code - 1];
        up = NaturalUp(IsoVector(direction));
    } else if (code == kRollOneWay || code == kRollOtherWay) {
        const double angle = (code == kRollOneWay ? 1 : -1) * std::numbers::pi / 3;
        up = UnitForm(NoxMathTransformation(angle, NoxMathLine({0, 0, 0}, IsoVector(direction))) * up);
    }
}

// Axis codes 0 to 5 are not in the table and give -1, which must not be passed on to
// TurnIsometric.
int NoxStandardViewSet::FindIsoDirection(int code) {
    for (int index = 0; index < kIsoDirectionCount; ++index) {
        if (kIsoDirections[index].code == code) {
            return index;
        }
    }
    return -1;
}

// The reverse of AxisIndex and AnchorCorner. Right axis 1, up axis 2 and corner 1 give right (0,
// -1, 0), up (0, 0, 1) and so sight (1, 0, 0). An index outside 0 to 2 is taken as the x axis.
void NoxStandardViewSet::SetRecordFromAxes(NoxStandardViewRecord& record) {
    const auto axis = [](int index) { return index >= 0 && index < 3 ? CodeToVector(2 * index) : CodeToVector(0); };
    record.right = axis(record.rightAxis);
    record.up = axis(record.upAxis);
    if (record.anchorCorner == 1 || record.anchorCorner == 2) {
        record.right = record.right * -1.0;
    }
    if (record.anchorCorner == 2 || record.anchorCorner == 3) {
        record.up = record.up * -1.0;
    }
    record.sight = UnitCross(record.up, record.right);
}

NoxMathVector NoxStandardViewSet::CodeToVector(int code) {
    // A negative code becomes a huge unsigned number, so one comparison catches both ends of the
    // range. Such codes give the positive x axis.
    const auto index = static_cast<unsigned>(code);
    return index < kCodeCount ? kCodeVectors[index] : kCodeVectors[0];
}

// Axis vectors need not have unit length: (0, -3, 0) gives 3. Without a zero component the signs
// choose the diagonal, so (0.2, 0.9, -0.4) gives 11. The null vector ends up as 0.
int NoxStandardViewSet::VectorToCode(const NoxMathVector& vector) {
    const double x = vector[0];
    const double y = vector[1];
    const double z = vector[2];
    if (y == 0.0 && z == 0.0) {
        return x < 0.0 ? 1 : 0;
    }
    if (x == 0.0 && z == 0.0) {
        return y > 0.0 ? 2 : 3;
    }
    if (x == 0.0 && y == 0.0) {
        return z > 0.0 ? 4 : 5;
    }
    // Two zeros have been dealt with above, so this is a vector lying in a coordinate plane. It
    // has no code of its own and falls back to 0.
    if (x == 0.0 || y == 0.0 || z == 0.0) {
        return 0;
    }
    for (int code = kAxisCodeCount; code < kCodeCount; ++code) {
        const NoxMathVector& diagonal = kCodeVectors[code];
        if (Sign(diagonal[0]) == Sign(x) && Sign(diagonal[1]) == Sign(y) && Sign(diagonal[2]) == Sign(z)) {
            return code;
        }
    }
    return 0;
}

// Asks for a component of exactly 1 or -1, so a vector even slightly off an axis gets kNoAxis.
int NoxStandardViewSet::AxisIndex(const NoxMathVector& vector) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(vector[axis]) == 1.0) {
            return axis;
        }
    }
    return kNoAxis;
}

// 0 when neither vector points along a negative axis, 1 for right alone, 2 for both, 3 for up
// alone. A diagonal has no component of -1 and therefore counts as positive.
int NoxStandardViewSet::AnchorCorner(const NoxMathVector& right, const NoxMathVector& up) {
    const bool rightMinus = HasMinusOneComponent(right);
    const bool upMinus = HasMinusOneComponent(up);
    if (rightMinus) {
        return upMinus ? 2 : 1;
    }
    return upMinus ? 3 : 0;
}

std::string_view NoxStandardViewSet::AxisLetter(int index) {
    constexpr std::array<std::string_view, 3> kLetters = {"x", "y", "z"};
    return index >= 0 && index < 3 ? kLetters[index] : std::string_view();
}

// Code 8 gives 1, -1, 1. For a code that is no diagonal the arguments keep the values they came
// with.
void NoxStandardViewSet::DiagonalSigns(int code, int& x, int& y, int& z) {
    if (code < kAxisCodeCount || code >= kCodeCount) {
        return;
    }
    x = Sign(kCodeVectors[code][0]);
    y = Sign(kCodeVectors[code][1]);
    z = Sign(kCodeVectors[code][2]);
}

int NoxStandardViewSet::HasMinusOneComponent(const NoxMathVector& vector) {
    return vector[0] == -1.0 || vector[1] == -1.0 || vector[2] == -1.0;
}

NoxMathVector NoxStandardViewSet::UnitForm(const NoxMathVector& vector) {
    const double square = vector.SquareNorm();
    // Returned untouched, so that axis vectors keep their exact components, on which AxisIndex,
    // HasMinusOneComponent and IsCoherent depend.
    if (square == 1.0) {
        return vector;
    }
    // A null vector has no direction, and dividing by its length would give no numbers. The
    // positive x axis is returned instead.
    if (square == 0.0) {
        return kCodeVectors[0];
    }
    const double length = std::sqrt(square);
    return {vector[0] / length, vector[1] / length, vector[2] / length};
}

// Parallel arguments have a null product, so the result is then the positive x axis from UnitForm.
NoxMathVector NoxStandardViewSet::UnitCross(const NoxMathVector& a, const NoxMathVector& b) {
    return UnitForm(a.Cross(b));
}

NoxMathVector NoxStandardViewSet::Opposite(const NoxMathVector& vector) {
    return UnitForm(vector * -1.0);
}

// The up vector closest to z that is perpendicular to the sight. The diagonal (+, +, +) gives
// about (-0.41, -0.41, 0.82). For a sight along z the inner product is null and becomes the x
// axis, so (0, 0, 1) yields (0, -1, 0).
NoxMathVector NoxStandardViewSet::NaturalUp(const NoxMathVector& sight) {
    return UnitCross(UnitCross(sight, {0, 0, 1}), sight);
}

// To be called after right or up has changed, since the other fields follow from these two. The
// order of the product matters: right cross up would give a sight pointing the opposite way.
void NoxStandardViewSet::Settle(NoxStandardViewRecord& record) {
    record.sight = UnitCross(record.up, record.right);
    record.rightAxis = AxisIndex(record.right);
    record.upAxis = AxisIndex(record.up);
    record.anchorCorner = AnchorCorner(record.right, record.up);
}
