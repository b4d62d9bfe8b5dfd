/*
 * Turns trees of representations into the text of one VRML file, 1.0 or 2.0, and hands it over in
 * one piece at the end. NoxWriteVrml builds a Writer, which appends to a single string first the
 * main viewpoint, if there is one, then each tree. Groups are walked with an explicit stack; a
 * leaf's triangles and lines are gathered first and then written as one face set and one line set.
 * The version and the line mode are globals read when the Writer is built, so they must be set
 * before the export. The table of names lives as long as the Writer, so a node shared by two trees
 * of one call is written once and referred to afterwards.
 */
#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxEnvironment.h"
#include "NoxFile.h"
#include "NoxNumberText.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"
#include "NoxVrml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using nox_text::AppendNumber;
using nox_text::AppendVector;

constexpr int kDefaultVersion = 2;
constexpr double kChannel = 255.0;
constexpr std::size_t kAxes = 3;
// In levels of two blanks each, so a line starts with 64 blanks at most.
constexpr int kDeepestIndent = 32;

// The setter stores any number unchecked; Writer takes 1 as VRML 1.0 and every other value as 2.0.
int exportVersion = kDefaultVersion;
bool saveEdges = false;
// When false, the Nox3DLineGP elements of a surface are left out of the file and its faces alone
// are written.
bool lineicMode = false;

// They are a session's: the next one starts from the defaults.
const NoxAtSessionEnd restoreDefaults([] {
    // A new setting of this kind needs its line here too, or its value would carry over into the
    // next session.
    exportVersion = kDefaultVersion;
    saveEdges = false;
    lineicMode = false;
});

/// The text of a file: a group a bag and a shape a surface or a vertex buffer, with USE for what is met again. VRML 2.0
/// nests Transforms and Shapes; in VRML 1.0 each group is a Separator, so that what it sets holds for it alone.
class Writer {
public:
    // The header must be the very first line of the file, so the text begins with it before
    // anything can be appended.
    Writer(int version, bool withLines)
        : _text(version == 1 ? "#VRML V1.0 ascii\n" : "#VRML V2.0 utf8\n"), _one(version == 1), _withLines(withLines) {}

    // Written at the top level, outside any group, so that no placement moves the camera.
    void WriteViewpoint(const Nox3DViewpoint& viewpoint) {
        const NoxMathVector sight = NoxMathVector(viewpoint.GetSightDirection());
        const NoxMathVector up = NoxMathVector(viewpoint.GetUpDirection());
        // The default view looks down -Z with +Y up: the rotation takes those to the sight and the up.
        const NoxMathVector right = sight.Cross(up);
        // For the default view, sight (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0), so the
        // columns are the identity and the angle is 0. AxisAngle needs orthonormal columns, so
        // this counts on a sight and an up that are unit vectors at right angles.
        const std::array<NoxMathVector, kAxes> columns{right, up, -sight};
        const auto [axis, angle] = AxisAngle(columns);
        _text += _one ? "PerspectiveCamera {\n  position" : "Viewpoint {\n  position";
        AppendVector(_text, viewpoint.GetOrigin());
        _text += "\n  orientation";
        AppendVector(_text, axis);
        AppendNumber(_text, angle);
        _text += "\n}\n";
    }

