/*
 * Draws the visible part of a laid-out tree in immediate mode. The layout is searched for the
 * slots whose boxes the render can show, then the arcs are drawn, and over them the expander, icon
 * tile and label of each slot found. Coordinates stay in layout units, with y pointing down, until
 * ToPoints converts them just before a draw call. The current colour is state of the render, so
 * SetColor has to run before the Fill, Stroke or Frame that relies on it.
 */
#include "TreePainter.h"

#include "NoxGRNode.h"
#include "NoxGraphViewer.h"
#include "NoxRender.h"
#include "NoxRscCatalog.h"
#include "TreeLayout.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>

namespace nox {
namespace {

using Place = TreeLayout::Place;

struct Ink {
    NoxRGBA text;
    NoxRGBA hiddenText;
    NoxRGBA arc;
    /// Keeps a label legible over the geometry.
    NoxRGBA plate;
};

// Only the plates give a fourth component, the alpha that SetColor passes on as opacity.
constexpr Ink kOnDark{{245, 245, 250}, {150, 155, 175}, {185, 190, 215}, {28, 28, 60, 120}};
constexpr Ink kOnLight{{20, 20, 30}, {130, 130, 140}, {90, 90, 110}, {255, 255, 255, 120}};

constexpr NoxRGBA kMarkedText{20, 20, 20};
constexpr NoxRGBA kExpanderFace{235, 238, 245};
constexpr NoxRGBA kGlyphOutline{35, 40, 70};
constexpr NoxRGBA kBranchIcon{240, 200, 90};
constexpr NoxRGBA kLeafIcon{110, 180, 235};
constexpr NoxRGBA kHiddenIcon{125, 128, 145};
constexpr NoxRGBA kActiveLine{90, 200, 255};

constexpr double kExpanderRadius = 4;
constexpr double kSignRadius = 2;
constexpr double kIconRadius = 5;
/// From the arcs of a centred tree's children to the line that joins them.
constexpr double kStubLength = 12;
/// Below this scale a text is left out.
constexpr float kLeastTextScale = 0.2F;

// Weighs the background into one brightness, green counting most. A grey of 0.5 in all three
// channels gives 0.5 and keeps kOnDark, one of 0.7 gives 0.7 and takes kOnLight. Without a viewer
// a default background decides.
const Ink& ChooseInk(const NoxGraphViewer& graph) {
    const NoxViewer* const viewer = graph.getAssociatedViewer();
    const NoxBackgroundColor background = viewer ? viewer->GetBackgroundColor() : NoxBackgroundColor();
    return 0.3 * background.red + 0.6 * background.green + 0.1 * background.blue > 0.6 ? kOnLight : kOnDark;
}

/// An icon is a tile, and its resource is the colour: "R,G,B".
NoxRGBA GetIconColor(NoxGRNode& node) {
    // This colour is also the fallback when the icon has no usable resource.
    NoxRGBA color = node.CanOpen() ? kBranchIcon : kLeafIcon;
    if (!node.GetIcon().IsEmpty()) {
        const auto resource = NoxRscCatalog::BuildResource(NoxGRNode::kIconCatalog, node.GetIcon().View());
        // The copy is made while the temporary from value_or still lives, and it gives sscanf the
        // terminated string it needs.
        const std::string text(resource.value_or(NoxUnicodeString()).View());
        // Fields that cannot be read keep their default: "12,200" replaces red and green and
        // leaves blue as it was.
        std::sscanf(text.c_str(), "%3hhu,%3hhu,%3hhu", &color.red, &color.green, &color.blue);
    }
    // A hidden node loses its own colour, even one that came from the catalog.
    return node.GetShowLook() ? color : kHiddenIcon;
}

/// The middle of the pixel in the middle of a box, where a line is sharp.
NoxMathPoint2D Middle(const NoxMathBox2D& box) {
    // A box from 10 to 20 has its centre at 15, which becomes 15.5; a centre at 15.9 becomes 15.5
    // as well.
    return {std::floor(box.GetCenter().x) + 0.5, std::floor(box.GetCenter().y) + 0.5};
}

NoxMathBox2D Square(const NoxMathPoint2D& center, double radius) {
    return {center - NoxMathVector2D(radius, radius), center + NoxMathVector2D(radius, radius)};
}

// Serves a single PaintTree call. It holds references to the render, the layout and the graph, so
// all three must outlive it.
class Painter {
public:
    Painter(NoxRender& render, const TreeLayout& layout, const NoxGraphViewer& graph)
        : _render(render), _layout(layout), _graph(graph), _ink(ChooseInk(graph)),
          _scale(1 / render.GetMMFromModelRatio({})) {}

