// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextList.h"

const std::string& TextList::Line(int index) const {
    static const std::string kOutside;
    return Contains(index) ? *lines_[static_cast<std::size_t>(index)] : kOutside;
}

void TextList::Add(std::string line) {
    lines_.push_back(std::make_shared<const std::string>(std::move(line)));
}

void TextList::Delete(int index) {
    if (Contains(index)) lines_.erase(lines_.begin() + index);
}

void TextList::Append(const TextList& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

void TextList::MoveLineTo(int index, TextList& target) {
    if (!Contains(index)) return;
    SharedLine line = std::move(lines_[static_cast<std::size_t>(index)]);
    if (static_cast<std::size_t>(index) + 1 != lines_.size()) {
        lines_[static_cast<std::size_t>(index)] = std::move(lines_.back());
    }
    lines_.pop_back();
    target.lines_.push_back(std::move(line));
}

std::string TextList::Text() const {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines_) size += line->size() + 1;
    text.reserve(size);
    for (const auto& line : lines_) {
        text += *line;
        text += '\n';
    }
    return text;
}

void TextList::SetText(std::string_view text) {
    lines_.clear();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Add(std::string(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> TextList::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(lines_.size());
    for (const auto& line : lines_) lines.push_back(*line);
    return lines;
}