    /// With the children of every semantic level, and an explicit stack, since a tree may nest deeper than the call
    /// stack reaches. What the user hid is kept out of sight in a Switch that chooses nothing.
    void Write(NoxRep& root) {
        // Kept in scope for the whole walk, because the children are asked for node by node as the
        // stack empties.
        const NoxEverySemanticLevel everyLevel;
        // WriteInSwitch is Write without the test for hiding. Were a hidden node pushed back as
        // Write, it would open one Switch after another without end.
        enum class Action { Write, WriteInSwitch, CloseGroup, CloseSwitch };
        struct Step {
            NoxRep* rep;
            int depth;
            Action action;
        };
        std::vector<Step> stack{{&root, 0, Action::Write}};
        while (!stack.empty()) {
            // A copy, since the pop destroys the element and the pushes below may move the others.
            const Step step = stack.back();
            stack.pop_back();
            if (step.action == Action::CloseGroup || step.action == Action::CloseSwitch) {
                step.action == Action::CloseGroup ? CloseGroup(step.depth) : CloseSwitch(step.depth);
                continue;
            }
            // Tested before the names, so that each reference to a hidden node gets a Switch of
            // its own, whether a DEF or a USE ends up inside it.
            if (step.action == Action::Write && IsHiddenByUser(*step.rep)) {
                stack.push_back({step.rep, step.depth, Action::CloseSwitch});
                // OpenSwitch writes its text at once, while the closing waits on the stack under
                // the node and so comes after all that the node pushes.
                stack.push_back({step.rep, OpenSwitch(step.depth), Action::WriteInSwitch});
                continue;
            }
            Indent(step.depth);
            // A node met again is one short line, such as "USE N3", and its children are not
            // walked a second time.
            if (const auto found = _names.find(step.rep); found != _names.end()) {
                _text += "USE N" + std::to_string(found->second) + '\n';
                continue;
            }
            // Taken before the insertion, so the first node is N0 and each new one gets the next
            // number. The name is entered before the children are walked.
            const std::size_t number = _names.size();
            _names.emplace(step.rep, number);
            _text += "DEF N" + std::to_string(number) + ' ';
            if (!step.rep->GetContainer()) {
                WriteShape(*step.rep, step.depth);
                continue;
            }
            const int inner = OpenGroup("Transform", MatrixOf(*step.rep), step.depth);
            // Pushed before the children, hence popped after the last of them and of their
            // descendants.
            stack.push_back({step.rep, step.depth, Action::CloseGroup});
            const std::vector<NoxRep*> children = step.rep->GetContainer()->GetChildren();
            // In reverse, because the stack gives back the last pushed first: for children A and
            // B, B is pushed, then A, and the file holds A before B.
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                stack.push_back({*child, inner, Action::Write});
            }
        }
    }

    // Moves the text out, so it must be the last call on a Writer.
    std::string Take() { return std::move(_text); }

