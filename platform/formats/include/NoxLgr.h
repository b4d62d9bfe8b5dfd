#pragma once

#include "NoxApi.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Nox3DRep;
class NoxRep;

/// The light-weight graphic files, `.lgr`. They are text, UTF-8, one record a line, each ending with its newline,
/// independent of locale, but for the data of meshes, which follows its record's line:
///
///     NOXLGR 2
///     header [box LX LY LZ HX HY HZ]
///     [container ...]
///     # A comment line.
///     surface [OPTION...]
///     face NX NY NZ X Y Z X Y Z X Y Z ...
///     mesh VERTICES NORMALS TRIANGLES
///     DATA
///     edge X Y Z X Y Z ...
///     wire X Y Z X Y Z ...
///     bag [OPTION...] children I J ...
///     filterbag [OPTION...] [filter N] children I J ...
///     buffer [OPTION...] runs N N ...
///     mesh VERTICES NORMALS TRIANGLES
///     DATA
///
/// where the header and the named containers are those of NoxLgrStorage.h; a file of version 1 has neither, and
/// reads too. The options are any of `color R G B A`, `layer N` (0 to 1023, 1023 for none), `hidden`,
/// `matrix A11 A12 A13 A21 A22 A23 A31 A32 A33 TX TY TZ` and `level N` (the semantic level of a child; none for
/// every level), each at most once.
///
/// Each `surface`, `bag`, `filterbag` and `buffer` is a node, numbered from 0 in the order of the file. A filter bag
/// filters its children by layer when it has a `filter` number; its table comes from the layer filter in force, never
/// from the file. A vertex buffer is one mesh, on the record that follows its line, whose triangles are its
/// sub-elements in runs: the numbers of triangles of each, which add up to the mesh's. A surface holds the lines that
/// follow it: faces, each a planar polygon of three corners or more with its normal or a whole triangle mesh, edges
/// that lie on them and wires that lie on none, each a polyline of two points or more. They are its sub-elements 0, 1
/// and so on, in that order of kinds. A mesh gives the number of its vertices, of its normals (none, one for all or one
/// a vertex) and of its triangles; its data follows its line: the bytes of its vertices and its normals, each three
/// little-endian floats, and of its triangles, each three little-endian unsigned 32-bit vertex numbers, then a
/// newline. A bag holds earlier nodes only, so there is no cycle, and a node that two bags name is shared by both. The
/// last node is the root; nodes that it does not reach are dropped. A matrix is given by rows, and places the node in
/// its parents' coordinates.
///
/// The reading setting and the access mode are those of the callers: every value reads the whole file. A file that
/// is missing, damaged or of another format gives null. The representation is new, has no parent and no identity, and
/// is the caller's to `Destroy`; each call reads the file afresh.
NOX_API Nox3DRep* NoxReadLgr(std::string_view path, int setting, int mode);

/// A representation that reads the file when it is first drawn, for a reader that keeps up with large files. Here it
/// reads the whole file at once, and is null when NoxReadLgr is.
NOX_API Nox3DRep* CreateSmartRep(std::string_view path);

/// Why a file gave no representation.
enum NoxLgrStatus : int {
    kLgrGood = 0,
    kLgrCannotOpen = 1,
    /// A well-formed file without a node.
    kLgrEmpty = 2,
    /// The file ends inside a line.
    kLgrCutShort = 8,
    kLgrDamaged = 15,
    kLgrNotLgr = 16,
    kLgrNewerVersion = 18,
};

/// The catalog of the messages of the light-weight files' statuses.
inline constexpr const char* kLgrCatalog = "NoxReadWriteLGRErrors";

/// The key of a status's message in kLgrCatalog. The statuses 1, 8, 15, 16 and 18 to 22 have their own; any other
/// shares "ERR_0010".
NOX_API const char* NoxLgrStatusKey(int status);

/// The same, with the status.
NOX_API Nox3DRep* NoxReadLgrWithStatus(std::string_view path, int setting, int mode, int& status);

/// The same, from the text of a file.
NOX_API Nox3DRep* NoxDecodeLgr(std::string_view text, int& status);

/// What one file of a batch gave. The representation is the caller's, as for NoxReadLgr.
struct lgrFileStatus {
    int status = kLgrGood;
    Nox3DRep* rep = nullptr;
};

/// One record a path, in their order; one bad file does not stop the others.
NOX_API std::vector<lgrFileStatus> NoxReadLgrWithStatus(std::span<const std::string> paths, int setting);

/// For a host that plays a failing disk or a reader of another version: the statuses that the next reads of files
/// give, and the results that the next writes answer, one each in their order. A read still reads the file and keeps
/// what it read for NoxReadLgrWithStatus; a forced write touches no file. A 0 reads or writes as usual.
NOX_API void NoxForceLgrReadStatuses(std::span<const int> statuses);
NOX_API void NoxForceLgrWriteResults(std::span<const int> results);

/// What NoxWriteLgr answers besides 0.
enum NoxLgrWriteResult : int {
    kLgrWritten = 0,
    kLgrCannotWrite = 1,
    /// Something in the tree has no form in the file: a kind of node other than bags, surfaces, vertex buffers and
    /// lines, or a surface with
    /// vertices or with neither faces nor wires. Tubes are written as faces, and faces that are not planar polygons as
    /// meshes.
    kLgrCannotHold = 2,
};

/// Writes the tree below `rep`, as the file reads back: shared nodes once, matrices, colours, layers, semantic levels
/// and the hiding of the user. The hiding of a layer filter, which sets both 0x08 and 0x40 in the state word, is
/// written as shown, a filter bag without its table, and the children of every semantic level.
/// The file is replaced whole or not at all. The colour map and the mode are those of the callers.
NOX_API int NoxWriteLgr(NoxRep& rep, std::string_view path, int setting, const void* colorMap, int colorCount,
                        int mode);
