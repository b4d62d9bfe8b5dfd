#pragma once

#include "NoxApi.h"

#include <string_view>

class Nox3DRep;

/// The light-weight graphic files, `.lgr`. They are text, UTF-8, one record a line, independent of locale:
///
///     NOXLGR 1
///     # A comment line.
///     surface [color R G B A]
///     face NX NY NZ X Y Z X Y Z X Y Z ...
///     bag [color R G B A] [matrix A11 A12 A13 A21 A22 A23 A31 A32 A33 TX TY TZ] children I J ...
///
/// Each `surface` and each `bag` is a node, numbered from 0 in the order of the file. A surface holds the `face` lines
/// that follow it, each a planar polygon of three corners or more with its normal. A bag holds earlier nodes only, so
/// there is no cycle, and a node that two bags name is shared by both. The last node is the root; nodes that it does
/// not reach are dropped. A matrix is given by rows, and applies to the bag's children.
///
/// The reading setting and the access mode are those of the callers: every value reads the whole file. A file that
/// is missing, damaged or of another format gives null. The representation is new, has no parent and no identity, and
/// is the caller's to `Destroy`; each call reads the file afresh.
NOX_API Nox3DRep* NoxReadLgr(std::string_view path, int setting, int mode);
