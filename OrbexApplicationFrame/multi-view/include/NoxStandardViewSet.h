#pragma once

#include "NoxApi.h"
#include "NoxMathVector.h"

#include <array>
#include <memory>
#include <string_view>

class NoxSettingRepository;

/// One view: three unit vectors and what the previews draw of them.
struct NOX_API NoxStandardViewRecord {
    int identity = 0;
    NoxMathVector right{0, 1, 0};
    NoxMathVector up{0, 0, 1};
    NoxMathVector sight{-1, 0, 0};
    int rightAxis = 1;
    int upAxis = 2;
    /// The corner of a preview from which the right and up axes point into the picture: 0 lower left, 1 lower right,
    /// 2 upper right, 3 upper left.
    int anchorCorner = 0;
};

/// The six standard views of the application, a working record for an isometric view, and the eight isometric
/// directions. Directions are stored in the settings as codes 0 to 13. Every vector comparison here is exact, as the
/// stored codes are: a vector is a code only when it is one of the table's.
class NOX_API NoxStandardViewSet {
public:
    enum View { Front, Rear, Right, Left, Top, Bottom, Isometric, kViewCount };
    /// What a quarter turn of one record does (TurnRecord), as the preview's handles ask for it.
    enum TurnCode { kTurnRight = 1, kTurnLeft, kTurnUp, kTurnDown, kRollOneWay, kRollOtherWay };

    static constexpr std::string_view kRepository = "NoxStandardViewSetting";
    /// Index of the isometric direction of a new configuration (code 6, the view from the (+, +, +) corner).
    static constexpr int kDefaultIsoDirection = 6;
    static constexpr int kIsoDirectionCount = 8;

    /// One row of the isometric directions: the direction code, then the previous and the next entry of the same ring
    /// about Z, then twice the entry of the other ring with the same x and y signs.
    struct IsoDirection {
        int code;
        std::array<int, 4> neighbours;
    };
    static const std::array<IsoDirection, kIsoDirectionCount>& GetIsoDirections();

    /// The default views, then those stored.
    NoxStandardViewSet();
    /// Copies the records' values; each record keeps its address.
    NoxStandardViewSet(const NoxStandardViewSet& other);
    NoxStandardViewSet& operator=(const NoxStandardViewSet& other);

    NoxStandardViewRecord& GetRecord(View view) { return *_records[view]; }
    const NoxStandardViewRecord& GetRecord(View view) const { return *_records[view]; }
    /// Null outside 0 to 6.
    NoxStandardViewRecord* FindRecord(int identity);

    /// Rebuilds the other five standard views from one (6 counts as Front); other values change nothing.
    void Derive(int reference);
    /// Sets a standard view's right and up; its sight becomes up x right. Nothing outside 0 to 5.
    void SetView(int view, const NoxMathVector& right, const NoxMathVector& up);
    /// 1 when the sights are pairwise opposite and square, compared exactly, else 0.
    int IsCoherent() const;
    /// Reads the six views, as stored: an incoherent set stays so until its owner corrects it.
    void ReadSettings();
    /// Writes the six views under the keys that ReadSettings reads; the caller saves the repository.
    void WriteViews(NoxSettingRepository& repository) const;

    /// A quarter turn of one record (codes 1 to 6); every code, others too, then recomputes its sight and its marks.
    static void TurnRecord(NoxStandardViewRecord& record, int code);
    /// What a preview handle does to an isometric view: codes 1 to 4 move to the first to fourth neighbour of the
    /// direction, with its natural up; 5 and 6 roll the up by a sixth of a turn about the direction, one way or the
    /// other. Other codes change nothing.
    static void TurnIsometric(int& direction, NoxMathVector& up, int code);
    /// Right and up from the axis indices and the anchor corner of the old format; the marks stay.
    static void SetRecordFromAxes(NoxStandardViewRecord& record);

    // The conversions.

    /// (1, 0, 0) for a code outside 0 to 13.
    static NoxMathVector CodeToVector(int code);
    /// 0 for a vector that has no code.
    static int VectorToCode(const NoxMathVector& vector);
    static int AxisIndex(const NoxMathVector& vector);
    static int AnchorCorner(const NoxMathVector& right, const NoxMathVector& up);
    /// "x", "y", "z", or empty.
    static std::string_view AxisLetter(int index);
    /// The signs of a diagonal code 6 to 13; the outputs are untouched for any other code.
    static void DiagonalSigns(int code, int& x, int& y, int& z);
    static int HasMinusOneComponent(const NoxMathVector& vector);

    /// Itself at length exactly 1, (1, 0, 0) at length exactly 0, else the vector over its length.
    static NoxMathVector UnitForm(const NoxMathVector& vector);
    /// The unit form of a x b; the second form that of b x a.
    static NoxMathVector UnitCross(const NoxMathVector& a, const NoxMathVector& b);
    static NoxMathVector UnitCrossReversed(const NoxMathVector& a, const NoxMathVector& b) { return UnitCross(b, a); }
    /// Each component times -1, in unit form.
    static NoxMathVector Opposite(const NoxMathVector& vector);
    /// The up that an isometric view takes when its direction changes.
    static NoxMathVector NaturalUp(const NoxMathVector& sight);
    /// The vector of an isometric direction (an index into GetIsoDirections).
    static NoxMathVector IsoVector(int direction) { return CodeToVector(GetIsoDirections()[direction].code); }
    /// The index of the first isometric direction with that code; -1 for none.
    static int FindIsoDirection(int code);

private:
    /// The sight from up and right, and the marks.
    static void Settle(NoxStandardViewRecord& record);

    std::array<std::unique_ptr<NoxStandardViewRecord>, kViewCount> _records;
};