private:
    // Empty both for a representation that cannot be placed and for one that has no matrix; no
    // transform is written in either case.
    static std::optional<Nox4x4Matrix> MatrixOf(const NoxRep& rep) {
        const auto* const placed = NoxCast<Nox3DPlacedRep>(&rep);
        return placed ? placed->GetMatrix() : std::nullopt;
    }

    /// The user's hiding, which a file keeps; a layer filter's is the viewer's alone.
    static bool IsHiddenByUser(const NoxRep& rep) {
        const NoxGraphicAttributeSet& attributes = rep.GetGraphicAttributeSet();
        return attributes.IsHidden() && !attributes.IsShowFree();
    }

    /// A Switch that shows none of what it holds; gives the depth of that.
    int OpenSwitch(int depth) {
        Indent(depth);
        _text += _one ? "Switch { whichChild -1\n" : "Switch { whichChoice -1 choice [\n";
        return depth + 1;
    }

    void CloseSwitch(int depth) {
        // Takes the depth that was given to OpenSwitch, not the one it returned. The 2.0 form also
        // has to end the list of choices.
        Indent(depth);
        _text += _one ? "}\n" : "] }\n";
    }

    /// Follows a DEF or an indentation; gives the depth of what it holds.
    int OpenGroup(std::string_view type, const std::optional<Nox4x4Matrix>& placement, int depth) {
        // In VRML 1.0 a Transform is a sibling that acts on what follows it, so the Separator
        // confines it to this group, and `type` is not used. In 2.0 the placement is made of
        // fields of the group node itself.
        if (_one) {
            _text += "Separator {\n";
            if (placement) {
                Indent(depth + 1);
                _text += "Transform {\n";
                WritePlacement(*placement, depth + 2);
                Indent(depth + 1);
                _text += "}\n";
            }
            return depth + 1;
        }
        _text.append(type).append(" {\n");
        if (placement) {
            WritePlacement(*placement, depth + 1);
        }
        Indent(depth + 1);
        _text += "children [\n";
        // Two levels further in, one for the braces and one for the list of children, both of
        // which CloseGroup ends.
        return depth + 2;
    }

    void CloseGroup(int depth) {
        // Takes the depth that OpenGroup was given. A Separator has no list of children to end.
        if (!_one) {
            Indent(depth + 1);
            _text += "]\n";
        }
        Indent(depth);
        _text += "}\n";
    }

    /// As translation, rotation and scale: a matrix that shears loses its shear.
    void WritePlacement(const NoxMathTransformationf& placement, int depth) {
        std::array<NoxMathVector, kAxes> columns;
        NoxMathVector scale;
        for (std::size_t axis = 0; axis < kAxes; ++axis) {
            columns[axis] = NoxMathVector(placement.GetMatrix().GetColumn(static_cast<int>(axis)));
            // The length of a column is the scale along that axis: a matrix with 2, 2, 2 on its
            // diagonal gives the scale 2 2 2 and no rotation.
            scale[static_cast<int>(axis)] = columns[axis].Norm();
            // A zero, subnormal or non-finite length is not divided by; the column then stays as
            // it is.
            if (std::isnormal(scale[static_cast<int>(axis)])) {
                columns[axis] = columns[axis] * (1 / scale[static_cast<int>(axis)]);
            }
        }
        // A negative determinant is a mirror, which no rotation can express, so it is moved into
        // the scale. Columns X, Y and -Z give the scale 1 1 -1 and, once the third is flipped, the
        // identity.
        if (columns[0].Cross(columns[1]).Dot(columns[2]) < 0) {
            scale[2] = -scale[2];
            columns[2] = -columns[2];
        }
        const auto [axis, angle] = AxisAngle(columns);
        Indent(depth);
        _text += "translation";
        // VRML applies the scale first, then the rotation, then the translation, whatever the
        // order of the fields. That agrees with scales measured on the columns.
        AppendVector(_text, placement.GetVector());
        _text += '\n';
        Indent(depth);
        _text += "rotation";
        AppendVector(_text, axis);
        AppendNumber(_text, angle);
        _text += '\n';
        Indent(depth);
        _text += _one ? "scaleFactor" : "scale";
        AppendVector(_text, scale);
        _text += '\n';
    }

    /// The triangles and the lines of a leaf, gathered into one face set and one line set.
    struct Geometry {
        // Vertices and normals grow together and keep the same length, so one index serves for
        // both; WriteFaceSet relies on it.
        std::vector<NoxMathPointf> vertices;
        std::vector<NoxMathVectorf> normals;
        std::vector<NoxTriangle> triangles;
        std::vector<std::vector<NoxMathPointf>> lines;

        void Add(const NoxMesh& mesh) {
            // Taken before the vertices are added, to shift the mesh's own indexes: with 4
            // vertices already gathered, the triangle 0 1 2 becomes 4 5 6.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
                vertices.push_back(mesh.vertices[vertex]);
                // Each vertex gets a normal, +Z when the mesh has none, or the two lists would
                // fall out of step for the meshes added later.
                normals.push_back(mesh.normals.empty() ? NoxMathVectorf(0, 0, 1) : mesh.GetNormal(vertex));
            }
            for (const NoxTriangle& triangle : mesh.triangles) {
                triangles.push_back({first + triangle[0], first + triangle[1], first + triangle[2]});
            }
        }
    };

    void WriteShape(NoxRep& rep, int depth) {
        const std::optional<Nox4x4Matrix> placement = MatrixOf(rep);
        // A leaf gets its group even when it has nothing to draw, since the DEF just written needs
        // a node to name. VRML 1.0 makes it a Separator in either case.
        const int inner = OpenGroup(placement ? "Transform" : "Group", placement, depth);
        Geometry geometry;
        if (const auto* const surface = NoxCast<NoxSurfacicRep>(&rep)) {
            Gather(*surface, geometry);
            WriteFaceSet(rep.GetGraphicAttributeSet(), geometry, inner);
            // The lines take the colour of the surface's edges, the faces that of the
            // representation, which is why they are two shapes.
            WriteLineSet(surface->GetEdgeAttributeSet(), geometry.lines, inner);
        } else if (const auto* const buffer = NoxCast<NoxVizVertexBufferRep>(&rep)) {
            geometry.Add(buffer->GetMesh());
            WriteFaceSet(rep.GetGraphicAttributeSet(), geometry, inner);
        }
        CloseGroup(depth);
    }

    // Elements that are neither faces nor lines are passed over, and so are lines when the mode
    // leaves them out.
    void Gather(const NoxSurfacicRep& surface, Geometry& gathered) const {
        const NoxSurfaceGeometry& geometry = surface.GetGeometry();
        for (int index = 0; index < geometry.GetCount(); ++index) {
            NoxGraphicPrimitive* const element = geometry.GetSubElement(index);
            if (const auto* const face = NoxCast<Nox3DFaceGP>(element)) {
                gathered.Add(face->GetMesh());
            } else if (const auto* const line = NoxCast<Nox3DLineGP>(element); line && _withLines) {
                gathered.lines.emplace_back(line->GetPoints().begin(), line->GetPoints().end());
            }
        }
    }

    void WriteFaceSet(const NoxGraphicAttributeSet& attributes, const Geometry& geometry, int depth) {
        // Returns before anything is opened, so that a surface without faces leaves no empty shape
        // behind.
        if (geometry.triangles.empty()) {
            return;
        }
        // Built once because VRML 1.0 writes it twice. The triangle 0 1 2 becomes " 0, 1, 2, -1,",
        // where -1 ends the face.
        std::string indexes;
        for (const NoxTriangle& triangle : geometry.triangles) {
            for (const std::uint32_t vertex : triangle) {
                indexes += ' ' + std::to_string(vertex) + ',';
            }
            indexes += " -1,";
        }
        const int inner = OpenShape(attributes, depth);
        // In VRML 1.0 the points and normals are nodes that set the state for the face set after
        // them, so they must come first; in 2.0 they are fields inside it.
        if (_one) {
            Indent(inner);
            _text += "ShapeHints { vertexOrdering COUNTERCLOCKWISE }\n";
            WriteList(inner, "Coordinate3", "point", geometry.vertices);
            WriteList(inner, "Normal", "vector", geometry.normals);
            Indent(inner);
            _text += "NormalBinding { value PER_VERTEX_INDEXED }\n";
            Indent(inner);
        }
        _text += "IndexedFaceSet {\n";
        if (!_one) {
            WriteList(inner + 1, "coord Coordinate", "point", geometry.vertices);
            WriteList(inner + 1, "normal Normal", "vector", geometry.normals);
        }
        Indent(inner + 1);
        _text += "coordIndex [" + indexes + " ]\n";
        Indent(inner + 1);
        // The indexed binding of 1.0 wants indexes for the normals, here the same ones as for the
        // points. In 2.0 coordIndex serves for both when normalIndex is absent, and solid FALSE
        // keeps the back of each face visible.
        _text += _one ? "normalIndex [" + indexes + " ]\n" : std::string("solid FALSE\n");
        Indent(inner);
        _text += "}\n";
        Indent(depth);
        _text += "}\n";
    }

    void WriteLineSet(const NoxGraphicAttributeSet& attributes, const std::vector<std::vector<NoxMathPointf>>& lines,
                      int depth) {
        if (lines.empty()) {
            return;
        }
        std::vector<NoxMathPointf> points;
        std::string indexes;
        for (const std::vector<NoxMathPointf>& polyline : lines) {
            for (const NoxMathPointf& point : polyline) {
                // The index is the size before the point is added. Two lines of two points give "
                // 0, 1, -1, 2, 3, -1,": points are not shared, even where lines meet.
                indexes += ' ' + std::to_string(points.size()) + ',';
                points.push_back(point);
            }
            indexes += " -1,";
        }
        const int inner = OpenShape(attributes, depth);
        if (_one) {
            WriteList(inner, "Coordinate3", "point", points);
            Indent(inner);
        }
        _text += "IndexedLineSet {\n";
        if (!_one) {
            WriteList(inner + 1, "coord Coordinate", "point", points);
        }
        Indent(inner + 1);
        _text += "coordIndex [" + indexes + " ]\n";
        Indent(inner);
        _text += "}\n";
        Indent(depth);
        _text += "}\n";
    }

    /// A Shape up to its geometry, which follows on the same line, or a Separator and its Material. Gives the depth of
    /// what follows.
    int OpenShape(const NoxGraphicAttributeSet& attributes, int depth) {
        const NoxRGBA color = attributes.GetDisplayColor();
        std::string material = "Material { diffuseColor";
        // From 0 to 255 down to 0 to 1, the range of VRML: 51 becomes 0.2.
        for (const int channel : {color.red, color.green, color.blue}) {
            AppendNumber(material, channel / kChannel);
        }
        material += " transparency";
        // VRML gives transparency, the opposite of alpha: an alpha of 51 becomes 0.8. Where the
        // attributes are not transparent, the alpha is ignored and 0 written.
        AppendNumber(material, attributes.IsTransparent() ? 1 - color.alpha / kChannel : 0.0);
        material += " }";
        Indent(depth);
        if (_one) {
            _text += "Separator {\n";
            Indent(depth + 1);
            _text += material + '\n';
            return depth + 1;
        }
        _text += "Shape {\n";
        Indent(depth + 1);
        _text += "appearance Appearance { material " + material + " }\n";
        Indent(depth + 1);
        // Left without a line break, which is why the callers indent the set itself for VRML 1.0
        // alone.
        _text += "geometry ";
        return depth + 1;
    }

    template <class Vector>
    void WriteList(int depth, std::string_view node, std::string_view field, const std::vector<Vector>& vectors) {
        Indent(depth);
        _text.append(node).append(" { ").append(field).append(" [");
        for (const Vector& vector : vectors) {
            AppendVector(_text, vector);
            _text += ',';
        }
        _text += " ] }\n";
    }

    /// The rotation that takes the axes X, Y and Z to the columns, which are orthonormal and direct.
    static std::pair<NoxMathVector, double> AxisAngle(const std::array<NoxMathVector, kAxes>& m) {
        // The array holds columns, so the column picks the vector and the row its component.
        const auto at = [&](int row, int column) { return m[static_cast<std::size_t>(column)][row]; };
        const double trace = at(0, 0) + at(1, 1) + at(2, 2);
        // The trace of a rotation is 1 + 2 cos(angle). Rounding can push the quotient just past 1
        // or -1, where acos would give NaN, hence the clamp.
        const double angle = std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0));
        // This vector lies along the axis with length 2 sin(angle). A quarter turn about Z has
        // trace 1, hence an angle of pi / 2, and gives (0, 0, 2), which is then scaled to (0, 0,
        // 1).
        NoxMathVector axis(at(2, 1) - at(1, 2), at(0, 2) - at(2, 0), at(1, 0) - at(0, 1));
        if (axis.Norm() > 1e-9) {
            return {axis * (1 / axis.Norm()), angle};
        }
        // The sine vanishes both at no turn and at a half turn, and the angle tells them apart.
        // Without a turn any axis will do.
        if (angle < 1e-6) {
            return {NoxMathVector(0, 0, 1), 0.0};
        }
        // A half turn: the axis is the column of the largest diagonal term of (M + I) / 2.
        int best = 0;
        // For a half turn the diagonal adds up to -1, so its largest term is at least -1/3 and the
        // column chosen cannot be zero. About X the diagonal is 1, -1, -1 and the result is (1, 0,
        // 0).
        for (int i = 1; i < 3; ++i) {
            if (at(i, i) > at(best, best)) {
                best = i;
            }
        }
        NoxMathVector half;
        for (int i = 0; i < 3; ++i) {
            half[i] = (at(i, best) + (i == best ? 1 : 0)) / 2;
        }
        return {half * (1 / half.Norm()), angle};
    }

    /// Deeper lines are indented no further, or the blanks of a deep tree would grow as the square of its depth.
    void Indent(int depth) { _text.append(static_cast<std::size_t>(std::min(depth, kDeepestIndent)) * 2, ' '); }

    std::string _text;
    // The number behind each N, by the node's address, so the nodes must stay alive until the last
    // tree is written.
    std::unordered_map<const NoxRep*, std::size_t> _names;
    bool _one;
    bool _withLines;
};

} // namespace

int NoxWriteVrml(std::span<NoxRep* const> reps, const Nox3DViewer* viewer, std::string_view path, int mode) {
    static_cast<void>(mode);
    Writer writer(exportVersion, lineicMode);
    // Without a viewer, or a main viewpoint in it, the file holds just the trees.
    if (const Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr) {
        writer.WriteViewpoint(*viewpoint);
    }
    for (NoxRep* const rep : reps) {
        if (rep) {
            writer.Write(*rep);
        }
    }
    // NoxReplaceFile gives a result that is true on failure, so 0 means that the file was written
    // and 1 that it was not.
    return NoxReplaceFile(path, writer.Take()) ? 1 : 0;
}

int NoxGetVrmlExportVersion() {
    return exportVersion;
}

void NoxSetVrmlExportVersion(int version) {
    exportVersion = version;
}

bool NoxGetVrmlSaveEdges() {
    return saveEdges;
}

void NoxSetVrmlSaveEdges(bool save) {
    saveEdges = save;
}

bool NoxGetLineicLgrMode() {
    return lineicMode;
}

void NoxSetLineicLgrMode(bool lineic) {
    lineicMode = lineic;
}
