// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextList.h"

namespace {

using SharedLines = std::vector<std::shared_ptr<const std::string>>;

void AddLine(SharedLines& lines, std::string line) {
    lines.push_back(std::make_shared<const std::string>(std::move(line)));
}

// Appends the lines of the text: a final line break ends the last line and does not start an
// empty one; "\r\n" counts as one line break.
void Split(std::string_view text, SharedLines& lines) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        AddLine(lines, std::string(line));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::vector<TextList::SharedLine>& TextList::Settled() const {
    if (!waiting_.empty()) {
        Split(waiting_, lines_);
        waiting_ = {};
    }
    return lines_;
}

const std::string& TextList::Line(int index) const {
    static const std::string kOutside;
    return Contains(index) ? *lines_[static_cast<std::size_t>(index)] : kOutside;
}

void TextList::Add(std::string line) { AddLine(Settled(), std::move(line)); }

void TextList::Delete(int index) {
    if (Contains(index)) lines_.erase(lines_.begin() + index);
}

void TextList::Clear() {
    lines_.clear();
    waiting_ = {};
}

void TextList::Append(const TextList& other) {
    const auto& added = other.Settled();
    auto& lines = Settled();
    lines.insert(lines.end(), added.begin(), added.end());
}

void TextList::MoveLineTo(int index, TextList& target) {
    if (!Contains(index)) return;
    SharedLine line = std::move(lines_[static_cast<std::size_t>(index)]);
    if (static_cast<std::size_t>(index) + 1 != lines_.size()) {
        lines_[static_cast<std::size_t>(index)] = std::move(lines_.back());
    }
    lines_.pop_back();
    target.Settled().push_back(std::move(line));
}

std::string TextList::Text() const {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : Settled()) size += line->size() + 1;
    text.reserve(size);
    for (const auto& line : lines_) {
        text += *line;
        text += '\n';
    }
    return text;
}

void TextList::SetText(std::string_view text) {
    Clear();
    Split(text, lines_);
}

void TextList::SetLastingText(std::string_view text) {
    Clear();
    waiting_ = text;
}

std::vector<std::string> TextList::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(Settled().size());
    for (const auto& line : lines_) lines.push_back(*line);
    return lines;
}
