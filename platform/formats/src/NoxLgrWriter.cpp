/*
 * Renders a tree of representations to text in memory and then replaces the file at a path with
 * it. Nodes are written children first, and each gets a number once its text is complete, which
 * its bag then lists, so a shared node is written once and referred to again by number. The
 * writing methods append to one string and report what the format cannot hold by returning false,
 * upon which the partial text is dropped and the file on disk is left alone. The final text is the
 * start, then the containers kept from the existing file, then the nodes.
 */
#include "Nox3DBagRep.h"
#include "Nox3DFilterBagRep.h"
#include "Nox3DPrimitives.h"
#include "Nox3DWireReps.h"
#include "NoxFile.h"
#include "NoxLgr.h"
#include "NoxLgrFraming.h"
#include "NoxLgrMesh.h"
#include "NoxNumberText.h"
#include "NoxSurfacicRep.h"
#include "NoxVizVertexBufferRep.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using nox_text::AppendNumber;
using nox_text::AppendVector;

constexpr std::size_t kMatrixValues = 16;
// The stride from one column to the next; the fourth value of a column is stepped over, not
// written.
constexpr std::size_t kColumnLength = 4;
constexpr std::size_t kAxes = 3;
constexpr std::size_t kColumns = 4;

/// The text of a file, written node by node, children before their bag.
class Writer {
public:
    /// False when something in the tree has no form in the file.
    bool Write(NoxRep& root) {
        // The file holds the children of every level.
        const NoxEverySemanticLevel everyLevel;
        // An explicit stack, since a file may nest deeper than the call stack reaches. A node is written once all its
        // children are; a shared one once in all.
        std::vector<std::pair<NoxRep*, bool>> stack{{&root, false}};
        while (!stack.empty()) {
            // A copy, not a reference, since the entry is popped before it is used.
            auto [rep, childrenDone] = stack.back();
            stack.pop_back();
            // Checked when popped and not when pushed: a bag that lists the same child twice
            // pushes it twice, and the second entry ends here.
            if (_numbers.contains(rep)) {
                continue;
            }
            NoxRepContainer* const container = rep->GetContainer();
            if (container && !childrenDone) {
                // The bag goes back beneath its children and so comes up again after them. For a
                // root with leaves a and b, a gets number 0, b gets 1 and the root 2.
                stack.emplace_back(rep, true);
                const std::vector<NoxRep*> children = container->GetChildren();
                // Pushed in reverse, so that the first child is popped and written first.
                for (auto child = children.rbegin(); child != children.rend(); ++child) {
                    stack.emplace_back(*child, false);
                }
                continue;
            }
            if (!(container ? WriteBag(*rep, *container) : WriteLeaf(*rep))) {
                return false;
            }
            // The number is the count of nodes written before this one, taken before the
            // insertion. It counts nodes and not lines of text, as a surface may take many lines.
            _numbers.emplace(rep, _numbers.size());
        }
        return true;
    }

    // Moves the text out, so it is to be called once, after Write has returned true.
    std::string Take() { return std::move(_text); }

private:
    bool WriteBag(NoxRep& bag, const NoxRepContainer& container) {
        if (!NoxCast<Nox3DBagRep>(&bag)) {
            return false;
        }
        const auto* const filterBag = NoxCast<Nox3DFilterBagRep>(&bag);
        _text += filterBag ? "filterbag" : "bag";
        WriteOptions(bag);
        // A plain bag gives zero here too, and zero writes no filter.
        if (const int filter = filterBag ? filterBag->GetFilterNumber(NoxVisLayerFilter::GetFilterType()) : 0) {
            _text += " filter";
            AppendNumber(_text, filter);
        }
        _text += " children";
        for (NoxRep* const child : container.GetChildren()) {
            _text += ' ';
            // Throws for a child without a number. Write has numbered them all, provided that
            // GetChildren gives the same list both times; the level guard in Write still holds
            // here.
            _text += std::to_string(_numbers.at(child));
        }
        _text += '\n';
        return true;
    }

