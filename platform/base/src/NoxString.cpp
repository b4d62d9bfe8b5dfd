/*
 * Streams a text through its view, so width and padding apply.
 */
#include "NoxString.h"

#include <ostream>

std::ostream& operator<<(std::ostream& stream, const NoxText& text) {
    return stream << text.View();
}
