#pragma once

/// Symbols are hidden unless they carry this mark.
#define NOX_API __attribute__((visibility("default")))