    // The first cast that fits decides the form; a leaf that fits none makes the whole write fail.
    bool WriteLeaf(NoxRep& rep) {
        if (const auto* const line = NoxCast<Nox3DLineRep>(&rep)) {
            WriteLine(rep, line->GetPoints(), line->GetMode());
            return true;
        }
        if (const auto* const buffer = NoxCast<NoxVizVertexBufferRep>(&rep)) {
            WriteBuffer(rep, *buffer);
            return true;
        }
        const auto* const surface = NoxCast<NoxSurfacicRep>(&rep);
        return surface && WriteSurface(rep, *surface);
    }

    void WriteBuffer(NoxRep& rep, const NoxVizVertexBufferRep& buffer) {
        _text += "buffer";
        WriteOptions(rep);
        _text += " runs";
        for (int number = 0; number < buffer.GetSubElementCount(); ++number) {
            // Only the length of each run is written, so their order carries the rest.
            AppendNumber(_text, buffer.GetSubElement(number).size());
        }
        _text += '\n';
        _text += nox_lgr::kMeshKeyword;
        nox_lgr::WriteMesh(buffer.GetMesh(), _text);
        _text += '\n';
    }

    /// A line of its own is a surface with wires: one a segment, unless it is a strip.
    void WriteLine(NoxRep& rep, NoxPoints points, NoxLineMode mode) {
        _text += "surface";
        WriteOptions(rep);
        _text += '\n';
        WriteLines("wire", points, mode);
    }

    // A strip of four points becomes one line of twelve numbers. In any other mode each segment
    // becomes a line of six, repeating the points that segments share.
    void WriteLines(std::string_view keyword, NoxPoints points, NoxLineMode mode) {
        if (mode == NoxLineMode::Strip) {
            WritePolyline(keyword, points);
            return;
        }
        NoxForEachSegment(points, mode, [&](const NoxMathPointf& from, const NoxMathPointf& to) {
            const NoxMathPointf segment[] = {from, to};
            WritePolyline(keyword, segment);
        });
    }

    void WritePolyline(std::string_view keyword, NoxPoints points) {
        _text += keyword;
        for (const NoxMathPointf& point : points) {
            AppendVector(_text, point);
        }
        _text += '\n';
    }

    bool WriteSurface(NoxRep& rep, const NoxSurfacicRep& surface) {
        const NoxSurfaceGeometry& geometry = surface.GetGeometry();
        const int faceCount =
            geometry.GetCount(NoxSubElementGroup::Faces) + geometry.GetCount(NoxSubElementGroup::Tubes);
        // Tested before any text is added. Edges alone do not make a surface: without a face, tube
        // or wire it is refused, as is one with vertices.
        if (geometry.GetCount(NoxSubElementGroup::Vertices) != 0 ||
            faceCount + geometry.GetCount(NoxSubElementGroup::Wires) == 0) {
            return false;
        }
        _text += "surface";
        WriteOptions(rep);
        _text += '\n';
        // Tubes are faces to the file.
        for (int number = 0; number < faceCount; ++number) {
            // Relies on faces and tubes having the first numbers: with two faces and three tubes,
            // 0 to 4.
            if (!WriteFace(geometry.GetSubElement(number))) {
                return false;
            }
        }
        for (const auto& [group, keyword] :
             {std::pair{NoxSubElementGroup::Edges, "edge"}, {NoxSubElementGroup::Wires, "wire"}}) {
            for (int index = 0; index < geometry.GetCount(group); ++index) {
                const auto* const line = NoxCast<Nox3DLineGP>(geometry.GetSubElement(group, index));
                if (!line) {
                    return false;
                }
                WriteLines(keyword, line->GetPoints(), line->GetMode());
            }
        }
        return true;
    }

    /// A planar face as its polygon; any other mesh whole.
    bool WriteFace(NoxGraphicPrimitive* primitive) {
        const auto* const face = NoxCast<Nox3DFaceGP>(primitive);
        if (!face) {
            return false;
        }
        const NoxMesh mesh = face->GetMesh();
        // The polygon form has room for one normal and no triangles, so a planar face without
        // normals goes as a mesh. A face of four corners gives fifteen numbers, the normal first.
        if (NoxCast<Nox3DPlanarFaceGP>(primitive) && !mesh.normals.empty()) {
            _text += "face";
            AppendVector(_text, mesh.GetNormal(0));
            for (const NoxMathPointf& corner : mesh.vertices) {
                AppendVector(_text, corner);
            }
        } else {
            _text += nox_lgr::kMeshKeyword;
            nox_lgr::WriteMesh(mesh, _text);
        }
        _text += '\n';
        return true;
    }

