#include "Nox3DBagRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DViewer.h"
#include "Nox3DViewpoint.h"
#include "NoxFile.h"
#include "NoxNumberText.h"
#include "NoxSurfacicRep.h"
#include "NoxVrml.h"

#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using nox_text::AppendNumber;
using nox_text::AppendVector;

constexpr int kDefaultVersion = 2;
constexpr double kChannel = 255.0;
constexpr std::size_t kAxes = 3;

int exportVersion = kDefaultVersion;
bool saveEdges = false;
bool lineicMode = false;

/// The text of a file: one Transform a bag, one Shape a surface, and USE for what is met again.
class Writer {
public:
    explicit Writer(bool withLines) : _withLines(withLines) {}

    void WriteViewpoint(const Nox3DViewpoint& viewpoint) {
        const NoxMathVector sight = NoxMathVector(viewpoint.GetSightDirection());
        const NoxMathVector up = NoxMathVector(viewpoint.GetUpDirection());
        // The default view looks down -Z with +Y up: the rotation takes those to the sight and the up.
        const NoxMathVector right = sight.Cross(up);
        const std::array<NoxMathVector, kAxes> columns{right, up, -sight};
        const auto [axis, angle] = AxisAngle(columns);
        _text += "Viewpoint {\n  position";
        AppendVector(_text, viewpoint.GetOrigin());
        _text += "\n  orientation";
        AppendVector(_text, axis);
        AppendNumber(_text, angle);
        _text += "\n}\n";
    }

    void Write(NoxRep& rep, int depth) {
        Indent(depth);
        if (const auto found = _names.find(&rep); found != _names.end()) {
            _text += "USE N" + std::to_string(found->second) + '\n';
            return;
        }
        const std::size_t number = _names.size();
        _names.emplace(&rep, number);
        _text += "DEF N" + std::to_string(number) + ' ';
        if (rep.GetContainer()) {
            WriteBag(rep, depth);
        } else {
            WriteShape(rep, depth);
        }
    }

    std::string Take() { return std::move(_text); }

private:
    void WriteBag(NoxRep& bag, int depth) {
        _text += "Transform {\n";
        if (const auto* const placed = NoxCast<Nox3DPlacedRep>(&bag)) {
            if (const std::optional<Nox4x4Matrix> matrix = placed->GetMatrix()) {
                WritePlacement(*matrix, depth + 1);
            }
        }
        Indent(depth + 1);
        _text += "children [\n";
        for (NoxRep* const child : bag.GetContainer()->GetChildren()) {
            Write(*child, depth + 2);
        }
        Indent(depth + 1);
        _text += "]\n";
        Indent(depth);
        _text += "}\n";
    }

    /// As translation, rotation and scale: a matrix that shears loses its shear.
    void WritePlacement(const NoxMathTransformationf& placement, int depth) {
        std::array<NoxMathVector, kAxes> columns;
        NoxMathVector scale;
        for (std::size_t axis = 0; axis < kAxes; ++axis) {
            columns[axis] = NoxMathVector(placement.GetMatrix().GetColumn(static_cast<int>(axis)));
            scale[static_cast<int>(axis)] = columns[axis].Norm();
            if (std::isnormal(scale[static_cast<int>(axis)])) {
                columns[axis] = columns[axis] * (1 / scale[static_cast<int>(axis)]);
            }
        }
        if (columns[0].Cross(columns[1]).Dot(columns[2]) < 0) {
            scale[2] = -scale[2];
            columns[2] = -columns[2];
        }
        const auto [axis, angle] = AxisAngle(columns);
        Indent(depth);
        _text += "translation";
        AppendVector(_text, placement.GetVector());
        _text += '\n';
        Indent(depth);
        _text += "rotation";
        AppendVector(_text, axis);
        AppendNumber(_text, angle);
        _text += '\n';
        Indent(depth);
        _text += "scale";
        AppendVector(_text, scale);
        _text += '\n';
    }

    void WriteShape(NoxRep& rep, int depth) {
        _text += "Group {\n";
        Indent(depth + 1);
        _text += "children [\n";
        if (const auto* const surface = NoxCast<NoxSurfacicRep>(&rep)) {
            if (const std::optional<Nox4x4Matrix> matrix = surface->GetMatrix()) {
                Indent(depth + 2);
                _text += "Transform {\n";
                WritePlacement(*matrix, depth + 3);
                Indent(depth + 3);
                _text += "children [\n";
                WriteGeometry(*surface, depth + 4);
                Indent(depth + 3);
                _text += "]\n";
                Indent(depth + 2);
                _text += "}\n";
            } else {
                WriteGeometry(*surface, depth + 2);
            }
        }
        Indent(depth + 1);
        _text += "]\n";
        Indent(depth);
        _text += "}\n";
    }

