#pragma once

#include "NoxApi.h"
#include "NoxWeak.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class NoxDialog;

/// In pixels.
struct NoxDlgRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const NoxDlgRect&) const = default;
};

/// How a widget asks to be placed and to place its children. It is kept for a window system and moves nothing here.
struct NoxDlgLayout {
    enum class Orientation { Horizontal = 0, Vertical = 1 };

    /// The flags of a widget that is tied to the four sides of its cell.
    static constexpr std::uint32_t kFillCell = 0x1E;

    struct Cell {
        int row = 0;
        int column = 0;
        int width = 1;
        int height = 1;
        std::uint32_t flags = 0;

        bool operator==(const Cell&) const = default;
    };

    /// Children lined up on a tabulation line.
    struct Attachment {
        int line = 0;
        int mode = 0;
        std::vector<NoxWeak<NoxDialog>> widgets;
    };

    std::optional<Cell> cell;
    std::set<int> resizableRows;
    std::set<int> resizableColumns;
    std::vector<Attachment> horizontalAttachments;
    std::vector<Attachment> verticalAttachments;
    NoxWeak<NoxDialog> attachedTo4Sides;
    Orientation defaultOrientation = Orientation::Horizontal;
    int visibleTextWidth = 0;  ///< In characters.
    int visibleTextHeight = 0; ///< In lines.
};

/// The display on which windows would open. The host may change it.
struct NOX_API NoxDlgScreen {
    static NoxDlgScreen& Get();

    int width = 1280;
    int height = 1024;
    bool isWindows7 = false; ///< That system's controls need more room.
};
