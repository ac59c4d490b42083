// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RecordFields.h"

#include "engine/Protocol.h"

std::vector<std::string> RecordFields(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t separator = record.find(kFieldSeparator, from);
        fields.emplace_back(record.substr(from, separator - from));
        if (separator == std::string_view::npos) return fields;
        from = separator + 1;
    }
}
