// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramIcon.h"

std::vector<ProgramIconImage> ProgramIconImages() {
    std::vector<ProgramIconImage> images;
    const std::span<const std::uint32_t> layout = ProgramIconProperty();
    for (std::size_t at = 0; at + 2 <= layout.size();) {
        const auto size = static_cast<int>(layout[at]);
        images.push_back({size, layout.data() + at + 2});
        at += 2 + static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    }
    return images;
}