    void WriteOptions(NoxRep& rep) {
        const NoxGraphicAttributeSet& attributes = rep.GetGraphicAttributeSet();
        // Only a direct colour is written; a node with any other colour index gets no colour
        // option.
        if (attributes.GetColor() == NoxColorIndex::Direct) {
            const NoxRGBA& color = attributes.GetColorRGBA();
            _text += " color";
            for (const int channel : {color.red, color.green, color.blue, color.alpha}) {
                AppendNumber(_text, channel);
            }
        }
        if (nox_lgr::NamesLayer(rep.GetLayerNumber(), NoxRep::kNoLayer)) {
            _text += " layer";
            AppendNumber(_text, rep.GetLayerNumber());
        }
        if (rep.GetOwnSemanticLevel() != NoxRep::kEverySemanticLevel) {
            _text += " level";
            AppendNumber(_text, rep.GetOwnSemanticLevel());
        }
        // A layer filter hides with both bits, and is never written; the user hides with one.
        if (attributes.IsHidden() && !attributes.IsShowFree()) {
            _text += " hidden";
        }
        if (const auto* const placed = NoxCast<Nox3DPlacedRep>(&rep)) {
            if (const std::optional<Nox4x4Matrix> matrix = placed->GetMatrix()) {
                WriteMatrix(matrix->GetValues());
            }
        }
    }

    /// The values come column by column, and the file has them row by row, the translation last.
    void WriteMatrix(const std::array<float, kMatrixValues>& values) {
        _text += " matrix";
        for (std::size_t row = 0; row < kAxes; ++row) {
            for (std::size_t column = 0; column < kAxes; ++column) {
                // Row 0 takes values 0, 4 and 8, row 1 takes 1, 5 and 9, and row 2 takes 2, 6 and
                // 10. The translation below is 12, 13 and 14, which makes twelve numbers in all.
                AppendNumber(_text, values[column * kColumnLength + row]);
            }
        }
        for (std::size_t axis = 0; axis < kAxes; ++axis) {
            AppendNumber(_text, values[(kColumns - 1) * kColumnLength + axis]);
        }
    }

    std::string _text;
    // Keyed by address, without owning the nodes, so the tree must stay alive and unchanged while
    // it is written.
    std::unordered_map<const NoxRep*, std::size_t> _numbers;
};

} // namespace

int NoxWriteLgr(NoxRep& rep, std::string_view path, int setting, const void* colorMap, int colorCount, int mode) {
    static_cast<void>(setting); // The file has one form, and its colours are its own.
    static_cast<void>(colorMap);
    static_cast<void>(colorCount);
    static_cast<void>(mode);
    // A forced result of kLgrWritten does not return here but goes on to a real write.
    if (const std::optional<int> forced = nox_lgr::TakeForcedWriteResult(); forced && *forced != kLgrWritten) {
        return *forced;
    }
    Writer writer;
    if (!writer.Write(rep)) {
        return kLgrCannotHold;
    }
    std::string text;
    nox_lgr::WriteStart(rep, text);
    // The document hands over only its tree: what else the file holds stays.
    int status = kLgrGood;
    // Must come before the file is replaced, as the containers are read from the file at the same
    // path.
    if (const std::optional<nox_lgr::ContainerTable> kept = nox_lgr::ReadWholeContainers(path, status)) {
        kept->Write(text);
    } else if (status != kLgrCannotOpen && status != kLgrNotLgr) {
        // A file that cannot be opened or has another format has nothing to keep and goes
        // unreported. Any other status is reported, and the write goes on.
        nox_lgr::ReportFailure(status, path);
    }
    text += writer.Take();
    // NoxReplaceFile gives a true value on failure, hence the order of the two results.
    return NoxReplaceFile(path, text) ? kLgrCannotWrite : kLgrWritten;
}
