#pragma once

#include "NoxApi.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

class Nox3DBagRep;
class Nox3DViewer;
class NoxRep;

/// VRML files, `.wrl`, as engineering tools write them. Of VRML 2.0: nested Transform and Group (and Anchor,
/// Billboard, Collision, Switch and LOD, of which the chosen child or the first level counts), DEF and USE, Shape with
/// its Material, IndexedFaceSet with polygons of any size, normals and colours, IndexedLineSet, Box, Sphere, Cylinder
/// and Cone. Of VRML 1.0: Separator, TransformSeparator, Group, Switch and LOD, the transformations, Material,
/// Coordinate3, Normal and their bindings, ShapeHints, IndexedFaceSet, IndexedLineSet, Cube, Sphere, Cylinder and
/// Cone, DEF and USE. Every other node, prototypes, routes and scripts are read past and never run; nothing is fetched.
/// A Switch that chooses none (-1, VRML 1.0's default) is a hidden bag of all it holds.
///
/// A node used again is shared; in VRML 1.0, where a shape takes the properties in force, when they are the same. A
/// file that is cut short, that names what it has not defined, whose indexes lie outside its lists, or that nests
/// deeper than a reader should follow gives null. A valid empty file gives an empty bag. The bag is new, has no parent
/// and no identity, and is the caller's to `Destroy`.
NOX_API Nox3DBagRep* NoxReadVrml(std::string_view path);

/// The same, from the text of a file.
NOX_API Nox3DBagRep* NoxDecodeVrml(std::string_view text);

/// Why a file gave null: the line where the reader stopped, from 1 (0 when no line is at fault, as for a file that
/// cannot be read), and what it found there, for the user to read.
struct NoxVrmlFault {
    std::size_t line = 0;
    std::string what;
};

/// The same as NoxReadVrml and NoxDecodeVrml, telling why when they give null.
NOX_API Nox3DBagRep* NoxReadVrml(std::string_view path, NoxVrmlFault& fault);
NOX_API Nox3DBagRep* NoxDecodeVrml(std::string_view text, NoxVrmlFault& fault);

/// Writes VRML that other programs read, 1.0 when NoxGetVrmlExportVersion answers 1 and 2.0 otherwise: one group a bag
/// and one shape a surface or a vertex buffer, shared ones once, with the viewer's viewpoint when there is one. Edges
/// and lines are written in lineic mode only. What the user hid, but not what a layer filter hides, is kept in a
/// Switch that chooses none, so that it stays in the file and out of sight. An empty list writes a valid empty file.
/// The file is replaced whole or not at all; 0 on success. The last argument is the caller's.
NOX_API int NoxWriteVrml(std::span<NoxRep* const> reps, const Nox3DViewer* viewer, std::string_view path, int mode);

/// The session's settings of the export, from their defaults at its start. The version is 1 or 2, 2 by default;
/// edges are saved when asked.
NOX_API int NoxGetVrmlExportVersion();
NOX_API void NoxSetVrmlExportVersion(int version);
NOX_API bool NoxGetVrmlSaveEdges();
NOX_API void NoxSetVrmlSaveEdges(bool save);

/// Whether edges and lines are written; off by default.
NOX_API bool NoxGetLineicLgrMode();
NOX_API void NoxSetLineicLgrMode(bool lineic);