    void Paint() {
        const std::vector<std::uint32_t> slots =
            _layout.Search([this](const NoxMathBox2D& box) { return _render.IsDrawable(ToExtent(box)); });
        // The arcs go first, so that tiles and labels cover the ends that run into them.
        PaintArcs(slots);
        for (const std::uint32_t slot : slots) {
            PaintExpander(_layout[slot]);
            PaintIcon(_layout[slot]);
            PaintLabel(_layout[slot]);
        }
    }

private:
    /// The arcs to the outer children of every ancestor are drawn too, since they may pass by on their way.
    void PaintArcs(const std::vector<std::uint32_t>& slots) {
        std::set<std::uint32_t> fathers;
        std::set<std::uint32_t> children(slots.begin(), slots.end());
        for (std::uint32_t slot : slots) {
            // The climb stops at the first slot already entered, because everything above it was
            // entered then too. If slots 5 and 6 share father 2, slot 5 enters itself, 2 and all
            // above, while slot 6 enters itself and stops at 2.
            for (; slot != TreeLayout::kNoSlot && fathers.insert(slot).second; slot = _layout[slot].father) {
                children.insert({_layout[slot].firstChild, _layout[slot].lastChild});
            }
        }
        // A slot without children can bring in kNoSlot, which must not be used as an index below.
        children.erase(TreeLayout::kNoSlot);
        SetColor(_ink.arc);
        for (const std::uint32_t slot : children) {
            // The graph node knows all its fathers, while a place names only one, so a shared node
            // gets an arc from each of them.
            for (const NoxGraphNode* const father : _layout[slot].node->GetGraphNode().GetFathers()) {
                PaintArc(_layout[NoxGRNode::Of(*father)->GetSlot()], _layout[slot]);
            }
        }
    }

    void PaintArc(const Place& father, const Place& child) {
        const NoxMathPoint2D fatherIcon = Middle(father.GetIconBox());
        const NoxMathPoint2D childIcon = Middle(child.GetIconBox());
        const bool square = _graph.HasSquareArcs();
        if (_graph.GetLayout() == NoxGraphLayout::VerticalCentered) {
            // The y of the layout grows downwards, so the high edge of the father is its bottom,
            // and the corner of the child is its top.
            const NoxMathPoint2D from(Middle(father.GetBodyBox()).x, father.GetBox().GetHigh().y);
            const NoxMathPoint2D to(Middle(child.GetBodyBox()).x, child.corner.y);
            // For a child whose top is at 100 the joining line runs at 87.5, in the middle of a
            // pixel row. Siblings with the same top thus share one line.
            const double bend = to.y - kStubLength - 0.5;
            square ? Stroke({from, {from.x, bend}, {to.x, bend}, to}) : Stroke({from, to});
        } else if (_graph.GetLayout() == NoxGraphLayout::HorizontalCentered) {
            const NoxMathPoint2D from(father.GetBox().GetHigh().x, fatherIcon.y);
            // The joint lies half a stub before the child: at 43.5 for a corner at 50. Slanted
            // arcs pass through it too and end in a level piece.
            const NoxMathPoint2D joint(child.corner.x - kStubLength / 2 - 0.5, childIcon.y);
            square ? Stroke({from, {joint.x, from.y}, joint, childIcon}) : Stroke({from, joint, childIcon});
        } else {
            // In the other layouts a square arc drops straight down from the father's icon and
            // then turns towards the child's.
            square ? Stroke({fatherIcon, {fatherIcon.x, childIcon.y}, childIcon}) : Stroke({fatherIcon, childIcon});
        }
    }

    void PaintExpander(const Place& place) {
        if (!place.node->CanOpen()) {
            return;
        }
        const NoxMathPoint2D center = Middle(place.GetExpanderBox());
        PaintTile(center, kExpanderRadius, kExpanderFace);
        SetColor(kGlyphOutline);
        // Around a centre at 15.5 this gives a bar from 13 to 18 and from 15 to 16, so its edges
        // fall between pixels.
        const NoxMathVector2D arm(kSignRadius + 0.5, 0.5);
        Fill({center - arm, center + arm});
        if (!place.node->IsExpanded()) {
            // The same bar with its sides swapped turns the minus into a plus for a closed node.
            Fill({center - NoxMathVector2D(arm.y, arm.x), center + NoxMathVector2D(arm.y, arm.x)});
        }
    }

    void PaintIcon(const Place& place) {
        PaintTile(Middle(place.GetIconBox()), kIconRadius, GetIconColor(*place.node));
    }