    void WriteGeometry(const NoxSurfacicRep& surface, int depth) {
        const NoxSurfaceGeometry& geometry = surface.GetGeometry();
        std::vector<NoxMathPointf> vertices;
        std::vector<NoxMathVectorf> normals;
        std::vector<NoxTriangle> triangles;
        std::vector<std::vector<NoxMathPointf>> lines;
        for (int index = 0; index < geometry.GetCount(); ++index) {
            NoxGraphicPrimitive* const element = geometry.GetSubElement(index);
            if (const auto* const face = NoxCast<Nox3DFaceGP>(element)) {
                const NoxMesh mesh = face->GetMesh();
                const auto first = static_cast<std::uint32_t>(vertices.size());
                for (std::uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
                    vertices.push_back(mesh.vertices[vertex]);
                    normals.push_back(mesh.normals.empty() ? NoxMathVectorf(0, 0, 1) : mesh.GetNormal(vertex));
                }
                for (const NoxTriangle& triangle : mesh.triangles) {
                    triangles.push_back({first + triangle[0], first + triangle[1], first + triangle[2]});
                }
            } else if (const auto* const line = NoxCast<Nox3DLineGP>(element); line && _withLines) {
                lines.emplace_back(line->GetPoints().begin(), line->GetPoints().end());
            }
        }
        if (!triangles.empty()) {
            OpenShape(surface.GetGraphicAttributeSet(), depth);
            _text += "IndexedFaceSet {\n";
            WriteList(depth + 2, "coord Coordinate", "point", vertices);
            WriteList(depth + 2, "normal Normal", "vector", normals);
            Indent(depth + 2);
            _text += "coordIndex [";
            for (const NoxTriangle& triangle : triangles) {
                for (const std::uint32_t vertex : triangle) {
                    AppendNumber(_text, vertex);
                }
                _text += " -1";
            }
            _text += " ]\n";
            Indent(depth + 2);
            _text += "solid FALSE\n";
            CloseShape(depth);
        }
        if (!lines.empty()) {
            OpenShape(surface.GetEdgeAttributeSet(), depth);
            _text += "IndexedLineSet {\n";
            std::vector<NoxMathPointf> points;
            std::string indexes;
            for (const std::vector<NoxMathPointf>& polyline : lines) {
                for (const NoxMathPointf& point : polyline) {
                    indexes += ' ' + std::to_string(points.size());
                    points.push_back(point);
                }
                indexes += " -1";
            }
            WriteList(depth + 2, "coord Coordinate", "point", points);
            Indent(depth + 2);
            _text += "coordIndex [" + indexes + " ]\n";
            CloseShape(depth);
        }
    }

    void OpenShape(const NoxGraphicAttributeSet& attributes, int depth) {
        const NoxRGBA color = attributes.GetDisplayColor();
        Indent(depth);
        _text += "Shape {\n";
        Indent(depth + 1);
        _text += "appearance Appearance { material Material { diffuseColor";
        for (const int channel : {color.red, color.green, color.blue}) {
            AppendNumber(_text, channel / kChannel);
        }
        _text += " transparency";
        AppendNumber(_text, attributes.IsTransparent() ? 1 - color.alpha / kChannel : 0.0);
        _text += " } }\n";
        Indent(depth + 1);
        _text += "geometry ";
    }

    void CloseShape(int depth) {
        Indent(depth + 1);
        _text += "}\n";
        Indent(depth);
        _text += "}\n";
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
        const auto at = [&](int row, int column) { return m[static_cast<std::size_t>(column)][row]; };
        const double trace = at(0, 0) + at(1, 1) + at(2, 2);
        const double angle = std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0));
        NoxMathVector axis(at(2, 1) - at(1, 2), at(0, 2) - at(2, 0), at(1, 0) - at(0, 1));
        if (axis.Norm() > 1e-9) {
            return {axis * (1 / axis.Norm()), angle};
        }
        if (angle < 1e-6) {
            return {NoxMathVector(0, 0, 1), 0.0};
        }
        // A half turn: the axis is the column of the largest diagonal term of (M + I) / 2.
        int best = 0;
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

    void Indent(int depth) { _text.append(static_cast<std::size_t>(depth) * 2, ' '); }

    std::string _text = "#VRML V2.0 utf8\n";
    std::unordered_map<const NoxRep*, std::size_t> _names;
    bool _withLines;
};

} // namespace

int NoxWriteVrml(std::span<NoxRep* const> reps, const Nox3DViewer* viewer, std::string_view path, int mode) {
    static_cast<void>(mode);
    Writer writer(lineicMode);
    if (const Nox3DViewpoint* const viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr) {
        writer.WriteViewpoint(*viewpoint);
    }
    for (NoxRep* const rep : reps) {
        if (rep) {
            writer.Write(*rep, 0);
        }
    }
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
