// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through both number conversions. A text that converts must give the same number
// again when its normalised form is converted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Errors.h"
#include "engine/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string normal;
    try {
        normal = NumberTextOf(text);
    } catch (const ConversionError&) {
        return 0;
    }
    if (NumberTextOf(normal) != normal) std::abort();
    try {
        const int number = NumberFromText(text);
        if (NumberFromText(normal) != number) std::abort();
        if (NumberFromText(DecimalText(number)) != number) std::abort();
    } catch (const ConversionError&) {
        // Out of the integer range; the normalised text must be out of range too.
        try {
            NumberFromText(normal);
            std::abort();
        } catch (const ConversionError&) {
        }
    }
    return 0;
}