    // The outline is a larger square under the face. A radius of 4 gives an 11 unit square below a
    // 9 unit one, which leaves a rim of 1.
    void PaintTile(const NoxMathPoint2D& center, double radius, const NoxRGBA& color) {
        SetColor(kGlyphOutline);
        Fill(Square(center, radius + 1.5));
        SetColor(color);
        Fill(Square(center, radius + 0.5));
    }

    void PaintLabel(const Place& place) {
        NoxGRNode& node = *place.node;
        const NoxMathBox2D box = place.GetLabelBox();
        const bool marked = node.GetMark() != NoxNodeMark::None;
        // Selected wins over Preselected. For an unmarked node this yields the preselection
        // colour, but the plate is used instead.
        const NoxRGBA mark = NoxGetPaletteColor(
            NoxHasMark(node.GetMark(), NoxNodeMark::Selected) ? NoxColorIndex::Selected : NoxColorIndex::Preselected);
        SetColor(marked ? mark : _ink.plate);
        Fill(box);
        // With both marks the fill shows the selection and the frame the preselection.
        if (node.GetMark() == NoxNodeMark::Both) {
            SetColor(NoxGetPaletteColor(NoxColorIndex::Preselected));
            Frame(box);
        }
        if (NoxSameObject(node.GetObject(), _graph.GetActiveObject())) {
            SetColor(kActiveLine);
            Fill({{box.GetLow().x, box.GetHigh().y - 2}, box.GetHigh()});
        }
        // Only the text depends on the scale; plate, marks and active line are still drawn when
        // zoomed far out.
        if (_scale >= kLeastTextScale) {
            SetColor(marked ? kMarkedText : node.GetShowLook() ? _ink.text : _ink.hiddenText);
            const NoxMathPoint2Df start(ToViewpoint({box.GetLow().x + TreeLayout::kLabelPadding, Middle(box).y}));
            _render.ImmediateDraw3DAnnotationText({start.x, start.y, 0}, _graph.GetShownText(node.GetGraphNode()),
                                                  NoxAnchorPoint::MiddleLeft, NoxTextRun::kDefaultHeight * _scale);
        }
    }

    void SetColor(const NoxRGBA& color) {
        NoxGraphicAttributeSet attributes;
        attributes.SetColorRGBA(color);
        attributes.SetOpacity(color.alpha);
        _render.SetCurrentAttribute(attributes);
    }

    static std::vector<NoxMathPoint2Df> ToPoints(std::initializer_list<NoxMathPoint2D> points) {
        std::vector<NoxMathPoint2Df> converted;
        for (const NoxMathPoint2D& point : points) {
            converted.emplace_back(ToViewpoint(point));
        }
        return converted;
    }

    static std::vector<NoxMathPoint2Df> ToOutline(const NoxMathPoint2D& low, const NoxMathPoint2D& high) {
        return ToPoints({low, {high.x, low.y}, high, {low.x, high.y}});
    }

    void Stroke(std::initializer_list<NoxMathPoint2D> points) {
        _render.ImmediateDraw2DLine(ToPoints(points), NoxLineMode::Strip);
    }

    void Fill(const NoxMathBox2D& box) { _render.ImmediateDraw2DPolygon(ToOutline(box.GetLow(), box.GetHigh())); }

    void Frame(const NoxMathBox2D& box) {
        // Half a unit inwards keeps the line on the label and on pixel middles: a side from 10 to
        // 30 is framed from 10.5 to 29.5.
        const NoxMathVector2D inset(0.5, 0.5);
        _render.ImmediateDraw2DLine(ToOutline(box.GetLow() + inset, box.GetHigh() - inset), NoxLineMode::Loop);
    }

    NoxRender& _render;
    const TreeLayout& _layout;
    const NoxGraphViewer& _graph;
    const Ink& _ink;
    float _scale;
};

} // namespace

// The change of sign in y swaps which corner is lower, so both are added as points and the extent
// sorts them out. An empty box gives a default extent.
NoxExtent ToExtent(const NoxMathBox2D& layoutBox) {
    NoxExtent extent;
    if (!layoutBox.IsEmpty()) {
        for (const NoxMathPoint2D& corner : {ToViewpoint(layoutBox.GetLow()), ToViewpoint(layoutBox.GetHigh())}) {
            extent.box.AddInside(NoxMathPointf(NoxMathPoint(corner.x, corner.y, 0)));
        }
    }
    return extent;
}

void PaintTree(NoxRender& render, const TreeLayout& layout, const NoxGraphViewer& graph) {
    Painter(render, layout, graph).Paint();
}

} // namespace nox
